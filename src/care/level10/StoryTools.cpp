// The opening, the story choice and the three dress-up steps.
#include "care/level10/Tools.h"
#include "caretools/select/ToolSelectUI.h"
#include "caretools/step/BaseStepMgr.h"
#include "caretools/tool/StoryPopup.h"
#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioMgr.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"

namespace velmo::Logic::Level10::HuLiTool {

VELMO_REGISTER(KaiChangTool);
VELMO_REGISTER(JuQingSelectTool);
VELMO_REGISTER(ShangZhuangTool);
VELMO_REGISTER(HuanTouFaTool);
VELMO_REGISTER(HuanYiFuTool);

namespace {

// The view of the party questions: head to knees.
Routine ToQuestion() {
  // The pan and the zoom take the same time and run together, so waiting for the zoom covers both.
  // With no camera the routine ends at once and the question follows directly.
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusTo(glm::vec2(0, -6.65f), 1);
    co_await cam->ResizeCamera(21, 1);
  }
}

}  // namespace

// ---- the opening -----------------------------------------------------------------------------------------------

void KaiChangTool::OnInit() {
  GirlTool::OnInit();
  UIMgr::Close("LoadUI");
  StartRoutine(Play());
}

Routine KaiChangTool::Play() {
  if (Rig* opening = Role().rig_RuChang.Get()) {
    opening->GetNode().SetActive(true);
    StageExtension::SetShow(opening->GetNode());
    co_await opening->PlayToEnd(0, "animation");
    Ref<Rig> o(*opening);
    // The fade is not waited for: the camera already moves to the question while the opening
    // disappears. The callback therefore tests its own Ref before it switches the node off.
    RigExtension::FadeOut(*opening, 1, [o] {
      if (o) o->GetNode().SetActive(false);
    });
  }
  co_await ToQuestion();
  // The popup may answer after the tool is gone, hence the Ref and the test. UnloadTool comes last
  // because the tool is finished with once the next step has been asked for.
  std::function<void()> go = [self = Ref<KaiChangTool>(*this)] {
    if (!self) return;
    UIMgr::Close("SelectUI");
    NextStep();
    self->UnloadTool();
  };
  // Both answers lead on; without the popup the story goes straight on.
  if (!OpenStoryPopup("SelectUI", ArgTuple(go, std::string("ID_267"), std::string("ID_268")))) go();
}

// ---- the story choice ------------------------------------------------------------------------------------------

void JuQingSelectTool::OnInit() {
  GirlTool::OnInit();
  StartRoutine(Play());
}

Routine JuQingSelectTool::Play() {
  Role().SetAnimation("1_daiji_zhayan");
  co_await ToQuestion();
  Ref<JuQingSelectTool> self(*this);
  std::function<void()> party = [self] {
    if (!self) return;
    UIMgr::Close("SelectUI_2");
    // Skips the three dress-up steps: this step is index 10, so the index becomes 13, the last
    // entry, and NextStep then goes on past the end of the list. The 3 has to change whenever
    // steps are added or removed after this one.
    BaseStepMgr::CurStepIndex += 3;
    // The empty action is allowed, as ChangeBG tests it. The fade belongs to the role controller,
    // so it carries on after this tool is unloaded.
    self->Role().ChangeBG({});
    NextStep();
    self->UnloadTool();
  };
  std::function<void()> dress = [self] {
    if (!self) return;
    UIMgr::Close("SelectUI_2");
    NextStep();
    self->UnloadTool();
  };
  // Without the popup nobody can choose, so the story takes the dress-up way, which leaves no step
  // out.
  if (!OpenStoryPopup("SelectUI_2", ArgTuple(party, dress, std::string("ID_269"), std::string("ID_270")))) dress();
}

// ---- the dress-up ----------------------------------------------------------------------------------------------

void DressTool::ShowToolSelect() {
  OpenStrip(ToolChangeIcons, [this](const SpritePtr& s) { OnCardSelected(s); }, ToolSelectModule::StepFront);
}

// The strip opens only when the camera has reached its place, so no card can be picked during the
// move. With no camera it opens at once.
Routine DressTool::Open(glm::vec2 focus, float size, float duration) {
  if (GameCamera* cam = GameCamera::Ins()) {
    cam->FocusTo(focus, duration);
    co_await cam->ResizeCamera(size, duration);
  }
  ShowToolSelect();
}

namespace {

const SpritePtr* At(const std::vector<SpritePtr>& list, int index) {
  // Gives null for an index outside the list, below zero included. With three pictures, index 2
  // gives the last one and index 3 gives null.
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

void Skin(Rig& rig, std::string_view slot, const std::vector<SpritePtr>& list, int index) {
  // A short list or an empty entry leaves the slot with the picture it has, so the lists of one
  // tool need not be equally long.
  if (const SpritePtr* sprite = At(list, index); sprite && *sprite) RigExtension::ChangeSkin(rig, slot, *sprite);
}

}  // namespace

void ShangZhuangTool::OnInit() {
  GirlTool::OnInit();
  Role().SetAnimation("1_daiji2", true);
  // Leaving for the next step, not for home, plays the sparkle.
  EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &ShangZhuangTool::LeaveStep));
  StartRoutine(Open({0, -0.85f}, 9.5f, 0.5f));
}

void ShangZhuangTool::OnCardSelected(const SpritePtr& sprite) {
  Rig* girl = RoleRig();
  // The card's place among the icons is the key to all the picture lists, so the icons and the
  // lists must be kept in the same order. A picture that is not among the icons gives a negative
  // index and changes nothing.
  const int index = CardIndex(ToolChangeIcons, sprite);
  if (!girl || index < 0) return;
  Skin(*girl, "tou", texture_AllFace, index);
  Skin(*girl, "csshangjiemao_l", texture_AllJieMao_l, index);
  Skin(*girl, "csshangjiemao_r", texture_AllJieMao_r, index);
}

void ShangZhuangTool::LeaveStep(const ArgTuple*) {
  ToolSelectUI::Close();
  if (audio_shangzhuang) AudioMgr::Ins().PlaySound(audio_shangzhuang, 0.5f, false);
  // The layer is tested first because the check after it reads through it. The sound has already
  // started by then, so a missing sparkle costs only the sparkle.
  if (!_roleLayer || Lacks({{!_roleLayer->rig_huaZhuang, "rig_huaZhuang"}})) return;
  Ref<Rig> sparkle = _roleLayer->rig_huaZhuang;
  sparkle->GetNode().SetActive(true);
  StageExtension::SetShow(sparkle->GetNode());
  // The sparkle belongs to the scene, so it outlives the tool.
  sparkle->Play(
      0, "animation", false,
      [sparkle] {
        if (sparkle) sparkle->GetNode().SetActive(false);
      },
      Role());
}

void ShangZhuangTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("texture_AllFace", texture_AllFace)("texture_AllJieMao_l", texture_AllJieMao_l)(
      "texture_AllJieMao_r", texture_AllJieMao_r)("audio_shangzhuang", audio_shangzhuang);
}

void HuanTouFaTool::OnInit() {
  GirlTool::OnInit();
  // Takes down a strip that is still up before Open puts up this step's own.
  ToolSelectUI::Close();
  StartRoutine(Open({0, -1.52f}, 14, 1));
}

void HuanTouFaTool::OnCardSelected(const SpritePtr& sprite) {
  Rig* girl = RoleRig();
  const int index = CardIndex(ToolChangeIcons, sprite);
  if (!girl || index < 0) return;
  Skin(*girl, slotName_liuhai, texture_liuhai, index);
  // This slot is "touding", the one InitRoleRig filled with the messy crown, so a picked hairstyle
  // replaces the mess. The "zhongtoufa" slot is filled by the next line, from the texture_houTouFa
  // list.
  Skin(*girl, slotName_zhongTouFa, texture_zhongTouFa, index);
  Skin(*girl, slotName_houTouFa, texture_houTouFa, index);
  // One picture serves both ears, so texture_ErHuan needs one entry for each card, not two.
  Skin(*girl, slotName_leftErHuan, texture_ErHuan, index);
  Skin(*girl, slotName_rightErHuan, texture_ErHuan, index);
  // A new picture alone would not show in a closed slot, so both ear slots are opened as well.
  RigExtension::OpenSlot(*girl, slotName_leftErHuan);
  RigExtension::OpenSlot(*girl, slotName_rightErHuan);
}

void HuanTouFaTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("texture_liuhai", texture_liuhai)("texture_zhongTouFa", texture_zhongTouFa)(
      "texture_houTouFa", texture_houTouFa)("texture_ErHuan", texture_ErHuan);
}

void HuanYiFuTool::OnInit() {
  GirlTool::OnInit();
  ToolSelectUI::Close();
  EventExtension::RegHandler(*this, EStep::OnStartNextStep, EventHandler::Of(this, &HuanYiFuTool::LeaveStep));
  StartRoutine(Open({0, -10.5f}, 24, 1));
}

void HuanYiFuTool::OnCardSelected(const SpritePtr& sprite) {
  Rig* girl = RoleRig();
  const int index = CardIndex(ToolChangeIcons, sprite);
  if (!girl || index < 0) return;
  // The card's index picks the kind of outfit: 0 to 3 are dresses without a necklace, 4 to 6 are
  // tops with trousers, and 7 to 9 are dresses with a necklace. The order of the icons must keep
  // to these ranges.
  if (index <= 3) {
    Skin(*girl, slotName_qunZi, texture_qunZi, index);
    RigExtension::OpenSlot(*girl, slotName_qunZi);
    // Takes off a necklace that an earlier pick of cards 7 to 9 put on.
    RigExtension::CloseSlot(*girl, slotName_xiangLian);
  } else if (index <= 6) {
    // The lists for tops and trousers start at zero: card 4 takes entry 0 and card 6 takes entry
    // 2.
    const int set = index - 4;
    Skin(*girl, slotName_yiFu, texture_yiFu, set);
    Skin(*girl, slotName_kuZi, texture_kuZi, set);
    if (index < 6) Skin(*girl, slotName_xiuZi, texture_xiuZi, set);
    // A dress or a necklace from an earlier pick must not stay on over the top and trousers.
    RigExtension::CloseSlot(*girl, std::vector<std::string>{slotName_qunZi, slotName_xiangLian});
    RigExtension::OpenSlot(*girl, slotName_kuZi);
    RigExtension::OpenSlot(*girl, slotName_yiFu);
    if (index < 6) RigExtension::OpenSlot(*girl, slotName_xiuZi);
  } else if (index <= 9) {
    // These dresses follow the first four in the same list, while the necklaces have a list of
    // their own. Card 7 takes dress 4 and necklace 0, card 9 takes dress 6 and necklace 2, so
    // texture_qunZi needs seven entries.
    Skin(*girl, slotName_qunZi, texture_qunZi, index - 3);
    Skin(*girl, slotName_xiangLian, texture_xiangLian, index - 7);
    RigExtension::OpenSlot(*girl, slotName_qunZi);
    RigExtension::OpenSlot(*girl, slotName_xiangLian);
  }
  if (index <= 9) RigExtension::OpenSlot(*girl, std::vector<std::string>{"erhuan_l", "erhuan_r"});
  if (_roleLayer && _roleLayer->particle_HuanZhuang) {
    // Switched off and on again so that the effect starts anew with each pick, even while the last
    // one is still playing.
    _roleLayer->particle_HuanZhuang->SetActive(false);
    _roleLayer->particle_HuanZhuang->SetActive(true);
  }
}

void HuanYiFuTool::LeaveStep(const ArgTuple*) {
  ToolSelectUI::Close();
  // The controller owns the fade, so the change of background goes on when this tool is gone.
  Role().ChangeBG({});
}

void HuanYiFuTool::Describe(Fields& f) {
  BaseTool::Describe(f);
  f("ToolChangeIcons", ToolChangeIcons)("texture_qunZi", texture_qunZi)("texture_yiFu", texture_yiFu)(
      "texture_kuZi", texture_kuZi)("texture_xiuZi", texture_xiuZi)("texture_xiangLian", texture_xiangLian);
}

}  // namespace velmo::Logic::Level10::HuLiTool
