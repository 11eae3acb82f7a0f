#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "services/promo/ADInsideUIData.h"

namespace velmo {
class Button;
class Text;
}  // namespace velmo

namespace velmo::ADInsideUI_UI {

class ADInsideCtrl;
class LoopixImage;
class UniIcon;
class UniVideo;

// The cross-promotion panel: loads its data file and media, pops up once two media have loaded, and opens the
// promoted app's page on a tap.
class ADInsideUI : public Component {
 public:
  VELMO_COMPONENT("ADInsideUI_UI::ADInsideUI")
  static constexpr const char* kVersionKey = "ADInsideUI_Version";

  std::string jsonPath;
  int loadTimeout = 3;
  bool isUseGif = false;
  Ref<LoopixImage> m_loopixImage;
  Ref<UniIcon> m_uniIconImage;
  Ref<UniVideo> m_uniVideo;
  Ref<Text> txt;
  Ref<Button> jumpBtn;
  float timeScale = 0.5f;

  // Media loaded since a panel was last switched on, shared by every panel.
  static inline int loadNum = 0;

  static std::string ADInsideUIVersion();
  static void ADInsideUIVersion(const std::string& value);

  const ADInsideUIData& Data() const { return _adInsideUIData; }
  bool IsJudgeVersion() const { return isJudgeVersion; }
  float Progress() const { return t; }
  Routine loadAD(bool reacquire);

  void FixedStep(float dt) override;
  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnEnable() override;

 private:
  void ShowContent();
  ADInsideCtrl* Controller() const;
  ADInsideUIData _adInsideUIData;
  bool isLog = true;
  bool isJudgeVersion = false;
  bool jumpBound_ = false;
  float t = 0;
  RoutineHandle load_;
};

}  // namespace velmo::ADInsideUI_UI
