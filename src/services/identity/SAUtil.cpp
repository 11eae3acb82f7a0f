#include "services/identity/SAUtil.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace velmo::Logic::Global {

void SAUtil::WindowMove(Node& node, float startYOffset, float moveTime) {
  node.SetPosition(glm::vec3{0, startYOffset, 0});
  if (auto* rect = node.Get<RectTransform>(); rect && rect->Parent()) rect->SetLocalPosition({0, startYOffset});
  MoveLocal(node, {0, 0, 0}, moveTime).SetEase(Ease::OutBack);
}

void SAUtil::HideWindowMove(Node& node, float startYOffset, float moveTime, std::function<void()> moveComplete) {
  const glm::vec3 at = node.Position();
  Tween move = MoveLocal(node, {at.x, -startYOffset, at.z}, moveTime).SetEase(Ease::InBack);
  if (moveComplete) move.OnComplete(node, std::move(moveComplete));
}

bool SAUtil::isWidthSreen() {
  const UiSystem* ui = Engine::Get().Find<UiSystem>();
  const glm::vec2 size = ui ? ui->screen.size : glm::vec2{1080, 1920};
  return size.y > 0 && size.x / size.y >= 0.7f;
}

}  // namespace velmo::Logic::Global
