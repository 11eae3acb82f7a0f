#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Life.h"
#include "framework/module/ModuleAttribute.h"
#include "framework/util/UtilLog.h"

// Shared operations that keep no state, by family. This file: the log, tips, the input overlay, the number tween,
// localised labels, memory and the hierarchy.
namespace velmo {
class Node;
class Component;
class Text;
class SpriteRenderer;
class ScrollView;
class RectTransform;

// What the tips screen offers the shared operations.
class ITipsScreen {
 public:
  virtual ~ITipsScreen() = default;
  virtual void ShowTip(const std::string& msgInfo) = 0;
};
// What the ticket screen offers them: a floating star-change tip at a screen position.
class IGameTicketsTipsScreen {
 public:
  virtual ~IGameTicketsTipsScreen() = default;
  virtual void ShowTip(ModuleType gameType, glm::vec3 screenPos, int starChange) = 0;
};
}  // namespace velmo

namespace velmo::Util {

// A rising toast on the tips screen; nothing when the screen is not there.
void ShowTips(const std::string& msgInfo);
void ShowGameTicketsTips(ModuleType gameType, glm::vec2 screenPos, int starChange = 0);

// The full-screen input blocker: a switch, so the first close after any number of opens frees the finger.
void OpenRayMask();
void CloseRayMask();
bool RayMaskOpen();

// A number from `originNum` to `targetNum`: `updateCb` on each step, `finishCb` once when it ends, also when it
// is stopped early. With `bindObj`, its node's end stops it.
void TweenNumber(float originNum, float targetNum, float duration, std::function<void(float)> updateCb,
                 std::function<void()> finishCb, Component* bindObj = nullptr);

// A label showing the text of a language key.
void SetLocalizedText(Text& text, std::string_view gpID);

// Lets go of what nothing uses any more; called at transitions, never per frame.
void ClearMemory();

// ---- the hierarchy
Node* Child(Node& go, std::string_view subnode);
Node* Peer(Node& go, std::string_view subnode);
// Every descendant once: the direct children in order, then each child's descendants in the same way.
std::vector<Node*> GetAllChild(Node& transform);
void ClearChild(Node* go);
// The first node of that name among `transform` and its active descendants, depth first; logs when none.
Node* GetTransformName(Node& transform, std::string_view name);
// Shows the element at `index` and hides all others.
void OnlyShowIndexTarget(const std::vector<SpriteRenderer*>& srList, int index);
bool IsPointerOverUIObject();
// The scroll offset that centres `item` in a vertical list.
float ScrollItemToCenter(ScrollView& scrollView, RectTransform& item);

// ---- placeholders and the device
void ShowWaitLoading(const std::function<void()>& action);
void HideWaitLoading();
bool NetAvailable();
bool IsWifi();
bool IsAndroid();

}  // namespace velmo::Util
