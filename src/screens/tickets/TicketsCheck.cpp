/*
 * Charges the ticket price of a mini game on entry: if the balance is short it opens the popup
 * that offers tickets and returns false, otherwise it takes the tickets, shows the cost tip,
 * reports the spending and returns true.
 */
#include "screens/tickets/TicketsCheck.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/module/ModuleAttribute.h"
#include "framework/screen/UIMgr.h"
#include "framework/util/UtilScreen.h"
#include "screens/models/EconomyDataModel.h"
#include "screens/models/MiniGameDataModel.h"
#include "services/analytics/DaDianMgr.h"

namespace velmo::Logic::Global::EconomySystem {

bool MiniGameEnterTicketsCheck(std::string_view miniGameName) {
  const int cost = EconomyDataModel::TicketsConfig().miniGameConsumeTicketsCount;
  // A balance equal to the cost passes: 1 ticket at a cost of 1 leaves 0.
  if (EconomyDataModel::MiniGameTicketsCount() < cost) {
    UIMgr::Open("GameTicketsAddUI", ArgTuple(ModuleType::MiniGame, 0));
    return false;
  }
  EconomyDataModel::MiniGameTicketsCount(EconomyDataModel::MiniGameTicketsCount() - cost);
  const auto* input = Engine::Get().Find<Input>();
  Util::ShowGameTicketsTips(ModuleType::MiniGame, input ? input->GetPointer().position : glm::vec2(0));
  // Sent after the deduction, so current_total_value is what remains.
  DaDianMgr::TaskEvent("game", "content", "consume", "consume_position",
                       UI::PackMasterGameUI::MiniGameDataModel::GetGameID(miniGameName), "value", cost,
                       "current_total_value", EconomyDataModel::MiniGameTicketsCount());
  return true;
}

}  // namespace velmo::Logic::Global::EconomySystem
