/*
 * Turns the node names written in a layout into pointers held by component fields.
 * ResolveReference gets each named node from FindLayoutNode, then passes it to Target, which
 * offers first the node and then its components to the field's `set` until one is accepted.
 * Lookups follow parent and child links, so the tree has to stand before they run. Failures are
 * raised on the Doc entry that holds the name.
 */
#include "engine/layout/References.h"

#include <deque>

#include "engine/layout/FieldTypes.h"

namespace velmo {
namespace {

bool IsList(const FieldRef& field) { return FieldTypes::NameOf(field).starts_with("list of "); }

// "Ref<Rig>" or "list of Ref<Rig>" -> "Rig"
std::string TargetName(const FieldRef& field) {
  std::string name = FieldTypes::NameOf(field);
  const auto open = name.find("Ref<");
  if (open == std::string::npos) return name;
  return name.substr(open + 4, name.rfind('>') - open - 4);
}

// The parts are views into `path`, whose text must outlive them. `Ear/Marks` gives `Ear` and
// `Marks`.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return parts;
    path.remove_prefix(slash + 1);
  }
}

// Whether `node` ends the path, with every named node at or below `top`.
bool EndsPath(const Node& node, const std::vector<std::string_view>& parts, const Node& top) {
  const Node* at = &node;
  for (std::size_t i = parts.size(); i-- > 0;) {
    if (!at || at->Name() != parts[i]) return false;
    if (i > 0) {
      // Names above `top` do not count: when `top` is `Ear`, the path `Head/Ear` does not match
      // it, even with a parent called `Head`.
      if (at == &top) return false;
      at = at->Parent();
    }
  }
  return true;
}

// The node itself when the field wants a node, else its first component of the wanted type.
void Target(const FieldRef& field, std::size_t i, Node& node, const Doc& at) {
  if (field.set(field.ptr, i, &node)) return;
  for (const auto& c : node.Components())
    if (field.set(field.ptr, i, c.get())) return;
  at.Fail("'" + node.Name() + "' has no " + TargetName(field));
}

}  // namespace

Node& FindLayoutNode(const Doc& ref, Node& from, Node& root) {
  const std::string& path = ref.Text();
  if (path == ".") return from;
  if (path.empty()) ref.Fail("expected the name or path of a node");
  const auto parts = Split(path);
  for (Node* top : {&from, &root}) {
    // The queue makes the search breadth-first, so a shallower match wins over a deeper one. `top`
    // itself can match too.
    std::deque<Node*> queue{top};
    while (!queue.empty()) {
      Node* n = queue.front();
      queue.pop_front();
      if (EndsPath(*n, parts, *top)) return *n;
      for (const auto& child : n->Children()) queue.push_back(child.get());
    }
  }
  ref.Fail("'" + path + "' names no node in this layout");
}

void ResolveReference(const FieldRef& field, const Doc& value, Node& from, Node& root) {
  void* ptr = field.ptr;
  if (value.IsNull()) {
    field.resize(ptr, 0);
    if (!IsList(field)) field.set(ptr, 0, nullptr);
    return;
  }
  if (!IsList(field)) {
    if (!value.IsScalar()) value.Fail("expected the name or path of one node");
    Target(field, 0, FindLayoutNode(value, from, root), value);
    return;
  }
  if (!value.IsList()) value.Fail("expected a list of names or paths");
  std::vector<std::pair<Node*, const Doc*>> targets;
  for (const Doc& item : value.Items()) {
    const std::string& text = item.Text();
    if (text == "*" || text.ends_with("/*")) {
      const std::string prefix = text.size() > 2 ? text.substr(0, text.size() - 2) : ".";
      Node& of = FindLayoutNode(Doc::Scalar(prefix, item.File(), item.Line()), from, root);
      for (const auto& child : of.Children()) targets.emplace_back(child.get(), &item);
    } else {
      targets.emplace_back(&FindLayoutNode(item, from, root), &item);
    }
  }
  field.resize(ptr, targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) Target(field, i, *targets[i].first, *targets[i].second);
}

}  // namespace velmo
