/*
 * Lays one shared dotted line around a target and keeps its dots moving. OnCreated stores the line
 * and the guide in static references, which the static functions then work on. LoadDotLineRect
 * picks the outline from a collider or sprite, Place writes the points, and FitDots sizes the dots
 * to the view before the line is shown. Update then shifts the dots each frame.
 */
#include "caretools/guide/DotLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/pick/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"

namespace velmo {

VELMO_REGISTER(DotLine);

void DotLine::OnCreated() {
  _lineRenderer = GetNode().Get<LineRenderer>();
  _guide = Ref<DotLine>(*this);
  if (!_lineRenderer) log::Error("DotLine on '{}' has no LineRenderer", GetNode().Name());
}

void DotLine::Describe(Fields& f) { f("rim", rim)("march", march); }

// The dots walk slowly round the target: it reads as a friendly "here", not a frame.
void DotLine::Update(float dt) {
  if (!_lineRenderer || !_lineRenderer->material || march == 0) return;
  LineRenderer& line = *_lineRenderer;
  if (line.material->ShaderName() != "dotted-line") return;
  const float spacing = line.material->GetFloat("_Spacing");
  if (spacing <= 0) return;
  // A second moves the dots by march spacings: 0.6 at a spacing of 0.5 is 0.3 units. Wrapping at
  // one spacing does not show, because the pattern repeats there.
  offset_ = std::fmod(offset_ + dt * march * spacing, spacing);
  line.material->SetFloat("_Offset", offset_);
}

LineRenderer* DotLine::LoadDotLineRect(Node& target, bool isOffset, float scale) {
  if (!_lineRenderer) {
    log::Error("no dotted guide in the scene to show around '{}'", target.Name());
    return nullptr;
  }
  const glm::vec3 offset = isOffset ? glm::vec3(0, kRaise, 0) : glm::vec3(0);
  if (target.Get<BoxCollider>()) {
    InitFromBoxCollider(target, offset, scale);
  } else if (const auto* sprite = target.Get<SpriteRenderer>()) {
    InitFromSprite(*sprite, offset, scale);
  } else {
    log::Error("dotted guide target '{}' has neither a box collider nor a sprite", target.Name());
    return nullptr;
  }
  // This has to follow the placing, since it measures the points and caps the corner set there.
  // Without a game camera the line keeps its earlier width and dots.
  if (const GameCamera* camera = GameCamera::Ins()) FitDots(camera->CameraHeigh());
  _lineRenderer->GetNode().SetActive(true);
  return _lineRenderer.Get();
}

// Round dots as wide as the line, at any zoom, a whole number of them round the rounded rectangle so that none
// crowds the seam: the guide's own copy of the dotted material.
void DotLine::FitDots(float viewHeight) {
  LineRenderer& line = *_lineRenderer;
  line.width = viewHeight * kWidthShare;
  // The path's own corners are round; round joins on every short step of them would lay dots over dots.
  line.rounded = false;
  // With a view 20 high the cap is 1, so a corner of 1.2 becomes 1. Place sets the corner afresh
  // for each target, so an earlier cap does not carry over.
  line.corner = std::min(line.corner, viewHeight * kCornerMost);
  if (!line.dotted) return;
  if (!line.material) line.material = Material::Make("dotted-line");
  if (line.material->ShaderName() != "dotted-line") return;
  const float length = LineRenderer::Length(LineRenderer::Rounded(line.points, line.corner));
  const float wanted = line.width * kDotSpacing;
  // A view 19 high gives a width of 0.2 and a wanted spacing of 0.48. A path 10 long then takes
  // 20.8 dots, rounded to 21, and the spacing becomes 10 / 21, about 0.476.
  const float dots = std::max(1.0f, std::round(length / wanted));
  line.material->SetFloat("_Radius", line.width * kDotRadius);
  line.material->SetFloat("_Spacing", length > 0 ? length / dots : wanted);
  const glm::vec4 ring = _guide ? _guide->rim : glm::vec4(0);
  line.material->SetVector("_Rim", ring);
  line.material->SetFloat("_RimShare", ring.w > 0 ? kRimShare : 0);
}

void DotLine::Unload() {
  if (_lineRenderer) _lineRenderer->GetNode().SetActive(false);
}

void DotLine::InitFromBoxCollider(Node& target, glm::vec3 offset, float scale) {
  const auto* box = target.Get<BoxCollider>();
  if (!box) return;
  // The scale grows only the half size, so the outline widens evenly about the box's centre.
  Place(glm::vec2(target.WorldPosition()) + box->offset, box->size * 0.5f * scale, offset);
}

void DotLine::InitFromSprite(const SpriteRenderer& spriteRenderer, glm::vec3 offset, float scale) {
  Place(glm::vec2(spriteRenderer.GetNode().WorldPosition()), spriteRenderer.Size() * 0.5f * scale, offset);
}

void DotLine::Place(glm::vec2 c, glm::vec2 half, glm::vec3 o) {
  if (!_lineRenderer) return;
  const float left = c.x - half.x + o.x, right = c.x + half.x + o.x;
  const float top = c.y + half.y + o.y, bottom = c.y - half.y + o.y;
  LineRenderer& line = *_lineRenderer;
  line.worldSpace = true;
  // The first point is repeated at the end to close the rectangle.
  line.points = {{left, top, o.z}, {right, top, o.z}, {right, bottom, o.z}, {left, bottom, o.z}, {left, top, o.z}};
  line.corner = std::min(half.x, half.y) * kCornerShare;
}

}  // namespace velmo
