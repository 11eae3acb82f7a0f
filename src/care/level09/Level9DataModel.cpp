/*
 * Keeps the level's progress in the preferences store, with no copy in memory, so each getter
 * reads the stored value. At the end of a play CountPlayAndOffer names the next pattern and
 * AnswerOffer later records the reply. The stored index must not change between the two, because
 * AnswerOffer reads it again to know which pattern was meant.
 */
#include "care/level09/Level9DataModel.h"

#include <algorithm>
#include <cstdio>

#include "caretools/select/IconDataClass.h"
#include "framework/data/TypedPrefs.h"

namespace velmo::Logic::Level9 {

namespace {
// These strings address existing saves; renaming one makes its getter fall back to the default.
constexpr const char* kFinishCount = "TiaoSeFinishCount";
constexpr const char* kUnlockIndex = "TiaoSe_CurUnlockYanYingIndex";
constexpr const char* kLastPhoto = "TiaoSe_PrePhotoIndex";
constexpr const char* kFinishGuide = "Level9_IsFinishGuide";

std::string UnlockKey(int index) { return "TiaoSeYanYingUnLockState_" + std::to_string(index); }
}  // namespace

int Level9DataModel::FinishCount() { return TypedPrefs::Store().GetInt(kFinishCount, 0); }
void Level9DataModel::SetFinishCount(int count) { TypedPrefs::Store().SetInt(kFinishCount, count); }
int Level9DataModel::CurUnlockYanYingIndex() { return TypedPrefs::Store().GetInt(kUnlockIndex, kFreePatterns); }
void Level9DataModel::SetCurUnlockYanYingIndex(int index) { TypedPrefs::Store().SetInt(kUnlockIndex, index); }
int Level9DataModel::LastPhotoIndex() { return TypedPrefs::Store().GetInt(kLastPhoto, -1); }
void Level9DataModel::SetLastPhotoIndex(int index) { TypedPrefs::Store().SetInt(kLastPhoto, index); }
void Level9DataModel::SetYanYingUnlock(int index) { TypedPrefs::SetBool(UnlockKey(index), true); }
bool Level9DataModel::GetYanYingIsUnLock(int index) { return TypedPrefs::GetBool(UnlockKey(index), false); }
bool Level9DataModel::IsFinishGuide() { return TypedPrefs::GetBool(kFinishGuide, false); }
void Level9DataModel::SetIsFinishGuide(bool done) { TypedPrefs::SetBool(kFinishGuide, done); }

std::string Level9DataModel::CountPlayAndOffer() {
  // The play is counted even when no pattern is left to offer.
  SetFinishCount(FinishCount() + 1);
  const int next = CurUnlockYanYingIndex();
  if (next >= YanYingTotalCount || next < 0) return {};
  return PatternIconName(next);
}

void Level9DataModel::AnswerOffer(const std::string& icon, bool rewarded) {
  const int index = CurUnlockYanYingIndex();
  if (rewarded) {
    IconDataClass::SetToolUnlock(icon, true);
    SetYanYingUnlock(index);
  }
  // With 3 stored, the offer is "01_yanying_03"; the answer stores 4. After pattern 20 the index
  // becomes 21 and the offers stop.
  SetCurUnlockYanYingIndex(index + 1);
}

int Level9DataModel::OfferedPatternCount(int storedIndex) {
  // A stored 40 gives 21, and a stored -2 gives 3.
  return std::clamp(storedIndex, kFreePatterns, YanYingTotalCount);
}

std::string Level9DataModel::PatternIconName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "01_yanying_%02d", index);
  return name;
}

}  // namespace velmo::Logic::Level9
