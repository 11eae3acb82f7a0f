#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"
#include "screens/models/GameParam.h"
#include "screens/models/LevelState.h"

namespace velmo {

class Button;
class Image;
class Node;
class RectTransform;
class Text;

namespace Logic::Global::UI::LevelListUI {

struct MyGridItemModel {
  int LevelIndex = 0;
};

// One cell of the grid: the level's number, its frame, and a lock or a star. Found by child name.
class LittleGameLevelCard : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::LevelListUI::LittleGameLevelCard")

  // Shows the number (from 1) and reads the level's state; the getter reads the number back.
  int LevelIndex() const;
  void LevelIndex(int value);
  LevelState CurState() const { return _curState; }
  void CurState(LevelState state) { _curState = state; }
  // Every mark off, then those of the state.
  void UpdateUI();
  void OnClickBtnBody();

 protected:
  void OnCreated() override;

 private:
  void CollectViews();
  Ref<Text> _txtLevel;
  Ref<Node> _imgStar, _imgLock, _imgBorderLocked, _imgBorderPassed, _imgBorderUnlocked, _imgBg, _imgCareTickets;
  LevelState _curState = LevelState::UnLocked;
};

// The grid's data and its cells: a cell is made from the template for every item and bound to it.
class LevelListGridAdapter : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::LevelListUI::LevelListGridAdapter")
  Ref<LittleGameLevelCard> cellTemplate;
  std::vector<MyGridItemModel> Data;

  void OnInit(int levelCount);
  void SetItems(std::vector<MyGridItemModel> items);
  void UpdateCellViewsHolder(LittleGameLevelCard& newOrRecycled, const MyGridItemModel& item);
  void AddItemsAt(int index, const std::vector<MyGridItemModel>& items);
  void RemoveItemsFrom(int index, int count);
  void RetrieveDataAndUpdate(int count);
  // Appends `count` empty entries.
  void OnDataRetrieved(int count);
  const std::vector<Ref<LittleGameLevelCard>>& Cells() const { return cells_; }
  void Describe(Fields& f) override;

 private:
  void Rebuild();
  std::vector<Ref<LittleGameLevelCard>> cells_;
};

// The running mini game's levels in a grid: replay any open or passed level. Destroyed on closing.
class LevelListUI : public BaseUI {
 public:
  VELMO_COMPONENT("LevelListUI")
  Ref<LevelListGridAdapter> mainAdapter;
  Ref<Button> btnClose;
  Ref<Image> imgGameIcon;
  Ref<Text> imgGameName;
  Ref<RectTransform> _rectTransform;
  // The games' icons, each named after its game's key.
  std::vector<SpritePtr> gameIcons;

  static const std::vector<GameListUI::GameParam>& MiniGameParams();
  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;
  void Describe(Fields& f) override;
};

}  // namespace Logic::Global::UI::LevelListUI

using Logic::Global::UI::LevelListUI::LevelListUI;

}  // namespace velmo
