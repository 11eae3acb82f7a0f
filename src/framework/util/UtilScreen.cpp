/*
 * Reaches screens by name through UIMgr and does nothing when one is absent, so callers need no
 * check of their own. The mask functions all work on one shared node, objRayMask, whoever switched
 * it last. The tree searches hand back plain pointers into the live hierarchy, null when nothing
 * matches. Questions about the network and platform are passed on to the framework's hooks.
 */
#include "framework/util/UtilScreen.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/screen/UIMgr.h"
#include "framework/startup/FrameworkHooks.h"

namespace velmo::Util {

void ShowTips(const std::string& msgInfo) {
  // dynamic_cast turns null into null, so a missing screen and a screen without this interface
  // both end here quietly.
  if (auto* tips = dynamic_cast<ITipsScreen*>(UIMgr::Get("TipsUI"))) tips->ShowTip(msgInfo);
}

void ShowGameTicketsTips(ModuleType gameType, glm::vec2 screenPos, int starChange) {
  if (auto* tips = dynamic_cast<IGameTicketsTipsScreen*>(UIMgr::Get("GameTicketsConsumeUI")))
    tips->ShowTip(gameType, {screenPos.x, screenPos.y, 0}, starChange);
}

void OpenRayMask() {
  Log("OpenRayMask");
  // The manager and its mask are both tested, so a call before either exists changes nothing.
  if (UIMgr* ui = UIMgr::Ins(); ui && ui->objRayMask) ui->objRayMask->SetActive(true);
}

void CloseRayMask() {
  Log("CloseRayMask");
  if (UIMgr* ui = UIMgr::Ins(); ui && ui->objRayMask) ui->objRayMask->SetActive(false);
}

bool RayMaskOpen() {
  const UIMgr* ui = UIMgr::Ins();
  // Reads the node's own switch instead of a separate flag, so it cannot disagree with the two
  // functions above.
  return ui && ui->objRayMask && ui->objRayMask->ActiveSelf();
}

void TweenNumber(float originNum, float targetNum, float duration, std::function<void(float)> updateCb,
                 std::function<void()> finishCb, Component* bindObj) {
  // The value lives with the tween; a bound tween also ends with its node.
  auto value = std::make_shared<float>(originNum);
  // With no bindObj the tween belongs to the whole run and goes on until it ends or is stopped.
  Owner owner = bindObj ? Owner(bindObj->GetNode()) : Owner::Run();
  Tween tween = To(
      owner, [originNum] { return originNum; },
      [value, updateCb = std::move(updateCb)](float v) {
        *value = v;
        // The callbacks are moved into the tween because it outlives this call; what they capture
        // must live as long.
        if (updateCb) updateCb(v);
      },
      targetNum, duration);
  // finishCb is tied to the run, not to bindObj's node. Tied to the node, it could be lost in the
  // very case where the node's end kills the tween.
  if (finishCb) tween.OnKill(Owner::Run(), std::move(finishCb));
}

// The engine's text picks its font by language itself, so only the text is set.
void SetLocalizedText(Text& text, std::string_view gpID) { text.SetText(Hooks().localizedValue(gpID)); }

void ClearMemory() {
  // Assets are shared and freed when their last holder lets go; what modules load is released with them.
}

// ---- the hierarchy --------------------------------------------------------------------------------------------

Node* Child(Node& go, std::string_view subnode) { return go.Find(subnode); }

Node* Peer(Node& go, std::string_view subnode) {
  if (Node* parent = go.Parent()) return parent->Find(subnode);
  // A node without a parent is at the top, so its peers are looked up through the world.
  return go.GetWorld().Find(subnode);
}

namespace {
void CollectBelow(Node& node, std::vector<Node*>& out) {
  // `out` may already hold entries from the callers above, so this call remembers the range it
  // adds. For a root with children A and B, where A holds a1, the range is 0 to 2 and the result
  // is A, B, a1.
  const std::size_t from = out.size();
  for (const auto& child : node.Children()) out.push_back(child.get());
  const std::size_t to = out.size();
  // Goes by index up to a fixed end: the recursion appends to `out`, which can move its storage
  // and would break iterators, and the new entries have already been visited by their own call.
  for (std::size_t i = from; i < to; ++i) CollectBelow(*out[i], out);
}

// The starting node is compared whether it is active or not; below it, an inactive child is
// skipped together with its whole subtree.
Node* FindActive(Node& node, std::string_view name) {
  if (node.Name() == name) return &node;
  for (const auto& child : node.Children())
    if (child->ActiveSelf())
      if (Node* found = FindActive(*child, name)) return found;
  return nullptr;
}
}  // namespace

std::vector<Node*> GetAllChild(Node& transform) {
  std::vector<Node*> out;
  CollectBelow(transform, out);
  return out;
}

void ClearChild(Node* go) {
  if (!go) return;
  for (const auto& child : go->Children()) child->Destroy();
}

Node* GetTransformName(Node& transform, std::string_view name) {
  if (Node* found = FindActive(transform, name)) return found;
  log::Error("注意！未找到+ {}！！！", name);
  return nullptr;
}

// An index outside the list, such as -1, hides every element. Null entries are skipped but still
// count as positions.
void OnlyShowIndexTarget(const std::vector<SpriteRenderer*>& srList, int index) {
  for (std::size_t i = 0; i < srList.size(); ++i)
    if (srList[i]) srList[i]->GetNode().SetActive(static_cast<int>(i) == index);
}

bool IsPointerOverUIObject() {
  auto* ui = Engine::Get().Find<UiSystem>();
  auto* input = Engine::Get().Find<Input>();
  if (!ui || !input) return false;
  const Pointer& pointer = input->GetPointer();
  // HasPosition comes first, so the hit test is not asked about a pointer that has no place on the
  // screen.
  return pointer.HasPosition() && ui->HitTest(pointer.position).graphic != nullptr;
}

// Takes all items to be as tall as `item`, and needs a RectTransform on the scroll view's node.
// Spacing and padding stay 0 when the list has no ColumnLayout.
float ScrollItemToCenter(ScrollView& scrollView, RectTransform& item) {
  const float viewport = scrollView.GetNode().Get<RectTransform>()->Size().y;
  const float h = item.Size().y;
  float s = 0, t = 0, b = 0;
  std::size_t n = 0;
  if (Node* list = item.GetNode().Parent()) {
    n = list->ChildCount();
    if (const auto* column = list->Get<ColumnLayout>()) {
      s = column->spacing;
      t = column->padding.y;
      b = column->padding.w;
    }
  }
  const float i = static_cast<float>(item.GetNode().SiblingIndex());
  const float content = (h + s) * static_cast<float>(n) + t + b;
  return std::abs(std::abs(viewport - content) * 0.5f - t - (h + s) * i - h * 0.5f);
}

// ---- placeholders and the device ------------------------------------------------------------------------------

void ShowWaitLoading(const std::function<void()>&) { log::Warn("待补充：ShowWaitLoading"); }
void HideWaitLoading() { log::Warn("待补充：HideWaitLoading"); }
bool NetAvailable() { return Hooks().netAvailable(); }
bool IsWifi() { return Hooks().isWifi(); }
bool IsAndroid() { return Hooks().isAndroid(); }

}  // namespace velmo::Util
