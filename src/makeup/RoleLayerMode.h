#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo::MakeUp::Scripts {

// The layers of a makeup customer: her face parts, her own hair and clothes, and for every look of every step a
// layer hidden until the look is put on (entry i of a list is look i). It puts the saved looks back on at the
// start of a visit, switches the eye looks between half-closed and open eyes, and moves her onto the photo's
// layer for the shot.
class RoleLayerMode : public Component {
 public:
  VELMO_COMPONENT("MakeUp::RoleLayerMode")
  using List = std::vector<Ref<Node>>;

  Ref<Node> zuibaSR, liangaoguangSR, yanBaiRightSR, yanBaiLeftSR, yanpiRightSR, yanpiLeftSR;
  Ref<Node> toufaoriginalSR, yifuoriginalSR;
  List banzhengyanyingRightSR, banzhengyanyingLeftSR, zhengdayanyingRightSR, zhengdayanyingLeftSR;
  List banzhengyanxianRightSR, banzhengyanxianLeftSR, zhengdayanxianRightSR, zhengdayanxianLeftSR;
  List huameiRightSR, huameiLeftSR;
  List shangbanzhengjmRightSR, shangbanzhengjmLeftSR, shangzhengdajmRightSR, shangzhengdajmLeftSR;
  List xiajmRightSR, xiajmLeftSR;
  List toufaSR, toushiSR, erhuanSR, yanjingSR, xianglianSR, yifuSR;
  List saihongSR, kouhongSR, kouhongzhangSR, meitongRightSR, meitongLeftSR, mianWenList;

  // The saved look of the eye steps for the running customer; -1 none.
  int YanYingIndex() const;
  int JieMaoIndex() const;
  int YanXianIndex() const;

  void BanZhengYan();
  void ZhengDaYan();
  // Puts the customer's saved looks on.
  void LoadHistory();

  void ChangeCap();
  // Everything of hers that shows, onto the photo's layer (6), or back onto the default one.
  void ChangeRoleLayer();
  void RefreshRoleLayer();

  // The step's list of look layers (the left-hand one of a two-sided step); null for a step that has none.
  const List* StepList(const std::string& step) const;
  // Shows or hides entry `i` of `list`; an entry outside the list is left alone.
  static void Show(const List& list, int i, bool on);
  static void Show(const Ref<Node>& layer, bool on);

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  void EyeState(bool half);
};

}  // namespace velmo::MakeUp::Scripts
