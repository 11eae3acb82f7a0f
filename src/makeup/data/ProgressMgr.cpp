/*
 * Keeps the look shown for each customer and step as one integer in the model store, with reading,
 * writing and clearing sharing one key builder.
 */
#include "makeup/data/ProgressMgr.h"

#include <fmt/format.h>

#include "screens/models/MakeUpDataModel.h"
#include "screens/models/ModelStore.h"

namespace velmo::MakeUp::Data {
namespace {

// "juese_16" and "TouFa" give "juese_16_TouFa_makeupSelectIndex"; a changed pattern would no
// longer find looks already saved.
std::string ShownKey(std::string_view role, std::string_view step) {
  return fmt::format("{}_{}_makeupSelectIndex", role, step);
}

}  // namespace

int ProgressMgr::GetMakeUpIndex(std::string_view jueseName, std::string_view toolName) const {
  return models::Store().GetInt(ShownKey(jueseName, toolName), -1);
}

void ProgressMgr::SetMakeUpIndex(std::string_view jueseName, std::string_view toolName, int index) {
  models::Store().SetInt(ShownKey(jueseName, toolName), index);
}

void ProgressMgr::ClearJueseProgress(std::string_view jueseName) {
  for (const auto& step : kAllStep) models::Store().DeleteKey(ShownKey(jueseName, step));
}

}  // namespace velmo::MakeUp::Data
