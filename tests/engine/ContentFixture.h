#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"

namespace velmo::test {

// `Base`'s engine over the baked content as the game loads it: the content folder's assets, sound, and the library
// that builds sprites, rigs and layouts from them.
template <class Base = EngineTest>
class ContentTest : public Base {
 protected:
  ContentTest() {
    Engine& e = this->engine();
    assets = &e.Provide<Assets>(e, AssetsOptions{.contentRoot = VELMO_CONTENT_DIR});
    audio = &e.Provide<Audio>(e);
    library = &e.Provide<ContentLibrary>(e, *assets, VELMO_CONTENT_DIR);
  }

  // From SetUp: skips the test where any of `sprites` is missing, as where `what` has not been baked.
  void SkipUnlessBaked(std::initializer_list<const char*> sprites, const std::string& what) {
    for (const char* ref : sprites)
      if (!library->FindSprite(ref)) GTEST_SKIP() << what << " is not baked";
  }

  Assets* assets;
  Audio* audio;
  ContentLibrary* library;
};

}  // namespace velmo::test
