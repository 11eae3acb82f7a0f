#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/screen/BaseUI.h"

namespace velmo {

class Button;
class Image;
class Material;
class Node;
class RectTransform;
class Text;

namespace Logic::Global::UI {

// The care-level list: a card per level in play order, a back button and a button asking for more levels. Stays
// loaded after closing. On the very first start it is never shown: it starts the first level by itself.
class HomePageUI : public BaseUI {
 public:
  VELMO_COMPONENT("HomePageUI")
  struct LevelParam;
  class CareLevelDataModel;  // screens/models/CareLevelDataModel.h
  class CareGameCard;
  class UrgeCard;

  Ref<CareGameCard> prefabCareGameCard;
  Ref<Button> btnUrge;
  Ref<Text> txtUrge;
  Ref<RectTransform> rectTransform;
  std::vector<Ref<CareGameCard>> _allLevelCard;  // from the last position down to position 0
  Ref<Button> btn_back;
  Ref<RectTransform> bubbleLane;  // where the reward bubble may drift
  // The cards' pictures, each named as its level asks for it ("HomePageUI_05").
  std::vector<SpritePtr> cardPictures;
  // The unlock offer's exit has been recorded: no new registration until the list opens again.
  static inline bool LogLocation = false;
  // A locked card's unlock offer has come into view since the list opened.
  static inline bool HaveCareCardRv = false;

  // Pressed once per app version.
  static bool IsClickedUrge();
  void IsClickedUrge(bool value);

  void OnInit(const UIAttribute& attribute) override;
  void OnOpen(const ArgTuple& tuple) override;
  void OnClose() override;
  void OnClickUrgeBtn();
  void Describe(Fields& f) override;
};

// One care level of the home lists.
struct HomePageUI::LevelParam {
  int moduleIndex = 0;  // the care level's number: played by the module of scene "Level" + number
  std::string roleName;
  std::string roleInfo;
  int rolePictureIndex = 0;  // card picture "HomePageUI_" + the number as two digits
};

// One care level of the list: its day, customer, picture, and either its start button or, while locked, an
// unlock by a rewarded video.
class HomePageUI::CareGameCard : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::HomePageUI::CareGameCard")
  Ref<Text> textDay, txtName, txtInfo;
  Ref<Image> imgPicture, imgTitle;
  Ref<Button> btnAdUnlock, btnStart;
  Ref<Node> objLock;

  void OnInit(const LevelParam& curLevelParam, int levelIndex);
  void UpdateUIByUnlockState();
  void OnBtnStartClick();
  void OnClickBtnRewardLock();
  int LevelIndex() const { return _levelIndex; }
  void Describe(Fields& f) override;

 protected:
  // The first locked card whose unlock button comes into view registers the offer, once per opening.
  void Update(float dt) override;

 private:
  int _levelIndex = 0;
  LevelParam _curLevelParam;
  std::shared_ptr<Material> grayMat_;
};

// Nothing: a marker class of the list.
class HomePageUI::UrgeCard : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::HomePageUI::UrgeCard")
};

}  // namespace Logic::Global::UI

using Logic::Global::UI::HomePageUI;

}  // namespace velmo
