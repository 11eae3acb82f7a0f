#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "framework/core/Singleton.h"
#include "framework/events/ArgTuple.h"
#include "minigames/pairpacking/BaleParts.h"

namespace velmo {
class Rig;
}

namespace velmo::Logic::LittleGame::BaleGame {

enum class BaleGameUpdateState : std::int32_t { FirstGuide = 0, SecondGuide = 1, QuitGuide = 2 };

// The root of a pair-packing level: it owns the finger, the two places, the box and the guide of the first level.
class LevelHolder : public SingletonMono<LevelHolder> {
 public:
  VELMO_COMPONENT("Logic::LittleGame::BaleGame::LevelHolder")

  std::vector<Ref<Box>> boxJudge;
  Ref<Node> BoxTransform;
  Ref<Rig> boxAnim;
  std::vector<Ref<Node>> guidingHand;
  glm::vec3 preMousePos{0};
  std::vector<Ref<BaleObj>> allZaWu;
  bool isDrag = false;
  Ref<Node> gameObject;
  int pickUpTimes = 30;
  std::vector<Ref<Node>> objsStack;
  int detectionsNumber = 0;
  bool isObjMoving = false;
  bool isOverGuidingHand = false;
  bool isCanClickHint = true;

  int CurLevelIndex() const;
  void OnInit();
  BaleGameUpdateState CurState() const { return curState_; }
  // Stores the guide state and shows its hands, also when it does not change, unless the first level was won.
  void CurState(BaleGameUpdateState state);
  // The scale that fits the thing into place `placeIndex`, from (sx, sy) down; always positive.
  glm::vec2 ChangeGameObjectScale(const Node& obj, std::size_t placeIndex, glm::vec2 s) const;
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  void OnDrag(Node& obj);
  void Press();
  void Release();
  void PutInJudgmentBox(Node& obj);
  void NotPutInJudgmentBox(Node& obj);
  void JudgeBox(Node& obj);
  void SendBack(Node& obj, int orderWhileFlying);
  void DeleObj();
  void BoxAnimPlay(const std::string& name, std::function<void()> action);
  void BoxMoveDown();
  // Tweens the box back up to `y`.
  void BoxMoveReduction(float y);
  void MoveInAnim();
  Node* MoveGuidingHand();
  Node* MoveGuidingHand2();
  void PlayGuideHand(Node& hand, std::size_t placeIndex);
  void WinCheck();
  void Hint(const ArgTuple* obj);
  Box* PlaceHolding(const Node& obj) const;
  bool HasHands() const;

  BaleGameUpdateState curState_ = BaleGameUpdateState::QuitGuide;
};

}  // namespace velmo::Logic::LittleGame::BaleGame
