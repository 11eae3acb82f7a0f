/*
 * Peels a page under the finger and draws it curled. Update feeds pointer presses, moves and
 * releases into Grab, DragTo and Release, the same calls a script can make. They keep hold_, the
 * lifted edge point and where it is now, from which Draw rebuilds the curled shape on each call.
 * Release compares the turned share with the threshold and lets a tween carry hold_.tip on, either
 * off the page while fading or back to the edge. A grab needs a front sprite taken by Init, and
 * only Init brings a finished page back to Idle.
 */
#include "engine/curl/PageCurl.h"

#include <numbers>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace velmo {
namespace {

// Page fractions count from the lower left, so t.y = 0 reads uv.w and t.y = 1 reads uv.y.
glm::vec2 UvAt(const Sprite& s, glm::vec2 t) { return {glm::mix(s.uv.x, s.uv.z, t.x), glm::mix(s.uv.w, s.uv.y, t.y)}; }

// One mesh of polygons in the world, each corner's colour given by `tint`.
class MeshBuilder {
 public:
  template <class Tint, class Uv>
  void Add(const curl::CurlPiece& piece, const glm::mat4& world, glm::vec2 offset, Uv uv, Tint tint) {
    // Indices start after the vertices already gathered, so several pieces can share one mesh; at
    // 16 bits they reach 65536 vertices.
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    for (const auto& v : piece.polygon)
      vertices_.push_back({glm::vec3(world * glm::vec4(v.pos + offset * v.lift, 0, 1)), uv(v), tint(v)});
    // A fan from the first corner fills the piece because it is convex: five corners give
    // triangles 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t i = 1; i + 1 < piece.polygon.size(); ++i)
      indices_.insert(indices_.end(),
                      {base, static_cast<std::uint16_t>(base + i), static_cast<std::uint16_t>(base + i + 1)});
  }
  void Emit(DrawList& list, const Texture* texture, const Material* material) {
    // A mesh has one texture and one material, so each layer needs its own Emit; clearing
    // afterwards readies the builder for the next.
    if (!indices_.empty()) list.Mesh(texture, material, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
  }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace

VELMO_REGISTER(PageCurl);

// Either material may be null; Draw then leaves out the shadow or the lightening.
void PageCurl::OnCreated() {
  Graphic::OnCreated();
  raycastTarget = false;  // the curl takes the finger itself, with its margin
  shadow_ = Material::Make("pen");
  if (shadow_) shadow_->SetVector("_Color", {0, 0, 0, 1});
  light_ = Material::Make("pen");
  if (light_) light_->SetVector("_Color", {1, 1, 1, 1});
}

void PageCurl::Init() {
  if (auto* f = front.Get()) {
    frontSprite_ = f->GetSprite();
    frontColor_ = f->color;
    f->SetEnabled(false);
  }
  if (auto* b = back.Get()) {
    backSprite_ = b->GetSprite();
    backColor_ = b->color;
    b->SetEnabled(false);
  }
  if (!backSprite_) {
    backSprite_ = frontSprite_;
    backColor_ = frontColor_;
  }
  // The tween writes hold_.tip and fade_, so it has to stop before they are reset. An empty hold
  // has edge and tip at the same point, which draws the page flat.
  motion_.Kill();
  state_ = State::Idle;
  fade_ = 1;
  hold_ = {};
}

velmo::Rect PageCurl::PageRect() const {
  velmo::Rect r = LocalRect();
  r.max.x = r.min.x + r.Width() * 0.5f;
  return r;
}

// A page of 400 by 600 with curlRadius 0.1 rolls at radius 40; a negative setting counts as 0, a
// sharp fold.
float PageCurl::Radius() const {
  const glm::vec2 size = PageRect().Size();
  return std::max(curlRadius, 0.0f) * std::min(size.x, size.y);
}

float PageCurl::Share() const { return curl::TurnedShare(PageRect(), hold_.edge, hold_.tip); }

std::optional<glm::vec2> PageCurl::ToLocal(glm::vec2 screen) const {
  auto* ui = Engine::Get().Find<UiSystem>();
  const Canvas* canvas = Canvas::Of(GetNode());
  if (!ui || !canvas) return std::nullopt;
  const glm::vec3 world = ui->ScreenToWorld(*canvas, screen);
  // A NaN from ScreenToWorld counts as no position.
  if (std::isnan(world.x)) return std::nullopt;
  return glm::vec2(GetNode().ToLocal(world));
}

// Measures how far one screen pixel reaches in the node's space and scales grabMargin by it: at
// 0.5 units a pixel, 48 pixels become 24 units. If either point can't be placed, the margin is 0.
float PageCurl::MarginAt(glm::vec2 screen) const {
  const auto a = ToLocal(screen), b = ToLocal(screen + glm::vec2(1, 0));
  return a && b ? glm::length(*b - *a) * std::max(grabMargin, 0.0f) : 0.0f;
}

// Without a UI system or a canvas of its own, the page counts as covered and can't be taken by a
// press. A hit on its own canvas or on a world canvas does not cover it unless the hit is blocked.
bool PageCurl::Covered(glm::vec2 screen) const {
  auto* ui = Engine::Get().Find<UiSystem>();
  const Canvas* own = Canvas::Of(GetNode());
  if (!ui || !own) return true;
  const UiSystem::Hit hit = ui->HitTest(screen);
  if (hit.blocked) return true;
  // A screen over this one takes the finger first.
  return hit.canvas && hit.canvas != own && hit.canvas->ScreenSpace() &&
         (!own->ScreenSpace() || hit.canvas->DrawOrder() > own->DrawOrder());
}

bool PageCurl::Grabs(glm::vec2 screen) const {
  if (state_ != State::Idle || !frontSprite_ || Covered(screen)) return false;
  const auto local = ToLocal(screen);
  if (!local) return false;
  const float margin = MarginAt(screen);
  const velmo::Rect page = PageRect();
  return velmo::Rect{page.min - margin, page.max + margin}.Contains(*local);
}

bool PageCurl::Grab(glm::vec2 local, float margin) {
  const velmo::Rect page = PageRect();
  if (state_ != State::Idle || !frontSprite_ || page.Empty()) return false;
  if (!velmo::Rect{page.min - margin, page.max + margin}.Contains(local)) return false;
  // The state changes before onGrab runs, so the callback already sees Held.
  state_ = State::Held;
  grab_ = finger_ = local;
  hold_ = curl::HoldFor(page, grab_, finger_);
  if (onGrab) onGrab();
  return true;
}

void PageCurl::DragTo(glm::vec2 local) {
  if (state_ != State::Held) return;
  finger_ = local;
  // Reckoned afresh from the first grab point, so the lifted edge point shifts as the drag turns
  // and earlier moves leave no trace.
  hold_ = curl::HoldFor(PageRect(), grab_, finger_);
}

void PageCurl::Release() {
  if (state_ != State::Held) return;
  byPointer_ = false;
  const float share = Share();
  // With flipSensitivity 1 the threshold is 0.5: a page 400 wide, peeled straight across, flies
  // off once its edge has moved 400. The test for more than 0 makes a press without a drag fall
  // back however low the threshold.
  if (share > 0 && share >= Threshold()) {
    state_ = State::Flipping;
    if (onFlipStart) onFlipStart();
    // On along the peel until the whole page lies turned over beyond where it was, fading as it goes.
    const velmo::Rect page = PageRect();
    // Rolled only for its direction, which is a real one here because a share above 0 means the
    // tip has left the edge.
    const glm::vec2 dir = curl::Roll(page, hold_.edge, hold_.tip, Radius()).direction;
    float lo = INFINITY, hi = -INFINITY;
    for (const glm::vec2 c :
         {page.min, page.max, glm::vec2(page.min.x, page.max.y), glm::vec2(page.max.x, page.min.y)}) {
      lo = std::min(lo, glm::dot(c, dir));
      hi = std::max(hi, glm::dot(c, dir));
    }
    // For an extent of 400 and a radius of 40 this is about 1126. The roll then starts about 626
    // past the edge and ends 500 past it, so all of the page has gone through, and its nearest
    // point lands beyond the far side.
    const float turned = 2.5f * (hi - lo) + std::numbers::pi_v<float> * Radius();
    Animate(hold_.edge + dir * turned, true);
  } else {
    state_ = State::FallingBack;
    if (onFallBack) onFallBack();
    Animate(hold_.edge, false);
  }
}

// Moves only the tip; the edge stays where the release left it. The tween runs a plain 0 to 1,
// kept in a shared value because its getter and setter both need it.
void PageCurl::Animate(glm::vec2 to, bool flying) {
  motion_.Kill();
  const glm::vec2 from = hold_.tip;
  auto progress = std::make_shared<float>(0);
  motion_ = To(
      Owner(*this), [progress] { return *progress; },
      [this, progress, from, to, flying](float t) {
        *progress = t;
        hold_.tip = glm::mix(from, to, t);
        // Opaque for the first half of the eased progress, then fading: at t = 0.75 fade_ is 0.5.
        if (flying) fade_ = 1 - glm::smoothstep(0.5f, 1.0f, t);
      },
      1.0f, std::max(flipDuration, 0.0f));
  motion_.SetEase(flying ? Ease::InOutSine : Ease::OutQuad);
  motion_.OnComplete(*this, [this, flying] {
    if (flying) {
      // Finished refuses further grabs, and fade_ at 0 makes Draw return early. A page that fell
      // back goes to Idle instead and can be taken again.
      state_ = State::Finished;
      fade_ = 0;
      if (onFlipFinished) onFlipFinished();
    } else {
      state_ = State::Idle;
      hold_.tip = hold_.edge;
    }
  });
}

void PageCurl::Update(float /*dt*/) {
  const Pointer& p = Input::Get().GetPointer();
  if (state_ == State::Idle && p.pressed) {
    // Grabs also checks what covers the page, which Grab leaves to its caller. The result marks
    // the hold as the pointer's, so Update does not drag or release a page held by a script.
    if (Grabs(p.position))
      if (const auto local = ToLocal(p.position)) byPointer_ = Grab(*local, MarginAt(p.position));
  } else if (state_ == State::Held && byPointer_) {
    // The move comes before the release, so Release judges the page by the latest position.
    if (p.HasPosition())
      if (const auto local = ToLocal(p.position)) DragTo(*local);
    if (!p.down) Release();
  }
}

void PageCurl::Draw(DrawList& list) const {
  if (!frontSprite_ || !frontSprite_->texture || fade_ <= 0) return;
  const velmo::Rect page = PageRect();
  if (page.Empty()) return;
  const float radius = Radius();
  const curl::CurlShape shape = curl::Roll(page, hold_.edge, hold_.tip, radius);
  const glm::mat4 world = GetNode().WorldMatrix();
  const glm::vec4 tint = DrawColor();
  const float alpha = tint.w * fade_;
  const Sprite& frontSprite = *frontSprite_;
  const Sprite& backSprite = backSprite_ && backSprite_->texture ? *backSprite_ : frontSprite;
  const auto frontUv = [&](const curl::CurlVertex& v) { return UvAt(frontSprite, v.page); };
  // The back is read mirrored: the page's left edge, x = 0, takes the right edge of the picture.
  const auto backUv = [&](const curl::CurlVertex& v) { return UvAt(backSprite, {1 - v.page.x, v.page.y}); };
  const glm::vec4 frontTint = glm::clamp(frontColor_ * tint, 0.0f, 1.0f);
  const glm::vec4 backTint = glm::clamp(backColor_ * tint, 0.0f, 1.0f);
  const auto shaded = [alpha](glm::vec4 c) {
    return [c, alpha](const curl::CurlVertex& v) { return glm::vec4(glm::vec3(c) * v.shade, c.w * alpha); };
  };
  MeshBuilder mesh;
  const auto each = [&](auto pick, auto add) {
    // Pieces keep the order Roll gave them, so within a layer later ones lie on top.
    for (const auto& piece : shape.pieces)
      if (pick(piece)) add(piece);
  };
  const auto flatFront = [](const curl::CurlPiece& p) { return p.face == curl::Face::Front && !p.lifted; };
  const auto rolledFront = [](const curl::CurlPiece& p) { return p.face == curl::Face::Front && p.lifted; };
  const auto backFace = [](const curl::CurlPiece& p) { return p.face == curl::Face::Back; };

  each(flatFront, [&](const auto& p) { mesh.Add(p, world, {0, 0}, frontUv, shaded(frontTint)); });
  mesh.Emit(list, frontSprite.texture.get(), material.get());

  // The shadow: the lifted paper's outline, cast ahead of the roll and softer the higher the paper, in two
  // layers for a soft edge.
  if (shadow_ && radius > 0 && shadowAlpha > 0) {
    // The shift grows with lift, so the shadow meets the paper where it touches the page. At
    // radius 40, peeled to the right, paper at the full height of 80 casts the near layer 24 right
    // and 14 down.
    const glm::vec2 ahead = shape.direction * 0.6f + glm::vec2(0, -0.35f);
    for (const float reach : {0.5f, 1.1f}) {
      const auto shade = [&, reach](const curl::CurlVertex& v) {
        const float height = v.lift / (2 * radius);
        // Height runs from 0 to 1, and the radius test above keeps the division valid. With
        // shadowAlpha 0.45 and alpha 1 the near layer goes from 0.225 at the page to about 0.124
        // at the top.
        return glm::vec4(1, 1, 1, alpha * shadowAlpha * 0.5f * (1 - 0.45f * height) * (reach < 1 ? 1.0f : 0.7f));
      };
      each([](const auto& p) { return p.lifted; },
           [&](const auto& p) { mesh.Add(p, world, ahead * reach, frontUv, shade); });
    }
    mesh.Emit(list, frontSprite.texture.get(), shadow_.get());
  }

  // Drawn after the shadow, so that the shadow falls on the flat page and not on the rolling
  // paper.
  each(rolledFront, [&](const auto& p) { mesh.Add(p, world, {0, 0}, frontUv, shaded(frontTint)); });
  mesh.Emit(list, frontSprite.texture.get(), material.get());

  each(backFace, [&](const auto& p) { mesh.Add(p, world, {0, 0}, backUv, shaded(backTint)); });
  mesh.Emit(list, backSprite.texture.get(), material.get());
  if (light_ && backLighten > 0) {
    const float lighten = std::min(backLighten, 1.0f);
    each(backFace, [&](const auto& p) {
      mesh.Add(p, world, {0, 0}, backUv, [&](const curl::CurlVertex& v) {
        // Lightens less where the paper stands up: with backLighten 0.35 and full opacity it is
        // 0.35 at shade 1 and 0.28 at shade 0.6.
        return glm::vec4(1, 1, 1, alpha * backTint.w * lighten * (0.5f + 0.5f * v.shade));
      });
    });
    mesh.Emit(list, backSprite.texture.get(), light_.get());
  }
}

void PageCurl::Describe(Fields& f) {
  Graphic::Describe(f);
  f("front", front)("back", back)("flipDuration", flipDuration)("flipSensitivity", flipSensitivity);
  f("grabMargin", grabMargin)("curlRadius", curlRadius)("backLighten", backLighten)("shadowAlpha", shadowAlpha);
}

}  // namespace velmo
