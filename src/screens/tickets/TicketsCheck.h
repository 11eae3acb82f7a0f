#pragma once
#include <string_view>

namespace velmo::Logic::Global::EconomySystem {

// Charges the ticket cost of entering a level of a mini game: with too few tickets, offers more and answers
// false; otherwise takes the cost, shows it rising at the finger and answers true.
bool MiniGameEnterTicketsCheck(std::string_view miniGameName);

}  // namespace velmo::Logic::Global::EconomySystem
