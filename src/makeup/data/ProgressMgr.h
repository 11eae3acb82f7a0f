#pragma once
#include <string_view>

#include "framework/core/Singleton.h"

namespace velmo::MakeUp::Data {

// The look shown on a customer, per step.
class ProgressMgr : public Singleton<ProgressMgr> {
 public:
  // -1: no look of the step is shown; 0 is a look.
  int GetMakeUpIndex(std::string_view jueseName, std::string_view toolName) const;
  void SetMakeUpIndex(std::string_view jueseName, std::string_view toolName, int index);
  // Forgets the shown look of every step of the customer.
  void ClearJueseProgress(std::string_view jueseName);
};

}  // namespace velmo::MakeUp::Data
