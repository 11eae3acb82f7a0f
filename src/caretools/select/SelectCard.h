#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {

class Button;
class Image;
class RectTransform;
class Text;
class ToolSelectUI;

// A card's badge: a seven-day reward not yet claimed, or none.
enum class SelectCardState { None = -1, isUnLock = 0, is7Day = 1 };

// One card of the tool strip: an icon in a frame, raised while chosen.
class SelectCard : public Component {
 public:
  VELMO_COMPONENT("SelectCard")
  static constexpr float AnimaDuration = 0.1f;
  using SpriteAction = std::function<void(const SpritePtr&)>;

  Ref<Image> imgIcon;
  Ref<Image> imgBorder;
  Ref<Button> btnBody;
  SpritePtr spriteNormal, spriteHighLight;
  Ref<Text> starTxt;
  std::vector<Ref<Node>> objAdLock;  // badges; the third is the seven-day badge
  Ref<Node> objMatchIcon;
  std::string curSpriteName;

  void OnInit(SpritePtr sprite, SpriteAction clickCb, SpriteAction cancelCb, int index, int unLockToolIndex);
  void OnClickBodyBtn();
  void UnFold();
  void Fold();
  // Refreshes the badge from the save.
  void ChangeModel();
  // Takes where the strip's layout put the card as its resting place.
  void KeepRestPosition();

  SelectCardState CurSelectCardState() const { return _curSelectCardState; }
  void CurSelectCardState(SelectCardState state);
  bool IsMatchMakeup() const;
  void IsMatchMakeup(bool on);
  bool IsCanCancel() const;
  bool Selected() const { return _isSelected; }
  int Index() const { return _curIconIndex; }

  void Describe(Fields& f) override;

 private:
  SpriteAction _clickCb, _cancelCb;
  bool _isSelected = false;
  Ref<RectTransform> _bodyTrans;
  float _unSelectPosY = 0, _selectedPosY = 0;
  int _curIconIndex = 0;
  SelectCardState _curSelectCardState = SelectCardState::None;
  bool bound_ = false;
};

}  // namespace velmo
