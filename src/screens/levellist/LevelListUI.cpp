/*
 * Shows the levels of the running mini game as a grid and starts the level whose cell is pressed.
 * LevelListUI::OnOpen finds the game by the current scene and hands the level count to the
 * adapter, which keeps one item per level and binds a cell to each in Rebuild. A cell keeps its
 * index nowhere but in the number it displays, so a press reads that text back. The press then
 * sends the reset and start events, closes the list and asks for an interstitial.
 */
#include "screens/levellist/LevelListUI.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/layout/Clone.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/AppConst.h"
#include "framework/events/EventMgr.h"
#include "framework/module/ModuleMgr.h"
#include "framework/screen/UIMgr.h"
#include "framework/stage/StageExtension.h"
#include "screens/ScreenParts.h"
#include "screens/models/MiniGameDataModel.h"
#include "screens/reward/ScreenHooks.h"
#include "screens/tickets/TicketsCheck.h"
#include "services/ads/AdMgr.h"

namespace velmo::Logic::Global::UI::LevelListUI {

VELMO_REGISTER(LittleGameLevelCard);
VELMO_REGISTER(LevelListGridAdapter);
VELMO_REGISTER(LevelListUI);

namespace {

using PackMasterGameUI::MiniGameDataModel;

// Colours of the level number, as RRGGBB.
glm::vec4 Rgb(std::uint32_t rgb) {
  // Each byte is scaled to the range 0 to 1: 0xC6476D gives 198/255, 71/255 and 109/255, about
  // 0.78, 0.28 and 0.43, with full opacity.
  return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1};
}

std::string CurrentScene() {
  const BaseModule* module = ModuleMgr::Ins().CurModule();
  // With no module running the scene name is empty, and the callers pass it on without a check of
  // their own.
  return module ? module->SceneName() : std::string();
}

Routine AppendLater(Ref<LevelListGridAdapter> adapter, int count) {
  co_await Seconds(0.5);
  // The grid may be gone after the half second, so the reference is tested after the wait and not
  // before it.
  if (adapter) adapter->OnDataRetrieved(count);
}

}  // namespace

// ---- a cell ---------------------------------------------------------------------------------------------------

void LittleGameLevelCard::OnCreated() { CollectViews(); }

// The child names must match the cell template. A child that is not found leaves its reference
// empty, and the code that uses it skips it.
void LittleGameLevelCard::CollectViews() {
  Node& node = GetNode();
  if (Node* n = node.Find("Text")) _txtLevel = n->Get<Text>();
  _imgStar = node.Find("imgStar");
  _imgLock = node.Find("imgLock");
  _imgBorderLocked = node.Find("imgBorderLocked");
  _imgBorderPassed = node.Find("imgBorderPassed");
  _imgBorderUnlocked = node.Find("imgBorderUnlocked");
  _imgBg = node.Find("BG");
  _imgCareTickets = node.Find("imgCareTickets");
  // The press is bound to the cell's own node, so the whole cell acts as the button.
  StageExtension::BindEvent(node, [this] { OnClickBtnBody(); });
}

// Undoes the shift of the setter: a shown "12" gives 11. Text that does not start with a number
// leaves `number` at 0 and gives -1, the same result as a missing text.
int LittleGameLevelCard::LevelIndex() const {
  if (!_txtLevel) return -1;
  const std::string& shown = _txtLevel->Shown();
  int number = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), number);
  return number - 1;
}

// The state is a snapshot taken when the cell is bound. A level passed or unlocked later shows
// after the next binding, and UpdateUI must follow this call to bring the marks in line.
void LittleGameLevelCard::LevelIndex(int value) {
  if (_txtLevel) _txtLevel->SetText(std::to_string(value + 1));
  _curState = MiniGameDataModel::GetLevelState(value);
}

void LittleGameLevelCard::UpdateUI() {
  // Cells are rebound to other levels, so the marks of the previous state have to go before those
  // of the new one are shown.
  for (const auto& mark :
       {_imgStar, _imgLock, _imgCareTickets, _imgBorderLocked, _imgBorderPassed, _imgBorderUnlocked, _imgBg})
    if (mark) mark->SetActive(false);
  const auto show = [](const Ref<Node>& mark) {
    if (mark) mark->SetActive(true);
  };
  switch (_curState) {
    case LevelState::Passed:
      if (_txtLevel) _txtLevel->color = Rgb(0xC6476D);
      show(_imgBorderPassed);
      show(_imgStar);
      show(_imgBg);
      break;
    case LevelState::UnLocked:
      if (_txtLevel) _txtLevel->color = glm::vec4(1);
      show(_imgBorderUnlocked);
      break;
    case LevelState::Locked:
      if (_txtLevel) _txtLevel->color = Rgb(0x7D4CA6);
      show(_imgBorderLocked);
      show(_imgLock);
      break;
  }
}

void LittleGameLevelCard::OnClickBtnBody() {
  // A locked level ignores the press, except in the Dev environment, where any level can be
  // started.
  if (_curState == LevelState::Locked && AppConst::Environment() != Environment::Dev) return;
  const std::string scene = CurrentScene();
  // The ticket check comes before the events, so a refusal leaves the list open and the current
  // play untouched.
  if (!EconomySystem::MiniGameEnterTicketsCheck(scene)) return;
  if (ScreenHooks::setConsumeHintCount) ScreenHooks::setConsumeHintCount(false);
  // The reset must precede the start; in the other order it would hit the level just started.
  EventMgr::Notify(EGameLife::OnGameReset);
  EventMgr::Notify(EGameLife::OnGameStart, ArgTuple(LevelIndex(), true));
  UIMgr::Close("LevelListUI");
  Global::AdMgr::Ins().ShowInterstitial(Global::EInterstitial::youxi);
}

// ---- the grid -------------------------------------------------------------------------------------------------

void LevelListGridAdapter::OnInit(int levelCount) {
  Data.clear();
  std::vector<MyGridItemModel> items;
  // Indices count from 0 while cells show them from 1: three levels give items 0, 1 and 2, shown
  // as 1, 2 and 3. A count of 0 or less leaves the grid empty.
  for (int i = 0; i < levelCount; ++i) items.push_back({i});
  SetItems(std::move(items));
}

void LevelListGridAdapter::SetItems(std::vector<MyGridItemModel> items) {
  Data = std::move(items);
  Rebuild();
}

void LevelListGridAdapter::UpdateCellViewsHolder(LittleGameLevelCard& newOrRecycled, const MyGridItemModel& item) {
  newOrRecycled.LevelIndex(item.LevelIndex);
  newOrRecycled.UpdateUI();
}

void LevelListGridAdapter::AddItemsAt(int index, const std::vector<MyGridItemModel>& items) {
  // An index out of range is pulled to the nearest end: with 5 items, 99 appends and -1 inserts at
  // the front. `items` must not be `Data` itself, because a vector cannot insert a range of its
  // own elements.
  index = std::clamp(index, 0, static_cast<int>(Data.size()));
  Data.insert(Data.begin() + index, items.begin(), items.end());
  Rebuild();
}

void LevelListGridAdapter::RemoveItemsFrom(int index, int count) {
  index = std::clamp(index, 0, static_cast<int>(Data.size()));
  // The index is clamped first so that the room left behind it cannot be negative. With 10 items,
  // index 8 and count 5 the count becomes 2 and the last two items go.
  count = std::clamp(count, 0, static_cast<int>(Data.size()) - index);
  Data.erase(Data.begin() + index, Data.begin() + index + count);
  Rebuild();
}

void LevelListGridAdapter::RetrieveDataAndUpdate(int count) { StartRoutine(AppendLater(this, count)); }

void LevelListGridAdapter::OnDataRetrieved(int count) {
  // The negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  std::vector<MyGridItemModel> more(static_cast<std::size_t>(std::max(count, 0)));
  AddItemsAt(static_cast<int>(Data.size()), more);
}

// Brings the cells to the same number as the items and binds them by position, so cells_[i] shows
// Data[i]. Code that changes `Data` directly has to end here as well, or the grid keeps showing
// the old items.
void LevelListGridAdapter::Rebuild() {
  if (!cellTemplate) {
    log::Error("the level grid has no cell template");
    return;
  }
  Node& templ = cellTemplate->GetNode();
  // The template sits under the same parent as the cells and would otherwise appear as one cell
  // too many.
  templ.SetActive(false);
  // Cells are reused in order; what is left over goes, what is missing is made.
  while (cells_.size() > Data.size()) {
    // The cell may already be gone; its entry is still removed, so the loop ends.
    if (cells_.back()) cells_.back()->GetNode().Destroy();
    cells_.pop_back();
  }
  while (cells_.size() < Data.size()) {
    Node& made = Clone(templ, templ.Parent());
    // The template was switched off above, so the copy is switched on explicitly.
    made.SetActive(true);
    cells_.emplace_back(made.Get<LittleGameLevelCard>());
  }
  // Existing cells are bound again too: an insertion at the front moves every later item by one,
  // and a reopened list may have new level states.
  for (std::size_t i = 0; i < Data.size(); ++i)
    if (cells_[i]) UpdateCellViewsHolder(*cells_[i], Data[i]);
}

void LevelListGridAdapter::Describe(Fields& f) { f("cellTemplate", cellTemplate); }

// ---- the screen -----------------------------------------------------------------------------------------------

const std::vector<GameListUI::GameParam>& LevelListUI::MiniGameParams() { return MiniGameDataModel::AllGameParam; }

void LevelListUI::OnInit(const UIAttribute& attribute) {
  BaseUI::OnInit(attribute);
  StageExtension::BindEvent(btnClose.Get(), [this] { OnClose(); });
  _rectTransform = GetNode().Get<RectTransform>();
}

void LevelListUI::OnOpen(const ArgTuple& tuple) {
  BaseUI::OnOpen(tuple);
  const std::string scene = CurrentScene();
  const auto& games = MiniGameParams();
  const auto it = std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.moduleKey == scene; });
  // If no game has the current scene as its key, the icon and the name stay as they were, and the
  // grid is still filled.
  if (it != games.end()) {
    if (auto icon = screens::Named(gameIcons, it->moduleKey); icon && imgGameIcon) imgGameIcon->SetSprite(icon);
    if (imgGameName) imgGameName->SetTextId(it->gameName);
  }
  if (mainAdapter) mainAdapter->OnInit(MiniGameDataModel::CurGameTotalLevelCount());
  if (_rectTransform) screens::SlideInFromRight(*this, *_rectTransform);
}

void LevelListUI::OnClose() {
  // A second press during the slide out must not start another one.
  if (Closing()) return;
  // Without a rectangle there is nothing to slide, so the screen closes at once.
  if (!_rectTransform) return BaseUI::OnClose();
  CloseAfter(screens::SlideX(*this, *_rectTransform, screens::CanvasWidth(), 0.3));
}

void LevelListUI::Describe(Fields& f) {
  f("mainAdapter", mainAdapter)("btnClose", btnClose)("imgGameIcon", imgGameIcon)("imgGameName", imgGameName);
  f("gameIcons", gameIcons);
}

}  // namespace velmo::Logic::Global::UI::LevelListUI
