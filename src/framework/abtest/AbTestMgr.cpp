/*
 * Places an install in one group of an A/B test and keeps it there across runs. OnInit looks up
 * the group id stored under the test's name; when there is none, or the id is no longer offered,
 * Assign draws a group, stores its id and schedules the report. With no groups configured, nothing
 * is drawn or stored.
 */
#include "framework/abtest/AbTestMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/data/TypedPrefs.h"
#include "framework/timers/TimerMgr.h"
#include "framework/util/UtilLog.h"
#include "framework/util/UtilValues.h"

namespace velmo {
namespace {

std::string GroupsJson(const std::vector<TestGroupInfo>& groups) {
  std::string out = "[";
  for (const auto& g : groups) {
    if (out.size() > 1) out += ',';
    out += fmt::format(R"({{"TestId":{},"Ratio":{}}})", g.TestId, g.Ratio);
  }
  return out + "]";
}

// A first assignment: draw, store, and report the group five seconds later.
void Assign(const ConfigModel& model, const std::string& key) {
  AbTestMgr::CurTestGroup = AbRandomTool::RandomGroup(model.allTestGroup).value_or(TestGroupInfo{-1, 0});
  TypedPrefs::Store().SetInt(key, AbTestMgr::CurTestGroup.TestId);
  const std::string name = model.abTestName;
  const int id = AbTestMgr::CurTestGroup.TestId;
  // The name and id are copied into the timer, which fires after Assign has returned. The callback
  // is tested only then, so it may be set during the wait.
  TimerMgr::StartTimer(
      [name, id] {
        if (AbTestMgr::setUserProperty) AbTestMgr::setUserProperty(name, id);
      },
      5, 1, 0);
  Util::Log("ABTest分类完成，Type={}", id);
}

}  // namespace

std::optional<TestGroupInfo> AbRandomTool::RandomGroup(const std::vector<TestGroupInfo>& allTestGroup) {
  if (allTestGroup.empty()) {
    log::Error("AbRandomTool: allTestGroup == null 或 allTestGroup.Count = 0");
    return std::nullopt;
  }
  double sum = 0;
  for (const auto& g : allTestGroup) sum += g.Ratio;
  // Rounding to float forgives small errors: a sum of 0.99999999 counts as 1, while 0.999 falls
  // through to the group with the largest ratio.
  if (static_cast<float>(sum) == 1.0f) {
    return GroupAt(allTestGroup, Util::Random(0, 1000000));
  }
  log::Error("AbRandomTool: 所有测试组比例的和不为1。自动寻找比例最高的组");
  log::Error("allTestGroup:{}", GroupsJson(allTestGroup));
  const auto largest = std::max_element(allTestGroup.begin(), allTestGroup.end(),
                                        [](const auto& a, const auto& b) { return a.Ratio < b.Ratio; });
  return *largest;  // max_element gives the first of equal largest ones
}

const TestGroupInfo& AbRandomTool::GroupAt(const std::vector<TestGroupInfo>& allTestGroup, int draw) {
  int start = 0;
  // Ratios 0.25 and 0.75 give the ranges 0 to 249999 and 250000 to 999999, so a draw of 250000
  // picks the second group. The list must not be empty, which RandomGroup checks first.
  for (const auto& g : allTestGroup) {
    const int width = static_cast<int>(g.Ratio * 1000000.0f);
    if (start <= draw && draw < start + width) return g;
    start += width;
  }
  return allTestGroup.back();  // truncation can leave the last few values uncovered
}

void AbTestMgr::OnInit(const ConfigModel& configModel) {
  if (configModel.allTestGroup.empty()) return;
  const std::string key = "ABTestType_" + configModel.abTestName;
  // -1 means nothing is stored, so it can't serve as a real TestId.
  const int stored = TypedPrefs::Store().GetInt(key, -1);
  if (stored == -1) {
    Assign(configModel, key);
    return;
  }
  const auto& groups = configModel.allTestGroup;
  const auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.TestId == stored; });
  if (found == groups.end()) {
    // The test's groups were changed under the same name: the install joins one of the groups there are now.
    Util::Log("A/B group {} is no longer offered; drawing again", stored);
    Assign(configModel, key);
    return;
  }
  // Only the id was stored; the ratio comes from the current configuration.
  CurTestGroup = *found;
  Util::Log("之前已进行过ABTest分组，Type={}", CurTestGroup.TestId);
}

}  // namespace velmo
