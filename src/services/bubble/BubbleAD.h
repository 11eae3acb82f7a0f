#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {
class Button;
class GroupAlpha;
class RectTransform;
class Text;
}  // namespace velmo

namespace velmo::Logic::Global::UI {

// The reward bubble: after a short wait it fades in and drifts once across the screen in an S-shaped wave, whole
// on the screen, offering stars for a rewarded video; it fades away and closes itself at the end of its flight.
class BubbleAD : public BaseUI {
 public:
  VELMO_COMPONENT("BubbleAD")
  static BubbleAD* Ins() { return ins_.Get(); }

  Ref<Button> btn_AdN;
  Ref<Text> txt_moneyN;
  Ref<GroupAlpha> fade;  // on the bubble
  Ref<Node> leftP, rightP;
  glm::vec3 midleP{0};
  float moveTime = 1;
  float delayTime = 1;
  float hight = 1;  // in the screen's units
  int countP = 10;
  int getMoneyNum = 1400;
  // The screen the bubble floats over ("homepage", "huligamelist", "minigamelist"), set by whoever opens it.
  std::string location;

  void OnInit(const UIAttribute& uiAttribute) override;
  void OnClose() override;
  void InitBubble();
  void ShowBubble();
  // The band the screen under the bubble keeps free for it: the flight runs along its middle and bows to its top
  // and bottom. Unset, or gone with its screen: the layout's own ends and bow.
  void FlyWithin(RectTransform& lane) { lane_ = Ref<RectTransform>(&lane); }
  // Opens the bubble to fly within `lane` (null: the layout's own way).
  static void OpenWithin(RectTransform* lane);
  void BtnGetAdMoney();
  static glm::vec3 GetBezierPoint(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end);
  // The two arcs of a flight from `left` to `right` bowing by `h`, `count` points each, the start left out.
  static std::vector<std::vector<glm::vec3>> FlightPaths(glm::vec3 left, glm::vec3 right, float h, int count);
  // Tests: the side the next flight starts from (unset: at random).
  static inline int forceSide = -1;  // 0 left, 1 right

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static inline Ref<BubbleAD> ins_;
  bool _isRVLog = true;
  Ref<RectTransform> lane_;
};

}  // namespace velmo::Logic::Global::UI
