// The prop offer, the hint and the seasonal greetings.
#include <gtest/gtest.h>

#include "RewardScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/module/BaseModule.h"
#include "screens/popups/HintUI.h"
#include "screens/popups/PropsUnlockUI.h"
#include "screens/popups/QiPaoUI.h"
#include "screens/popups/SeasonalPopupUI.h"

namespace velmo::test {
namespace {

using Logic::Global::UI::PropsUnlockUI;
using Logic::Global::UI::ShengDanUI;
using Logic::Global::UI::HintUI::HintUI;

// The carpet level as its module stands while the level plays: its scene is not needed here.
class PlainModule : public BaseModule {
 public:
  static constexpr const char* kModuleName = "PopupsTestModule";
  void OnLoad(const ModuleAttribute& attribute, const ArgTuple&) override { moduleAttribute = attribute; }
};

class RewardPopupsTest : public RewardScreensTest {
 protected:
  RewardPopupsTest() {
    Open<ShengDanUI>().OnClose();  // its sheet holds the offered look, loaded as a screen loads it
    Frames(2);
  }
  SpritePtr Look() { return engine().Service<ContentLibrary>().FindSprite("screens/reward/reward#item_dress"); }
  PropsUnlockUI& Offer(int* unlocked, int* declined) {
    return Open<PropsUnlockUI>(ArgTuple(Look(), std::function<void()>([unlocked] { ++*unlocked; }),
                                        std::function<void()>([declined] { ++*declined; })));
  }
  bool IsOpen() const { return UIMgr::Get(PropsUnlockUI::kTypeName) != nullptr; }
};

TEST_F(RewardPopupsTest, AnAdPressedBeforeTheBarIsFullStillUnlocksAndOnlyOnce) {
  int unlocked = 0, declined = 0;
  PropsUnlockUI& offer = Offer(&unlocked, &declined);
  EXPECT_FALSE(offer.btnCancel->GetNode().ActiveSelf());  // no way out for the first two seconds
  EXPECT_TRUE(offer.objTiaoSeCard->ActiveSelf());
  EXPECT_FALSE(offer.imgDiTanPropsCard->GetNode().ActiveSelf());
  EXPECT_NE(offer.txtUnlockProgress->Shown(), "100%");
  TapOn(offer.btnRewardAd->GetNode(), 3);
  Play(1);
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(declined, 0);
  EXPECT_FALSE(IsOpen());
}

TEST_F(RewardPopupsTest, DecliningWaitsTwoSecondsAndTheCarpetLevelShowsItsOwnCard) {
  // The carpet level as far as the popup can tell: current, on its scene's name (no scene needs loading).
  ModuleRegistry::Add(PlainModule::kModuleName, ModuleAttribute("Level8", ModuleType::Global),
                      [] { return std::make_unique<PlainModule>(); });
  ModuleMgr::Ins().LoadModule(PlainModule::kModuleName);
  Frames(2);
  int unlocked = 0, declined = 0;
  PropsUnlockUI& offer = Offer(&unlocked, &declined);
  EXPECT_FALSE(offer.objTiaoSeCard->ActiveSelf());
  EXPECT_TRUE(offer.imgDiTanPropsCard->GetNode().ActiveSelf());
  EXPECT_EQ(offer.imgDiTanPropsCard->GetSprite(), Look());
  Play(2.1);
  EXPECT_EQ(offer.txtUnlockProgress->Shown(), "00%");  // the carpet's card has no bar to fill
  TapOn(offer.btnCancel->GetNode(), 2);
  Play(0.5);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(unlocked, 0);
  EXPECT_FALSE(IsOpen());
}

TEST(HintAddress, TenLevelsToAFolder) {
  EXPECT_EQ(HintUI::HintAddress("PackMaster", 23), "PackMaster/LevelHint2/Level24.png");
  EXPECT_EQ(HintUI::HintAddress("StorageStory", 9), "StorageStory/LevelHint0/Level10.png");
  EXPECT_EQ(HintUI::HintAddress("StorageStory", 10), "StorageStory/LevelHint1/Level11.png");
}

TEST_F(RewardPopupsTest, AGreetingOpenedWithoutAFollowUpClosesCleanly) {
  int after = 0;
  ShengDanUI& plain = Open<ShengDanUI>();
  TapOn(plain.btnClose->GetNode());
  Play(0.3);
  EXPECT_EQ(UIMgr::Get(ShengDanUI::kTypeName), nullptr);
  ShengDanUI& followed = Open<ShengDanUI>(ArgTuple(std::function<void()>([&after] { ++after; })));
  TapOn(followed.btnClose->GetNode(), 2);
  Play(0.3);
  EXPECT_EQ(after, 1);
}

TEST_F(RewardPopupsTest, TheBubbleCrossesTheScreenWithItsToolAndClosesItself) {
  QiPaoUI& bubble = Open<QiPaoUI>(ArgTuple(Look(), std::function<void()>(), std::function<void()>()));
  const auto x = [&] { return ui.WorldToScreen(RectTransform::On(*bubble.QiPaoTran).WorldCenter()).x; };
  EXPECT_GT(x(), 1080);  // it comes in from the right
  EXPECT_EQ(bubble.QiPaoImg->GetSprite(), Look());
  Play(9);  // past the middle half way through, as it eases out
  EXPECT_GT(x(), 0);
  EXPECT_LT(x(), 540);
  Play(9.5);
  EXPECT_EQ(UIMgr::Get(QiPaoUI::kTypeName), nullptr);
}

}  // namespace
}  // namespace velmo::test
