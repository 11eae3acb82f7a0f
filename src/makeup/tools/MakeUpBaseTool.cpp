/*
 * Gives the makeup tools their shared path from a step's layers to a scored look. StepCards and
 * Icon turn the current step's layers into _allIcon, where a card's position equals its layer's
 * index. OpenPickStrip shows those icons and restores earlier picks; a tool then calls RecordPick
 * for the chosen icon and, once its work is done, OnStepFinish. RecordPick leaves the index in
 * TempSelectIndex for OnStepFinish, so the two must run in that order with no other pick between
 * them.
 */
#include "makeup/tools/MakeUpBaseTool.h"

#include <algorithm>

#include "caretools/guide/DotLine.h"
#include "caretools/select/SelectCard.h"
#include "caretools/select/ToolSelectUI.h"
#include "engine/assets/SheetData.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/res/ResMgr.h"
#include "makeup/StepMgr.h"
#include "makeup/data/ProgressMgr.h"
#include "makeup/data/TaskDataModel.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/ModelStore.h"

namespace velmo::MakeUp::Scripts::Tool {

VELMO_REGISTER(MakeUpBaseTool);

namespace {

std::string WithoutClone(std::string name) {
  // The 7 is the length of "(Clone)"; the search repeats until none is left.
  for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  return name;
}

std::string RoleNumber() {
  const std::string& role = StepMgr::Ins().RoleName();
  const std::size_t bar = role.find('_');
  // Takes the text between the first two underscores: "a_15_b" has them at 1 and 4, so 4 - 1 - 1 =
  // 2 characters from position 2 give "15". Without a second underscore the count becomes huge and
  // substr stops at the end, so "a_15" gives "15" as well.
  return bar == std::string::npos ? std::string() : role.substr(bar + 1, role.find('_', bar + 1) - bar - 1);
}

std::vector<CardName> StepCards(const std::string& step) {
  const RoleLayerMode* layers = StepMgr::Ins().RoleLayer();
  const RoleLayerMode::List* list = layers ? layers->StepList(step) : nullptr;
  if (!list) return {};
  std::vector<std::string> names;
  // A missing layer still adds an empty name, which CardNames turns into an Own card, so that
  // later indexes do not shift.
  for (const auto& layer : *list) names.push_back(layer ? layer->Name() : std::string());
  return CardNames(names, step, RoleNumber(), models::Config().SDSwitch != 0);
}

SpritePtr Icon(const CardName& card) {
  const auto& mgr = StepMgr::Ins();
  const auto& atlas = card.source == CardSource::Shared    ? mgr.TyIconSa
                      : card.source == CardSource::Holiday ? mgr.SDIconSa
                                                           : mgr.NativeIconSa;
  SpritePtr found = atlas ? atlas->GetSprite(card.icon) : nullptr;
  // A copy, so that a change to a card's sprite does not reach the one in the atlas.
  if (found) return std::make_shared<Sprite>(*found);
  // The card still stands, blank, so that every later card keeps its layer's index.
  log::Error("no icon {} for the makeup step {}", card.icon, mgr.CurStepName());
  auto blank = std::make_shared<Sprite>();
  blank->name = card.icon;
  return blank;
}

}  // namespace

void MakeUpBaseTool::OnInit() {
  // Not the care tools' step events: a makeup step ends by the player's choice of another.
  DragTarget = Ref<Node>(GetNode());
  EventExtension::RegHandler(*this, EMakeUp::EventOnDestry,
                             EventHandler::Bind(this, "EventOnDestry", [this](const ArgTuple*) { UnloadTool(); }));
  EventExtension::RegHandler(*this, EToolSelectEvent::CardSorting,
                             EventHandler::Bind(this, "CardSorting", [this](const ArgTuple* t) { CardSorting(t); }));
}

void MakeUpBaseTool::UnloadTool() {
  // Advances the serial first, so that a pick routine still waiting finds itself outdated when it
  // compares.
  NextPick();
  BaseTool::UnloadTool();
  DotLine::Unload();
}

std::optional<std::string> MakeUpBaseTool::IconName(const std::string& step, int index) {
  const auto cards = StepCards(step);
  if (index < 0 || index >= static_cast<int>(cards.size())) return std::nullopt;
  return cards[static_cast<std::size_t>(index)].icon;
}

void MakeUpBaseTool::GetAllIcon(std::function<void(std::vector<SpritePtr>&)> finishCb) {
  // Icons are appended, so position i is card i only if _allIcon is empty beforehand. RecordPick
  // and OnStepFinish both depend on that match.
  for (const CardName& card : StepCards(StepMgr::Ins().CurStepName())) _allIcon.push_back(Icon(card));
  if (finishCb) finishCb(_allIcon);
}

void MakeUpBaseTool::ShowTaskMatchCard(const std::vector<Ref<SelectCard>>& allCard) const {
  const auto& high = Data::TaskDataModel::Ins().CurTaskMatchItemData.highMatchItems;
  for (const auto& card : allCard) {
    if (!card) continue;
    const SpritePtr icon = card->imgIcon ? card->imgIcon->GetSprite() : nullptr;
    const std::string name = WithoutClone(icon ? icon->name : std::string());
    card->IsMatchMakeup(std::find(high.begin(), high.end(), name) != high.end());
  }
}

void MakeUpBaseTool::HideLooks(const RoleLayerMode::List& list) {
  for (const auto& layer : list) {
    if (!layer) continue;
    // A fresh plain material, so that nothing set on the old one carries over when the layer is
    // next shown.
    if (SpriteRenderer* sr = layer->Get<SpriteRenderer>()) sr->material = Material::Make("sprite");
    layer->SetActive(false);
  }
}

RoleLayerMode* MakeUpBaseTool::_roleLayer() const { return StepMgr::Ins().RoleLayer(); }

// Progress is kept per role and step. The tools read -1 as no finished look, and hide the step's
// layers on leaving when they find it.
int MakeUpBaseTool::MakeUpIndex() const {
  return Data::ProgressMgr::Ins().GetMakeUpIndex(StepMgr::Ins().RoleName(), StepMgr::Ins().CurStepName());
}

void MakeUpBaseTool::MakeUpIndex(int index) {
  Data::ProgressMgr::Ins().SetMakeUpIndex(StepMgr::Ins().RoleName(), StepMgr::Ins().CurStepName(), index);
}

const RoleLayerMode::List* MakeUpBaseTool::GetTargetSr() const {
  const RoleLayerMode* layers = _roleLayer();
  const RoleLayerMode::List* list = layers ? layers->StepList(StepMgr::Ins().CurStepName()) : nullptr;
  // No role layers at all gives null, but a role whose layers have no list for the current step is
  // treated as a setup error.
  if (layers && !list) throw std::logic_error("没有配置此步骤！！！");
  return list;
}

void MakeUpBaseTool::FocusTo(glm::vec2 targetPos, float yOffset, float duration, std::function<void()> finishCb) {
  GameCamera* camera = GameCamera::Ins();
  // Without a camera finishCb is not called, so a caller that must go on has to check for the
  // camera itself, as KouHongTool::OnInit does.
  if (!camera) return;
  Ref<MakeUpBaseTool> self(this);
  camera->FocusTo(targetPos + glm::vec2(0, yOffset), duration, [self, finishCb = std::move(finishCb)] {
    if (self && self->GetNode().ActiveInHierarchy() && finishCb) finishCb();
  });
}

void MakeUpBaseTool::OnStepFinish() {
  // Stored first, so that ZhengDaYan runs with the step's new index already in place.
  MakeUpIndex(TempSelectIndex);
  if (RoleLayerMode* layers = _roleLayer()) layers->ZhengDaYan();
  DotLine::Unload();
  if (GameCamera* camera = GameCamera::Ins()) {
    camera->FocusTo(glm::vec2(0, 6.5f), 0.5f);
    camera->ResizeCamera(15, 0.5f, {}, Ease::OutQuad);
  }
  // The score goes by icon name, so it is saved only when the index still has an icon; the index
  // itself is stored either way.
  if (TempSelectIndex >= 0 && TempSelectIndex < static_cast<int>(_allIcon.size()) && _allIcon[TempSelectIndex])
    Data::TaskDataModel::Ins().SaveScore(_allIcon[static_cast<std::size_t>(TempSelectIndex)]->name);
}

int MakeUpBaseTool::RestorePicks(ToolSelectUI& strip, PickRecord& record) const {
  ShowTaskMatchCard(strip.allSelectCard);
  const std::string& role = Data::MakeUpDataModel::MakeUpRoleName;
  const std::string& step = StepMgr::Ins().CurStepName();
  const std::vector<int> stored = Data::MakeUpDataModel::GetRoleMakeup(role, step);
  // The record takes the stored list unfiltered, while only valid cards are unlocked: with 5 cards
  // and {2, 7, 0} stored, cards 2 and 0 unlock, and 7 stays in the record for a longer strip.
  record.Restore(stored);
  const int count = static_cast<int>(strip.allSelectCard.size());
  // What no longer names a card (a shorter list, holiday cards switched off) is passed over.
  for (int i : CardsIn(stored, count))
    if (const auto& card = strip.allSelectCard[static_cast<std::size_t>(i)])
      card->CurSelectCardState(SelectCardState::isUnLock);
  const int current = Data::MakeUpDataModel::GetRoleCurMakeup(role, step);
  return current >= 0 && current < count ? current : -1;
}

int MakeUpBaseTool::RecordPick(const SpritePtr& icon, PickRecord& record) {
  const int index = CardIndex(_allIcon, icon);
  // An unknown icon returns before anything is written, so the previous pick's index and record
  // stay as they were.
  if (index < 0) return -1;
  TempSelectIndex = index;
  record.Record(index);
  const std::string& role = Data::MakeUpDataModel::MakeUpRoleName;
  const std::string& step = StepMgr::Ins().CurStepName();
  // The current pick is stored apart from the record, which does not list card 0; this way a pick
  // of card 0 is still found by RestorePicks.
  Data::MakeUpDataModel::SetRoleCurMakeup(role, step, index);
  Data::MakeUpDataModel::SetRoleMakeup(role, step, record.Buffer());
  return index;
}

void MakeUpBaseTool::OpenPickStrip(PickRecord& record, std::function<void(const SpritePtr&)> onPick) {
  Ref<MakeUpBaseTool> self(this);
  PickRecord* picks = &record;  // a member of the tool: used only while `self` holds
  GetAllIcon([self, picks, onPick = std::move(onPick)](std::vector<SpritePtr>& icons) {
    if (!self) return;
    ToolSelectUI::Open(
        icons,
        [self, onPick](const SpritePtr& s) {
          if (self) onPick(s);
        },
        {}, ToolSelectModule::InStep, 0,
        [self, picks](ToolSelectUI& strip) {
          if (!self) return;
          // Runs once the strip has its cards, since RestorePicks looks them up by index. A result
          // of -1 leaves all cards folded as they are.
          const int current = self->RestorePicks(strip, *picks);
          if (current >= 0)
            if (const auto& card = strip.allSelectCard[static_cast<std::size_t>(current)]) card->UnFold();
        });
  });
}

void MakeUpBaseTool::OpenPickStripAtEyes(PickRecord& record, std::function<void(const SpritePtr&)> onPick) {
  Ref<MakeUpBaseTool> self(this);
  PickRecord* picks = &record;  // a member of the tool: used only while `self` holds
  auto open = [self, picks, onPick = std::move(onPick)] {
    if (self) self->OpenPickStrip(*picks, onPick);
  };
  GameCamera* camera = GameCamera::Ins();
  const RoleLayerMode* layers = _roleLayer();
  if (!camera || !layers || !layers->liangaoguangSR) return open();
  camera->FocusTo(*layers->liangaoguangSR, 0.5f);
  // Only the resize carries the callback; both moves take 0.5 seconds, so the strip opens as the
  // camera arrives.
  camera->ResizeCamera(9, 0.5f, open, Ease::OutQuad);
}

}  // namespace velmo::MakeUp::Scripts::Tool
