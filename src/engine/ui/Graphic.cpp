/*
 * Builds widget geometry, cuts it to the clips above the node and submits it in world space with
 * its tint. Submit does the cutting in the node's own space, where LocalClip gathers the enabled
 * RectClips, and transforms the vertices afterwards. The group queries walk the same chain of
 * parents for alpha and input.
 */
#include "engine/ui/Graphic.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"

namespace velmo {

// Corners run around the rectangle from min, and the two triangles share the diagonal from 0 to 2.
// Submit passes four vertices with six indices on as a quad, so it counts on this order. Indices
// are 16 bits wide, which limits one geometry to 65536 vertices.
void UiGeometry::Quad(const velmo::Rect& pos, glm::vec2 uvLo, glm::vec2 uvHi) {
  const auto base = static_cast<std::uint16_t>(verts.size());
  verts.push_back({pos.min, uvLo});
  verts.push_back({{pos.max.x, pos.min.y}, {uvHi.x, uvLo.y}});
  verts.push_back({pos.max, uvHi});
  verts.push_back({{pos.min.x, pos.max.y}, {uvLo.x, uvHi.y}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
}

void UiGeometry::Triangle(const Vert& a, const Vert& b, const Vert& c) {
  const auto base = static_cast<std::uint16_t>(verts.size());
  verts.insert(verts.end(), {a, b, c});
  for (int i : {0, 1, 2}) indices.push_back(static_cast<std::uint16_t>(base + i));
}

namespace {

using Vert = UiGeometry::Vert;

// One side of a clip: keeps what lies on the inner side of `axis` at `edge`.
std::vector<Vert> ClipSide(const std::vector<Vert>& in, int axis, float edge, bool keepBelow) {
  std::vector<Vert> out;
  const auto inside = [&](const Vert& v) { return keepBelow ? v.pos[axis] <= edge : v.pos[axis] >= edge; };
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Vert& a = in[i];
    const Vert& b = in[(i + 1) % in.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      // The ends lie on different sides, so their coordinates differ and the divisor is not 0.
      // From 2 to 6 with the edge at 3, t is 0.25, and the texture coordinate is mixed by the same
      // share.
      const float t = (edge - a.pos[axis]) / (b.pos[axis] - a.pos[axis]);
      out.push_back({glm::mix(a.pos, b.pos, t), glm::mix(a.uv, b.uv, t)});
    }
  }
  return out;
}

UiGeometry Clipped(const UiGeometry& g, const velmo::Rect& clip) {
  UiGeometry out;
  for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
    std::vector<Vert> poly{g.verts[g.indices[i]], g.verts[g.indices[i + 1]], g.verts[g.indices[i + 2]]};
    poly = ClipSide(poly, 0, clip.min.x, false);
    if (!poly.empty()) poly = ClipSide(poly, 0, clip.max.x, true);
    if (!poly.empty()) poly = ClipSide(poly, 1, clip.min.y, false);
    if (!poly.empty()) poly = ClipSide(poly, 1, clip.max.y, true);
    // Cutting a triangle by straight sides leaves a convex polygon, so a fan from its first corner
    // covers it: five corners make three triangles.
    for (std::size_t k = 1; k + 1 < poly.size(); ++k) out.Triangle(poly[0], poly[k], poly[k + 1]);
  }
  return out;
}

bool Inside(const UiGeometry& g, const velmo::Rect& clip) {
  return std::all_of(g.verts.begin(), g.verts.end(), [&](const Vert& v) { return clip.Contains(v.pos); });
}

// The rectangle of `clipNode` seen from `node`: exact while neither is turned against the other.
velmo::Rect RectIn(const Node& clipNode, const Node& node) {
  const velmo::Rect r = clipNode.Get<RectTransform>()->LocalRect();
  // Goes from the clip node's space to the world and from there into this node's space.
  const glm::mat4 to = glm::inverse(node.WorldMatrix()) * clipNode.WorldMatrix();
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (glm::vec2 c : {r.min, r.max, glm::vec2(r.min.x, r.max.y), glm::vec2(r.max.x, r.min.y)}) {
    const glm::vec2 p(to * glm::vec4(c, 0, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi};
}

}  // namespace

void Graphic::OnCreated() { RectTransform::On(GetNode()); }

glm::vec4 Graphic::DrawColor() const {
  glm::vec4 c = glm::clamp(color, glm::vec4(0), glm::vec4(1));
  // Groups multiply: an alpha of 0.8 under two groups of 0.5 ends at 0.2.
  c.w *= GroupAlpha::AlphaOf(GetNode());
  return c;
}

// Nested clips narrow each other by intersection, and a clip on the node itself counts too. An
// empty optional means nothing clips, which differs from an empty rectangle.
std::optional<velmo::Rect> Graphic::LocalClip() const {
  std::optional<velmo::Rect> clip;
  for (const Node* n = &GetNode(); n; n = n->Parent()) {
    const auto* rc = n->Get<RectClip>();
    if (!rc || !rc->Enabled() || !n->Get<RectTransform>()) continue;
    const velmo::Rect r = RectIn(*n, GetNode());
    clip = clip ? clip->Intersect(r) : r;
  }
  return clip;
}

void Graphic::Submit(DrawList& list, const Texture* texture, const UiGeometry& geometry) const {
  if (geometry.Empty()) return;
  const auto clip = LocalClip();
  const UiGeometry* g = &geometry;
  UiGeometry cut;
  // Geometry wholly inside is left uncut, so a plain quad can still go out through list.Quad. Cut
  // geometry has three vertices per triangle and goes out as a mesh.
  if (clip && !Inside(geometry, *clip)) {
    cut = Clipped(geometry, *clip);
    if (cut.Empty()) return;
    g = &cut;
  }
  const glm::mat4 m = GetNode().WorldMatrix();
  const glm::vec4 tint = VertexTint();
  std::vector<Vertex> out;
  out.reserve(g->verts.size());
  for (const auto& v : g->verts) out.push_back({glm::vec3(m * glm::vec4(v.pos, 0, 1)), {v.uv.x, v.uv.y}, tint});
  if (g->verts.size() == 4 && g->indices.size() == 6) {
    const Vertex corners[4] = {out[0], out[1], out[2], out[3]};
    list.Quad(texture, material.get(), corners);
  } else {
    list.Mesh(texture, material.get(), out, g->indices);
  }
}

void Graphic::Describe(Fields& f) { f("color", color)("raycastTarget", raycastTarget); }

float GroupAlpha::AlphaOf(const Node& node) {
  float a = 1;
  for (const Node* n = &node; n; n = n->Parent())
    if (const auto* g = n->Get<GroupAlpha>(); g && g->Enabled()) a *= g->alpha;
  return a;
}

// One enabled group that refuses is enough; a group further down cannot allow it again.
bool GroupAlpha::InteractableAt(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    if (const auto* g = n->Get<GroupAlpha>(); g && g->Enabled() && !g->interactable) return false;
  return true;
}

bool GroupAlpha::BlocksInputAt(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    if (const auto* g = n->Get<GroupAlpha>(); g && g->Enabled() && !g->blocksInput) return false;
  return true;
}

void GroupAlpha::Describe(Fields& f) { f("alpha", alpha)("interactable", interactable)("blocksInput", blocksInput); }

// Returns min x, min y, max x, max y, sorted here so that the direction of the screen's axes does
// not matter. Without a RectTransform or a UiSystem the result is all zeros.
glm::vec4 RectClip::ScreenRect() const {
  auto* rt = GetNode().Get<RectTransform>();
  auto* ui = Engine::Exists() ? Engine::Get().Find<UiSystem>() : nullptr;
  if (!rt || !ui) return glm::vec4(0);
  const auto corners = rt->WorldCorners();
  const glm::vec2 a = ui->WorldToScreen(corners[3]), b = ui->WorldToScreen(corners[1]);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

VELMO_REGISTER(GroupAlpha);
VELMO_REGISTER(RectClip);

}  // namespace velmo
