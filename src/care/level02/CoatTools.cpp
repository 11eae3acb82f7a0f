// The opening, the detangler and the brush.
#include "care/level02/Tools.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/input/VibrateTool.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Level2::HuLiTool {

VELMO_REGISTER(RuChangTool);
VELMO_REGISTER(TiMaoTool);
VELMO_REGISTER(ShuMaoTool);

// ---- the opening -----------------------------------------------------------------------------------------------

void RuChangTool::OnInit() {
  DogTool::OnInit();
  UIMgr::Close("LoadUI");
  rigLevelTarget = Role().rigLevelTarget;
  _rigRuChang = Role().rigRuChang;
  // Without either rig Play never starts, and this tool does not move on to the next step.
  if (!_rigRuChang || !rigLevelTarget) {
    log::Error("the opening rigs are missing");
    return;
  }
  RigExtension::ClearCacheSkin(*_rigRuChang);
  Node& opening = _rigRuChang->GetNode();
  // A node that is not found is reported only in Play, just before its tap is needed.
  objClickLaJi1 = Ref<Node>(opening.Find("ClickLaJi_1"));
  objClickLaJi2 = Ref<Node>(opening.Find("ClickLaJi_2"));
  objClickGou = Ref<Node>(opening.Find("ClickGou"));
  StartRoutine(Play());
}

Routine RuChangTool::Play() {
  StageExtension::SetShow(_rigRuChang->GetNode());
  _rigRuChang->GetNode().SetActive(true);
  RigExtension::SetAnimation(*_rigRuChang, "kaichang1", true);
  // Each piece of litter in turn: shown, tapped, gone. Only the piece that takes the tap rocks, so the next one
  // starts to once this one is gone.
  struct Litter {
    Ref<Node> target;
    const char* slot;
    const char* next;
  };
  // Each row names the tap target, the slot to hide and the clip that follows. Tapping
  // objClickLaJi2 hides laji_2 and plays kaichang1_laji_1, where the other piece rocks; tapping
  // that one hides laji_1 and leads to kaichang1_gou. The rows must keep this order, as each clip
  // prepares the next tap.
  const Litter litter[] = {{objClickLaJi2, "laji_2", "kaichang1_laji_1"}, {objClickLaJi1, "laji_1", "kaichang1_gou"}};
  for (const auto& [target, slot, next] : litter) {
    if (Lacks({{!target, "a piece of litter"}})) co_return;
    target->SetActive(true);
    co_await Tap(*target);
    // The tap target and the picture are separate: the node is destroyed so it takes no more taps,
    // and the rig's slot is hidden to clear the drawing.
    target->Destroy();
    RigExtension::HideSlot(*_rigRuChang, slot, 0);
    RigExtension::SetAnimation(*_rigRuChang, next, true);
  }
  if (Lacks({{!objClickGou, "objClickGou"}})) co_return;
  objClickGou->SetActive(true);
  co_await Tap(*objClickGou);
  objClickGou->Destroy();
  // The rig is destroyed only after its clip has played to the end; the goal banner below is
  // handled the same way.
  co_await _rigRuChang->PlayToEnd(0, "kaichang2");
  _rigRuChang->GetNode().Destroy();
  rigLevelTarget->GetNode().SetActive(true);
  StageExtension::SetShow(rigLevelTarget->GetNode());
  co_await rigLevelTarget->PlayToEnd(0, "animation");
  rigLevelTarget->GetNode().Destroy();
  NextStep();
  UnloadTool();
}

// ---- the detangler ---------------------------------------------------------------------------------------------

void TiMaoTool::OnInit() {
  DogTool::OnInit();
  // The popup may answer after the tool has gone, so the callback holds a Ref and tests it first.
  std::function<void()> go = [self = Ref<TiMaoTool>(*this)] {
    if (self) self->Enter();
  };
  // Both answers lead on; without the popup the story goes straight on.
  if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_182"), std::string("ID_183")))) go();
}

void TiMaoTool::Enter() {
  // Enter is reached from the popup as well as directly, so it closes the popup itself.
  UIMgr::Close("SelectUI");
  if (!_roleLayer) return;
  DogLayer& layer = *_roleLayer;
  if (GameCamera* cam = GameCamera::Ins()) {
    if (layer.tiMaoCenter) cam->FocusTo(*layer.tiMaoCenter, 0.5f);
    cam->ResizeCamera(30, 0, {}, Ease::OutQuad);
  }
  Role().SetAnimation("1_tuizangmao", true);
  if (!layer.allChanMaoPosMark.empty() && layer.allChanMaoPosMark[0] && layer.allChanMaoPosMark[0]->Parent())
    layer.allChanMaoPosMark[0]->Parent()->SetActive(true);
  if (mainRig) MoveToolObj = Ref<Node>(mainRig->GetNode());
  isCurTool = true;
  // The distance checks are set up in the callback, once the tool has moved in, so none can fire
  // during the entrance.
  MoveIn(
      [this] {
        if (!mainRig || !_roleLayer) return;
        RigExtension::SetAnimation(*mainRig, "action_1");
        const auto& tufts = _roleLayer->allChanMao;
        for (std::size_t i = 0; i < tufts.size(); ++i) {
          if (!tufts[i]) continue;
          mainRig->order = 10;
          Ref<Node> tuft = tufts[i];
          // Tufts and marks are paired by index. With five tufts and four marks the last tuft gets
          // an empty Ref, and Detangle then has no mark to hide.
          Ref<Node> mark = i < _roleLayer->allChanMaoPosMark.size() ? _roleLayer->allChanMaoPosMark[i] : Ref<Node>();
          StartDistanceCheck(
              *tuft, 2,
              [this, tuft, mark] {
                if (tuft) Detangle(*tuft, mark.Get());
              },
              false, true);
        }
      },
      0.5f, 0.3f, -0.3f, true);
}

void TiMaoTool::OnDrag() {
  BaseTool::OnDrag();
  // The clip follows the side of the world the tool is on: left of x = 0 plays action_2, and 0 or
  // more plays action_3.
  if (mainRig) RigExtension::SetAnimation(*mainRig, GetNode().WorldPosition().x < 0 ? "action_2" : "action_3");
}

void TiMaoTool::Detangle(Node& tuft, Node* mark) {
  // Both locks hold until the sequence's callback, so a second tuft cannot start while this one is
  // shaken off.
  IsCanDrag = false;
  holdChecks = true;
  if (mark) mark->SetActive(false);
  VibrateTool::VibrateContinuous(*this);
  if (mainRig) mainRig->order = 0;
  Ref<Node> t(tuft);
  // The tuft falls to the lower edge of the view. Without a camera it falls 20 units, for example
  // from y = 3 to y = -17.
  const float bottom = GameCamera::Ins() ? GameCamera::Ins()->CurDownBorder() : tuft.WorldPosition().y - 20;
  // The tuft shakes for 1 second and then falls for 0.5, while the tool rises 1 unit alongside the
  // shake because its move is inserted at 0. The callback therefore comes after 1.5 seconds.
  Sequence shake(*this);
  shake.Append(Shake(tuft, Jiggle::Rotation, glm::vec3(0, 0, 40), 1.0, 10));
  glm::vec3 down = tuft.WorldPosition();
  down.y = bottom;
  shake.Append(MoveTo(tuft, down, 0.5));
  glm::vec3 up = GetNode().WorldPosition() + glm::vec3(0, 1, 0);
  shake.Insert(0, MoveTo(GetNode(), up, 1.0));
  shake.AppendCallback(*this, [this, t] {
    VibrateTool::Stop();
    if (t) t->SetActive(false);
    IsCanDrag = true;
    holdChecks = false;
    if (mainRig) mainRig->order = 10;
    // The count rises before the comparison: the first four tufts return here with dragging open
    // again, and the fifth ends the step. The number is fixed here and does not follow the length
    // of allChanMao.
    if (++finishChanMaoCount < 5) return;
    Ref<TiMaoTool> self(*this);
    MoveOut(
        [self] {
          // The closing camera move belongs to the tool: none once it has gone.
          if (!self) return;
          if (GameCamera* cam = GameCamera::Ins()) {
            cam->FocusTo(glm::vec2(0, 5.5f), 0.5f);
            cam->ResizeCamera(32, 0.5f, {}, Ease::OutQuad);
          }
        },
        0.5f);
    // Finish does not wait for the tool to move out, which is why the camera callback above has to
    // test self.
    Finish();
  });
  if (soundTiMao) AudioMgr::Ins().PlaySound(soundTiMao, 1, false);
}

void TiMaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("soundTiMao", soundTiMao);
}

// ---- the brush -------------------------------------------------------------------------------------------------

void ShuMaoTool::OnInit() {
  DogTool::OnInit();
  for (auto& brush : srBodyTool)
    if (brush) StageExtension::SetHide(*brush);
  if (!_roleLayer) return;
  GameCamera* cam = GameCamera::Ins();
  if (Lacks({{!cam, "a game camera"}})) return;
  cam->ResizeCamera(26, 0.5f, {}, Ease::OutQuad);
  if (Lacks({{!_roleLayer->dogCenter, "dogCenter"}})) return;
  // The strip opens only when the camera has arrived, and only if the tool still exists by then.
  cam->FocusTo(*_roleLayer->dogCenter, 0.5f, [self = Ref<ShuMaoTool>(*this)] {
    if (self)
      self->OpenStrip(
          self->ToolChangeIcons, [tool = self.Get()](const SpritePtr& s) { tool->OnCardSelected(s); },
          ToolSelectModule::StepBack);
  });
}

void ShuMaoTool::OnCardSelected(const SpritePtr& sprite) {
  const int at = CardIndex(ToolChangeIcons, sprite);
  if (at < 0) return;
  const auto index = static_cast<std::size_t>(at);
  if (Lacks({{index >= srBodyTool.size() || !srBodyTool[index], "a brush for each card (srBodyTool)"}})) return;
  _curTool = srBodyTool[index];
  StageExtension::SetShow(*_curTool);
  MoveToolObj = _curTool;
  isCurTool = false;
  accessToAll = 1;
  // The first card leaves the rig's skins alone, so ToolSprites has no entry for it and runs one
  // behind srBodyTool: card 2 takes srBodyTool[2] and ToolSprites[1].
  if (index > 0 && Role().mainRig) {
    Rig& rig = *Role().mainRig;
    if (auto* sr = _curTool->GetInChildren<SpriteRenderer>(true))
      RigExtension::ChangeSkin(rig, "shuazi2", sr->GetSprite());
    if (index - 1 < ToolSprites.size()) RigExtension::ChangeSkin(rig, "shuazi1", ToolSprites[index - 1]);
  }
  ToolSelectUI::Close();
  // A new pick cancels what the earlier one still had coming.
  ++pick_;
  StartRoutine(Brush());
}

Routine ShuMaoTool::Brush() {
  // The number is copied at the start and compared after each wait for the player. If a second
  // pick raises pick_ from 1 to 2, the first routine wakes still holding 1 and ends, leaving the
  // brush to the newer one.
  const int pick = pick_;
  co_await MoveIn(0, -0.3f);
  if (pick != pick_ || !_roleLayer || Lacks({{!_roleLayer->shuMaoPosMark, "shuMaoPosMark"}})) co_return;
  IsCanDrag = true;
  co_await Reach(*_roleLayer->shuMaoPosMark, 7, {.dotLine = true, .snap = true});
  if (pick != pick_) co_return;
  auto& audio = AudioMgr::Ins();
  // The sound loops, so its handle is kept and stopped after the clip. Without a clip there is no
  // handle and nothing to stop.
  EffectSource* sound = audioClip ? audio.PlaySound(audioClip, 1, true) : nullptr;
  // The dragged brush is hidden before her clip, which shows the rig's own brush in the skins set
  // by OnCardSelected.
  if (_curTool) StageExtension::SetHide(*_curTool);
  VibrateTool::VibrateContinuous(*this);
  // Without a rig there is no clip to wait for, and the step still goes on to its pause and
  // finish.
  if (Role().mainRig) co_await Role().mainRig->PlayToEnd(0, "2_shumao");
  VibrateTool::Stop();
  if (sound) audio.StopSound(sound);
  co_await Seconds(1.5);
  MoveOut(std::function<void()>{}, 0.5f);
  Finish();
}

void ShuMaoTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("srBodyTool", srBodyTool)("ToolSprites", ToolSprites)("audioClip", audioClip);
}

}  // namespace velmo::Logic::Level2::HuLiTool
