// The makeup game by finger from the home screen: the mini-game list's makeup card, the customer list, the first
// customer (a ticket), her chat, every look of every step (tapped on, or rubbed on with the tool), the photo and the
// result; then the result's next button (a ticket) to the second customer and the same again.
#include <algorithm>
#include <cmath>
#include "../Walkthrough.h"
#include "../makeup/MakeUpHand.h"

#include "engine/core/Log.h"
#include "makeup/data/TaskDataModel.h"
#include "screens/models/MakeUpDataModel.h"

VELMO_LONG_WALKTHROUGH(makeup, 1800) {
  namespace mk = velmo::playtest::makeup;
  using velmo::MakeUp::Data::MakeUpDataModel;
  bool ok = false;
  if (!play.Step("list")) co_return;
  co_await mk::ToCustomerList(play, ok);
  if (!ok) co_return;
  if (MakeUpDataModel::GetRoleState("juese_15") != 1 || MakeUpDataModel::GetRoleState("juese_16") != 0)
    velmo::log::Error("a new player's list should open the first customer only");
  if (!play.Step("chat")) co_return;
  co_await mk::PickCustomer(play, "juese_15", true, ok);
  if (!ok) co_return;
  co_await mk::StartFromChat(play, ok);
  if (!ok) co_return;
  co_await mk::DressEveryLook(play, mk::OfferedSteps(), ok);
  if (!ok) co_return;
  const int first = mk::Percent("juese_15");
  // Every step she is offered got a look that suits her task, and the match counts all thirteen steps.
  const auto& scores = velmo::MakeUp::Data::TaskDataModel::Ins().StepScores();
  const auto matches = std::count_if(scores.begin(), scores.end(), [](const auto& s) { return s.second == 1.0f; });
  const auto offered = mk::OfferedSteps().size();
  if (static_cast<std::size_t>(matches) != offered || first != static_cast<int>(100 * matches / 13))
    velmo::log::Error("juese_15 scored {}% with {} matches in {} steps", first, matches, offered);
  // She has all thirteen steps but the glasses: twelve matches of thirteen.
  if (first != 92 || matches != 12)
    velmo::log::Error("juese_15 scored {}% with {} matches, not 92% with 12", first, matches);
  co_await mk::TakePhoto(play, "juese_15", ok);
  if (!ok) co_return;
  if (MakeUpDataModel::GetRoleState("juese_16") != 1) velmo::log::Error("the second customer did not open");

  if (!play.Step("next")) co_return;
  co_await velmo::Seconds(1);
  bool tapped = false;
  if (auto at = play.probe.ScreenPointOf("Next")) {
    co_await play.finger.Tap(*at);
    tapped = true;
  }
  if (!tapped) {
    velmo::log::Error("the result screen has no next button");
    co_return;
  }
  co_await mk::StartFromChat(play, ok);
  if (!ok) co_return;
  if (MakeUpDataModel::MakeUpRoleName != "juese_16")
    velmo::log::Error("next led to {}", MakeUpDataModel::MakeUpRoleName);
  co_await mk::DressEveryLook(play, mk::OfferedSteps(), ok);
  if (!ok) co_return;
  co_await mk::TakePhoto(play, "juese_16", ok);
  if (!ok) co_return;
  if (MakeUpDataModel::GetRoleState("juese_15") != 2 || MakeUpDataModel::GetRoleState("juese_16") != 2)
    velmo::log::Error("both customers should be done");
}
