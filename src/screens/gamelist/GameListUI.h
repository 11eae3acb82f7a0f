#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"
#include "screens/models/GameParam.h"

namespace velmo {

class Button;
class Image;
class Node;
class RectTransform;
class Slider;
class Text;

namespace Logic::Global::UI::GameListUI {

// One mini game of the list: its picture, name and how far the player has come; a tap starts it.
class MiniGameCard : public BaseUI {
 public:
  VELMO_COMPONENT("Logic::Global::UI::GameListUI::MiniGameCard")
  Ref<Button> btn;
  Ref<Slider> sliderGameProgress;
  Ref<Node> objLockSkin;
  Ref<Text> txtNameLocked, txtNameUnlock, curLevelProgress;
  Ref<Image> imgPicture;

  using BaseUI::OnInit;
  void OnInit(const GameParam& curGameParam, int levelIndex);
  void OnClickBtn();
  const GameParam& Param() const { return _curGameParam; }
  void Describe(Fields& f) override;

 private:
  int _levelIndex = 0;
  GameParam _curGameParam;
};

// The mini games of the configured list, each a card; the back button returns home. Destroyed on closing.
class GameListUI : public BaseUI {
 public:
  VELMO_COMPONENT("GameListUI")
  Ref<MiniGameCard> prefabCard;
  std::vector<Ref<MiniGameCard>> _allLevelCard;  // in list order
  Ref<RectTransform> rectTransform;
  Ref<Button> btn_back;
  Ref<RectTransform> bubbleLane;  // where the reward bubble may drift
  // The cards' pictures, each named after its game's key.
  std::vector<SpritePtr> cardPictures;

  static bool IsEnterGameListUI();
  static void IsEnterGameListUI(bool value);
  static const std::vector<GameParam>& allLevelParam();

  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;
  void Describe(Fields& f) override;
};

}  // namespace Logic::Global::UI::GameListUI

using Logic::Global::UI::GameListUI::GameListUI;

}  // namespace velmo
