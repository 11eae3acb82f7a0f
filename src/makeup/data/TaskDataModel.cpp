/*
 * Picks the occasion of a visit, supplies the chat with its lines and scores the looks put on.
 * OnInit has to fill AllTaskData first, since an occasion without texts cannot be chosen.
 * GetTaskInfo then loads the customer's list, lets BeginTask clear the scores and choose, and
 * hands a randomly drawn request to the chat. Scoring compares icon names with
 * CurTaskMatchItemData, so it depends on that choice having been made. All of this lives in a
 * singleton and outlasts a visit unless it is reset.
 */
#include "makeup/data/TaskDataModel.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "framework/events/EventMgr.h"
#include "framework/res/ResMgr.h"
#include "framework/util/UtilValues.h"
#include "makeup/StepMgr.h"
#include "makeup/ui/MakeUpBGLoad.h"
#include "screens/models/MakeUpDataModel.h"
#include "screens/models/ModelStore.h"

namespace velmo::MakeUp::Data {
namespace {

constexpr std::size_t kTagLength = 3;
// A fixed divisor, so steps without a look count as zero: nine suitable looks and nothing else
// give 9/13.
constexpr double kStepCount = 13.0;

// Entries that are not strings are dropped silently, and anything but an array gives an empty
// list.
std::vector<std::string> Lines(const nlohmann::json& j) {
  std::vector<std::string> lines;
  if (!j.is_array()) return lines;
  for (const auto& line : j)
    if (line.is_string()) lines.push_back(line.get<std::string>());
  return lines;
}

std::vector<std::vector<std::string>> Variants(const nlohmann::json& j, std::string_view what) {
  std::vector<std::vector<std::string>> variants;
  if (!j.is_array()) {
    // A null value passes as simply absent; any other wrong shape is logged.
    if (!j.is_null()) log::Error("TaskConfig: {} is not a list", what);
    return variants;
  }
  for (const auto& v : j) variants.push_back(Lines(v));
  return variants;
}

// A missing key and a non-integer such as 2.0 or "2" both read as 0, which is also a valid
// occasion index.
int IntOf(const nlohmann::json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string TaskKey(std::string_view name) { return fmt::format("{}MakeUpRoleName", name); }

}  // namespace

// The first entry with the index decides: if it has no requests the result is null and the search
// goes no further. The pointer leads into taskInfoData and is void once that list is replaced.
const TaskInfoData* TaskData::Find(int taskIndex) const {
  for (const auto& info : taskInfoData)
    if (info.taskIndex == taskIndex) return info.detailInfoList.empty() ? nullptr : &info;
  return nullptr;
}

// Types are tested before each get, because nlohmann::json throws on a mismatch; a malformed entry
// thus costs only itself.
TaskData ParseTaskData(const nlohmann::json& json) {
  TaskData data;
  if (!json.is_object()) {
    log::Error("TaskConfig is not an object");
    return data;
  }
  if (auto it = json.find("openremarkData"); it != json.end()) data.openremarkData = Variants(*it, "openremarkData");
  if (auto it = json.find("taskInfoData"); it != json.end() && it->is_array()) {
    for (const auto& entry : *it) {
      if (!entry.is_object()) continue;
      TaskInfoData info;
      info.taskIndex = IntOf(entry, "taskIndex");
      if (auto t = entry.find("time"); t != entry.end() && t->is_string()) info.time = t->get<std::string>();
      if (auto d = entry.find("detailInfoList"); d != entry.end()) info.detailInfoList = Variants(*d, "detailInfoList");
      data.taskInfoData.push_back(std::move(info));
    }
  }
  return data;
}

std::vector<TaskMatchItemConfigData> ParseRoleTasks(const nlohmann::json& json) {
  std::vector<TaskMatchItemConfigData> list;
  if (!json.is_array()) {
    log::Error("a customer's task list is not a list");
    return list;
  }
  for (const auto& entry : json) {
    if (!entry.is_object()) continue;
    TaskMatchItemConfigData item;
    item.taskIndex = IntOf(entry, "taskIndex");
    // Without this field the occasion is kept with an empty list, and every look then scores 0.7.
    if (auto it = entry.find("highMatchItems"); it != entry.end()) item.highMatchItems = Lines(*it);
    list.push_back(std::move(item));
  }
  return list;
}

// Cuts by length alone and does not check for brackets: "<M>" gives that tag with an empty value,
// and "Hello" gives "Hel" and "lo".
std::optional<TaggedLine> SplitLine(std::string_view line) {
  if (line.size() < kTagLength) return std::nullopt;
  return TaggedLine{std::string(line.substr(0, kTagLength)), std::string(line.substr(kTagLength))};
}

std::optional<int> PhotoNumber(std::string_view line) {
  const auto split = SplitLine(line);
  if (!split || split->tag != "<P>" || split->value.empty()) return std::nullopt;
  int n = 0;
  const char* end = split->value.data() + split->value.size();
  const auto [at, ec] = std::from_chars(split->value.data(), end, n);
  // The number must fill the whole value: "<P>27" gives 27, while "<P>27a" stops before the end
  // and gives none.
  if (ec != std::errc() || at != end) return std::nullopt;
  return n;
}

TaskDataModel::TaskDataModel() {
  // Both ends are included, which makes 14 names: index 0 is CaptureBG_19 and index 13 is
  // CaptureBG_32.
  for (int i = 19; i <= 32; ++i) TaskBG.push_back(fmt::format("CaptureBG_{}", i));
}

void TaskDataModel::OnInit() {
  const auto json = ResMgr::Load<nlohmann::json>("TaskConfig");
  if (!json) log::Error("the makeup game has no task texts (TaskConfig)");
  // After a failed load the texts are empty rather than stale, so ChooseTask finds nothing to
  // play.
  AllTaskData = json ? ParseTaskData(*json) : TaskData{};
}

// GetTaskInfo uses the result as an index without a check, so it must stay within 0 to 13.
// Occasion 1, for example, gives 11, which is CaptureBG_30.
int TaskDataModel::TaskCapBG(int index) const {
  switch (index) {
    case 0: return 13;
    case 1: return 11;
    case 2: return Util::Random(3, 9);
    case 3: return 1;
    case 4: return 0;
    case 5: return 2;
    case 6: return 10;
    default: return 12;
  }
}

int TaskDataModel::GetMakeUpTakeIndex(std::string_view name) { return models::Store().GetInt(TaskKey(name), 0); }
void TaskDataModel::SetMakeUpTakeIndex(std::string_view name, int num) { models::Store().SetInt(TaskKey(name), num); }

bool TaskDataModel::ChooseTask(std::string_view role, const std::vector<TaskMatchItemConfigData>& list, bool running) {
  if (running) {
    // The stored index must be both in her list and in the texts; otherwise control falls through
    // to a new draw.
    const int stored = GetMakeUpTakeIndex(role);
    for (const auto& item : list)
      if (item.taskIndex == stored && AllTaskData.Find(stored)) {
        CurTaskIndex = stored;
        CurTaskMatchItemData = item;
        return true;
      }
    log::Error("the running task {} of {} has no texts or is not hers: a new one is drawn", stored, role);
  }
  // Only occasions the texts can tell are drawn.
  std::vector<const TaskMatchItemConfigData*> playable;
  for (const auto& item : list)
    if (AllTaskData.Find(item.taskIndex)) playable.push_back(&item);
  if (playable.empty()) {
    log::Error("{} has no task with texts", role);
    return false;
  }
  // Copied by value, because `playable` points into the caller's list, which may not outlive the
  // visit.
  CurTaskMatchItemData = *Util::RandomGet(playable);
  CurTaskIndex = CurTaskMatchItemData.taskIndex;
  // Stored so that a later call with `running` set can resume this same occasion.
  SetMakeUpTakeIndex(role, CurTaskIndex);
  return true;
}

bool TaskDataModel::BeginTask(std::string_view role, const std::vector<TaskMatchItemConfigData>& list, int state,
                              const std::function<std::optional<std::string>(const std::string&)>& shownLook) {
  // Scores belong to one customer's task: what another visit left is forgotten.
  ClearScores();
  // Has to come before the scoring below, which compares with the occasion chosen here. State 1
  // stands for a running task.
  if (!ChooseTask(role, list, state == 1)) return false;
  if (state == 1 && shownLook)
    for (const auto& step : kAllStep)
      if (auto icon = shownLook(step)) SaveScore(step, *icon);
  return true;
}

void TaskDataModel::GetTaskInfo(TaskInfoCb cb,
                                std::function<std::optional<std::string>(const std::string& step)> shownLook,
                                Owner owner) {
  // Taken once and captured, so the callback works with the role that was current when the load
  // began.
  const std::string role = Scripts::StepMgr::Ins().RoleName();
  const std::string address = fmt::format("{0}/RoleTaskConfig_{0}.json", role);
  ResMgr::LoadAssetAsync<nlohmann::json>(
      address,
      ResMgr::Callback<nlohmann::json>(
          [this, role, address, cb = std::move(cb), shownLook = std::move(shownLook)](auto json) {
            const auto list = json ? ParseRoleTasks(*json) : std::vector<TaskMatchItemConfigData>{};
            if (!json) log::Error("{} could not be read", address);
            const int state = MakeUpDataModel::GetRoleTask(role);
            // The chat's callback is not called in this case.
            if (!BeginTask(role, list, state, shownLook)) return Scripts::StepMgr::Abandon("no task for " + role);
            const std::string bg = fmt::format("MakeUpSprites/CaptureBG/{}", TaskBG[TaskCapBG(CurTaskIndex)]);
            Scripts::UI::LoadPicture(
                bg,
                [bg](SpritePtr sprite) {
                  if (!sprite) log::Error("the background {} could not be loaded", bg);
                  Scripts::UI::MakeUpBGLoad::ChangeBG(std::move(sprite));
                },
                Owner::Run());
            // Dereferenced without a test because ChooseTask succeeds only for an index that Find
            // accepts. That also means detailInfoList has at least one request to draw from.
            const TaskInfoData& info = *AllTaskData.Find(CurTaskIndex);
            const auto& lines = Util::RandomGet(info.detailInfoList);
            // Stays 0 when the request has no readable photo line; otherwise the first one wins.
            BGIndex = 0;
            for (const auto& line : lines)
              if (auto n = PhotoNumber(line)) {
                BGIndex = *n;
                break;
              }
            if (cb) cb(lines, info.time, state);
          }),
      nullptr, std::move(owner));
}

void TaskDataModel::SaveScore(std::string_view iconName) { SaveScore(Scripts::StepMgr::Ins().CurStepName(), iconName); }

void TaskDataModel::SaveScore(const std::string& step, std::string_view iconName) {
  std::string name(iconName);
  for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  const auto& high = CurTaskMatchItemData.highMatchItems;
  const bool match = std::find(high.begin(), high.end(), name) != high.end();
  // Assigning by step replaces the score of an earlier look, so trying several looks in one step
  // never adds up.
  _stepSourceDic[step] = match ? 1.0f : 0.7f;
  // Summed afresh from the map each time. Two suitable looks and one other give 2.7, and 2.7 / 13
  // is about 0.208.
  double sum = 0;
  for (const auto& [s, score] : _stepSourceDic) sum += score;
  SumScore = static_cast<float>(sum) / static_cast<float>(kStepCount);
  EventMgr::Notify(EMakeUp::OnGameScoreChanged, ArgTuple(SumScore));
}

// Posts no score event, unlike SaveScore, so listeners hear nothing of the reset.
void TaskDataModel::ClearScores() {
  _stepSourceDic.clear();
  SumScore = 0;
}

// Truncation shows with floats: 0.7f is slightly below 0.7, so it gives 69, not 70.
int TaskDataModel::Percent(float score) { return static_cast<int>(static_cast<double>(score) * 100.0); }

}  // namespace velmo::MakeUp::Data
