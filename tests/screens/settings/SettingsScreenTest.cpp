// The settings switches take effect at once and are kept; the chest reward adds its stars once and goes.
#include <gtest/gtest.h>

#include "../ScreensFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioMgr.h"
#include "framework/data/TypedPrefs.h"
#include "screens/settings/BaoXiangAnim.h"
#include "screens/settings/SetUI.h"

namespace velmo {
namespace {

using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
using SettingsScreenTest = test::ScreensTest;

TEST_F(SettingsScreenTest, EachSwitchIsStoredAtOnceAndShownAsStoredWhenTheSettingsOpenAgain) {
  struct Case {
    const char* key;
    Ref<Toggle> SetUI::* toggle;
  };
  for (const Case c : {Case{"BGMusicOn", &SetUI::toggleBgMusic}, Case{"AudioEffectOn", &SetUI::toggleAudioEffect},
                       Case{"VibrateOn", &SetUI::toggleVibrate}}) {
    SCOPED_TRACE(c.key);
    SetUI& set = Open<SetUI>();
    Toggle& toggle = *(set.*c.toggle);
    EXPECT_TRUE(toggle.IsOn());  // a fresh install has every switch on
    TapOn(toggle.GetNode());
    EXPECT_EQ(prefs.GetInt(c.key, -1), 0);
    EXPECT_TRUE(toggle.GetNode().Find("Off")->ActiveSelf());
    set.OnClose();
    Frames(2);

    // Laid out on, stored off: it opens off, with its mark.
    SetUI& again = Open<SetUI>();
    EXPECT_FALSE((again.*c.toggle)->IsOn());
    EXPECT_TRUE((again.*c.toggle)->GetNode().Find("Off")->ActiveSelf());
    TapOn((again.*c.toggle)->GetNode());
    EXPECT_EQ(prefs.GetInt(c.key, -1), 1);
    again.OnClose();
    Frames(2);
  }
}

TEST_F(SettingsScreenTest, TheAgeHintShowsOnlyWhereItsRulesApply) {
  for (const bool apply : {false, true}) {
    screens::ScreenHooks::ageRulesApply = [apply] { return apply; };
    SetUI& set = Open<SetUI>();
    EXPECT_EQ(set.btnAgeHint->GetNode().ActiveSelf(), apply);
    set.OnClose();
    Frames(2);
  }
}

TEST_F(SettingsScreenTest, AChestOfFiftyShowsItsStarsAddsThemOnceAndHidesItself) {
  Node& canvas = MakeCanvas(CanvasLayer::Top).GetNode();
  Node* made = library.InstantiateNow("screens/settings/ChestReward", &canvas);
  ASSERT_NE(made, nullptr);
  auto& chest = *made->Get<Logic::Global::UI::BottomMenuUI::BaoXiangAnim>();
  EXPECT_FALSE(made->ActiveSelf());
  const int before = MiniGameDataModel::CurTotalStarCount();

  chest.PlayAnim(50);
  EXPECT_EQ(chest.txtStarCount->Shown(), "+50");
  Play(0.5);
  EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), before + 50);  // stored as the chest is given
  EXPECT_EQ(MiniGameDataModel::ShownStarCount(), before);          // counted once it pops open
  Play(1.5);
  EXPECT_EQ(MiniGameDataModel::ShownStarCount(), before + 50);
  EXPECT_TRUE(made->ActiveSelf());
  Play(1.7);  // 3.7 s in
  EXPECT_FALSE(made->ActiveSelf());
  EXPECT_EQ(MiniGameDataModel::CurTotalStarCount(), before + 50);
}

}  // namespace
}  // namespace velmo
