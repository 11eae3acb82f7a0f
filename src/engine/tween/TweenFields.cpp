// Eases as layouts write them: the names content files use ("outBack").
#include "engine/layout/FieldTypes.h"
#include "engine/tween/Ease.h"

namespace velmo {
namespace {

const bool kRegistered = [] {
  FieldTypes::Add<Ease>("ease", [](const Doc& value, Ease& field, const FieldContext&) {
    const auto ease = EaseByName(value.Text());
    if (!ease) value.Fail("there is no ease '" + value.Text() + "'");
    field = *ease;
  });
  return true;
}();

}  // namespace
}  // namespace velmo
