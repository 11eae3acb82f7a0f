/*
 * Turns language keys into the player's text and reads star counts back out of reward labels such
 * as "+30".
 */
#include "screens/reward/ScreenHooks.h"

#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/LanguageTable.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilScreen.h"

namespace velmo::Logic::Global::UI {

std::string Localized(std::string_view id) {
  // The engine's own table answers first; without an engine or a table, the framework hook does.
  if (Engine::Exists())
    if (const auto* texts = Engine::Get().Find<Texts>()) return texts->Get(id);
  return Hooks().localizedValue(id);
}

void ToastText(std::string_view id) { Util::ShowTips(Localized(id)); }

int ParseReward(std::string_view label) {
  std::string digits;
  for (const char c : label)
    if (c != '+') digits += c;
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // "+30" gives 30, while "30x", an empty label or a number too big for an int gives 0.
  return ec == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace velmo::Logic::Global::UI
