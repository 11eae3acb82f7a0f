// Every customer of the makeup game by finger, in the list's order: from the customer list (a ticket) to her chat,
// every step the step screen offers (each dress-up look tapped on, a painted step rubbed on with one of its looks,
// a different one for each customer so that every painted look is worn by someone), the photo and the result, whose
// list button leads back to the list for the next. Customers the game does not ship yet end the run.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "../Walkthrough.h"
#include "../makeup/MakeUpHand.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "makeup/StepMgr.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/MiniGameDataModel.h"

namespace {

// The customers whose object the baked content holds: the others are still to come.
std::set<std::string> Shipped(const velmo::playtest::Play& play) {
  std::set<std::string> out;
  std::ifstream in(std::filesystem::path(play.game.GetOptions().contentDir) / "addresses.json");
  const auto index = nlohmann::json::parse(in, nullptr, false);
  if (!index.is_object()) return out;
  for (const auto& role : velmo::Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::roleList)
    if (index.contains(role + "/" + role + ".prefab")) out.insert(role);
  return out;
}

}  // namespace

VELMO_LONG_WALKTHROUGH(makeup_all, 4000) {
  namespace mk = velmo::playtest::makeup;
  using velmo::MakeUp::Data::MakeUpDataModel;
  using velmo::MakeUp::Scripts::StepMgr;
  const auto& roles = velmo::Logic::Global::UI::PackMasterGameUI::MiniGameDataModel::roleList;
  const std::set<std::string> shipped = Shipped(play);
  bool ok = false;
  if (!play.Step("list")) co_return;
  co_await mk::ToCustomerList(play, ok);
  if (!ok) co_return;
  // Which looks of each painted step some customer has worn, and how many the step offered.
  std::map<std::string, std::set<int>> worn;
  std::map<std::string, int> offered;
  int played = 0;
  for (std::size_t k = 0; k < roles.size(); ++k) {
    const std::string& role = roles[k];
    if (!shipped.contains(role)) {
      velmo::log::Info("{} is not in the game yet: the run ends before her", role);
      break;
    }
    if (MakeUpDataModel::GetRoleState(role) != 1) {
      velmo::log::Error("{} is not open on the list after the customer before her", role);
      co_return;
    }
    if (!play.Step(role)) co_return;
    if (k > 0) {
      // From the result, the list button opens the customer list over it.
      bool listed = false;
      if (auto at = play.probe.ScreenPointOf("Levels")) {
        co_await play.finger.Tap(*at);
        listed = true;
      }
      if (!listed) {
        velmo::log::Error("the result of {} has no list button", roles[k - 1]);
        co_return;
      }
      co_await velmo::Seconds(1.2);
      if (!play.Step(role + " on the list")) co_return;
    }
    // Out of tickets, a player waits for the counter to give the next one.
    using velmo::Logic::Global::EconomySystem::EconomyDataModel;
    if (EconomyDataModel::MiniGameTicketsCount() == 0) {
      const double from = velmo::Engine::Get().time.now;
      co_await velmo::WaitUntil(
          [&] { return EconomyDataModel::MiniGameTicketsCount() > 0 || velmo::Engine::Get().time.now > from + 400; });
      velmo::log::Info("waited {:.0f} s for a ticket", velmo::Engine::Get().time.now - from);
    }
    co_await mk::PickCustomer(play, role, true, ok);
    if (!ok) co_return;
    co_await velmo::WaitUntil([&] {
      return MakeUpDataModel::MakeUpRoleName == role && StepMgr::Ins().RoleName() == role &&
             StepMgr::Ins().RoleLayer() != nullptr;
    });
    co_await mk::StartFromChat(play, ok);
    if (!ok) co_return;
    const std::vector<std::string> steps = mk::OfferedSteps();
    const auto paintOne = [&](const std::string& step, int count) {
      offered[step] = std::max(offered[step], count);
      const int look = static_cast<int>(k + 1) % count;
      worn[step].insert(look);
      return look;
    };
    co_await mk::DressEveryLook(play, steps, ok, paintOne);
    if (!ok) co_return;
    co_await mk::TakePhoto(play, role, ok);
    if (!ok) co_return;
    velmo::log::Info("{}: {} steps, matched {}%", role, steps.size(), mk::Percent(role));
    ++played;
  }
  if (played < 2) velmo::log::Error("only {} customers were played", played);
  // Each painted look is worn by some customer once there are customers enough to go round.
  for (const auto& [step, count] : offered)
    if (played >= count && static_cast<int>(worn[step].size()) < count)
      velmo::log::Error("of {}'s {} looks only {} were worn", step, count, worn[step].size());
  velmo::log::Info("makeup_all played {} of the list's {} customers", played, roles.size());
}
