#pragma once
#include <string>

namespace velmo::Logic::Level9 {

// What the colour level keeps between plays.
class Level9DataModel {
 public:
  static constexpr int YanYingTotalCount = 21;  // eye-shadow patterns 0 to 20
  static constexpr int kFreePatterns = 3;       // 0, 1 and 2 are on the strip from the first play

  // Completed plays: one more at every end comparison.
  static int FinishCount();
  static void SetFinishCount(int count);
  // How many patterns the strip offers, which is also the number of the next pattern the finish offers.
  static int CurUnlockYanYingIndex();
  static void SetCurUnlockYanYingIndex(int index);
  // The built-in photo of the last play, -1 before the first.
  static int LastPhotoIndex();
  static void SetLastPhotoIndex(int index);
  static void SetYanYingUnlock(int index);
  static bool GetYanYingIsUnLock(int index);
  static bool IsFinishGuide();
  static void SetIsFinishGuide(bool done);

  // The end comparison: counts the finished play and gives the icon of the pattern to offer, or empty when
  // every pattern has been offered.
  static std::string CountPlayAndOffer();
  // The player's answer to the offer of `icon`: a watched video unlocks the pattern, and either answer moves the
  // strip on by one, so a declined pattern is on the strip next play all the same.
  static void AnswerOffer(const std::string& icon, bool rewarded);

  // The strip's length for a stored index: at least the free patterns, at most all of them, so a damaged
  // save cannot ask for cards that do not exist.
  static int OfferedPatternCount(int storedIndex);
  // The icon of pattern `index`, "01_yanying_" and two digits.
  static std::string PatternIconName(int index);
};

}  // namespace velmo::Logic::Level9
