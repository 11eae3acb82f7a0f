// Sheets let go once nothing shows them: their textures go, and not a moment before their last user does. Sounds
// go with them.
#include <gtest/gtest.h>

#include "engine/ContentFixture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace velmo {
namespace {

class ContentLibraryReleaseTest : public test::ContentTest<> {
 protected:
  // The loading screen, which shows the logo sheet, and the logo's texture.
  Node* ShowLoadingScreen() {
    Node* shown = library->InstantiateNow("UI/LoadUI", nullptr);
    EXPECT_NE(shown, nullptr);
    logo = library->FindSprite("screens/logo#logo")->texture;
    return shown;
  }
  std::weak_ptr<Texture> logo;
};

TEST_F(ContentLibraryReleaseTest, ASheetStaysWhileShownOrCopiedAndGoesWithItsLastUser) {
  Node* shown = ShowLoadingScreen();
  SpritePtr before = library->FindSprite("screens/logo#logo");
  library->ReleaseUnused();
  EXPECT_FALSE(logo.expired());
  EXPECT_EQ(library->FindSprite("screens/logo#logo"), before);  // still the loaded one, not read again

  SpritePtr renamed = library->FindSprite("screens/logo#logo=badge");  // a copy shares the texture
  shown->Destroy();
  Frames(1);
  library->ReleaseUnused();
  EXPECT_FALSE(logo.expired());
  renamed.reset();
  library->ReleaseUnused();
  EXPECT_FALSE(logo.expired()) << "`before` is still held here";
  const std::weak_ptr<const Sprite> old = before;
  before.reset();
  EXPECT_GT(library->ReleaseUnused(), 0);
  EXPECT_TRUE(logo.expired());
  EXPECT_TRUE(old.expired());
  // Asked for again, it is read again.
  EXPECT_NE(library->FindSprite("screens/logo#logo"), nullptr);
}

TEST_F(ContentLibraryReleaseTest, ReleasingAtFrameEndWaitsForWhatTheFrameDestroys) {
  Node* shown = ShowLoadingScreen();
  shown->Destroy();
  library->ReleaseUnusedAtFrameEnd();
  EXPECT_FALSE(logo.expired());  // destroyed at the end of the frame, not yet
  Frames(1);
  EXPECT_TRUE(logo.expired());
}

TEST_F(ContentLibraryReleaseTest, ASoundGoesOnceNothingHoldsOrPlaysIt) {
  auto sound = library->Find<Sound>("care/level04/sounds#balm");
  ASSERT_NE(sound, nullptr);
  const std::string path = sound->Path();
  library->ReleaseUnused();
  EXPECT_TRUE(audio->Cached(path)) << "still held";
  SoundHandle playing = audio->Play(sound);
  sound.reset();
  library->ReleaseUnused();
  EXPECT_TRUE(audio->Cached(path)) << "still playing";
  playing.Stop(0);
  Frames(2);
  library->ReleaseUnused();
  EXPECT_FALSE(audio->Cached(path));
  EXPECT_NE(library->Find<Sound>("care/level04/sounds#balm"), nullptr);  // asked for again, decoded again
}

}  // namespace
}  // namespace velmo
