#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "screens/models/CareLevelDataModel.h"

namespace velmo {
class Text;
class Image;
}  // namespace velmo

namespace velmo::Logic::Global::UI::WinUI {

// The win screen's offer of one locked care level, picked at random: a rewarded ad unlocks it and enters it.
class CareGameCard : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::UI::WinUI::CareGameCard")
  Ref<Text> txtName, txtInfo;
  Ref<Image> imgPicture;
  // The level pictures, by their names ("HomePageUI_05").
  std::vector<SpritePtr> pictures;
  HomePageUI::LevelParam _levelParam;
  bool _isPlayRewardAnim = true;

  void OnInit();
  void OnClickBody();
  void EnterCareGame();
  // The position in the care levels of the first one played by that module; -1 when there is none.
  static int PositionOf(int moduleIndex);

  void Describe(Fields& f) override;

 private:
  void Hide();
};

}  // namespace velmo::Logic::Global::UI::WinUI
