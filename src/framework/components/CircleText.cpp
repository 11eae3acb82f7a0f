/*
 * Cuts the picture of a text into upright strips and lays them along a circle. Draw builds flat
 * quads, each with its share of the texture; Bend then moves their corners in place, leaving the
 * texture coordinates alone, and the result is submitted.
 */
#include "framework/components/CircleText.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Fields.h"

namespace velmo {

void CircleText::Bend(std::vector<UiGeometry::Vert>& verts, float radius, float spaceCoff) {
  if (radius == 0 || verts.size() < 4) return;
  for (std::size_t k = 0; 4 * k + 3 < verts.size(); ++k) {
    UiGeometry::Vert* quad = &verts[4 * k];
    const glm::vec2 c = (quad[0].pos + quad[2].pos) * 0.5f;
    // With radius 100, spaceCoff 1 and a centre at (50, 0), the angle is 0.5 rad off the top and
    // the centre ends near (47.9, -12.2).
    const float theta = glm::half_pi<float>() - spaceCoff * c.x / radius;
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(radius * std::cos(theta), radius * std::sin(theta), 0));
    m = glm::rotate(m, theta - glm::half_pi<float>(), glm::vec3(0, 0, 1));
    // Applied to the corners first: it brings the centre to the origin, so the turn is about the
    // quad's own middle.
    m = glm::translate(m, glm::vec3(-c, 0));
    for (int i = 0; i < 4; ++i) {
      glm::vec2 p(m * glm::vec4(quad[i].pos, 0, 1));
      p.y = p.y - radius + c.y;
      quad[i].pos = p;
    }
  }
}

void CircleText::Draw(DrawList& list) const {
  if (radius == 0 || !Enabled()) return Text::Draw(list);
  auto& self = const_cast<CircleText&>(*this);
  const AtlasPicture* picture = self.Picture();
  if (!picture) return;
  const velmo::Rect ink = self.InkRect();
  // At least 1, so a tiny size cannot lead to a division by 0. Size 40 and ink 210 wide give a
  // strip of 20, hence 11 pieces.
  const float strip = std::max(self.FittedSize() * 0.5f, 1.0f);
  const int n = std::max(1, static_cast<int>(std::ceil(ink.Width() / strip)));
  UiGeometry g;
  for (int i = 0; i < n; ++i) {
    const float a = static_cast<float>(i) / n, b = static_cast<float>(i + 1) / n;
    const velmo::Rect piece{{ink.min.x + ink.Width() * a, ink.min.y}, {ink.min.x + ink.Width() * b, ink.max.y}};
    const float u0 = glm::mix(picture->uvMin.x, picture->uvMax.x, a);
    const float u1 = glm::mix(picture->uvMin.x, picture->uvMax.x, b);
    g.Quad(piece, {u0, picture->uvMax.y}, {u1, picture->uvMin.y});
  }
  Bend(g.verts, static_cast<float>(radius), spaceCoff);
  Submit(list, picture->texture.get(), g);
}

void CircleText::Describe(Fields& f) {
  Text::Describe(f);
  f("radius", radius)("spaceCoff", spaceCoff);
}

VELMO_REGISTER(CircleText);

}  // namespace velmo
