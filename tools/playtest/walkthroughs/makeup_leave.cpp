// The makeup game left and come back to: the first customer is photographed once, then played again (free, with a
// new task and chat); in each step a look goes on (and for the lipstick and the lenses another is begun) and the
// player leaves home by the in-game back button and comes back through the list, and then the game is quit and started
// again mid-visit. Every time she comes back wearing what she wore, with the same match, and the visit ends with the
// photo.
#include <fstream>
#include <map>

#include "../Walkthrough.h"
#include "../makeup/MakeUpHand.h"
#include "engine/core/Log.h"
#include "framework/util/UtilFiles.h"
#include "screens/models/MakeUpDataModel.h"

namespace {

namespace mk = velmo::playtest::makeup;
const std::string kRole = "juese_15";

// What she wore and her match when the game was quit, kept beside the save for the run's second life.
std::string NotesFile() { return velmo::Util::GetFolderInPersist("walkthrough") + "/makeup_leave.txt"; }

bool Kept(const std::map<std::string, int>& worn, int percent, const std::string& when) {
  bool ok = true;
  for (const auto& [step, look] : worn)
    if (mk::Shown(step) != look) {
      velmo::log::Error("{}: {} shows look {} of {}, not {}", when, kRole, mk::Shown(step), step, look);
      ok = false;
    }
  if (mk::Percent(kRole) != percent) {
    velmo::log::Error("{}: the match is {}%, not {}%", when, mk::Percent(kRole), percent);
    ok = false;
  }
  return ok;
}

velmo::Routine Leave(velmo::playtest::Play& play, bool& ok) {
  ok = false;
  if (auto at = play.probe.ScreenPointOf("BtnBackHome")) co_await play.finger.Tap(*at);
  co_await velmo::Seconds(0.8);
  if (auto at = play.probe.ScreenPointOf("BtnConfirm")) co_await play.finger.Tap(*at);
  co_await velmo::Seconds(2);
  co_await mk::ToCustomerList(play, ok);
}

// From the customer list into her visit again, until the step that opens has put its stored look on again (a
// painted one once its tool has come up).
velmo::Routine ComeBack(velmo::playtest::Play& play, bool& ok) {
  co_await mk::PickCustomer(play, kRole, false, ok);
  if (!ok) co_return;
  co_await mk::StartFromChat(play, ok);
  if (!ok) co_return;
  co_await velmo::Seconds(3);
}

}  // namespace

VELMO_WALKTHROUGH(makeup_leave) {
  bool ok = false;
  if (play.life == 1) {
    std::map<std::string, int> worn;
    int percent = -1;
    std::ifstream notes(NotesFile());
    for (std::string step; notes >> step;) {
      int look = 0;
      notes >> look;
      if (step == "percent")
        percent = look;
      else
        worn[step] = look;
    }
    if (!play.Step("after restart")) co_return;
    co_await mk::ToCustomerList(play, ok);
    if (!ok) co_return;
    co_await ComeBack(play, ok);
    if (!ok) co_return;
    Kept(worn, percent, "after the restart");
    // Opening a step puts its look on again and scores it anew: the looks put on before the restart still count. A
    // painted step would start its look over, to be rubbed on again: a tapped one is opened.
    std::string tapped;
    for (const std::string& step : mk::OfferedSteps())
      if (tapped.empty() && !mk::Painted(step)) tapped = step;
    co_await mk::ChooseStep(play, tapped, ok);
    if (!ok) co_return;
    Kept(worn, percent, "a step opened after the restart");
    co_await mk::TakePhoto(play, kRole, ok);
    co_return;
  }

  if (!play.Step("first photo")) co_return;
  co_await mk::ToCustomerList(play, ok);
  if (!ok) co_return;
  co_await mk::PickCustomer(play, kRole, true, ok);
  if (!ok) co_return;
  co_await mk::StartFromChat(play, ok);
  if (!ok) co_return;
  co_await mk::TakePhoto(play, kRole, ok);
  if (!ok) co_return;

  // Her second visit is free and starts bare, with a new task and its chat.
  if (!play.Step("again")) co_return;
  if (auto at = play.probe.ScreenPointOf("Levels")) co_await play.finger.Tap(*at);
  co_await velmo::Seconds(1.5);
  co_await mk::PickCustomer(play, kRole, false, ok);
  if (!ok) co_return;
  co_await mk::StartFromChat(play, ok);
  if (!ok) co_return;
  std::map<std::string, int> worn;
  for (const std::string& step : mk::OfferedSteps())
    if (mk::Shown(step) != -1) velmo::log::Error("her new visit starts with look {} of {}", mk::Shown(step), step);
  const auto steps = mk::OfferedSteps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string& step = steps[i];
    if (!play.Step("leave at " + step)) co_return;
    co_await mk::ChooseStep(play, step, ok);
    if (!ok) co_return;
    const int look = static_cast<int>(i % 3) + 1;
    co_await mk::Apply(play, step, look, ok);
    if (!ok) co_return;
    worn[step] = look;
    const int percent = mk::Percent(kRole);
    // The lipstick and the lenses are left mid-pick: another look begun and abandoned, which her save never keeps.
    if (step == "KouHong" || step == "MeiTong") {
      co_await mk::BeginLook(play, step, look % 3 + 1, ok);
      if (!ok) co_return;
      if (mk::Shown(step) == look) velmo::log::Error("a new {} pick left look {} on her", step, look);
    }
    co_await Leave(play, ok);
    if (!ok) co_return;
    co_await ComeBack(play, ok);
    if (!ok) co_return;
    if (!Kept(worn, percent, "back after leaving at " + step)) co_return;
  }
  // Left while an eye look is being put on: her eyes are open when she is back. Eye shadow, liner and lashes then
  // come off (the pick wiped the finished look), their match kept; the brows keep the look she had finished.
  for (const std::string& step : steps) {
    if (step != "YanYing" && step != "YanXian" && step != "HuaMei" && step != "JiaJieMao") continue;
    if (!play.Step("leave mid-pick at " + step)) co_return;
    co_await mk::ChooseStep(play, step, ok);
    if (!ok) co_return;
    const int percent = mk::Percent(kRole);
    co_await mk::LeaveMidPick(play, step, 0, [&play, &ok] { return Leave(play, ok); }, ok);
    if (!ok) co_return;
    co_await ComeBack(play, ok);
    if (!ok) co_return;
    if (!mk::EyesOpen()) velmo::log::Error("back after leaving {} mid-pick, her eyes are half closed", step);
    if (step != "HuaMei") worn.erase(step);
    if (!Kept(worn, percent, "back after leaving " + step + " mid-pick")) co_return;
    if (step != "HuaMei" && mk::Shown(step) != -1)
      velmo::log::Error("back after leaving {} mid-pick she still shows look {}", step, mk::Shown(step));
  }
  // Mid-visit, one more look changed, then the game quit and started again.
  if (!play.Step("restart")) co_return;
  co_await mk::ChooseStep(play, steps.front(), ok);
  if (!ok) co_return;
  co_await mk::Apply(play, steps.front(), 0, ok);
  if (!ok) co_return;
  worn[steps.front()] = 0;
  std::ofstream notes(NotesFile());
  for (const auto& [step, look] : worn) notes << step << " " << look << "\n";
  notes << "percent " << mk::Percent(kRole) << "\n";
  notes.close();
  play.Restart();
}
