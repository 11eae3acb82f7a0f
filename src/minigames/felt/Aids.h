#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Registry.h"
#include "engine/ui/Pointer.h"
#include "minigames/felt/FeltData.h"

namespace velmo {
class ScrollView;
class Preferences;
}  // namespace velmo

// Small parts the felt game's layouts carry beside the game itself.
namespace velmo::Logic::MaoZhan {

// A scroll view that flings by the last straight stretch of a drag: twice the mean speed since the finger last
// turned back, or not at all when the finger rested before letting go.
class SmoothScrollView : public Component, public PointerHandler {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::SmoothScrollView")
  static constexpr float kRestBeforeRelease = 0.07f;
  Ref<ScrollView> scrollRect;
  float lastVerticalDragTime = 0;
  int lastVerticalDragDirection = 0;
  float lastVerticalRollBackTime = 0;
  glm::vec2 lastVerticalRollBackPosition{0};
  glm::ivec2 nowV{0};

  // `delta` and `position` with y up, as the scroll view takes them; `now` in game seconds.
  void OnDrag(glm::vec2 position, glm::vec2 delta, float now);
  glm::ivec2 OnEndDrag(glm::vec2 position, float now);

  unsigned Handles() const override;
  void OnPointer(const PointerEvent& event) override;
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
};

// Wide screens (width over height 0.7 or more) keep the canvas's height rather than its width.
class CanvasScale : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::CanvasScale")
  void Apply(bool wideScreen);

 protected:
  void OnCreated() override;
};

// Hides a reward effect when it wakes.
class Splash_FXR_Awake : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::Splash_FXR_Awake")
  Ref<Node> fxr_go;
  void ShowAntiWarning() {}
  void Describe(Fields& f) override;

 protected:
  void OnStart() override;
};

// The felt game's kinds of tracked events.
enum class TrackEvent_GetGold { normal = 0, level_finish = 1, needle_page = 2, more_gold = 3 };
enum class TrackEvent_Reward { normal = 0, more_gold = 1, needle = 2, gold = 3, gift_needle = 4 };
enum class TrackEvent_Interstitial { normal = 0, next_level = 1, jab_finish = 2 };

class EnumEvent : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::EnumEvent")
  static inline TrackEvent_GetGold track_GetGold = TrackEvent_GetGold::normal;
  static inline TrackEvent_Reward track_Reward = TrackEvent_Reward::normal;
  static inline TrackEvent_Interstitial track_Interstitial = TrackEvent_Interstitial::normal;
};

// Counts the days in a row the game has been opened on.
class TrackingEvent : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::TrackingEvent")
  // `today` as days since 1970-01-01 (local), for the store's date text.
  static void Count(Preferences& prefs, long long today);
  static int DaysFrom2000(long long daysSince1970) { return static_cast<int>(daysSince1970 - 10957); }

 protected:
  void OnStart() override;
};

// Records the poses of a model being authored, for its pose file.
class PrickInfoController : public Component {
 public:
  VELMO_COMPONENT("Logic::MaoZhan::PrickInfoController")
  struct Record : PrickInfo {
    TransformInfo modelOriPose;
    std::vector<TransformInfo> meshOriPoses;
  };
  Record pi;
  bool isStarted = false;
  Ref<Node> startTransform, meshTransform, endTransform;

  void StartRecordPos();
  void SaveStartPos();
  void SaveMeshesPos();
  void SaveEndPos();
  void ResetPos();
  // The record as a pose file.
  std::string ToJson() const;
  void Describe(Fields& f) override;
};

}  // namespace velmo::Logic::MaoZhan
