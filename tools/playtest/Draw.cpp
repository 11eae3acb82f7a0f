/*
 * Boots the game headless and stepped, puts one subject in its world and writes what a camera sees
 * of it to a PNG. The subject is a rig if the address contains ".rigs#", otherwise an instantiated
 * layout. Game frames run first so that it can load and move, and only then is the camera chosen,
 * because the fitted view is measured from where the sprites are at that moment. Each captured
 * frame is copied side by side into one strip.
 */
#include "Draw.h"

#include <algorithm>

#include <cstdio>

#include "app/Game.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"

namespace velmo::playtest {
namespace {

constexpr glm::ivec2 kFrame{540, 960};

// The world rectangle the node's sprites cover now.
bool Bounds(const Node& node, glm::vec2& lo, glm::vec2& hi) {
  std::vector<SpriteRenderer*> sprites;
  node.GetAllInChildren(sprites, false);
  bool any = false;
  for (const SpriteRenderer* s : sprites) {
    if (!s->GetSprite()) continue;
    const glm::mat4 m = s->GetNode().WorldMatrix();
    // The pivot is in the sprite's own units, so it is scaled by drawn size over sprite size:
    // pivot 50 on a sprite 100 wide drawn 200 wide puts the left edge at -100. The tiny minimum
    // avoids dividing by zero.
    const glm::vec2 base = -s->GetSprite()->pivot * (s->Size() / glm::max(s->GetSprite()->size, glm::vec2(1e-6f)));
    for (const glm::vec2 corner :
         {base, base + s->Size(), base + glm::vec2(s->Size().x, 0), base + glm::vec2(0, s->Size().y)}) {
      const glm::vec2 p = glm::vec2(m * glm::vec4(corner, 0, 1));
      // The caller passes lo and hi unset, so the first corner must fill both; if no sprite is
      // found they stay unset and false is returned.
      lo = any ? glm::min(lo, p) : p;
      hi = any ? glm::max(hi, p) : p;
      any = true;
    }
  }
  return any;
}

Camera& MakeCamera(Engine& engine, const DrawRequest& request, const Node& subject) {
  Node& node = engine.world.Create("DrawCamera");
  auto& camera = node.Add<Camera>();
  camera.clearColor = {1, 0.965f, 0.925f, 1};
  glm::vec3 view(0, 0, 10);
  glm::vec2 lo, hi;
  if (request.camera) {
    view = *request.camera;
  } else if (Bounds(subject, lo, hi)) {
    const float aspect = static_cast<float>(kFrame.x) / kFrame.y;
    const glm::vec2 size = (hi - lo) * 1.1f;
    // The size is half the view's height, taken from whichever side needs more room. Bounds of 9
    // by 4 grow to 9.9 by 4.4; 9.9 / 0.5625 is 17.6, which beats 4.4, so the size is 8.8.
    view = {(lo + hi) * 0.5f, std::max(size.y, size.x / aspect) * 0.5f};
  }
  node.SetPosition(glm::vec3(view.x, view.y, 0));
  camera.size = view.z;
  return camera;
}

}  // namespace

int Draw(app::Options options, const DrawRequest& request) {
  options.stepped = true;
  options.headless = true;
  options.firstScene = false;
  app::Game game(options);
  if (!game.Start()) return 1;
  Engine& engine = game.GetEngine();
  auto& library = engine.Service<ContentLibrary>();
  auto& renderer = engine.Service<Renderer>();

  const bool isRig = request.what.find(".rigs#") != std::string::npos;
  Node* subject = nullptr;
  Rig* rig = nullptr;
  if (isRig) {
    auto data = library.Find<RigData>(request.what);
    if (!data) {
      std::fprintf(stderr, "no rig '%s'\n", request.what.c_str());
      return 1;
    }
    subject = &engine.world.Create("Rig");
    rig = &subject->Add<Rig>();
    rig->SetData(std::move(data));
  } else {
    subject = library.InstantiateNow(request.what, nullptr);
    if (!subject) return 1;
  }
  game.Frame();
  for (double played = 0; played < request.seconds;) {
    game.Frame();
    // Counting at least 1/240 s a frame ends the loop even if game time stands still.
    played += std::max(engine.time.delta, 1.0 / 240);
  }
  // A layout with cameras of its own is drawn as the game would show it, screens included.
  std::vector<Camera*> own;
  subject->GetAllInChildren(own, false);
  const bool whole = !isRig && !own.empty() && !request.camera;
  Camera& camera = whole ? *own.front() : MakeCamera(engine, request, *subject);

  const int frames = std::max(1, request.frames);
  Bitmap strip(kFrame.x * frames, kFrame.y);
  for (int i = 0; i < frames; ++i) {
    if (rig && !request.clip.empty()) {
      rig->Play(0, request.clip, true);
      rig->Pause();
      // Four frames show the clip at 0, 0.25, 0.5 and 0.75; its very end is not drawn.
      rig->SetNormalisedTime(0, frames > 1 ? static_cast<float>(i) / frames : 0.0f);
    }
    game.Frame();
    const Bitmap shot = whole ? renderer.CaptureFrame(kFrame) : renderer.Capture(camera, kFrame);
    for (int y = 0; y < shot.height; ++y)
      std::copy_n(shot.pixels.begin() + static_cast<std::ptrdiff_t>(y) * shot.width * 4, shot.width * 4,
                  strip.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * strip.width + i * kFrame.x) * 4);
  }
  std::string error;
  if (!strip.SavePng(request.out, &error)) {
    std::fprintf(stderr, "%s: %s\n", request.out.c_str(), error.c_str());
    return 1;
  }
  // An error logged on the way fails the run even though the picture was written.
  return log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace velmo::playtest
