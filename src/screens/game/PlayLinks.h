#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace velmo {
class Node;
}

namespace velmo::Logic::Global::UI {

// What the in-game, photo and finish screens ask of the parts that drive a level: the step manager, the tool
// strip, the capture tool, the end comparison, the rating prompt, the cross-promotion control and the makeup
// game. Each of those parts sets its own links when it is built; unset, a link answers as if the part were
// absent (step 0, no strip, no offers).
struct PlayLinks {
  // ---- step manager and tool strip
  static inline std::function<int()> curStepIndex;
  // The tool strip is open in a mode other than stepping back: the next button applies its current card.
  static inline std::function<bool()> toolStripApplies;
  // Reads and clears the strip's flag that its reward location is still entered.
  static inline std::function<bool()> takeToolStripLocation;
  // Care level 8's skip offer is registered with the step manager.
  static inline std::function<bool()> haveDiTanRv;
  // Care level 9's eye-shadow skip offer is registered; reading it clears it.
  static inline std::function<bool()> takeYanYingSkip;

  // ---- level pieces borrowed by the in-game screen
  static inline std::function<void(Node& panel, std::function<void()> start, std::function<void()> finish)>
      initScabSheet;
  static inline std::function<bool(std::string_view tool)> toolIsUnlocked;
  static inline std::function<void(std::string_view tool, bool unlocked)> setToolUnlock;

  // ---- services not reached directly
  static inline std::function<void()> openAssessUI;
  static inline std::function<bool()> isFirstOpenAssess;
  static inline std::function<void()> firstOpenAssessUI;
  static inline std::function<void(Node& control, int position)> startAdInside;
  static inline std::function<bool()> showAntiAddiction;
  static inline std::function<void()> showAgeWarning;

  // ---- the running mini game's number (5 the makeup game, 6 the carpet game); 0 outside a mini game
  static inline std::function<int()> miniGameId;
  // Spends a ticket for the mini game if the player has one; false when none is left.
  static inline std::function<bool(std::string_view game)> ticketsCheck;

  // ---- photos
  // Renders the world without the screens at `size`, with the logo or without; unset, the game camera is
  // photographed as it is.
  static inline std::function<std::optional<Bitmap>(glm::ivec2 size, bool logo)> capture;
  // Points the capture at the makeup game's layer for its two shots, and back.
  static inline std::function<void()> captureReady, captureDone;
  // The makeup game's part of the flash: its records reset and its layers moved for the shots (in order: before
  // the customer shot, between the shots, after them).
  static inline std::function<void()> makeUpBeforeShots, makeUpBetweenShots;
  static inline std::function<void()> makeUpBack;

  // ---- end comparison
  static inline std::function<void(Node& endCompare)> initEndCompare;

  static int StepIndex() { return curStepIndex ? curStepIndex() : 0; }
  static int MiniGameId() { return miniGameId ? miniGameId() : 0; }
  static bool Call(const std::function<bool()>& link) { return link && link(); }
  // Every link unset (between tests).
  static void Reset();
};

}  // namespace velmo::Logic::Global::UI
