#pragma once
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "framework/events/ArgTuple.h"
#include "framework/screen/StrConst.h"
#include "framework/screen/UIAttribute.h"

namespace velmo {

// The root component of a screen's layout. Overrides run the base operation as part of their own.
//
// What a screen starts names the screen as its owner, so that it ends with the screen: a closed screen runs no
// more delays, load callbacks or tweens of its own. A reward the player has earned is stored all the same (Grant).
class BaseUI : public StrConst {
 public:
  UIAttribute _uiAttribute;
  // The address the layout was loaded from, released when the screen is destroyed.
  std::string aaHandle;

  bool activeSelf() const;
  bool IsCache() const { return _uiAttribute.IsCache; }
  EUIType UIType() const { return _uiAttribute.UIType; }
  const std::string& UIPath() const { return _uiAttribute.UIPath; }
  // The class the screen manager keeps it under.
  const std::string& ClassName() const { return className_; }
  // A close has begun (its animation may still be playing): the screen takes no finger.
  bool Closing() const;

  // Stores the attribute and hides the screen until it is opened.
  virtual void OnInit(const UIAttribute& uiAttribute);
  // Shows it, and calls off a close whose animation is still playing.
  virtual void OnOpen(const ArgTuple& tuple);
  // A cached screen is hidden; any other is destroyed and its layout let go. A screen already closed ignores it.
  virtual void OnClose();

  // A reward callback: `store` runs the first time it is called, also once `shownBy` (a screen or a part of one)
  // has gone, and never again; `show` follows it while `shownBy` still lives.
  static std::function<void()> Grant(const Component& shownBy, std::function<void()> store,
                                     std::function<void()> show = {});

 protected:
  void OnCreated() override;
  // Closes once `animation` (a tween this screen started) has played. Meanwhile the screen takes no finger and
  // another close does nothing; opening it again kills the animation and leaves the screen open. `putBack` undoes
  // what the animation moved, either way: before the base close, or when an open calls the close off.
  void CloseAfter(Tween animation, std::function<void()> putBack = {});
  // Runs `fn` after `seconds`, unless the screen has closed or gone by then. With `holdInput` nothing takes the
  // finger meanwhile; the hold ends with the delay, however that ends.
  void Delay(double seconds, std::function<void()> fn, bool holdInput = false);
  bool ClosingAnimated() const { return closing_.Active(); }

 private:
  friend class UIMgr;
  std::string className_;
  Tween closing_;
  std::function<void()> putBack_;
  void EndAnimation();
};

}  // namespace velmo
