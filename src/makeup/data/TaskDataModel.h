#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Life.h"
#include "framework/core/Singleton.h"

namespace velmo::MakeUp::Data {

// One occasion: the time shown over the chat and the ways the customer asks for it, each a list of tagged lines
// ("<M>" a message by text id, "<P>" a photo by number).
struct TaskInfoData {
  int taskIndex = 0;
  std::string time;
  std::vector<std::vector<std::string>> detailInfoList;
};

// The texts of every occasion and the chat's openings ("<S>" a line of the salon, "<P>" one of the customer).
struct TaskData {
  std::vector<std::vector<std::string>> openremarkData;
  std::vector<TaskInfoData> taskInfoData;

  // The first occasion with that index that has a request to play; none when the texts have no such occasion.
  const TaskInfoData* Find(int taskIndex) const;
};

// An occasion a customer can have, with the icon names of the looks that suit it.
struct TaskMatchItemConfigData {
  int taskIndex = 0;
  std::vector<std::string> highMatchItems;
};

// Reads the texts; a field of the wrong shape is left empty, logged.
TaskData ParseTaskData(const nlohmann::json& json);
std::vector<TaskMatchItemConfigData> ParseRoleTasks(const nlohmann::json& json);

// A tagged line split into its tag and value; none for a line too short to hold a tag.
struct TaggedLine {
  std::string tag, value;
};
std::optional<TaggedLine> SplitLine(std::string_view line);
// The number of a photo line ("<P>27"); none when it holds no number.
std::optional<int> PhotoNumber(std::string_view line);

// Every makeup visit's task: which occasion, its background, the chat's lines, and the score of the looks put on.
class TaskDataModel : public Singleton<TaskDataModel> {
 public:
  TaskData AllTaskData;
  int CurTaskIndex = 0;
  TaskMatchItemConfigData CurTaskMatchItemData;
  std::vector<std::string> TaskBG;
  float SumScore = 0;
  int BGIndex = 0;

  TaskDataModel();

  // Reads "TaskConfig" at once.
  void OnInit();

  // What the chat plays: the drawn request, the time text and the customer's task state.
  using TaskInfoCb = std::function<void(const std::vector<std::string>& lines, const std::string& time, int state)>;
  // Loads the customer's task list, chooses or resumes the task, puts its background up and hands the chat its
  // lines. `shownLook(step)` is the icon name of the look the customer shows for a step, if any: a resumed task
  // scores those again, so the score stays what the player sees. Nothing when the customer has no task to play,
  // nor once `owner` (the chat) is gone.
  void GetTaskInfo(TaskInfoCb cb, std::function<std::optional<std::string>(const std::string& step)> shownLook,
                   Owner owner);

  // The occasion's place in TaskBG (an index drawn anew each time for occasion 2).
  int TaskCapBG(int index) const;
  static int GetMakeUpTakeIndex(std::string_view name);
  static void SetMakeUpTakeIndex(std::string_view name, int num);

  // Scores the look put on in the current step: 1 for a look that suits the task, else 0.7; the visit's score is
  // the sum over the steps divided by 13, and is posted.
  void SaveScore(std::string_view iconName);
  // The same for a named step.
  void SaveScore(const std::string& step, std::string_view iconName);
  // Forgets every step's score.
  void ClearScores();
  const std::map<std::string, float>& StepScores() const { return _stepSourceDic; }

  // Chooses the task of `role` from her list: the running one when `running` and it is hers and has texts, else
  // one drawn from those that have texts. False, logged, when none has.
  bool ChooseTask(std::string_view role, const std::vector<TaskMatchItemConfigData>& list, bool running);

  // Empties the scores and chooses the task of `role` in task state `state`; a running one is scored again from
  // the looks she shows (`shownLook`). False when she has no task to play.
  bool BeginTask(std::string_view role, const std::vector<TaskMatchItemConfigData>& list, int state,
                 const std::function<std::optional<std::string>(const std::string&)>& shownLook);

  // The percentage kept for a score: its hundredfold, truncated.
  static int Percent(float score);

 private:
  std::map<std::string, float> _stepSourceDic;
};

}  // namespace velmo::MakeUp::Data
