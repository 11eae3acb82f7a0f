/*
 * Shows a short tip with the cost of an action at the pointer. ShowTip takes a node from the
 * ObjectPool under the overlay and hands it to OnInit, which sets icon and text, places the tip
 * and starts two tweens. When the fade ends the node goes back to the pool, so OnInit has to reset
 * whatever the last use changed.
 */
#include "screens/tickets/GameTicketsConsumeUI.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/config/ConfigMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/screen/UIMgr.h"
#include "screens/models/EconomyDataModel.h"

namespace velmo::Logic::Global::UI {

std::string TicketsTips::CostText(ModuleType gameType, int starChange) {
  if (gameType == ModuleType::MiniGame)
    return "-" + std::to_string(EconomySystem::EconomyDataModel::TicketsConfig().miniGameConsumeTicketsCount);
  if (gameType == ModuleType::ZhuangXiuGame) return std::to_string(starChange);
  // From here starChange is an index into props, not an amount: with prices {5, 8}, 1 gives "-8",
  // while 2 logs an error and gives an empty text. For ZhuangXiuGame above it is the amount
  // itself, sign included, so -30 gives "-30".
  const auto& props = ConfigMgr::Ins().CurStarConsumption.props;
  if (starChange < 0 || starChange >= static_cast<int>(props.size())) {
    log::Error("StarConsumption.props has no price for card {}", starChange);
    return {};
  }
  return "-" + std::to_string(props[static_cast<std::size_t>(starChange)]);
}

void TicketsTips::OnInit(ModuleType gameType, int starChange) {
  if (imgIcon) {
    imgIcon->SetSprite(gameType == ModuleType::Care       ? iconCareGame
                       : gameType == ModuleType::MiniGame ? iconMiniGame
                                                          : iconStarCount);
    imgIcon->SetNativeSize();
  }
  if (txtConsumeCount) txtConsumeCount->SetText(CostText(gameType, starChange));
  if (!rectTrans || !canvasGroup) return;
  // Where the finger is, in the overlay's own units.
  Node& node = GetNode();
  if (const Canvas* canvas = Canvas::Of(node); canvas && node.Parent())
    if (const auto* ui = Engine::Get().Find<UiSystem>()) {
      // Goes from the screen to the world on this canvas, then into the parent's space, in which
      // the tip is placed.
      const glm::vec3 world = ui->ScreenToWorld(*canvas, Input::Get().GetPointer().position);
      rectTrans->anchoredPosition = glm::vec2(node.Parent()->ToLocal(world));
    }
  // A pooled tip comes back with the alpha of 0 that its last fade ended on.
  canvasGroup->alpha = 1;
  // A tenth of the canvas height: 2560 gives 256, the same as the fallback.
  const float rise = UIMgr::Ins() ? UIMgr::Ins()->CanvasSize().y / 10 : 256;
  const glm::vec2 from = rectTrans->anchoredPosition;
  Ref<RectTransform> rect = rectTrans;
  To(
      *this, [from] { return from.y; },
      [rect](float y) {
        if (rect) rect->anchoredPosition.y = y;
      },
      from.y + rise, kLife);
  Ref<GroupAlpha> group = canvasGroup;
  // Rise and fade both last kLife, so returning the node when the fade ends cuts neither short.
  To(
      *this, [] { return 1.0f; },
      [group](float a) {
        if (group) group->alpha = a;
      },
      0.0f, kLife)
      .OnComplete(*this, [this] { ObjectPool::Ins().CollectObject(&GetNode()); });
}

void TicketsTips::Describe(Fields& f) {
  f("rectTrans", rectTrans)("canvasGroup", canvasGroup)("imgIcon", imgIcon)("txtConsumeCount", txtConsumeCount);
  f("iconCareGame", iconCareGame)("iconMiniGame", iconMiniGame)("iconStarCount", iconStarCount);
}

void GameTicketsConsumeUI::ShowTip(ModuleType gameType, glm::vec3, int starChange) {
  if (!ticketsTips) return;
  Node& tip =
      ObjectPool::Ins().CreateObject(ticketsTips->GetNode().Name(), ticketsTips->GetNode(), &GetNode(), glm::vec3(0));
  if (auto* tips = tip.Get<TicketsTips>()) tips->OnInit(gameType, starChange);
}

void GameTicketsConsumeUI::Describe(Fields& f) { f("ticketsTips", ticketsTips); }

VELMO_REGISTER(TicketsTips);
VELMO_REGISTER(GameTicketsConsumeUI);

}  // namespace velmo::Logic::Global::UI
