// The makeup game's rules: how looks score against the task, which task a visit plays, the cards of a step and
// the picks a tool keeps, and who opens after a photo.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/LogCapture.h"
#include "makeup/MakeUpModule.h"
#include "makeup/data/TaskDataModel.h"
#include "makeup/tools/CardList.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/ModelsFixture.h"

namespace velmo {
namespace {

using MakeUp::Data::kAllStep;
using MakeUp::Data::MakeUpDataModel;
using MakeUp::Data::TaskDataModel;
using MakeUp::Data::TaskMatchItemConfigData;
using MakeUp::Scripts::MakeUpModule;
using MakeUp::Scripts::Tool::CardNames;
using MakeUp::Scripts::Tool::CardsIn;
using MakeUp::Scripts::Tool::CardSource;
using MakeUp::Scripts::Tool::PickRecord;

class MakeUpRulesTest : public test::ModelsTest {
 protected:
  TaskDataModel& task = TaskDataModel::Ins();
  MakeUpRulesTest() {
    task.ClearScores();
    task.AllTaskData = MakeUp::Data::ParseTaskData(nlohmann::json::parse(R"({
      "openremarkData": [["<S>1000"]],
      "taskInfoData": [{"taskIndex": 0, "time": "9:00", "detailInfoList": [["<M>1010", "<P>32"]]},
                       {"taskIndex": 1, "time": "10:00", "detailInfoList": [["<M>1020", "<P>30"]]},
                       {"taskIndex": 5, "time": "11:00", "detailInfoList": []}]})"));
  }
  static std::vector<TaskMatchItemConfigData> List() {
    return {{0, {"toufa0", "yifu1"}}, {1, {"toufa2"}}, {5, {"toufa3"}}, {9, {"toufa1"}}};
  }
  // Every step scored, the first `matches` with a look that suits task 0.
  void ScoreAll(int matches) {
    task.CurTaskMatchItemData = {0, {"hit"}};
    for (int i = 0; i < 13; ++i) task.SaveScore(kAllStep[static_cast<std::size_t>(i)], i < matches ? "hit" : "miss");
  }
};

TEST_F(MakeUpRulesTest, ThirteenScoredStepsGiveTheKeptPercentagesAndAStepKeepsOneScore) {
  const int expected[] = {69, 72, 74, 76, 79, 81, 83, 86, 88, 90, 93, 95, 97, 100};
  for (int matches = 0; matches <= 13; ++matches) {
    task.ClearScores();
    ScoreAll(matches);
    EXPECT_EQ(TaskDataModel::Percent(task.SumScore), expected[matches]) << matches << " matching looks";
  }
  task.ClearScores();
  task.CurTaskMatchItemData = {0, {"toufa1"}};
  task.SaveScore("TouFa", "toufa0");
  EXPECT_EQ(TaskDataModel::Percent(task.SumScore), 5);
  // Put on again, a look replaces the step's score; a copy's "(Clone)" is not part of its name.
  task.SaveScore("TouFa", "toufa1(Clone)");
  EXPECT_EQ(task.StepScores().size(), 1u);
  EXPECT_EQ(TaskDataModel::Percent(task.SumScore), 7);
  // Twelve steps at most for a customer without glasses: 92 with every look matching.
  task.ClearScores();
  ScoreAll(12);
  task.ClearScores();
  task.CurTaskMatchItemData = {0, {"hit"}};
  for (int i = 0; i < 12; ++i) task.SaveScore(kAllStep[static_cast<std::size_t>(i)], "hit");
  EXPECT_EQ(TaskDataModel::Percent(task.SumScore), 92);
}

TEST_F(MakeUpRulesTest, ANewTaskStartsFromNothingAndARunningOneIsScoredFromTheLooksShown) {
  // Another customer's visit left scores behind.
  task.SaveScore("YiFu", "yifu1");
  ASSERT_TRUE(task.BeginTask("juese_15", List(), 0, {}));
  EXPECT_TRUE(task.StepScores().empty());
  EXPECT_EQ(task.SumScore, 0);

  TaskDataModel::SetMakeUpTakeIndex("juese_15", 0);
  const auto shown = [](const std::string& step) -> std::optional<std::string> {
    if (step == "TouFa") return "toufa0";
    if (step == "ErHuan") return "erhuan3";
    return std::nullopt;
  };
  ASSERT_TRUE(task.BeginTask("juese_15", List(), 1, shown));
  EXPECT_EQ(task.CurTaskIndex, 0);
  EXPECT_EQ(task.StepScores().size(), 2u);
  EXPECT_EQ(TaskDataModel::Percent(task.SumScore), 13);  // (1 + 0.7) / 13
}

TEST_F(MakeUpRulesTest, OnlyTasksWithTextsAreDrawnAndABrokenRunningTaskIsDrawnAnew) {
  test::LogCapture log;
  // Task 5 has no request to play and task 9 no texts at all: neither is ever drawn.
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(task.ChooseTask("juese_16", List(), false));
    EXPECT_THAT(task.CurTaskIndex, testing::AnyOf(0, 1));
    EXPECT_EQ(TaskDataModel::GetMakeUpTakeIndex("juese_16"), task.CurTaskIndex);
  }
  TaskDataModel::SetMakeUpTakeIndex("juese_16", 1);
  ASSERT_TRUE(task.ChooseTask("juese_16", List(), true));
  EXPECT_EQ(task.CurTaskIndex, 1);
  EXPECT_EQ(task.CurTaskMatchItemData.highMatchItems, std::vector<std::string>{"toufa2"});
  TaskDataModel::SetMakeUpTakeIndex("juese_16", 9);
  ASSERT_TRUE(task.ChooseTask("juese_16", List(), true));
  EXPECT_THAT(task.CurTaskIndex, testing::AnyOf(0, 1));
  EXPECT_TRUE(log.HasError({"running task 9"}));
  EXPECT_FALSE(task.ChooseTask("juese_16", {{5, {}}, {9, {}}}, false));
}

TEST_F(MakeUpRulesTest, TaggedLinesAndPhotoNumbers) {
  EXPECT_EQ(MakeUp::Data::PhotoNumber("<P>27"), 27);
  for (const char* broken : {"<P>", "<P>2x", "<M>27", "<P", ""})
    EXPECT_FALSE(MakeUp::Data::PhotoNumber(broken)) << broken;
  const auto line = MakeUp::Data::SplitLine("<S>1000");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->tag, "<S>");
  EXPECT_EQ(line->value, "1000");
  test::LogCapture log;
  EXPECT_TRUE(MakeUp::Data::ParseTaskData(nlohmann::json::array()).taskInfoData.empty());
  EXPECT_TRUE(log.HasError({"TaskConfig"}));
}

TEST_F(MakeUpRulesTest, CardsTakeTheirIconsByKindAndHolidayCardsEndTheListWhileOff) {
  const std::vector<std::string> layers = {"ErHuan0", "ty_15_pearl", "ty_nv_ring", "ty_15_sd_gift", "ErHuan4"};
  const auto off = CardNames(layers, "ErHuan", "15", false);
  ASSERT_EQ(off.size(), 3u);
  EXPECT_EQ(off[0].icon, "erhuan0");
  EXPECT_EQ(off[1].source, CardSource::Shared);
  EXPECT_EQ(off[1].icon, "ty_pearl");
  EXPECT_EQ(off[2].source, CardSource::Own);
  EXPECT_EQ(off[2].icon, "erhuan2");
  const auto on = CardNames(layers, "ErHuan", "15", true);
  ASSERT_EQ(on.size(), 5u);
  EXPECT_EQ(on[3].source, CardSource::Holiday);
  EXPECT_EQ(on[3].icon, "sd_gift");
  EXPECT_EQ(on[4].icon, "erhuan4");
}

TEST_F(MakeUpRulesTest, PicksAreKeptWithinTheirBufferAndStoredIndexesOutsideTheCardsAreSkipped) {
  PickRecord record(4);
  record.Record(0);
  EXPECT_TRUE(record.Picked().empty());
  record.Record(3);
  record.Record(3);
  EXPECT_EQ(record.Picked(), (std::vector<int>{3, 3}));
  EXPECT_EQ(record.Buffer(), (std::vector<int>{3, 3, 0, 0}));
  // A full list forgets its oldest pick instead of running past the buffer.
  record.Record(1);
  record.Record(2);
  record.Record(1);
  EXPECT_EQ(record.Picked(), (std::vector<int>{3, 1, 2, 1}));
  EXPECT_EQ(record.Buffer(), (std::vector<int>{3, 1, 2, 1}));
  // A stored buffer read back holds its zeros; a pick makes room by dropping one.
  PickRecord again(4);
  again.Restore({2, 0, 0, 0});
  again.Record(1);
  EXPECT_EQ(again.Picked(), (std::vector<int>{2, 0, 0, 1}));
  PickRecord tooLong(2);
  tooLong.Restore({5, 6, 7});
  EXPECT_EQ(tooLong.Picked(), (std::vector<int>{6, 7}));
  EXPECT_EQ(CardsIn({0, 3, 7, -1, 2}, 4), (std::vector<int>{0, 3, 2}));
}

TEST_F(MakeUpRulesTest, APhotoOpensTheNextCustomerNeverDemotesOneAndTheListsLastEndsIt) {
  const std::vector<std::string> roles = {"juese_15", "juese_16", "juese_11"};
  MakeUpModule::OpenNext(0, roles);
  EXPECT_EQ(MakeUpDataModel::GetRoleState("juese_16"), 1);
  MakeUpDataModel::SetRoleState("juese_11", 2);
  MakeUpModule::OpenNext(1, roles);
  EXPECT_EQ(MakeUpDataModel::GetRoleState("juese_11"), 2);
  EXPECT_FALSE(MakeUpDataModel::MakeUpRoleIsUnLock);
  // The last of a list shorter than ten ends the game's unlocking, as a name not in the list does.
  MakeUpModule::OpenNext(2, roles);
  EXPECT_TRUE(MakeUpDataModel::MakeUpRoleIsUnLock);
  MakeUpDataModel::MakeUpRoleIsUnLock = false;
  MakeUpModule::OpenNext(-1, roles);
  EXPECT_TRUE(MakeUpDataModel::MakeUpRoleIsUnLock);
  MakeUpDataModel::MakeUpRoleIsUnLock = false;
}

}  // namespace
}  // namespace velmo
