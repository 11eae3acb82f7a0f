// The carpet level's own rules: which carpet a start plays, what cleaning a carpet opens, and which steps a skip by
// video drops.
#include "care/level08/Level8Module.h"
#include "screens/models/Level8DataModel.h"
#include "screens/models/ModelsFixture.h"

namespace velmo {
namespace {

using Logic::Level8::CarpetProgress;
using Logic::Level8::Level8DataModel;
using Logic::Level8::Level8Module;
using Logic::Level8::Level8StepMgr;

// Drives the carpet progress calls and reads their effect back through Level8DataModel's static
// accessors, which set a value when given an argument and return it when given none. In these
// checks a carpet's state 2 is clean, 1 is open and 0 is neither. The step removal stands apart:
// it edits a plain list of step names.
class CarpetRulesTest : public test::ModelsTest {};

TEST_F(CarpetRulesTest, TheCareLevelAlwaysPlaysCarpetZeroAndTheMiniGameItsOwn) {
  struct Case {
    int stored;
    bool miniGame;
    int plays, storedAfter, miniGameAfter;
  };
  for (const Case c :
       {Case{-1, false, 0, 0, -1}, Case{5, false, 0, 0, -1}, Case{3, true, 3, 3, 3}, Case{-1, true, 0, 0, 0}}) {
    Level8DataModel::FinishCount(c.stored);
    // Set to -1 before each case so that a write by Start shows: the care level leaves it at -1,
    // the mini game stores the carpet it plays, with a stored -1 becoming 0.
    Level8DataModel::FinishCountMiniGame(-1);
    EXPECT_EQ(CarpetProgress::Start(c.miniGame), c.plays) << c.stored << " " << c.miniGame;
    EXPECT_EQ(Level8DataModel::FinishCount(), c.storedAfter) << c.stored;
    EXPECT_EQ(Level8DataModel::FinishCountMiniGame(), c.miniGameAfter) << c.stored;
  }
}

TEST_F(CarpetRulesTest, CleaningACarpetOpensTheNextAndCountsTheCleanOnes) {
  CarpetProgress::Cleaned(1, 11);
  EXPECT_EQ(Level8DataModel::GetDiTanStateSave("1"), 2);
  EXPECT_EQ(Level8DataModel::GetDiTanStateSave("2"), 1);
  EXPECT_EQ(Level8DataModel::CurDiTanUnlockLevelIndex(), 1);
  EXPECT_EQ(Level8DataModel::FinishCountMiniGame(), 2);

  // The last carpet opens nothing and stays the one to continue with.
  CarpetProgress::Cleaned(11, 11);
  EXPECT_EQ(Level8DataModel::GetDiTanStateSave("12"), 0);
  EXPECT_EQ(Level8DataModel::FinishCountMiniGame(), 11);

  // The care level's carpet is marked, but counts for no card.
  Level8DataModel::CurDiTanUnlockLevelIndex(7);
  // Only carpets 1 and 11 are clean here, so 7 cannot come from counting them; finding it
  // unchanged shows that carpet 0 sets off no count.
  CarpetProgress::Cleaned(0, 11);
  EXPECT_EQ(Level8DataModel::GetDiTanStateSave("0"), 2);
  EXPECT_EQ(Level8DataModel::CurDiTanUnlockLevelIndex(), 7);
}

TEST_F(CarpetRulesTest, ReplayingACarpetNeverLocksAgainTheCleanOneAfterIt) {
  for (const int n : {1, 2, 3}) CarpetProgress::Cleaned(n, 11);
  CarpetProgress::Cleaned(2, 11);
  EXPECT_EQ(Level8DataModel::GetDiTanStateSave("3"), 2);
  EXPECT_EQ(Level8DataModel::GetDiTanStateSave("4"), 1);
  EXPECT_EQ(Level8DataModel::CurDiTanUnlockLevelIndex(), 3);
}

// A skip removes extraCount + 1 steps from index on: 3 at 10 takes four of the fifteen, so the
// last step moves up to 10. The removal stops at the list's end (5 at 13 takes two), and -1
// removes nothing.
TEST_F(CarpetRulesTest, ASkipDropsTheBackSideStepsStillAhead) {
  struct Case {
    int extraCount, index;
    std::size_t left;
    const char* atIndex;
  };
  for (const Case c :
       {Case{3, 10, 11, "TurnOverDiTan_F"}, Case{2, 11, 12, "TurnOverDiTan_F"}, Case{1, 12, 13, "TurnOverDiTan_F"},
        Case{0, 13, 14, "TurnOverDiTan_F"}, Case{5, 13, 13, nullptr}, Case{-1, 3, 15, "ShuaDiTanTool"}}) {
    std::vector<std::string> steps = Level8Module::Steps();
    Level8StepMgr::RemoveSteps(steps, c.extraCount, c.index);
    EXPECT_EQ(steps.size(), c.left) << c.extraCount << "," << c.index;
    // With 5 at 13 the list ends before index 13, so there is no step to compare.
    if (c.atIndex) EXPECT_EQ(steps[static_cast<std::size_t>(c.index)], c.atIndex) << c.index;
    EXPECT_EQ(steps[9], "QingLiRubbishTool_F");
  }
}

}  // namespace
}  // namespace velmo
