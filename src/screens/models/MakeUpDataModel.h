#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velmo::MakeUp::Data {

// The thirteen makeup steps of every visit, in order. Their names are part of every per-step save key.
inline const std::vector<std::string> kAllStep{"SaiHong", "YanYing",   "YanXian", "JiaJieMao", "HuaMei",
                                               "KouHong", "MeiTong",   "TouFa",   "YiFu",      "TouShi",
                                               "ErHuan",  "XiangLian", "YanJing"};

// What the makeup game remembers of each customer, and the running visit. `role` is a customer's name
// ("juese_15"), `step` one of kAllStep.
class MakeUpDataModel {
 public:
  // The running visit; not saved.
  static inline std::string MakeUpRoleName;
  static inline bool MakeUpRoleIsUnLock = false;  // the list's last customer was finished in this run
  static inline int CurMakeUpRoleLevelCount = 0;  // the running customer's position in the list, from 1

  // The last customer whose visit started.
  static std::string SaveMakeUpRoleName();
  static void SaveMakeUpRoleName(std::string_view value);
  // Customers finished in list order; -1 before any.
  static int SaveCurMakeUpRoleLevelCount();
  static void SaveCurMakeUpRoleLevelCount(int value);

  // Cards of the step already picked in the running task; none when absent.
  static void SetRoleMakeup(std::string_view jueseName, std::string_view name, const std::vector<int>& list);
  static std::vector<int> GetRoleMakeup(std::string_view jueseName, std::string_view name);
  // The card of the step's current look; -1 none.
  static void SetRoleCurMakeup(std::string_view jueseName, std::string_view name, int value);
  static int GetRoleCurMakeup(std::string_view jueseName, std::string_view name);

  static void SetClearRoleSchedule(std::string_view name, bool value);
  static bool GetClearRoleSchedule(std::string_view name);
  // 0 no task, 1 task running, 2 task photographed.
  static void SetRoleTask(std::string_view name, int value);
  static int GetRoleTask(std::string_view name);
  // Match percentage 0 to 100 of the current or last look.
  static void SetRoleSchedule(std::string_view name, int value);
  static int GetRoleSchedule(std::string_view name);
  // 0 locked, 1 open, 2 done.
  static void SetRoleState(std::string_view name, int value);
  static int GetRoleState(std::string_view name);
  // The makeup game's unlock index among the mini games.
  static void SetRoleGameSchedule(int value);
  static int GetRoleGameSchedule();

  // Forgets the picked and current cards of every step of the customer.
  static void ClearRoleCardProgress(std::string_view jueseName);
};

}  // namespace velmo::MakeUp::Data
