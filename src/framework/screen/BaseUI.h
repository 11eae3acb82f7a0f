#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "framework/events/ArgTuple.h"
#include "framework/screen/StrConst.h"
#include "framework/screen/UIAttribute.h"

namespace velmo {

// The root component of a screen's layout. Overrides run the base operation as part of their own.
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

  // Stores the attribute and hides the screen until it is opened.
  virtual void OnInit(const UIAttribute& uiAttribute);
  virtual void OnOpen(const ArgTuple& tuple);
  // A cached screen is hidden; any other is destroyed and its layout let go. A screen already closing ignores it.
  virtual void OnClose();

 protected:
  void OnCreated() override;
  // Closes once `animation` has completed; from now on nothing in the screen takes the finger and a second
  // close does nothing. Opening the screen again before then kills the animation and keeps the screen.
  void CloseAfter(Tween animation);
  bool ClosingAnimated() const { return closingAnimation_.Active(); }

 private:
  friend class UIMgr;
  void FinishClose();
  void EndClosingAnimation();
  std::string className_;
  Tween closingAnimation_;
};

}  // namespace velmo
