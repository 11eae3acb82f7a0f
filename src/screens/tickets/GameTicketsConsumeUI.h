#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"
#include "framework/util/UtilScreen.h"

namespace velmo {
class Text;
class Image;
class RectTransform;
class GroupAlpha;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// One cost tip: an icon and the amount spent, rising from the finger and fading in a second.
class TicketsTips : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::TicketsTips")
  static constexpr double kLife = 1;
  Ref<RectTransform> rectTrans;
  Ref<GroupAlpha> canvasGroup;
  Ref<Image> imgIcon;
  Ref<Text> txtConsumeCount;
  SpritePtr iconCareGame, iconMiniGame, iconStarCount;

  void OnInit(ModuleType gameType, int starChange);
  // What the tip reads: "-1" for a ticket, the price itself for a decoration, "-" and the card's price for a tool
  // card; empty, logged, for a card that has no price.
  static std::string CostText(ModuleType gameType, int starChange);

  void Describe(Fields& f) override;
};

// The overlay the cost tips rise on; opened at start-up and never closed.
class GameTicketsConsumeUI : public BaseUI, public IGameTicketsTipsScreen {
 public:
  VELMO_COMPONENT("GameTicketsConsumeUI")
  Ref<TicketsTips> ticketsTips;

  // Shows one tip where the finger is; `screenPos` is not used.
  void ShowTip(ModuleType gameType, glm::vec3 screenPos, int starChange) override;

  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::Global::UI
