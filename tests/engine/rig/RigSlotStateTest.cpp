// Rigs: pictures and alphas set by code on slots, the setup pose that forgets them, and the whole rig's alpha.
#include <gtest/gtest.h>

#include "engine/rig/RigFixture.h"

namespace velmo {
namespace {

using test::RigTest;

const char* const kDog = R"(
dog:
  parts:
    body: dog#body
    eyes: {sprite: dog#eyes-open, parent: body, pictures: {shut: dog#eyes-closed}}
  clips:
    still: {length: 1, body: {turn: 5}}
    blink: {length: 1, eyes: {show: {0.5: shut}}}
)";

TEST_F(RigTest, CodeSetPicturesAndAlphasLastUntilTheSetupPose) {
  Rig& rig = Make(kDog);
  rig.SetSlotPicture("eyes", -1);
  rig.SetSlotAlpha("body", 0.5f);
  rig.alpha = 0.5f;
  rig.Play(0, "still", true);
  rig.Step(0.3f);
  EXPECT_EQ(rig.Slot("eyes")->GetSprite(), nullptr);
  EXPECT_FLOAT_EQ(rig.Slot("body")->color.w, 0.25f);

  // A clip keying the slot's picture wins from its first key on.
  rig.Play(0, "blink");
  rig.Step(0.25f);
  EXPECT_EQ(rig.Slot("eyes")->GetSprite(), nullptr);
  rig.Step(0.5f);
  EXPECT_EQ(rig.Slot("eyes")->GetSprite()->name, "dog#eyes-closed");

  rig.Play(0, "still");
  rig.SetSlotPicture("eyes", 0);
  EXPECT_EQ(rig.Slot("eyes")->GetSprite()->name, "dog#eyes-open");
  rig.SetSlotPicture("eyes", -1);
  rig.SetSlotsToSetupPose();
  EXPECT_EQ(rig.Slot("eyes")->GetSprite()->name, "dog#eyes-open");
  EXPECT_FLOAT_EQ(rig.Slot("body")->color.w, 0.5f);  // only the whole rig's alpha is left
}

}  // namespace
}  // namespace velmo
