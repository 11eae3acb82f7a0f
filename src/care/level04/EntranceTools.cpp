// The opening with its shower of notes, and the hair wash.
#include <algorithm>

#include "care/level04/Tools.h"
#include "caretools/guide/DotLine.h"
#include "caretools/paint/DrawableExt.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/pick/Collider.h"
#include "engine/pick/Pick.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/config/ConfigMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilValues.h"

namespace velmo::Logic::Level4::HuLiTool {

VELMO_REGISTER(RuChangTool);
VELMO_REGISTER(XiTouTool);

namespace {
// How far above the hair foam's middle, in its heights, the guide hand rubs.
constexpr float kHandOnHair = 0.4f;
}  // namespace

// ---- the opening -----------------------------------------------------------------------------------------------

void RuChangTool::OnInit() {
  GirlTool::OnInit();
  UIMgr::Close("LoadUI");
  Node* opening = Engine::Get().world.FindDeep("RigKaiChang");
  rigKaiChang = Ref<Rig>(opening ? opening->Get<Rig>() : nullptr);
  if (Role4Controller::Ins()) {
    rigLevelTarget = Role().rigLevelTarget;
    // She sits at her table from the start: the purse is hers, and the story and the banner are about her.
    Role().GetNode().SetScale(glm::vec3(1));
  }
  if (!rigKaiChang || !rigLevelTarget || !prefabMoney || !GameCamera::Ins()) {
    log::Error("the opening's rigs or its note are missing");
    return;
  }
  StartRoutine(Play());
}

Routine RuChangTool::Play() {
  co_await rigKaiChang->PlayToEnd(0, "animation1");
  // The hand to tap is the child of that name with a collider, not the rig's bone of the same name.
  Node* hand = nullptr;
  for (const auto& child : rigKaiChang->GetNode().Children())
    if (child->Name() == "ClickCheck_Hand" && child->Get<BoxCollider>()) hand = child.get();
  if (Lacks({{!hand, "ClickCheck_Hand with a collider"}})) co_return;
  hand->SetActive(true);
  co_await Tap(*hand);
  hand->SetActive(false);
  co_await rigKaiChang->PlayToEnd(0, "animation2");
  StartRoutine(KeepMakeMoney());
}

// Thirty waves of two notes, a tenth of a second apart; then the story popup, if it is on, or the banner.
Routine RuChangTool::KeepMakeMoney() {
  _startFlyMoney = true;
  for (int wave = 0; wave < 30; ++wave) {
    MakeMoney();
    MakeMoney();
    co_await Seconds(0.1);
  }
  TimerExtension::StartTimer(
      this,
      [this] {
        if (!ConfigMgr::Ins().ConfigModel.shangYe3.huDongIsOpen) {
          LevelTarget();
          return;
        }
        Ref<RuChangTool> self(*this);
        std::function<void()> go = [self] {
          if (self) self->LevelTarget();
        };
        if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_184"), std::string("ID_185")))) go();
      },
      0.7f, 1, 0);
}

void RuChangTool::MakeMoney() {
  GameCamera& cam = *GameCamera::Ins();
  Node& note = ObjectPool::Ins().CreateObject(prefabMoney->Name(), *prefabMoney, moneyParent.Get(), glm::vec3(0));
  Tweens::Get().Kill(note);
  const glm::vec2 start = cam.GetPos(Util::Random(-1.f, 1.f), 1.1f);
  note.SetWorldPosition({start, 0});
  note.SetRotation(glm::quat(1, 0, 0, 0));
  note.SetScale(glm::vec3(Util::Random(0.7f, 1.f)));
  RotateTo(note, {30, 30, 359}, Util::Random(0.7f, 2.5f)).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  Ref<Node> ref(note);
  glm::vec3 down = note.WorldPosition();
  down.y = cam.GetPos(0, -1.1f).y;
  // The fall decides the note's life; the spin and the sway only ride along.
  To(
      note, [ref] { return ref ? ref->WorldPosition().y : 0.f; },
      [ref](float y) {
        if (!ref) return;
        glm::vec3 at = ref->WorldPosition();
        at.y = y;
        ref->SetWorldPosition(at);
      },
      down.y, Util::Random(2.f, 3.f))
      .SetEase(Ease::InQuad)
      .OnComplete(note, [ref] {
        if (!ref) return;
        Tweens::Get().Kill(*ref);
        ObjectPool::Ins().CollectObject(ref.Get());
      });
  const float swayTo = start.x + cam.CameraWidth() * Util::Random(-1.f, 1.f);
  To(
      note, [ref] { return ref ? ref->WorldPosition().x : 0.f; },
      [ref](float x) {
        if (!ref) return;
        glm::vec3 at = ref->WorldPosition();
        at.x = x;
        ref->SetWorldPosition(at);
      },
      swayTo, 1.8)
      .SetEase(Ease::InQuad)
      .SetLoops(2, LoopType::Yoyo);
}

void RuChangTool::LevelTarget() {
  if (rigKaiChang) rigKaiChang->GetNode().Destroy();
  if (Lacks({{!rigLevelTarget, "rigLevelTarget"}})) return;
  rigLevelTarget->GetNode().SetActive(true);
  RigExtension::SetAnimation(*rigLevelTarget, "animation", false, 0, [self = Ref<RuChangTool>(*this)] {
    if (!self || !Role4Controller::Ins()) return;
    Role().GetNode().SetScale(glm::vec3(1));
    if (self->rigLevelTarget) self->rigLevelTarget->GetNode().Destroy();
    if (GameCamera* cam = GameCamera::Ins()) {
      if (Node* face = NodeOf(Role().roleLayer ? Role().roleLayer->mianmoSR : Ref<SpriteRenderer>{}))
        cam->FocusTo(*face, 0);
      cam->ResizeCamera(20, 0, {}, Ease::OutQuad);
    }
    NextStep();
    self->UnloadTool();
  });
}

// A tap on a falling note hides it; it falls on unseen and goes back to the pool with the others.
void RuChangTool::Update(float dt) {
  GirlTool::Update(dt);
  const Pointer& finger = Input::Get().GetPointer();
  const GameCamera* cam = GameCamera::Ins();
  if (!_startFlyMoney || !finger.pressed || !prefabMoney || !cam || !cam->gameCamera) return;
  const Ray3 ray{cam->gameCamera->ScreenToWorld(finger.position), {0, 0, 1}};
  for (const Hit& hit : Raycast(Engine::Get().world, ray, 300)) {
    if (!hit.collider) continue;
    Node& note = hit.collider->GetNode();
    if (note.Name().find(prefabMoney->Name()) == std::string::npos) continue;
    if (soundNote) AudioMgr::Ins().PlaySound(soundNote, 1, false);
    StageExtension::SetHide(note);
    break;
  }
}

void RuChangTool::OnDestroyed() {
  if (prefabMoney) ObjectPool::Ins().Clear(prefabMoney->Name());
  GirlTool::OnDestroyed();
}

void RuChangTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("prefabMoney", prefabMoney)("moneyParent", moneyParent)("soundNote", soundNote);
}

// ---- the hair wash ---------------------------------------------------------------------------------------------

void XiTouTool::OnInit() {
  GirlTool::OnInit();
  if (!mainRig || !rigShuaZi || !rigHuaSa || !_roleLayer || !_roleLayer->xifagao || !_roleLayer->toufapaomoSR ||
      !_drawableExt || !GameCamera::Ins())
    return;
  StageExtension::SetHide(rigShuaZi->GetNode());
  StageExtension::SetHide(rigHuaSa->GetNode());
  StartRoutine(Play());
}

Routine XiTouTool::Play() {
  CharacteLayerMode& layer = *_roleLayer;
  auto& audio = AudioMgr::Ins();

  // Shampoo: the bottle pumps twice where the blob goes, and the blob lands on the second.
  Hold(mainRig->GetNode(), 1);
  co_await MoveIn(0, -0.45f);
  co_await Reach(layer.xifagao->GetNode(), 2, {.dotLine = true, .snap = true});
  IsCanDrag = false;
  if (soundAnYa) audio.PlaySound(soundAnYa, 1, false);
  co_await mainRig->PlayToEnd(0, "action1");
  layer.xifagao->GetNode().SetActive(true);
  co_await mainRig->PlayToEnd(0, "action1");
  MoveOut(0.5f);
  co_await ToolChange();
  co_await StartTouFaFaPao();
  co_await StartHuaSaChongTou();
  Finish();
}

Routine XiTouTool::ToolChange() {
  // The brush: its head is the picked card's.
  const SpritePtr card = co_await PickCard(shuaZiIconList, ToolSelectModule::StepBack);
  const auto index = static_cast<std::size_t>(CardIndex(shuaZiIconList, card));
  StageExtension::SetShow(rigShuaZi->GetNode());
  if (index < shuaZiList.size()) RigExtension::ChangeSkin(*rigShuaZi, "xt2", shuaZiList[index]);
}

Routine XiTouTool::StartTouFaFaPao() {
  CharacteLayerMode& layer = *_roleLayer;
  // Foam over the hair while the blob shrinks away; her eyes stay shut until the rinse is over.
  StageExtension::SetHide(mainRig->GetNode());
  Role().winkMgr.CloseEye();
  co_await MoveIn(0, -0.45f);
  // The hand rubs on the hair, high on the foam, not on her face.
  const SpriteRenderer& lather = *layer.toufapaomoSR;
  const glm::vec3 onHair = lather.GetNode().WorldPosition() + glm::vec3(0, lather.Size().y * kHandOnHair, 0);
  EventMgr::Notify(EGameUI::OpenRigWuXianShou, ArgTuple(onHair));
  Hold(rigShuaZi->GetNode(), 2);
  Ref<DrawableExt> painter = _drawableExt;
  Ref<SpriteRenderer> blob = layer.xifagao;
  const int timer = TimerExtension::StartTimer(
      this,
      [painter, blob] {
        if (!painter) return;
        const float p = painter->GetDrawPercent();
        EventMgr::Notify(EGameUI::UpdateProgress, ArgTuple(p));
        if (blob) FadeTo(*blob, 1 - p, 0.5);
      },
      0, -1, 0.5f);
  SpriteRenderer& foam = *layer.toufapaomoSR;
  foam.GetNode().SetActive(true);
  DotLine::LoadDotLineRect(foam.GetNode(), false, 1);
  const auto scrub = [brush = rigShuaZi] {
    if (brush) RigExtension::SetAnimation(*brush, "action1", true);
  };
  co_await Paint(*_drawableExt, foam, rigShuaZi->GetNode(),
                 {.sound = soundFaPao, .mouseDownCb = scrub, .mouseUpCb = scrub});
  TimerMgr::EndTimer(timer);
  DotLine::Unload();
  EventMgr::Notify(EGameUI::CloseRigWuXianShou);
  EventMgr::Notify(EGameUI::HideProgress);
}

Routine XiTouTool::StartHuaSaChongTou() {
  CharacteLayerMode& layer = *_roleLayer;
  auto& audio = AudioMgr::Ins();
  SpriteRenderer& foam = *layer.toufapaomoSR;
  // The rinse: once the shower is near the foam, foam, dirty hair and dirt run off in three seconds.
  layer.xifagao->GetNode().SetActive(false);
  StageExtension::SetHide(rigShuaZi->GetNode());
  StageExtension::SetShow(rigHuaSa->GetNode());
  co_await MoveIn(0, -0.45f);
  Hold(rigHuaSa->GetNode(), 2);
  co_await Reach(foam.GetNode(), 5, {.dotLine = true});
  IsCanDrag = true;
  RigExtension::SetAnimation(*rigHuaSa, "action1", true);
  if (soundChongShui) _sourceChongShui = audio.PlaySound(soundChongShui, 1, true);
  for (const Ref<SpriteRenderer>* dirt : {&layer.mianBuNiSR, &layer.zangtoufaSR})
    if (*dirt) FadeTo(**dirt, 0, 3);
  co_await FadeTo(foam, 0, 3);
  MoveOut(0.5f);
  if (_sourceChongShui) audio.StopSound(_sourceChongShui);
  _sourceChongShui = nullptr;
  Role().winkMgr.OpenUpEye();
}

void XiTouTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("rigShuaZi", rigShuaZi)("rigHuaSa", rigHuaSa)("soundAnYa", soundAnYa)("soundFaPao", soundFaPao)(
      "soundChongShui", soundChongShui)("shuaZiIconList", shuaZiIconList)("shuaZiList", shuaZiList);
}

}  // namespace velmo::Logic::Level4::HuLiTool
