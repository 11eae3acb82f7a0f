#pragma once
#include "engine/assets/Doc.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

// Points a Ref<T> or std::vector<Ref<T>> field at what `value` names: `.` is `from` itself, a name or path
// ("Ear/Marks") is looked for below `from` first, nearest first, then below `root` the same way, and `Path/*` in a
// list stands for all that node's children. A field that wants a component gets the named node's first component
// of its type. Null empties the field. Anything that names nothing, or the wrong thing, is a DocError at `value`.
void ResolveReference(const FieldRef& field, const Doc& value, Node& from, Node& root);

// The node that `ref` names, looked for as above.
Node& FindLayoutNode(const Doc& ref, Node& from, Node& root);

}  // namespace velmo
