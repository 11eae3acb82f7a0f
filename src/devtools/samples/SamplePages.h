#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Text;
}

// The developer's pages that make the platform calls one at a time, each with test values, and show what came
// back. Only the development program opens them (`velmo-salon-dev --sample NAME`); the game never does.
namespace velmo::NimboSDK {

// The page names, "MainSample" first.
const std::vector<std::string_view>& SampleSceneNames();
// Replaces the page showing with the named one (in the next frame when called from a page's button); false for
// a name that is no page.
bool LoadSampleScene(std::string_view name);
// The name of the page showing, or empty.
std::string CurrentSampleScene();

// What every page shares: its layout, its buttons by name, the answer card, and the back key to "MainSample".
class SDKBaseSample : public Component {
 public:
  // The last answer, as the card shows it.
  const std::string& LastAnswer() const { return answer_; }

 protected:
  void Update(float dt) override;
  // Binds the layout's button of this name; what the call returns goes on the card and into the log.
  void Bind(std::string_view button, std::function<std::string()> call);
  // Shows an answer that arrives later (a platform message).
  void Show(const std::string& answer);
  virtual bool BackGoesToMain() const { return true; }

 private:
  std::string answer_;
};

class MainSample : public SDKBaseSample {
 public:
  VELMO_COMPONENT("NimboSDK::MainSample")
 protected:
  void OnCreated() override;
  bool BackGoesToMain() const override { return false; }
};

class SplashADMainSample : public SDKBaseSample {
 public:
  VELMO_COMPONENT("NimboSDK::SplashADMainSample")
  std::string nextSceneName = "MainSample";

 protected:
  void OnCreated() override;
  bool BackGoesToMain() const override { return false; }

 private:
  void ActivateNext();
  bool activated_ = false;
};

class AdsSample : public SDKBaseSample {
 public:
  VELMO_COMPONENT("NimboSDK::AdsSample")
 protected:
  void OnCreated() override;

 private:
  int coins_ = 0;
};

class AnalyticsSample : public SDKBaseSample {
 public:
  VELMO_COMPONENT("NimboSDK::AnalyticsSample")
  std::string pagename = "test_one_name";

 protected:
  void OnCreated() override;
};

class ThirdSample : public SDKBaseSample {
 public:
  VELMO_COMPONENT("NimboSDK::ThirdSample")
 protected:
  void OnCreated() override;
};

class AttributionSample : public SDKBaseSample {
 public:
  VELMO_COMPONENT("NimboSDK::AttributionSample")
 protected:
  void OnCreated() override;
};

class ToolsSample : public SDKBaseSample {
 public:
  VELMO_COMPONENT("NimboSDK::ToolsSample")
 protected:
  void OnCreated() override;
};

}  // namespace velmo::NimboSDK
