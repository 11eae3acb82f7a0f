/*
 * Builds node trees from layout documents. BuildNode checks a node's keys, creates and places it,
 * adds components from its sprite, box, registered node keys and capitalised keys, and then calls
 * itself for the children. Plain fields are set through the FieldTypes readers as each node is
 * built, while references are queued and resolved when the whole tree exists. Instantiate finishes
 * by running the hooks, and destroys the partial tree on failure; Check does the same building in
 * a throwaway world and runs no hooks.
 */
#include "engine/layout/Layout.h"

#include "engine/layout/References.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace velmo {
namespace {

// Handlers by key, filled by RegisterNodeKey. A local static exists from its first use, so
// registrations during static initialisation work in any order.
std::map<std::string, Layout::NodeKey, std::less<>>& NodeKeys() {
  static std::map<std::string, Layout::NodeKey, std::less<>> keys;
  return keys;
}

// A key the builder reads by name has to be listed here, or BuildNode refuses it as unknown;
// RegisterNodeKey in turn refuses handlers for listed keys. The key address is handled apart,
// since it is allowed only on the root.
constexpr std::string_view kOwnKeys[] = {"name",  "tag",    "active", "layer", "at",  "turn",    "scale",
                                         "place", "sprite", "order",  "color", "box", "children"};

bool IsOwnKey(std::string_view key) { return std::ranges::find(kOwnKeys, key) != std::end(kOwnKeys); }
bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }
bool IsContentRef(const Doc& d) { return d.IsScalar() && d.Text().find('#') != std::string::npos; }

// A value's own place, or its map's when it has none (an empty value).
const Doc& PlaceOf(const Doc& value, const Doc& map) { return value.Line() ? value : map; }

}  // namespace

// Builds one document into nodes, without hooks. References wait until the whole tree stands.
class LayoutBuilder {
 public:
  LayoutBuilder(World& world, const ContentResolver& content) : world_(world), content_(content) {}

  Node& Build(const Doc& doc, Node* parent) {
    if (!doc.IsMap()) doc.Fail("expected a layout: a map of node keys");
    BuildNode(doc, parent, glm::vec2(0), true);
    for (const auto& p : pending_) Resolve(p);
    return *root_;
  }
  Node* Root() const { return root_; }
  const ContentResolver& Content() const { return content_; }

  void ReadFields(Component& component, const Doc& fields, const FieldContext& cx) {
    const std::string type = component.TypeName();
    // An empty value is fine: the component is there and keeps its defaults.
    if (fields.IsNull()) return;
    if (!fields.IsMap()) fields.Fail("expected the fields of " + type + " as a map");
    FieldList list;
    component.Describe(list);
    for (const auto& [key, value] : fields.Entries()) {
      const FieldRef* field = list.Find(key);
      const Doc& at = PlaceOf(value, fields);
      if (!field)
        at.Fail("unknown field '" + key + "' in " + type + "; it has " + DescribeFields(ListFields(component)));
      const std::string where = "field '" + key + "' of " + type;
      if (field->IsReference()) {
        // The FieldRef is copied because list dies with this call; its pointer leads into the
        // component, not into list. An empty reference value also goes this way, past the null
        // check below.
        pending_.push_back({*field, value, &cx.node, where});
        continue;
      }
      const FieldTypes::Type* reader = FieldTypes::Find(*field->type);
      if (!reader) at.Fail(where + " is a " + FieldTypes::NameOf(*field) + ", which layouts cannot set");
      if (value.IsNull()) at.Fail("expected a value for " + where);
      try {
        reader->read(value, field->ptr, cx);
      } catch (const DocError& e) {
        // Adds the field to the reader's message, which then ends in, say, "(field 'size' of
        // BoxCollider)".
        throw DocError(std::string(e.what()) + " (" + where + ")");
      }
    }
  }

 private:
  struct Pending {
    FieldRef field;
    Doc value;  // a copy: a node key's handler may read fields from a map of its own making
    Node* node;
    std::string where;
  };

  Node& BuildNode(const Doc& d, Node* parent, glm::vec2 parentOffset, bool isRoot) {
    if (!d.IsMap()) d.Fail("expected a node: a map of keys");
    // All keys are checked before the node is created, so a misspelt one is an error rather than a
    // setting silently left out.
    for (const auto& [key, value] : d.Entries()) {
      const Doc& at = PlaceOf(value, d);
      if (IsComponentKey(key)) {
        if (!ComponentRegistry::Has(key)) at.Fail("unknown component '" + key + "'");
      } else if (!IsOwnKey(key) && !NodeKeys().contains(key) && !(isRoot && key == "address")) {
        at.Fail("unknown key '" + key + "'");
      }
    }

    // A root without a name takes its file's: rooms/kitchen.yaml gives "kitchen".
    std::string name = isRoot ? std::filesystem::path(d.File()).stem().string() : "Node";
    if (const Doc* n = d.Find("name")) name = n->Text();
    Node& node = world_.Create(name, parent);
    // Set before the rest of the node is read, so that Instantiate can find the partial tree and
    // destroy it if something fails.
    if (isRoot) root_ = &node;
    if (const Doc* t = d.Find("tag")) node.tag = t->Text();
    if (const Doc* l = d.Find("layer")) node.SetLayer(l->Int());
    if (const Doc* a = d.Find("active")) node.SetActive(a->Bool());

    // Where the node was drawn: on a marker or sprite pivot (`place`), or where its sprite was drawn. Its
    // children stay where they were drawn; `at`, `turn` and `scale` then move it, and its children along.
    const Doc* at = d.Find("at");
    const Doc* place = d.Find("place");
    const Doc* spriteKey = d.Find("sprite");
    if (at && place) place->Fail("a node is either placed or put at a point: give 'place' or 'at'");
    std::optional<glm::vec2> drawn;
    if (place) {
      if (!place->IsScalar()) place->Fail("expected a marker or sprite, like sheet#id");
      if (const auto marker = content_.FindMarker(place->Text()))
        drawn = marker->at;
      else if (const SpritePtr s = content_.FindSprite(place->Text()))
        drawn = s->drawnAt;
      else
        place->Fail("no marker or sprite '" + place->Text() + "'");
    }
    SpritePtr sprite;
    if (spriteKey) {
      sprite = content_.FindSprite(spriteKey->Text());
      if (!sprite) spriteKey->Fail("no sprite '" + spriteKey->Text() + "'");
      // When place is given too, it decides the position and the sprite supplies only the picture.
      if (!drawn) drawn = sprite->drawnAt;
    }
    // offset takes sheet points into this node's frame, as parentOffset does for the parent's.
    // Under a parent drawn at (10, 5), parentOffset is (-10, -5); a sprite drawn at (12, 8) there
    // gets position (2, 3) and hands (-12, -8) to its own children. A node with no drawn place
    // passes parentOffset on unchanged.
    const glm::vec2 offset = drawn ? -*drawn : parentOffset;
    if (at)
      node.SetPosition(at->Vec3());
    else if (drawn)
      node.SetPosition(glm::vec3(*drawn + parentOffset, 0));
    if (const Doc* t = d.Find("turn")) node.SetTurn(t->Float());
    if (const Doc* s = d.Find("scale")) node.SetScale(ReadScale(*s));

    NodeBuild build(*this, node, d, offset);
    // The renderer has to be there before AddBox, because an automatic box is measured from it.
    if (sprite) build.Add<SpriteRenderer>().SetSprite(sprite);
    if (const Doc* box = d.Find("box")) AddBox(*box, build, offset);
    for (const auto& [key, value] : d.Entries())
      if (const auto it = NodeKeys().find(key); it != NodeKeys().end()) it->second(value, build);

    // Capitalised keys: components, or more fields for one that a node key has added.
    std::vector<std::pair<Component*, const Doc*>> configured;
    for (const auto& [key, value] : d.Entries()) {
      if (!IsComponentKey(key)) continue;
      Component* component = nullptr;
      for (const auto& c : node.Components())
        if (c->TypeName() == key) component = c.get();
      if (!component) component = &build.AddComponent(key, PlaceOf(value, d));
      configured.emplace_back(component, &value);
    }
    // Has to wait until the node's components are all attached, and to come before ReadFields,
    // whose values it would otherwise overwrite.
    ApplyLook(d, node);
    for (const auto& [component, fields] : configured) ReadFields(*component, *fields, build.Context());

    if (const Doc* children = d.Find("children"); children && !children->IsNull()) {
      if (!children->IsList()) children->Fail("expected a list of nodes");
      for (const Doc& child : children->Items()) BuildNode(child, &node, offset, false);
    }
    return node;
  }

  // Two numbers leave z at 1, so [2, 3] becomes (2, 3, 1).
  static glm::vec3 ReadScale(const Doc& s) {
    if (s.IsList() && s.Size() == 2) return {s[0].Float(), s[1].Float(), 1};
    if (s.IsList() && s.Size() != 3) s.Fail("expected a scale: one number, or two, or three");
    return s.Vec3();
  }

  // `order` and `color` go to everything the node draws; a component's own fields may still override them.
  static void ApplyLook(const Doc& d, Node& node) {
    const Doc* order = d.Find("order");
    const Doc* color = d.Find("color");
    if (!order && !color) return;
    const int o = order ? order->Int() : 0;
    const glm::vec4 c = color ? color->Color() : glm::vec4(1);
    bool any = false;
    for (const auto& component : node.Components())
      if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
        any = true;
        if (order) drawable->order = o;
        if (color) drawable->color = c;
      }
    // A look on a node without drawables would have no effect, so it is refused; the error lands
    // on order when both keys are given.
    if (!any) (order ? *order : *color).Fail("this node draws nothing to give an order or colour to");
  }

  // `box: [w, h]`, `box: sheet#marker` or `box: auto`: the collider's `size` and `offset`, in the node's frame.
  void AddBox(const Doc& box, NodeBuild& build, glm::vec2 offset) {
    if (!ComponentRegistry::Has("BoxCollider"))
      box.Fail("'box' needs the BoxCollider component, which is not built in");
    glm::vec2 size, center(0);
    if (box.IsScalar() && box.Text() == "auto") {
      const auto* renderer = build.node.Get<SpriteRenderer>();
      if (!renderer || !renderer->GetSprite()) box.Fail("'box: auto' fits the node's sprite, and it has none");
      const Sprite& s = *renderer->GetSprite();
      size = renderer->Size();
      // The renderer may draw at another size than the sprite's own, and the pivot is scaled to
      // match. With sprite size (2, 4), pivot (1, 0) and drawn size (4, 4), stretch is (2, 1) and
      // center is (-2, 0) + (2, 2) = (0, 2). A sprite without area keeps a stretch of 1, which
      // avoids dividing by zero.
      const glm::vec2 stretch = s.size.x > 0 && s.size.y > 0 ? size / s.size : glm::vec2(1);
      center = -s.pivot * stretch + size * 0.5f;
    } else if (IsContentRef(box)) {
      const auto marker = content_.FindMarker(box.Text());
      if (!marker) box.Fail("no marker '" + box.Text() + "'");
      if (marker->shape != Marker::Shape::Box) box.Fail("'" + box.Text() + "' is not a box marker");
      size = marker->size;
      // From the sheet's frame to the node's: a marker at (12, 8) on a node drawn at (10, 5) gives
      // (2, 3).
      center = marker->at + offset;
    } else {
      if (!box.IsList()) box.Fail("expected [w, h], a box marker, or auto");
      size = box.Vec2();
    }
    // Made by registry name and set by field name, so this code needs no collider type. A
    // BoxCollider key on the same node finds this component and adds its fields to it.
    Component& collider = build.AddComponent("BoxCollider", box);
    build.SetField(collider, "size", size, box);
    build.SetField(collider, "offset", center, box);
  }

  void Resolve(const Pending& p) {
    try {
      ResolveReference(p.field, p.value, *p.node, *root_);
    } catch (const DocError& e) {
      throw DocError(std::string(e.what()) + " (" + p.where + ")");
    }
  }

  World& world_;
  const ContentResolver& content_;
  Node* root_ = nullptr;
  std::vector<Pending> pending_;
};

// BuildNode makes this on its stack for one node, so a handler must not keep it after returning.
NodeBuild::NodeBuild(LayoutBuilder& builder, Node& node, const Doc& doc, glm::vec2 sheetOffset)
    : node(node), doc(doc), content(builder.Content()), builder_(builder), sheetOffset_(sheetOffset) {}

// Attached without hooks, which wait for CompleteCreation. It does not look for an existing
// component of the same type; BuildNode does that before calling it for a capitalised key.
Component& NodeBuild::AddComponent(std::string_view name, const Doc& at) {
  auto made = ComponentRegistry::Make(name);
  if (!made) at.Fail("unknown component '" + std::string(name) + "'");
  return node.Attach(std::move(made), false);
}

void NodeBuild::ReadFields(Component& component, const Doc& fields) {
  builder_.ReadFields(component, fields, Context());
}

// The result is an untyped address, so the exact C++ type is checked first: an int field asked for
// as a float fails with a message instead of being overwritten with a float's bytes.
void* NodeBuild::FieldFor(Component& component, std::string_view field, const std::type_info& type, const Doc& at) {
  FieldList list;
  component.Describe(list);
  const FieldRef* found = list.Find(field);
  const std::string owner = component.TypeName();
  if (!found)
    at.Fail(owner + " has no field '" + std::string(field) + "'; it has " + DescribeFields(ListFields(component)));
  if (*found->type != type)
    at.Fail("field '" + std::string(field) + "' of " + owner + " is a " + FieldTypes::NameOf(*found) + ", not a " +
            FieldTypes::NameOf(FieldRef{&type}));
  return found->ptr;
}

Node& Layout::Instantiate(const Doc& doc, Node* parent, const ContentResolver& content) {
  return Instantiate(doc, parent ? parent->GetWorld() : Engine::Get().world, parent, content);
}

Node& Layout::Instantiate(const Doc& doc, World& world, Node* parent, const ContentResolver& content) {
  LayoutBuilder builder(world, content);
  try {
    Node& root = builder.Build(doc, parent);
    // Hooks wait until here, so they find the fields and references of the whole tree already set.
    root.CompleteCreation();
    return root;
  } catch (...) {
    // What was built goes at the end of the frame; its components were never created, so they get no hooks.
    if (Node* root = builder.Root()) root->Destroy();
    throw;
  }
}

// Finds errors by building for real; a DocError passes to the caller. The routines and timers are
// declared before scratch, so they outlive the world that uses them.
void Layout::Check(const Doc& doc, const ContentResolver& content) {
  Time time;
  Timers timers(time);
  Routines routines(timers);
  World scratch(routines, timers);
  LayoutBuilder(scratch, content).Build(doc, nullptr);
}

bool Layout::IsLayoutFile(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  if (path.extension() != ".yaml") return false;
  // Matching is by the end of the name, so shop_texts.yaml is passed over as well as texts.yaml.
  for (const std::string_view other : {"rigs.yaml", "sounds.yaml", "music.yaml", "texts.yaml", "parts.yaml",
                                       "addresses.yaml", "levels.yaml", "media.yaml"})
    if (name.ends_with(other)) return false;
  return true;
}

// Gives at most one error per file, as the first one ends that file's build. A folder that does
// not exist gives an empty list, and exceptions other than DocError pass to the caller.
std::vector<std::string> Layout::CheckFolder(const std::filesystem::path& folder, const ContentResolver& content) {
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(folder))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      if (entry.is_regular_file() && IsLayoutFile(entry.path())) files.push_back(entry.path());
  // Directory iteration has no set order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> errors;
  for (const auto& file : files) {
    // Paths are shown from the folder's own name on: with folder assets/layouts,
    // assets/layouts/menu/main.yaml becomes layouts/menu/main.yaml.
    const std::string shown = (folder.filename() / file.lexically_relative(folder)).generic_string();
    try {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      Check(Doc::ParseYaml(text.str(), shown), content);
    } catch (const DocError& e) {
      errors.emplace_back(e.what());
    }
  }
  return errors;
}

void Layout::RegisterNodeKey(std::string key, NodeKey handler) {
  if (IsOwnKey(key) || IsComponentKey(key) || key == "address")
    throw std::logic_error("'" + key + "' cannot be a node key of its own: layouts already read it");
  // Registering the same key again replaces the earlier handler.
  NodeKeys()[std::move(key)] = std::move(handler);
}

}  // namespace velmo
