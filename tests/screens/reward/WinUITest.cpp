// The mini-game win screen and its dial: what the needle shows, and that a win pays its stars once however the
// screen is left, mashed or cut short.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "RewardScreensFixture.h"
#include "engine/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/UtilScreen.h"
#include "screens/home/HomePageUI.h"
#include "screens/models/CareLevelDataModel.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/reward/CareGameCard.h"
#include "screens/reward/WinUI.h"
#include "screens/reward/ZhiZhenUI.h"
#include "screens/tickets/GameTicketsAddUI.h"

namespace velmo::test {
namespace {

using Logic::Global::EconomySystem::EconomyDataModel;
using Logic::Global::UI::GameTicketsAddUI;
using CareLevelDataModel = Logic::Global::UI::HomePageUI::CareLevelDataModel;
using Logic::Global::UI::WinUI::CareGameCard;
using Logic::Global::UI::WinUI::WinUI;
using Logic::Global::UI::WinUI::ZhiZhenUI;

TEST(ZhiZhenZones, EachAngleOfTheSwingReadsItsZone) {
  // Degrees anticlockwise from straight up; -21.5 and -8 are 338.5 and 352 as the needle's own angle.
  const std::pair<float, int> cases[] = {{31, 0},     {23, 0}, {22.99f, 1},  {10, 1},     {9.99f, 2}, {0, 2},
                                         {-7.99f, 2}, {-8, 1}, {-21.49f, 1}, {-21.5f, 0}, {-31, 0}};
  for (const auto& [angle, zone] : cases) EXPECT_EQ(ZhiZhenUI::ZoneIndex(angle), zone) << angle;
}

class WinUITest : public RewardScreensTest {
 protected:
  WinUITest() {
    CareLevelDataModel::OnInit();
    Playing("PackMaster", 2);
  }
  WinUI& OpenWin() {
    WinUI& win = Open<WinUI>();
    Play(2.6);  // the entrance has played
    return win;
  }
  static Text& Shown(const WinUI& win, std::string_view path) { return *Part(win, path).Get<Text>(); }
};

TEST_F(WinUITest, TheNeedleSwingsAndTheLabelShowsWhatItsZoneWouldPayUntilPaused) {
  WinUI& win = OpenWin();
  auto& dial = *Part(win, "Dial").Get<ZhiZhenUI>();
  EXPECT_EQ(Shown(win, "Zone1").Shown(), "2x");
  EXPECT_EQ(Shown(win, "Zone3").Shown(), "5x");
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    Frames(6);
    const std::string label = win.txtRewardAdMultiple->Shown();
    seen.insert(label);
    EXPECT_EQ(label, "+" + std::to_string(dial.GetZhiZhenMultipleCount() * 100)) << dial.Angle();
    EXPECT_LE(std::abs(dial.Angle()), ZhiZhenUI::kSwing);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"+200", "+300", "+500"}));

  // The finish screen's base reward, then a pause that holds both needle and label.
  EventMgr::Notify(EPointer::ZhiZhenRotate2, ArgTuple(win.txtRewardAdMultiple));
  Frames(30);
  EventMgr::Notify(EPointer::PauseZhiZhenRotate);
  const float held = dial.Angle();
  const std::string label = win.txtRewardAdMultiple->Shown();
  Play(1);
  EXPECT_EQ(dial.Angle(), held);
  EXPECT_EQ(win.txtRewardAdMultiple->Shown(), label);
  EXPECT_TRUE(label == "+800" || label == "+1200" || label == "+2000") << label;
}

TEST_F(WinUITest, MashingHomePaysOnceAfterTheFlightAndLetsTheBlockerGo) {
  const int before = Stars();
  WinUI& win = OpenWin();
  TapOn(Part(win, "Home"), 4);
  EXPECT_TRUE(Util::RayMaskOpen());
  Play(0.8);
  EXPECT_EQ(Stars(), before + 100);
  Play(0.5);
  EXPECT_FALSE(Util::RayMaskOpen());
  win.OnClose();  // leaving later pays nothing more
  Frames(2);
  EXPECT_EQ(Stars(), before + 100);
}

TEST_F(WinUITest, AScreenEndedWhileItsStarFliesPaysOnceAndLetsTheBlockerGo) {
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "destroyed");
    const int before = Stars();
    WinUI& win = OpenWin();
    TapOn(Part(win, "Home"));
    Play(0.2);
    if (closed)
      win.OnClose();
    else
      win.GetNode().Destroy();
    Play(1.5);
    EXPECT_EQ(Stars(), before + 100);
    EXPECT_FALSE(Util::RayMaskOpen());
  }
}

TEST_F(WinUITest, MashingTheDoubleOfferPaysTheFrozenMultipleOnce) {
  const int before = Stars();
  WinUI& win = OpenWin();
  Node& offer = Part(win, "Double");
  TapOn(offer, 3);
  Play(0.5);  // the video is watched
  const int shown = Logic::Global::UI::ParseReward(win.txtRewardAdMultiple->Shown());
  EXPECT_FALSE(offer.ActiveSelf());
  EXPECT_EQ(win.RewardStarCount(), shown);
  EXPECT_TRUE(shown == 200 || shown == 300 || shown == 500) << shown;
  win.OnClose();
  Frames(2);
  EXPECT_EQ(Stars(), before + shown);
}

TEST_F(WinUITest, TooFewTicketsKeepTheNextButtonAndThePendingReward) {
  EconomyDataModel::MiniGameTicketsCount(0);
  const int before = Stars();
  WinUI& win = OpenWin();
  TapOn(Part(win, "Next"));
  EXPECT_NE(Open<GameTicketsAddUI>(ArgTuple(ModuleType::MiniGame, 0)).GetNode().Parent(), nullptr);
  EXPECT_EQ(Stars(), before + 100);  // stored when the level was won
  EXPECT_FALSE(Util::RayMaskOpen());

  // The makeup game's double reward goes on to the next customer only once the ticket is paid.
  Playing("MakeUp", 3);
  UIMgr::Close(GameTicketsAddUI::kTypeName);
  Frames(2);
  TapOn(Part(win, "Double"));
  Play(0.5);
  EXPECT_GT(win.btnNextLevel->onClick.Count(), 0u);
  EXPECT_EQ(Stars(), before + win.RewardStarCount());  // the watched multiple is stored at once
}

TEST_F(WinUITest, TheNextLevelPaysThenStartsTheLevelAfterOrTheLastAgain) {
  std::vector<int> started;
  EventMgr::RegHandler(ToId(EGameLife::OnGameStart), EventHandler::Bind(&started, "start", [&](const ArgTuple* t) {
                         started.push_back(t ? t->Get<int>(0, -1) : -1);
                       }));
  const int last = Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::GetModuleTotalLevelCount("PackMaster") - 1;
  for (const int level : {2, last}) {
    Playing("PackMaster", level);
    const int before = Stars();
    WinUI& win = OpenWin();
    const int tickets = EconomyDataModel::MiniGameTicketsCount();
    TapOn(Part(win, "Next"), 3);
    Play(1.5);
    EXPECT_EQ(Stars(), before + 100);
    EXPECT_EQ(EconomyDataModel::MiniGameTicketsCount(), tickets - 1);
    EXPECT_EQ(UIMgr::Get(WinUI::kTypeName), nullptr);
    EXPECT_FALSE(Util::RayMaskOpen());
  }
  EXPECT_EQ(started, (std::vector<int>{3, last}));
}

TEST(WinUINextRole, TheCustomerAfterTheLastOrAnUnknownOneIsTheSecond) {
  const std::vector<std::string> roles{"juese_15", "juese_16", "juese_11", "juese_24"};
  EXPECT_EQ(WinUI::NextRole(roles, "juese_16"), "juese_11");
  EXPECT_EQ(WinUI::NextRole(roles, "juese_24"), "juese_16");
  EXPECT_EQ(WinUI::NextRole(roles, "juese_99"), "juese_16");
  LogCapture logs;
  EXPECT_EQ(WinUI::NextRole({"juese_15"}, "juese_15"), "");
  EXPECT_EQ(logs.Errors().size(), 1u);
}

TEST_F(WinUITest, TheCareOfferUnlocksItsLevelPaysOnceAndEntersIt) {
  const int before = Stars();
  WinUI& win = OpenWin();
  ASSERT_TRUE(win.careGameCard->GetNode().ActiveSelf());
  const int offered = CareGameCard::PositionOf(win.careGameCard->_levelParam.moduleIndex);
  ASSERT_GT(offered, 0);
  TapOn(win.careGameCard->GetNode(), 3);
  Play(2);
  EXPECT_TRUE(CareLevelDataModel::GetLevelUnlockState(offered));
  EXPECT_EQ(Stars(), before + 100);
  EXPECT_EQ(ModuleMgr::Ins().nowlv(), offered + 1);
  EXPECT_EQ(UIMgr::Get(WinUI::kTypeName), nullptr);
  EXPECT_FALSE(Util::RayMaskOpen());

  // With every care level open there is nothing to offer.
  for (int i = 0; i < static_cast<int>(CareLevelDataModel::allLevelParam.size()); ++i)
    CareLevelDataModel::SetLevelUnlock(i);
  EXPECT_FALSE(OpenWin().careGameCard->GetNode().ActiveSelf());
}

// The win is the player's as the screen opens: a quit then loses nothing. Only the counter waits for the star.
TEST_F(WinUITest, TheWinIsStoredOnOpeningAndTheCounterCountsItWhenTheStarLands) {
  const int before = Stars();
  WinUI& win = OpenWin();
  EXPECT_EQ(Stars(), before + 100);
  EXPECT_EQ(prefs().GetInt("CurTotalStarCount"), before + 100);
  EXPECT_EQ(win.txtStarCount->Shown(), std::to_string(before));
  TapOn(Part(win, "Home"));
  Play(0.3);
  EXPECT_EQ(win.txtStarCount->Shown(), std::to_string(before));
  Play(0.6);
  EXPECT_EQ(Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::ShownStarCount(), before + 100);
  EXPECT_EQ(Stars(), before + 100);
}

// The care list and the win screen's offer each hold their own list of level pictures: both must give every care
// level the same picture, and no two levels one picture (the carpet once showed the puppy).
TEST_F(WinUITest, EveryCareLevelHasAPictureOfItsOwnAndTheOfferShowsTheOneTheListShows) {
  const auto& levels = CareLevelDataModel::allLevelParam;
  ASSERT_EQ(levels.size(), 11U);
  Hooks().isFirstEnterCareGame = [] { return false; };
  HomePageUI& list = Open<HomePageUI>();
  std::map<int, SpritePtr> listed;
  for (const auto& card : list._allLevelCard) listed[card->LevelIndex()] = card->imgPicture->GetSprite();
  const auto& offer = *Part(OpenWin(), "Card").Get<CareGameCard>();

  // Two names for one picture of a sheet are two sprites cut from the same place.
  const auto where = [](const Sprite& s) { return std::tuple(s.texture.get(), s.uv.x, s.uv.y, s.uv.z, s.uv.w); };
  std::set<decltype(where(std::declval<Sprite>()))> seen;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string name = fmt::format("HomePageUI_{:02}", levels[i].rolePictureIndex);
    SCOPED_TRACE(fmt::format("care level {} ({})", levels[i].moduleIndex, name));
    const SpritePtr& shown = listed[static_cast<int>(i)];
    ASSERT_TRUE(shown && shown->texture);
    const auto offered = std::find_if(offer.pictures.begin(), offer.pictures.end(),
                                      [&](const SpritePtr& s) { return s && s->name == name; });
    ASSERT_NE(offered, offer.pictures.end());
    EXPECT_EQ(where(**offered), where(*shown));
    EXPECT_TRUE(seen.insert(where(*shown)).second) << "shares its picture with another level";
  }
}

}  // namespace
}  // namespace velmo::test
