/*
 * Listens to one button: a press is counted, the puppy plays "wag" and the cheer sounds. A missing
 * puppy, sound or audio service skips its own part alone.
 */
#include "app/EngineDemo.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"

namespace velmo::app {

void EngineDemo::Describe(Fields& f) { f("puppy", puppy)("button", button)("cheer", cheer); }

void EngineDemo::OnStart() {
  if (!button) return;
  button->onClick.Add(*this, [this] {
    ++presses;
    if (puppy) puppy->Play(1, "wag");
    if (auto* audio = Engine::Get().Find<Audio>(); audio && cheer) audio->Play(cheer);
  });
}

VELMO_REGISTER(EngineDemo);

}  // namespace velmo::app
