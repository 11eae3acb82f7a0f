/*
 * Turns a customer's saved look numbers into shown and hidden scene nodes. The numbers come from
 * ProgressMgr under StepMgr's current role name, so that name must belong to the customer whose
 * nodes this component holds. StepMgr calls LoadHistory once she has been instantiated; from then
 * on events reach the camera move and the two layer switches. Looks are shown through the two Show
 * overloads, which pass over missing entries, while the layer switches walk the tree of active
 * nodes instead.
 */
#include "makeup/RoleLayerMode.h"

#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"

namespace velmo::MakeUp::Scripts {

VELMO_REGISTER(RoleLayerMode);

namespace {

// Reads the store afresh at each call, so a look saved a moment ago already counts at the next
// switch of the eyes.
int Saved(const char* step) { return Data::ProgressMgr::Ins().GetMakeUpIndex(StepMgr::Ins().RoleName(), step); }

// An inactive node ends the walk for its whole subtree, so hidden looks keep the layer they had.
// To undo one another, the two switches below must therefore run while the same nodes are shown.
void SetLayerOfShown(Node& node, int layer) {
  if (!node.ActiveSelf()) return;
  node.SetLayer(layer);
  for (const auto& child : node.Children()) SetLayerOfShown(*child, layer);
}

}  // namespace

void RoleLayerMode::OnCreated() {
  Component::OnCreated();
  // The three handlers ignore the event's arguments; what they do depends on this component and
  // its nodes alone.
  EventExtension::RegHandler(*this, EMakeUp::OnChangeCap,
                             EventHandler::Bind(this, "ChangeCap", [this](const ArgTuple*) { ChangeCap(); }));
  EventExtension::RegHandler(
      *this, EMakeUp::OnChangeRoleLayer,
      EventHandler::Bind(this, "ChangeRoleLayer", [this](const ArgTuple*) { ChangeRoleLayer(); }));
  EventExtension::RegHandler(
      *this, EMakeUp::RefreshRoleLayer,
      EventHandler::Bind(this, "RefreshRoleLayer", [this](const ArgTuple*) { RefreshRoleLayer(); }));
}

int RoleLayerMode::YanYingIndex() const { return Saved("YanYing"); }
// The key is JiaJieMao, not JieMao: it has to be the step name under which the look was saved.
int RoleLayerMode::JieMaoIndex() const { return Saved("JiaJieMao"); }
int RoleLayerMode::YanXianIndex() const { return Saved("YanXian"); }

// The sign is tested before the cast, since -1 as a size_t would be a huge index. Callers may thus
// pass an unsaved look straight in.
void RoleLayerMode::Show(const List& list, int i, bool on) {
  if (i < 0 || i >= static_cast<int>(list.size())) return;
  Show(list[static_cast<std::size_t>(i)], on);
}

void RoleLayerMode::Show(const Ref<Node>& layer, bool on) {
  if (layer) layer->SetActive(on);
}

// Touches just the saved entry of each list. With look 2 saved and `half` true, entry 2 of the
// banzheng lists is shown and entry 2 of the zhengda lists hidden. Other entries stay as they are,
// so whoever changes a look has to hide the previous one.
void RoleLayerMode::EyeState(bool half) {
  Show(yanpiRightSR, half);
  Show(yanpiLeftSR, half);
  // The last argument compares "is this a half-closed list" with `half`. For open eyes a banzheng
  // list gives true == false and is hidden, while a zhengda list gives false == false and is
  // shown.
  if (const int i = YanYingIndex(); i >= 0)
    for (const List* l :
         {&zhengdayanyingRightSR, &zhengdayanyingLeftSR, &banzhengyanyingRightSR, &banzhengyanyingLeftSR})
      Show(*l, i, (l == &banzhengyanyingRightSR || l == &banzhengyanyingLeftSR) == half);
  if (const int i = YanXianIndex(); i >= 0)
    for (const List* l :
         {&zhengdayanxianRightSR, &zhengdayanxianLeftSR, &banzhengyanxianRightSR, &banzhengyanxianLeftSR})
      Show(*l, i, (l == &banzhengyanxianRightSR || l == &banzhengyanxianLeftSR) == half);
  if (const int i = JieMaoIndex(); i >= 0) {
    for (const List* l : {&shangbanzhengjmRightSR, &shangbanzhengjmLeftSR}) Show(*l, i, half);
    for (const List* l : {&shangzhengdajmRightSR, &shangzhengdajmLeftSR}) Show(*l, i, !half);
    // These lists have no half-closed counterpart, so their entry shows in both states.
    for (const List* l : {&xiajmRightSR, &xiajmLeftSR}) Show(*l, i, true);
  }
}

void RoleLayerMode::BanZhengYan() { EyeState(true); }
void RoleLayerMode::ZhengDaYan() { EyeState(false); }

// Expects a freshly made customer whose looks are still hidden: apart from the eye switch and her
// own hair and clothes, it turns layers on and never off.
void RoleLayerMode::LoadHistory() {
  auto& progress = Data::ProgressMgr::Ins();
  const std::string role = StepMgr::Ins().RoleName();
  const auto saved = [&](const char* step) { return progress.GetMakeUpIndex(role, step); };
  if (const int i = saved("SaiHong"); i != -1) Show(saihongSR, i, true);
  // Restores all three eye steps in one go and hides the eyelids, so the visit starts with open
  // eyes even when no eye look is saved.
  ZhengDaYan();
  if (const int i = saved("HuaMei"); i != -1) {
    Show(huameiLeftSR, i, true);
    Show(huameiRightSR, i, true);
  }
  // The restored look comes from kouhongzhangSR, whereas StepList answers KouHong with kouhongSR.
  if (const int i = saved("KouHong"); i != -1) Show(kouhongzhangSR, i, true);
  if (const int i = saved("MeiTong"); i != -1) {
    Show(meitongLeftSR, i, true);
    Show(meitongRightSR, i, true);
  }
  // A look the lists no longer hold leaves her own hair or clothes on.
  const auto wear = [&](const char* step, const List& list, const Ref<Node>& own) {
    // The range is tested here although Show tests it too, because `own` may be hidden only when a
    // replacement really appears. With 5 entries and a saved 7, the function returns and her own
    // hair stays.
    const int i = saved(step);
    if (i < 0 || i >= static_cast<int>(list.size())) return;
    Show(list, i, true);
    Show(own, false);
  };
  wear("TouFa", toufaSR, toufaoriginalSR);
  wear("YiFu", yifuSR, yifuoriginalSR);
  // From here on there is no part of her own to take off; Show passes over the empty reference.
  wear("TouShi", toushiSR, {});
  wear("ErHuan", erhuanSR, {});
  wear("XiangLian", xianglianSR, {});
  wear("YanJing", yanjingSR, {});
}

// Centres the camera on the zuibaSR node and then resizes it; without a camera or that node
// nothing happens.
void RoleLayerMode::ChangeCap() {
  GameCamera* camera = GameCamera::Ins();
  if (!camera || !zuibaSR) return;
  const glm::vec3 mouth = zuibaSR->WorldPosition();
  camera->FocusTo(glm::vec2(mouth), 0.5f, [] {
    // Asks for the camera again rather than capturing the pointer, which might no longer be valid
    // when the callback runs.
    if (GameCamera* cam = GameCamera::Ins()) cam->ResizeCamera(17.4f, 0.5f, {}, Ease::OutQuad);
  });
}

void RoleLayerMode::ChangeRoleLayer() { SetLayerOfShown(GetNode(), Camera::kCaptureLayer); }
// Sets layer 0 rather than a remembered one, so a shown node that was on some other layer before
// the shot does not return to it.
void RoleLayerMode::RefreshRoleLayer() { SetLayerOfShown(GetNode(), 0); }

// The result points into this component and is valid only as long as the component lives.
const RoleLayerMode::List* RoleLayerMode::StepList(const std::string& step) const {
  // Holds pointers to members, not lists, so one static table serves every customer; `this->*list`
  // picks the list of the instance asked.
  static const std::vector<std::pair<const char*, List RoleLayerMode::*>> table = {
      {"YanYing", &RoleLayerMode::banzhengyanyingLeftSR},
      {"YanXian", &RoleLayerMode::banzhengyanxianLeftSR},
      {"HuaMei", &RoleLayerMode::huameiLeftSR},
      {"JiaJieMao", &RoleLayerMode::shangbanzhengjmLeftSR},
      {"TouFa", &RoleLayerMode::toufaSR},
      {"TouShi", &RoleLayerMode::toushiSR},
      {"ErHuan", &RoleLayerMode::erhuanSR},
      {"YanJing", &RoleLayerMode::yanjingSR},
      {"XiangLian", &RoleLayerMode::xianglianSR},
      {"YiFu", &RoleLayerMode::yifuSR},
      {"SaiHong", &RoleLayerMode::saihongSR},
      {"KouHong", &RoleLayerMode::kouhongSR},
      {"MeiTong", &RoleLayerMode::meitongLeftSR},
      {"MianWen", &RoleLayerMode::mianWenList},
  };
  // Names must match exactly: "TouFa" finds toufaSR, "TouFaTool" finds nothing.
  for (const auto& [name, list] : table)
    if (step == name) return &(this->*list);
  return nullptr;
}

// Each field is named by a separate string, so a new layer member has to be added here as well as
// in the class.
void RoleLayerMode::Describe(Fields& f) {
  f("zuibaSR", zuibaSR)("liangaoguangSR", liangaoguangSR)("yanBaiRightSR", yanBaiRightSR)("yanBaiLeftSR", yanBaiLeftSR);
  f("yanpiRightSR", yanpiRightSR)("yanpiLeftSR", yanpiLeftSR)("toufaoriginalSR", toufaoriginalSR)("yifuoriginalSR",
                                                                                                  yifuoriginalSR);
  f("banzhengyanyingRightSR", banzhengyanyingRightSR)("banzhengyanyingLeftSR", banzhengyanyingLeftSR);
  f("zhengdayanyingRightSR", zhengdayanyingRightSR)("zhengdayanyingLeftSR", zhengdayanyingLeftSR);
  f("banzhengyanxianRightSR", banzhengyanxianRightSR)("banzhengyanxianLeftSR", banzhengyanxianLeftSR);
  f("zhengdayanxianRightSR", zhengdayanxianRightSR)("zhengdayanxianLeftSR", zhengdayanxianLeftSR);
  f("huameiRightSR", huameiRightSR)("huameiLeftSR", huameiLeftSR);
  f("shangbanzhengjmRightSR", shangbanzhengjmRightSR)("shangbanzhengjmLeftSR", shangbanzhengjmLeftSR);
  f("shangzhengdajmRightSR", shangzhengdajmRightSR)("shangzhengdajmLeftSR", shangzhengdajmLeftSR);
  f("xiajmRightSR", xiajmRightSR)("xiajmLeftSR", xiajmLeftSR);
  f("toufaSR", toufaSR)("toushiSR", toushiSR)("erhuanSR", erhuanSR)("yanjingSR", yanjingSR)("xianglianSR", xianglianSR);
  f("yifuSR", yifuSR)("saihongSR", saihongSR)("kouhongSR", kouhongSR)("kouhongzhangSR", kouhongzhangSR);
  f("meitongRightSR", meitongRightSR)("meitongLeftSR", meitongLeftSR)("mianWenList", mianWenList);
}

}  // namespace velmo::MakeUp::Scripts
