#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/ConfigModel.h"

namespace velmo {

// The weighted draw of an A/B test group.
class AbRandomTool {
 public:
  // A group drawn by its share when the shares sum to 1; otherwise (logged) the first group with the largest
  // share. Nothing, logged, for an empty list.
  static std::optional<TestGroupInfo> RandomGroup(const std::vector<TestGroupInfo>& allTestGroup);
  // The group whose stretch of [0, 1000000) holds `draw`, each group a stretch of its share in list order;
  // the last group for a draw past them all. `allTestGroup` must not be empty.
  static const TestGroupInfo& GroupAt(const std::vector<TestGroupInfo>& allTestGroup, int draw);
};

// The install's group in the configuration's A/B test: drawn once, kept under "ABTestType_" + the test's name.
class AbTestMgr {
 public:
  // Assigns the group on the first launch with a test, and restores it on later ones.
  static void OnInit(const ConfigModel& configModel);
  static int CurTestGroupId() { return CurTestGroup.TestId; }

  static inline TestGroupInfo CurTestGroup{-1, 0};
  // Reports an analytics user property (name, value), not as a set-once one. Set by the analytics facade.
  static inline std::function<void(const std::string& name, int value)> setUserProperty = [](const std::string&, int) {
  };
};

}  // namespace velmo
