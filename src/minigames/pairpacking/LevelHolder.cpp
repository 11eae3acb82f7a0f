/*
 * Runs a pair-packing level: things dropped on the box are compared by name, then packed or
 * returned. OnInit resolves the box and its places, and MoveInAnim brings the scene in. Press,
 * OnDrag and Release follow the finger; Release hands a dropped thing to PutInJudgmentBox, whose
 * landing callback calls JudgeBox. A matching pair starts a chain of animation callbacks through
 * DeleObj to the box's trip down and up, while Hint packs a pair by a shorter path. isObjMoving
 * locks the input meanwhile, and detectionsNumber, objsStack and the places have to change
 * together.
 */
#include "minigames/pairpacking/LevelHolder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/util/UtilScreen.h"
#include "minigames/LevelKit.h"

namespace velmo::Logic::LittleGame::BaleGame {

VELMO_REGISTER(LevelHolder);

namespace LevelKit = PackMaster::LevelKit;

namespace {

constexpr int kItemLayer = 8;   // "draggableitem"
constexpr int kPlaceLayer = 9;  // "JudgeBox"
// One duration for a thing's move, turn and scale, so that tweens started together also end
// together.
constexpr double kFly = 0.3;
constexpr const char* kGuidePair = "Storage_erhuan_08";
// This key and the next are written by BaleGameModule as literals, so a rename has to be made in
// both files.
constexpr const char* kFirstPlayKey = "isFirstPlayBaleGame";
constexpr const char* kFinishedKey = "BaleGame_FinishLevel1";

// Null without an engine or a preference store; MoveInAnim takes that as a first play, and
// CurState as a first level not yet won.
Preferences* Prefs() { return Engine::Exists() ? Engine::Get().Find<Preferences>() : nullptr; }

// `root` and everything below it, depth first, the root first.
void DepthFirst(Node& root, std::vector<Node*>& out) {
  out.push_back(&root);
  for (const auto& child : root.Children()) DepthFirst(*child, out);
}

// The last node of that name below `root`, logged when there is none.
Node* GetTransform(Node& root, const std::string& name) {
  std::vector<Node*> all;
  DepthFirst(root, all);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->Name() == name) return *it;
  log::Error("注意！未找到+ {}！！！", name);
  return nullptr;
}

// The node at a depth-first position below a group (the group itself is 0).
Node* AtPosition(Node& root, const char* group, std::size_t position) {
  Node* found = GetTransform(root, group);
  if (!found) return nullptr;
  std::vector<Node*> all;
  DepthFirst(*found, all);
  return position < all.size() ? all[position] : nullptr;
}

// Takes the topmost entry of that thing off the stack, the others kept in order. By the thing itself, not its
// name: the two of a pair share one.
void popStack(const Node& node, std::vector<Ref<Node>>& stack) {
  const auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const Ref<Node>& n) { return n.Get() == &node; });
  // The base() of a reverse iterator points one element further on, so the iterator is advanced
  // first: in [A, B, C] a match on B has its base() at C, and next(it).base() at B.
  if (it != stack.rend()) stack.erase(std::next(it).base());
}

BaleObj* ObjOf(const Node& node) { return node.Get<BaleObj>(); }

}  // namespace

void LevelHolder::Describe(Fields& f) {
  f("boxJudge", boxJudge)("BoxTransform", BoxTransform)("boxAnim", boxAnim)("guidingHand", guidingHand);
}

int LevelHolder::CurLevelIndex() const { return LevelKit::LevelIndexOf(GetNode()); }

// Guards the use of guidingHand[0] and guidingHand[1]; a level without both hands plays with no
// guide.
bool LevelHolder::HasHands() const { return guidingHand.size() >= 2 && guidingHand[0] && guidingHand[1]; }

void LevelHolder::OnInit() {
  Node& root = GetNode();
  // References set in the asset win. If either is absent, both are looked up again at depth-first
  // positions 1 and 2 of the group, position 0 being the group itself.
  if (boxJudge.size() < 2 || !boxJudge[0] || !boxJudge[1]) {
    boxJudge.clear();
    if (Node* group = GetTransform(root, "BoxCollider")) {
      std::vector<Node*> all;
      DepthFirst(*group, all);
      for (std::size_t i : {1u, 2u})
        if (i < all.size()) boxJudge.emplace_back(all[i]->Get<Box>());
    }
  }
  if (!BoxTransform) BoxTransform = GetTransform(root, "===== box =====");
  if (!boxAnim)
    if (Node* skeleton = GetTransform(root, "Rig GameObject (skeleton)")) boxAnim = skeleton->Get<Rig>();
  if (boxJudge.size() < 2 || !boxJudge[0] || !boxJudge[1] || !BoxTransform) {
    log::Error("{}: the level lacks its box or its two places", root.Name());
    return;
  }
  // Only place 0 opens here. The other keeps its default NotCanPlace until JudgeBox opens it after
  // the first landing, so the places fill in order.
  boxJudge[0]->curState = BoxState::CanPlace;
  std::vector<BaleObj*> things;
  root.GetAllInChildren(things);
  allZaWu.assign(things.begin(), things.end());
  // Has to run before MoveInAnim, which reads the onInitScale that each thing records here before
  // it shrinks itself to zero.
  for (BaleObj* thing : things) thing->OnInit();
  EventExtension::RegHandler(*this, EPackMaster::WinCheck,
                             EventHandler::Bind(this, "WinCheck", [this](const ArgTuple*) { WinCheck(); }));
  EventExtension::RegHandler(*this, EGameLife::OnGameReset,
                             EventHandler::Bind(this, "OnGameReset", [this](const ArgTuple*) { GetNode().Destroy(); }));
  EventExtension::RegHandler(*this, MiniGameHint::OnClickHintBtn,
                             EventHandler::Bind(this, "Hint", [this](const ArgTuple* obj) { Hint(obj); }));
  const GameCamera* camera = GameCamera::Ins();
  const glm::vec3 view = camera ? camera->CameraPos() : glm::vec3(0);
  // The resting spot follows the camera: with the camera at (0, 0) the box rests at (-0.81, 2.4).
  BoxTransform->SetWorldPosition({view.x - 0.81f, view.y + 2.4f, 0});
  BoxAnimPlay("dile2", {});
  MoveInAnim();
}

// The box rises into view, then the heap grows in; the guide starts on the visit's first level start.
void LevelHolder::MoveInAnim() {
  std::vector<std::pair<Node*, glm::vec3>> grow;
  for (const auto& thing : allZaWu)
    if (thing) grow.emplace_back(&thing->GetNode(), thing->onInitScale);
  const GameCamera* camera = GameCamera::Ins();
  const float half = camera ? camera->CameraHeigh() / 2 : 0;
  LevelKit::MoveIn(GetNode(), *BoxTransform, {0, -half, 0}, grow, [this] {
    const Preferences* prefs = Prefs();
    // An absent key reads as 0 and so also counts as a first play.
    if (!prefs || prefs->GetInt(kFirstPlayKey, 0) == 0) CurState(BaleGameUpdateState::FirstGuide);
  });
}

// ---- the finger ---------------------------------------------------------------------------------------------

void LevelHolder::Update(float) {
  const Pointer& pointer = Input::Get().GetPointer();
  if (isDrag && gameObject && pointer.down) OnDrag(*gameObject);
  // Applied again each frame once the flag is set, so a hand that a later call switched on is
  // hidden again.
  if (isOverGuidingHand && HasHands()) CurState(BaleGameUpdateState::QuitGuide);
  // Presses and releases are both ignored while a thing flies into a place or a pair is being
  // packed, because the places and the count are only half updated then.
  if (pointer.pressed && !isObjMoving) Press();
  if (pointer.released && !isObjMoving) Release();
}

void LevelHolder::OnDrag(Node& obj) {
  const auto* sprite = obj.Get<SpriteRenderer>();
  const glm::vec2 half = sprite ? LevelKit::WorldSize(*sprite) / 2.0f : glm::vec2(0);
  glm::vec2 lo, hi;
  LevelKit::ViewBounds(half, 7.5f, lo, hi);
  LevelKit::DragBy(obj, preMousePos, lo, hi);
}

Box* LevelHolder::PlaceHolding(const Node& obj) const {
  // Compares the node and not its name, since both things of a pair carry the same one.
  for (const auto& place : boxJudge)
    if (place && place->inBoxObj.Get() == &obj) return place.Get();
  return nullptr;
}

void LevelHolder::Press() {
  const auto at = LevelKit::PointerWorld();
  Collider* hit = at ? LevelKit::TopOnLayer(GetNode().GetWorld(), glm::vec2(*at), kItemLayer) : nullptr;
  BaleObj* thing = hit ? ObjOf(hit->GetNode()) : nullptr;
  // A thing flying back from the box is not to be caught on the way.
  if (!thing || !thing->isDraggable || Util::IsPointerOverUIObject()) return;
  // Grows from 30 with each catch and becomes the draw order on dropping, so a later drop lies
  // above an earlier one: the first catch drops at 31, the next at 32.
  ++pickUpTimes;
  Node& node = thing->GetNode();
  gameObject = &node;
  if (HasHands() && node.Name() != kGuidePair) CurState(BaleGameUpdateState::QuitGuide);
  // Taken out of the place that holds it, wherever the finger took it, so it cannot pair with itself.
  if (Box* place = PlaceHolding(node); place && thing->CurState() == BaleObjState::Placed) {
    place->inBoxObj = {};
    place->curState = BoxState::CanPlace;
    --detectionsNumber;
    popStack(node, objsStack);
  }
  // A placed thing was turned upright and scaled to fit, so in the hand it goes back to its own
  // turn and size.
  RotateTo(node, thing->onInitRotation, kFly);
  ScaleTo(node, thing->onInitScale, kFly);
  // Set only after the place was released above, because that step tests for Placed. Set earlier,
  // the place would keep the thing and detectionsNumber would stay one too high.
  thing->CurState(BaleObjState::Moving);
  isDrag = true;
}

void LevelHolder::Release() {
  isDrag = false;
  preMousePos = glm::vec3(0);
  const Ref<Node> picked = gameObject;
  // Judged once: a later tap elsewhere must not judge it again.
  gameObject = {};
  if (!picked) return;
  BaleObj* thing = ObjOf(*picked);
  if (!thing) return;
  // The thing's own position decides, not the finger's. It only matters that some place lies
  // there; PutInJudgmentBox chooses which one is filled.
  Collider* place = LevelKit::TopOnLayer(GetNode().GetWorld(), glm::vec2(picked->WorldPosition()), kPlaceLayer);
  if (!place || thing->CurState() == BaleObjState::Placed) {
    thing->SetOrder(pickUpTimes);
    if (thing->CurState() == BaleObjState::Moving) thing->CurState(BaleObjState::Idle);
    return;
  }
  // With both places taken, 2 == 2, the thing flies home without being judged.
  if (detectionsNumber == static_cast<int>(boxJudge.size()))
    NotPutInJudgmentBox(*picked);
  else
    PutInJudgmentBox(*picked);
}

// ---- the places ---------------------------------------------------------------------------------------------

glm::vec2 LevelHolder::ChangeGameObjectScale(const Node& obj, std::size_t placeIndex, glm::vec2 s) const {
  const std::string& name = obj.Name();
  const auto is = [&](std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
  };
  // These names start smaller: a scale of 1 becomes 0.85 before the first test.
  if (is({"Storage_erhuan_05", "Storage_xiyouzhi", "Storage_kouhong", "Storage_erhuan_07", "Storage_qidianBB"}))
    s -= 0.15f;
  const auto* sprite = obj.Get<SpriteRenderer>();
  const Box* place = placeIndex < boxJudge.size() ? boxJudge[placeIndex].Get() : nullptr;
  const auto* box = place ? place->GetNode().Get<BoxCollider>() : nullptr;
  // Without a sprite or a box collider there is nothing to measure, so the scale goes back
  // unfitted.
  if (!sprite || !box) return s;
  const glm::vec2 size = sprite->Size();
  const glm::vec2 room = box->size * glm::vec2(place->GetNode().WorldScale());
  // Every step shrinks, and a step that would leave nothing, or shrink no further, ends the loop.
  constexpr float kSmallest = 0.1f;
  for (;;) {
    // Both sides have to fit. A 4 by 4 sprite in a room of 2.2 by 2.2 is tried at 1 (4), 0.76
    // (3.04) and 0.52 (2.08), and 0.52 is returned.
    if (s.x * size.x <= room.x && s.y * size.y <= room.y) return s;
    if (is({"Storage_mojiaqi", "Storage_mojing_01", "Storage_mojing_06"})) return {0.45f, 0.45f};
    glm::vec2 next = s;
    if (is({"Storage_saihonghe", "Storage_diandongguahu", "Storage_fendiye"})) next -= 0.2f;
    if (is({"Storage_guameidao", "Storage_erhuan_08"})) next -= 0.25f;
    // A fixed value and not a step: 0.69 less 0.24 gives 0.45, and another round gives 0.45 again,
    // which the test below takes as no further shrinking.
    if (is({"Storage_erhuan_10"})) next = glm::vec2(0.69f);
    if (is({"Storage_mojing_05"})) next -= 0.3f;
    next -= 0.24f;
    // Gives back the last usable scale even if the thing is still too big. A name that loses 0.44
    // a round goes 1, 0.56, 0.12; the next would be -0.32, so 0.12 is returned.
    if (next.x < kSmallest || next.y < kSmallest || (next.x >= s.x && next.y >= s.y)) return glm::max(s, kSmallest);
    s = next;
  }
}

void LevelHolder::PutInJudgmentBox(Node& obj) {
  BaleObj* thing = ObjOf(obj);
  // Putting down a thing of the guide pair leads on to the second hand; another thing, or a guide
  // that is already over, hides both.
  if (HasHands())
    CurState(!isOverGuidingHand && obj.Name() == kGuidePair ? BaleGameUpdateState::SecondGuide
                                                            : BaleGameUpdateState::QuitGuide);
  // Takes the first open place in list order, whichever one the thing was dropped on.
  const auto target = std::find_if(boxJudge.begin(), boxJudge.end(),
                                   [](const Ref<Box>& b) { return b && b->curState == BoxState::CanPlace; });
  if (target == boxJudge.end()) {
    // No open place: the thing stays where it was dropped rather than hang the level.
    thing->SetOrder(pickUpTimes);
    thing->CurState(BaleObjState::Idle);
    return;
  }
  // Counted at take-off, so that on landing JudgeBox reads 1 for the first thing and 2 for the
  // second.
  ++detectionsNumber;
  thing->CurState(BaleObjState::Moving);
  // The place stays CanPlace until the landing; this flag keeps another drop from choosing it in
  // the meantime.
  isObjMoving = true;
  objsStack.emplace_back(&obj);
  // Follows the state change, because entering Moving sets the order to 999 and would overwrite
  // this one.
  thing->SetOrder(99);
  // The count was just raised, so one less is the index: 1 measures against place 0, 2 against
  // place 1.
  const glm::vec2 s =
      ChangeGameObjectScale(obj, static_cast<std::size_t>(std::max(0, detectionsNumber - 1)), glm::vec2(1));
  Box& place = **target;
  place.inBoxObj = &obj;
  RotateTo(obj, glm::vec3(0), kFly);
  ScaleTo(obj, glm::vec3(s, 1), kFly);
  Ref<Node> keep(&obj);
  Ref<Box> at(&place);
  MoveTo(obj, place.GetNode().WorldPosition(), kFly).OnComplete(*this, [this, keep, at] {
    if (!keep) return;
    BaleObj* landed = ObjOf(*keep);
    landed->SetOrder(6);
    landed->CurState(BaleObjState::Placed);
    // The place closes before JudgeBox runs, because JudgeBox reopens it on a mismatch. In the
    // other order it would end up shut and the next thing would find no open place.
    if (at) at->curState = BoxState::NotCanPlace;
    JudgeBox(*keep);
  });
}

void LevelHolder::NotPutInJudgmentBox(Node& obj) {
  BaleObj* thing = ObjOf(obj);
  // onInitPosition is a world position while MoveLocal works in the parent's space, hence the
  // conversion.
  MoveLocal(obj, obj.Parent() ? obj.Parent()->ToLocal(thing->onInitPosition) : thing->onInitPosition, kFly);
  RotateTo(obj, thing->onInitRotation, kFly);
  thing->CurState(BaleObjState::Idle);
}

void LevelHolder::SendBack(Node& obj, int orderWhileFlying) {
  BaleObj* thing = ObjOf(obj);
  thing->SetOrder(orderWhileFlying);
  // Press refuses the thing until the landing callback sets this back, so a new drag cannot
  // compete with the flight.
  thing->isDraggable = false;
  RotateTo(obj, thing->onInitRotation, kFly);
  ScaleTo(obj, thing->onInitScale, kFly);
  Ref<Node> keep(&obj);
  MoveTo(obj, thing->onInitPosition, kFly).OnComplete(*this, [this, keep] {
    if (!keep) return;
    BaleObj* back = ObjOf(*keep);
    back->SetOrder(pickUpTimes);
    back->CurState(BaleObjState::Idle);
    back->isDraggable = true;
  });
}

void LevelHolder::JudgeBox(Node& obj) {
  if (detectionsNumber == 1) {
    AudioMgr::Ins().PlaySound("PackMaster_Right", EAudioSuffix::wav, 1);
    // The count of 1 is also the index of the second place, which opens now for the partner.
    if (static_cast<std::size_t>(detectionsNumber) < boxJudge.size())
      boxJudge[static_cast<std::size_t>(detectionsNumber)]->curState = BoxState::CanPlace;
    ObjOf(obj)->CurState(BaleObjState::Placed);
    isObjMoving = false;
    return;
  }
  const Node* first = boxJudge[0]->inBoxObj.Get();
  // An empty place 0 leaves `first` null, which counts as no pair.
  const bool pair = first && std::all_of(boxJudge.begin(), boxJudge.end(), [&](const Ref<Box>& b) {
                      return b && b->inBoxObj && b->inBoxObj->Name() == first->Name();
                    });
  if (pair) {
    AudioMgr::Ins().PlaySound("PackMaster_Right", EAudioSuffix::wav, 1);
    // Cleared at once although the things stay until DeleObj; isObjMoving remains set through both
    // animations, so neither a drop nor a hint acts on the new count too early.
    detectionsNumber = 0;
    for (const auto& place : boxJudge)
      if (place->inBoxObj) ObjOf(*place->inBoxObj)->SetOrder(6);
    BoxAnimPlay("animation", [this] {
      DeleObj();
      BoxAnimPlay("dile", [this] {
        BoxMoveDown();
        isObjMoving = false;
      });
    });
    return;
  }
  AudioMgr::Ins().PlaySound("PackMaster_Error", EAudioSuffix::wav, 1);
  // The second thing flies back; it leaves the stack now, and cannot be caught in flight.
  Box& second = *boxJudge[1];
  if (Node* back = second.inBoxObj.Get()) {
    // Only the second thing leaves: the count falls from 2 to 1 and place 1 reopens, while the
    // first stays for another try.
    --detectionsNumber;
    second.curState = BoxState::CanPlace;
    second.inBoxObj = {};
    std::erase_if(objsStack, [&](const Ref<Node>& n) { return n.Get() == back; });
    SendBack(*back, 999);
  }
  isObjMoving = false;
}

void LevelHolder::DeleObj() {
  objsStack.clear();
  for (const auto& place : boxJudge) {
    place->curState = BoxState::NotCanPlace;
    if (place->inBoxObj) place->inBoxObj->Destroy();
    place->inBoxObj = {};
  }
  isOverGuidingHand = true;
  // Sent after the pair was destroyed, since WinCheck would otherwise still find it in the level.
  EventMgr::Notify(EPackMaster::WinCheck);
  boxJudge[0]->curState = BoxState::CanPlace;
}

// ---- the box ------------------------------------------------------------------------------------------------

void LevelHolder::BoxAnimPlay(const std::string& name, std::function<void()> action) {
  // A name other than "dile2" marks the box busy, which makes Hint refuse.
  if (BoxTransform)
    if (auto* state = BoxTransform->Get<BoxAnimState>())
      state->CurBoxPlayAnim(name == "dile2" ? EBoxPlayAnim::Idea : EBoxPlayAnim::PlayAnim);
  // Without a rig the action runs immediately, so the steps chained behind an animation still
  // happen.
  if (!boxAnim) {
    if (action) action();
    return;
  }
  boxAnim->Play(
      0, name, false,
      [action] {
        if (action) action();
      },
      *this);
}

void LevelHolder::BoxMoveDown() {
  if (!BoxTransform) return;
  // Read before the tween and handed through both callbacks, because the box is 10 lower by the
  // time it is needed: from 2.4 it goes to -7.6 and back to 2.4.
  const float rest = BoxTransform->Position().y;
  glm::vec3 down = BoxTransform->Position();
  down.y -= 10;
  Ref<Node> box = BoxTransform;
  MoveLocal(*BoxTransform, down, 0.3).OwnedBy(*this).OnComplete(*this, [this, box, rest] {
    BoxAnimPlay("dile2", [this, box, rest] {
      if (box) BoxMoveReduction(rest);
    });
  });
}

void LevelHolder::BoxMoveReduction(float y) {
  if (!BoxTransform) return;
  glm::vec3 up = BoxTransform->Position();
  up.y = y;
  MoveLocal(*BoxTransform, up, 0.3).OwnedBy(*this);
}

// ---- winning, the guide and the hint -------------------------------------------------------------------------

void LevelHolder::WinCheck() {
  std::vector<BaleObj*> left;
  GetNode().GetAllInChildren(left);
  // Things already being destroyed may still be listed and do not count as left. An empty list
  // wins too.
  if (std::any_of(left.begin(), left.end(), [](BaleObj* o) { return !o->GetNode().Destroying(); })) return;
  EventMgr::Notify(EGameLife::OnGameWin);
  log::Debug("游戏胜利");
}

void LevelHolder::CurState(BaleGameUpdateState state) {
  // Stored even if the return below keeps the hands from showing.
  curState_ = state;
  const Preferences* prefs = Prefs();
  if (!HasHands() || (prefs && prefs->HasKey(kFinishedKey))) return;
  Node& first = *guidingHand[0];
  Node& second = *guidingHand[1];
  switch (state) {
    case BaleGameUpdateState::FirstGuide:
      // The hand has to be active first, because PlayGuideHand returns at once for an inactive
      // one.
      first.SetActive(true);
      PlayGuideHand(first, 0);
      break;
    case BaleGameUpdateState::SecondGuide:
      first.SetActive(false);
      second.SetActive(true);
      PlayGuideHand(second, 1);
      break;
    case BaleGameUpdateState::QuitGuide:
      first.SetActive(false);
      second.SetActive(false);
      break;
  }
}

// Where the hands start: the first shows the thing at position 6 of the heap, the second the one at position 5.
Node* LevelHolder::MoveGuidingHand() { return AtPosition(GetNode(), "===== zawu =====", 6); }
Node* LevelHolder::MoveGuidingHand2() { return AtPosition(GetNode(), "===== zawu =====", 5); }

// Repeats by calling itself at the end of each slide. Switching the hand off is what ends the
// loop, at the next check. The start is looked up anew each round, so it follows changes in the
// heap.
void LevelHolder::PlayGuideHand(Node& hand, std::size_t placeIndex) {
  if (!hand.ActiveSelf() || placeIndex >= boxJudge.size() || !boxJudge[placeIndex]) return;
  Node* from = hand.Name() == "SlideHand" ? MoveGuidingHand() : MoveGuidingHand2();
  if (!from) return;
  hand.SetWorldPosition(from->WorldPosition());
  Ref<Node> keep(&hand);
  MoveTo(hand, boxJudge[placeIndex]->GetNode().WorldPosition(), 1.5)
      .OwnedBy(*this)
      .OnComplete(*this, [this, keep, placeIndex] {
        if (keep) PlayGuideHand(*keep, placeIndex);
      });
}

void LevelHolder::Hint(const ArgTuple* obj) {
  const auto* state = BoxTransform ? BoxTransform->Get<BoxAnimState>() : nullptr;
  if ((state && state->isPlayAnim) || !isCanClickHint || isObjMoving) return;
  isOverGuidingHand = true;
  isCanClickHint = false;
  After(2.4, [this] { isCanClickHint = true; });
  // Runs the callback carried by the event only once the checks above have passed, so a refused
  // click does not trigger it.
  if (const auto* action = obj ? obj->Find<std::function<void()>>(0) : nullptr; action && *action) (*action)();
  detectionsNumber = 0;
  // Each pass pops one entry, so k stays the index of the last one: with two things it is 1, then
  // 0. An empty stack skips the loop.
  for (std::size_t k = objsStack.size(); k-- > 0;) {
    if (k < boxJudge.size()) {
      boxJudge[k]->curState = BoxState::CanPlace;
      boxJudge[k]->inBoxObj = {};
    }
    if (Node* back = objsStack.back().Get()) SendBack(*back, 99);
    objsStack.pop_back();
  }
  Node* obj1 = AtPosition(GetNode(), "===== zawu =====", 1);
  if (!obj1) return;
  Node* obj2 = obj1;
  if (Node* group = GetTransform(GetNode(), "===== zawu =====")) {
    std::vector<Node*> all;
    DepthFirst(*group, all);
    // The search goes on after a match, so the last node of that name is taken; with no match obj2
    // stays obj1.
    for (std::size_t i = 2; i < all.size(); ++i)
      if (all[i]->Name() == obj1->Name()) obj2 = all[i];
  }
  // Measured once, against place 0, and used for both things.
  const glm::vec2 s = ChangeGameObjectScale(*obj1, 0, glm::vec2(1));
  isObjMoving = true;
  Ref<Node> a(obj1), b(obj2);
  const auto fly = [&](Node& node, std::size_t place, std::function<void()> then) {
    ObjOf(node)->SetOrder(99);
    ObjOf(node)->isDraggable = false;
    Ref<Node> keep(&node);
    // Turning and scaling start on landing here, unlike in PutInJudgmentBox, where they run along
    // with the flight.
    MoveTo(node, boxJudge[place]->GetNode().WorldPosition(), kFly).OnComplete(*this, [keep, s, then] {
      if (!keep) return;
      ObjOf(*keep)->SetOrder(6);
      RotateTo(*keep, glm::vec3(0), kFly);
      ScaleTo(*keep, glm::vec3(s, 1), kFly);
      if (then) then();
    });
  };
  fly(*obj1, 0, {});
  if (obj2 == obj1) {
    isObjMoving = false;
    return;
  }
  // Both flights last kFly, so only the second carries the next step. The stack and the count stay
  // empty on this path, and JudgeBox is not involved.
  fly(*obj2, 1, [this, a, b] {
    if (b) ObjOf(*b)->CurState(BaleObjState::Finish);
    BoxAnimPlay("animation", [this, a, b] {
      // Both are destroyed before WinCheck is sent, or the last pair of a level would still count
      // as left.
      if (a) a->Destroy();
      if (b) b->Destroy();
      BoxMoveDown();
      EventMgr::Notify(EPackMaster::WinCheck);
      isObjMoving = false;
    });
  });
}

}  // namespace velmo::Logic::LittleGame::BaleGame
