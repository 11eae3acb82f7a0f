// The makeup game's later customers by finger: down the customer list in its order, from one result to the next
// customer by the result's next button, each earlier customer photographed as she comes; Mei, Sofia, June and Tess
// (glasses for June and Tess only) wear the look whose card carries the occasion's tick in every step she offers, so
// that her match is every step's full score, and are photographed to their results. While a customer on the way to
// them is not in the game yet, the run ends at the list.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "../Walkthrough.h"
#include "../makeup/MakeUpHand.h"
#include "engine/core/Log.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/MiniGameDataModel.h"

namespace {

const std::set<std::string> kLater{"juese_13", "juese_14", "juese_20", "juese_24"};
const std::set<std::string> kWithGlasses{"juese_20", "juese_24"};
constexpr int kScoredSteps = 13;  // the match is the sum over every step the game scores

bool Shipped(const velmo::playtest::Play& play, const std::string& role) {
  std::ifstream in(std::filesystem::path(play.game.GetOptions().contentDir) / "addresses.json");
  const auto index = nlohmann::json::parse(in, nullptr, false);
  return index.is_object() && index.contains(role + "/" + role + ".prefab");
}

}  // namespace

VELMO_LONG_WALKTHROUGH(makeup_later, 2400) {
  namespace mk = velmo::playtest::makeup;
  using velmo::Logic::Global::UI::_PackMasterGameUI::MiniGameDataModel;
  using velmo::MakeUp::Data::MakeUpDataModel;
  bool ok = false;
  if (!play.Step("list")) co_return;
  co_await mk::ToCustomerList(play, ok);
  if (!ok) co_return;
  const std::vector<std::string> roles = MiniGameDataModel::roleList;
  // The way to the later customers leads through every customer before them on the list.
  std::set<std::string> left = kLater;
  for (const std::string& role : roles) {
    if (left.empty()) break;
    if (!Shipped(play, role)) {
      velmo::log::Info("{} is not in the game yet: the list does not reach the later customers", role);
      co_return;
    }
    left.erase(role);
  }
  left = kLater;
  for (std::size_t i = 0; i < roles.size() && !left.empty(); ++i) {
    const std::string& role = roles[i];
    if (!play.Step(role)) co_return;
    if (i == 0) {
      co_await mk::PickCustomer(play, role, true, ok);
      if (!ok) co_return;
    } else {
      co_await velmo::Seconds(1);
      const auto at = play.probe.ScreenPointOf("Next");
      if (!at) {
        velmo::log::Error("the result screen has no next button to {}", role);
        co_return;
      }
      co_await play.finger.Tap(*at);
    }
    co_await mk::StartFromChat(play, ok);
    if (!ok) co_return;
    if (MakeUpDataModel::MakeUpRoleName != role) {
      velmo::log::Error("{} was next on the list, {} came", role, MakeUpDataModel::MakeUpRoleName);
      co_return;
    }
    if (kLater.contains(role)) {
      const auto steps = mk::OfferedSteps();
      const bool glasses = std::find(steps.begin(), steps.end(), "YanJing") != steps.end();
      if (glasses != kWithGlasses.contains(role))
        velmo::log::Error("{} {} a glasses step", role, glasses ? "offers" : "lacks");
      for (const std::string& step : steps) {
        if (!play.Step(role + " " + step)) co_return;
        co_await mk::ChooseStep(play, step, ok);
        if (!ok) co_return;
        const auto suiting = mk::SuitingLooks();
        if (suiting.empty()) {
          velmo::log::Error("{}: no look of {} suits her occasion", role, step);
          continue;
        }
        co_await mk::Apply(play, step, suiting.front(), ok);
        if (!ok) co_return;
      }
      const int percent = mk::Percent(role);
      const int full = static_cast<int>(static_cast<float>(steps.size()) / kScoredSteps * 100);
      if (std::abs(percent - full) > 1)
        velmo::log::Error("{} matched {}% in the suiting look of each of {} steps, {}% expected", role, percent,
                          steps.size(), full);
      left.erase(role);
    }
    co_await mk::TakePhoto(play, role, ok);
    if (!ok) co_return;
  }
  for (const std::string& role : left) velmo::log::Error("the customer list never reached {}", role);
}
