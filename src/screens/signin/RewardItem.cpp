/*
 * Fills one sign-in reward cell from its id and count, using text and icon children found by name.
 */
#include "screens/signin/RewardItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/reward/ScreenHooks.h"

namespace velmo::AppendSystem::_7Days {

void RewardItem::OnCreated() {
  if (Node* day = GetNode().Find("Text_Day")) text_Day = Ref<Text>(day->Get<Text>());
  if (Node* amount = GetNode().Find("Text_Count")) text_Count = Ref<Text>(amount->Get<Text>());
  if (Node* icon = GetNode().Find("Image")) image_Icon = Ref<Image>(icon->Get<Image>());
}

void RewardItem::OnStart() {
  if (text_Day) {
    std::string label = Logic::Global::UI::Localized("ID_15");
    // The search goes on after the inserted id, so an id containing "##" cannot loop: id "3" turns
    // "Day ##" into "Day 3".
    for (std::size_t at = label.find("##"); at != std::string::npos; at = label.find("##", at + id.size()))
      label.replace(at, 2, id);
    text_Day->SetText(label);
  }
  // A count of 1 or less leaves the amount as the scene set it.
  if (text_Count && count > 1) {
    text_Count->GetNode().SetActive(true);
    text_Count->SetText(std::to_string(count));
  }
}

void RewardItem::Describe(Fields& f) { f("id", id)("count", count); }

VELMO_REGISTER(RewardItem);

}  // namespace velmo::AppendSystem::_7Days
