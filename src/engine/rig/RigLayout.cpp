// What layouts say about rigs: `rig: file#name` puts one on the node, `follow: head` makes a node ride on a bone
// of the nearest rig above it, and an Animator's clips are written inline.
#include "engine/layout/Layout.h"
#include "engine/rig/Animator.h"
#include "engine/rig/Follow.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"

namespace velmo {
namespace {

const bool kRegistered = [] {
  FieldTypes::Add<Doc>("clips", [](const Doc& value, Doc& field, const FieldContext&) {
    if (!value.IsMap()) value.Fail("expected clips by name");
    field = value;
  });
  Layout::RegisterNodeKey("rig", [](const Doc& value, NodeBuild& build) {
    auto data = build.content.Find<RigData>(value.Text());
    if (!data) value.Fail("there is no rig '" + value.Text() + "'");
    build.Add<Rig>().SetData(std::move(data));
  });
  Layout::RegisterNodeKey("follow",
                          [](const Doc& value, NodeBuild& build) { build.Add<Follow>().bone = value.Text(); });
  return true;
}();

}  // namespace
}  // namespace velmo
