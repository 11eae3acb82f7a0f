// The home screens: what the top bar shows, where the buttons lead (and that they stay when the module is not
// built), the care-level list's cards and its wish for more levels, and the mini-game list's progress.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "../ScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/config/AppConst.h"
#include "framework/data/TypedPrefs.h"
#include "screens/game/PlayLinks.h"
#include "screens/gamelist/GameListUI.h"
#include "screens/home/HomeNewUI.h"
#include "screens/home/HomePageUI.h"
#include "screens/home/TopCommonUI.h"
#include "screens/models/EconomyDataModel.h"
#include "services/bubble/BubbleAD.h"

namespace velmo {
namespace {

using CareLevelDataModel = Logic::Global::UI::HomePageUI::CareLevelDataModel;
using Logic::Global::UI::PackMasterGameUI::MiniGameDataModel;
using HomeScreensTest = test::ScreensTest;

TEST_F(HomeScreensTest, TheTopBarFollowsTheBalanceAndItsRootLetsTheFingerThrough) {
  HomeNewUI& home = Open<HomeNewUI>();
  TopCommonUI* bar = TopCommonUI::Ins();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->txtStarCount->Shown(), "400");
  MiniGameDataModel::CurTotalStarCount(1234);
  EXPECT_EQ(bar->txtStarCount->Shown(), "1234");

  // The bar covers the whole screen, yet a tap between its controls reaches the home screen under it.
  const auto hit = ui.HitTest(ui.WorldToScreen(home.btn_huLi->GetNode().Get<RectTransform>()->WorldCenter()));
  ASSERT_TRUE(hit.graphic);
  EXPECT_TRUE(hit.graphic->GetNode().IsBelow(home.GetNode()) || &hit.graphic->GetNode() == &home.btn_huLi->GetNode());
}

TEST_F(HomeScreensTest, ThePlayButtonStartsTheDaysLevelOnlyWhenItIsBuilt) {
  ModuleMgr::Ins().careLv(9);  // the ninth of the order, whichever level it is, taken out as if not built
  const std::string level = ModuleMgr::Ins().NextCareModule();
  ASSERT_FALSE(level.empty());
  const auto putBack = ModuleRegistry::Hide(level);
  HomeNewUI& home = Open<HomeNewUI>();
  const std::string day = home.text_Day->Shown();
  EXPECT_NE(day.find('9'), std::string::npos) << day;
  EXPECT_EQ(day.find("##"), std::string::npos) << day;

  TapOn(home.btn_startGame->GetNode());
  EXPECT_TRUE(IsOpen("HomeNewUI")) << "nothing to go to: the home screen stays";
  EXPECT_EQ(ModuleMgr::Ins().CurModule(), nullptr);
  putBack();

  // Built (here by a stand-in), it starts.
  std::vector<std::string> loaded;
  AddModule(level, ModuleType::Care, "NinthLevel", loaded);
  TapOn(home.btn_startGame->GetNode());
  EXPECT_FALSE(IsOpen("HomeNewUI"));
  EXPECT_FALSE(IsOpen("TopCommonUI"));
  EXPECT_EQ(loaded, std::vector<std::string>{"NinthLevel"});
  EXPECT_EQ(ModuleMgr::Ins().nowlv(), 9);
}

TEST_F(HomeScreensTest, LockedCardsOfferAnUnlockAndOpenOnesAStart) {
  CareLevelDataModel::SetLevelUnlock(2);
  for (const bool offer : {true, false}) {
    SCOPED_TRACE(offer ? "unlock offers on" : "unlock offers off");
    ConfigMgr::Ins().ConfigModel.TicketsData.beforeUnlockRoleSwitch = offer;
    Hooks().isFirstEnterCareGame = [] { return false; };
    HomePageUI& list = Open<HomePageUI>();
    ASSERT_EQ(list._allLevelCard.size(), CareLevelDataModel::allLevelParam.size());
    // The last card made is position 0, and the cards stand in play order.
    for (const auto& card : list._allLevelCard) {
      const bool open = card->LevelIndex() == 0 || card->LevelIndex() == 2;
      EXPECT_EQ(card->btnStart->GetNode().ActiveSelf(), open) << card->LevelIndex();
      EXPECT_EQ(card->btnAdUnlock->GetNode().ActiveSelf(), !open && offer) << card->LevelIndex();
      EXPECT_EQ(card->objLock->ActiveSelf(), !open);
      EXPECT_EQ(card->GetNode().SiblingIndex(), card->LevelIndex());
    }
    EXPECT_NE(list._allLevelCard.back()->textDay->Shown().find('1'), std::string::npos);
    list.OnClose();
    Play(0.4);
  }
}

TEST_F(HomeScreensTest, TheWishForMoreLevelsIsMadeOncePerAppVersion) {
  Hooks().isFirstEnterCareGame = [] { return false; };
  AppConst::versionSource = [] { return std::string("1.0.3"); };
  HomePageUI& list = Open<HomePageUI>();
  EXPECT_EQ(list.txtUrge->TextId(), "ID_25");
  TapOn(list.btnUrge->GetNode());
  EXPECT_TRUE(TypedPrefs::GetBool("1.0.3IsClickedUrgeMore", false));
  EXPECT_FALSE(list.btnUrge->interactable);
  EXPECT_EQ(list.txtUrge->TextId(), "ID_26");

  AppConst::versionSource = [] { return std::string("1.0.4"); };
  EXPECT_FALSE(HomePageUI::IsClickedUrge());
  AppConst::versionSource = nullptr;
}

TEST_F(HomeScreensTest, ANewPlayerGoesStraightIntoTheFirstLevelOrSeesTheListWhileItIsNotBuilt) {
  // Care level 11 first, taken out of the build, and then stood in by the test.
  ConfigMgr::Ins().ConfigModel.CareGameOrder = {11, 2};
  CareLevelDataModel::OnInit();
  Hooks().isFirstEnterCareGame = [] { return true; };
  const auto putBack = ModuleRegistry::Hide("Level11Module");
  for (const bool built : {false, true}) {
    SCOPED_TRACE(built ? "built" : "not built");
    std::vector<std::string> loaded;
    if (built) {
      putBack();
      AddModule("Level11Module", ModuleType::Care, "Level11", loaded);
    }
    UIMgr::Open("HomePageUI");
    Frames(3);
    EXPECT_EQ(IsOpen("HomePageUI"), !built);
    EXPECT_EQ(loaded, built ? std::vector<std::string>{"Level11"} : std::vector<std::string>{});
    UIMgr::Close("HomePageUI");
    Play(0.5);
  }
}

TEST_F(HomeScreensTest, MiniGameCardsShowProgressAndAGameWithNoLevelsDividesByNothing) {
  auto& config = ConfigMgr::Ins().ConfigModel;
  config.MiniGameOrder = {1, 2};
  config.MiniGameLevelOrder[1].clear();  // the storage game configured with no levels
  MiniGameDataModel::OnInit();
  prefs.SetInt("PackMaster_CurUnlockLevelIndex", 3);
  prefs.SetInt("StorageStory_CurUnlockLevelIndex", 2);
  const int tickets = Logic::Global::EconomySystem::EconomyDataModel::MiniGameTicketsCount();

  GameListUI& list = Open<GameListUI>();
  ASSERT_EQ(list._allLevelCard.size(), 2u);
  const auto& packing = *list._allLevelCard[0];
  const auto& storage = *list._allLevelCard[1];
  EXPECT_EQ(packing.Param().moduleKey, "PackMaster");
  const int packingLevels = static_cast<int>(config.MiniGameLevelOrder[0].size());
  EXPECT_EQ(packing.curLevelProgress->Shown(), "3/" + std::to_string(packingLevels));
  EXPECT_FLOAT_EQ(packing.sliderGameProgress->Value(), 3.f / packingLevels);
  EXPECT_EQ(storage.curLevelProgress->Shown(), "2/0");
  EXPECT_EQ(storage.sliderGameProgress->Value(), 0.f);

  // A level game costs its tickets when it is entered, and input waits for it to load.
  TapOn(list._allLevelCard[0]->GetNode());
  const int cost = ConfigMgr::Ins().ConfigModel.TicketsData.miniGameConsumeTicketsCount;
  EXPECT_EQ(Logic::Global::EconomySystem::EconomyDataModel::MiniGameTicketsCount(), tickets - cost);
  EXPECT_TRUE(ui.Blocked());
  TapOn(list._allLevelCard[0]->GetNode());  // held off: no second charge
  EXPECT_EQ(Logic::Global::EconomySystem::EconomyDataModel::MiniGameTicketsCount(), tickets - cost);
}

Rect WorldRect(Node& node) {
  const auto corners = node.Get<RectTransform>()->WorldCorners();
  return Rect{{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

// The reward bubble over the home screen, the care list and the mini-game list: whole on the screen from the frame
// it shows to the one it closes, fading in and out, and over none of what the screen shows the player (on the care
// list, the words and buttons of every card in view and the wish button).
TEST_F(HomeScreensTest, TheRewardBubbleDriftsWholeOnTheScreenOverNothingItCouldHideAndFadesInAndOut) {
  using Logic::Global::UI::BubbleAD;
  const glm::vec2 half = ui.screen.size * ui.screen.worldPerPixel / 2.0f, middle(ui.screen.center);
  const Rect screen{middle - half, middle + half};
  ConfigMgr::Ins().ConfigModel.MiniGameOrder = {1, 2, 3};  // the games the build ships, in two rows
  MiniGameDataModel::OnInit();
  const auto openList = [this] {
    std::vector<Node*> shown;
    for (const auto& card : Open<GameListUI>()._allLevelCard) shown.push_back(&card->GetNode());
    EXPECT_EQ(shown.size(), 3u);
    return shown;
  };
  const auto openHome = [this] {
    HomeNewUI& home = Open<HomeNewUI>();
    return std::vector<Node*>{home.GetNode().Find("Logo"), &home.btn_startGame->GetNode(), &home.btn_huLi->GetNode(),
                              &home.btn_miniGame->GetNode(), &home.btn_zhuangXiu->GetNode()};
  };
  const auto openCare = [this] {
    Hooks().isFirstEnterCareGame = [] { return false; };
    HomePageUI& list = Open<HomePageUI>();
    Frames(2);
    const Rect view = WorldRect(*list.GetNode().Find("List"));
    std::vector<Node*> shown{&list.btnUrge->GetNode()};
    for (const auto& card : list._allLevelCard) {
      const Rect at = WorldRect(card->GetNode());
      if (view.Intersect(at).Empty()) continue;  // scrolled out of the list's view, and clipped
      for (Node* part : {&card->textDay->GetNode(), &card->txtInfo->GetNode(), &card->btnStart->GetNode(),
                         &card->btnAdUnlock->GetNode()})
        if (part->ActiveInHierarchy()) shown.push_back(part);
    }
    EXPECT_GE(shown.size(), 7u);  // the wish button and at least two whole cards
    return shown;
  };
  const std::pair<const char*, std::function<std::vector<Node*>()>> screens[] = {
      {"GameListUI", openList}, {"HomeNewUI", openHome}, {"HomePageUI", openCare}};
  for (const auto& [name, open] : screens)
    for (const int side : {0, 1}) {
      SCOPED_TRACE(fmt::format("{} from the {}", name, side ? "right" : "left"));
      BubbleAD::forceSide = side;
      const std::vector<Node*> kept = open();
      BubbleAD* bubble = nullptr;
      for (int i = 0; i < 120 && !(bubble && bubble->btn_AdN->GetNode().ActiveSelf()); ++i) {
        Frames(1);
        bubble = BubbleAD::Ins();
      }
      ASSERT_TRUE(bubble && bubble->btn_AdN->GetNode().ActiveSelf());
      Node& shown = bubble->btn_AdN->GetNode();
      Node& badge = *shown.Find("Video");
      EXPECT_LT(GroupAlpha::AlphaOf(shown), 0.3f);  // it fades in where it starts
      float brightest = 0, last = 1;
      int frames = 0;
      for (; BubbleAD::Ins() && frames < 300; ++frames) {
        const Rect ball = WorldRect(shown), mark = WorldRect(badge);
        const Rect whole{glm::min(ball.min, mark.min), glm::max(ball.max, mark.max)};
        ASSERT_EQ(screen.Intersect(whole), whole) << "cut by the screen's edge at frame " << frames;
        for (Node* node : kept)
          ASSERT_TRUE(whole.Intersect(WorldRect(*node)).Empty()) << "over " << node->Name() << " at frame " << frames;
        last = GroupAlpha::AlphaOf(shown);
        brightest = std::max(brightest, last);
        Frames(1);
      }
      EXPECT_EQ(BubbleAD::Ins(), nullptr);
      EXPECT_GT(frames, 90);
      EXPECT_EQ(brightest, 1.0f);
      EXPECT_LT(last, 0.3f);  // and fades away where it ends
      UIMgr::Close(name);
      Play(0.5);
    }
  BubbleAD::forceSide = -1;
}

// Home and decoration each start the cross-promotion panel at their own position, on their own spot.
TEST_F(HomeScreensTest, HomeAndDecorationStartTheCrossPromotionPanel) {
  using Logic::Global::UI::PlayLinks;
  std::vector<std::pair<std::string, int>> started;
  PlayLinks::startAdInside = [&started](Node& spot, int position) { started.emplace_back(spot.Name(), position); };
  Open<HomeNewUI>();
  EXPECT_EQ(started, (std::vector<std::pair<std::string, int>>{{"AdInside", 0}}));
  started.clear();
  UIMgr::Open("ZhuangXiuUI");
  Play(1);
  EXPECT_EQ(started, (std::vector<std::pair<std::string, int>>{{"AdInside", 2}}));
  PlayLinks::startAdInside = nullptr;
}

}  // namespace
}  // namespace velmo
