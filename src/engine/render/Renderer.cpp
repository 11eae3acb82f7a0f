/*
 * Draws the cameras of the node tree into textures and the screen. Each pass has two halves:
 * Prepare fills the shared batcher and mask lists and sums them up into a signature, and Submit
 * sends them to GL. A pass into a texture that already holds the same signature is skipped.
 * Cameras with a target texture run before the screen's, so that the screen can show their new
 * pictures. The batcher and lists live in Gpu and are overwritten by the next Prepare, so Submit
 * must directly follow the Prepare it belongs to.
 */
#include "engine/render/Renderer.h"

#include <cstring>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Coverage.h"
#include "engine/render/Display.h"
#include "engine/render/DriverWork.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Opacity.h"
#include "engine/render/Program.h"
#include "engine/render/Shaders.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"

namespace velmo {
namespace {

// Sorts by key, keeping the order of equal keys.
template <class T, class Key>
void SortStable(std::vector<T>& items, Key key) {
  // The position is the second half of the sort key, which makes std::sort keep ties in order:
  // keys 2, 1, 1 become (2,0), (1,1), (1,2) and sort to (1,1), (1,2), (2,0).
  std::vector<std::pair<std::pair<int, std::size_t>, T>> keyed;
  keyed.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keyed.push_back({{key(items[i]), i}, items[i]});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

// The textures a pass is about to draw with, so that those still kept encoded can be decoded together first.
class TexturesUsed final : public DrawList {
 public:
  std::vector<const Texture*> textures;
  void Quad(const Texture* texture, const Material*, const Vertex (&)[4]) override { Add(texture); }
  void Mesh(const Texture* texture, const Material*, std::span<const Vertex>, std::span<const std::uint16_t>) override {
    Add(texture);
  }

 private:
  void Add(const Texture* texture) {
    // Drops just a repeat of the last texture, so A, A, B, A is kept as A, B, A and the list can
    // hold duplicates.
    if (texture && (textures.empty() || textures.back() != texture)) textures.push_back(texture);
  }
};

// Whether the quad just added draws only fully opaque pixels over a sizeable part of the target, so that blending
// it would give the same pixels: untinted alpha, the plain material and a picture opaque wherever it is sampled.
bool HidesWhatIsUnder(const Batcher& b, const glm::mat4& viewProjection, glm::ivec4 viewport) {
  // Reads the last batch and the last four vertices, so it may be called only right after a single
  // quad was added.
  const Batch& batch = b.batches.back();
  // Compares shader definitions, not materials, so another material on the sprite shader passes
  // too. No material means the plain one.
  if (batch.material && &batch.material->Def() != &Material::Shared("sprite")->Def()) return false;
  const std::span<const Vertex, 4> corners(b.vertices.data() + b.vertices.size() - 4, 4);
  for (const Vertex& v : corners)
    if (v.color.w < 1) return false;
  if (!batch.texture) return true;  // plain white
  const Opacity* opacity = batch.texture->GetOpacity();
  if (!opacity) return false;
  // Small quads do not pay for the look-up.
  const double least = static_cast<double>(viewport.z) * viewport.w / 16;
  // The bound is a sixteenth of the viewport's area, 129,600 pixels at 1920 by 1080. Without a box
  // the quad simply stays blended.
  const auto box = SampledTexels(corners, batch.texture->Size(), viewProjection, viewport, least);
  return box && opacity->Covers(box->min, box->max);
}

// Sums up a pass's drawing, 64 bits at a time. Pictures count by serial and version, so a texture sent new pixels
// or made anew at the same address sums differently.
class Summary {
 public:
  void Add(std::uint64_t v) {
    h_ = (h_ ^ (v * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
    h_ ^= h_ >> 29;
  }
  void Add(const Texture* t) {
    // No texture adds two zeros, so that each texture contributes the same number of values.
    Add(t ? t->Serial() : 0);
    Add(t ? t->Version() : 0);
  }
  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; n >= 8; n -= 8, p += 8) {
      std::uint64_t w;
      // Copied rather than cast, since the data need not be aligned for a 64-bit read.
      std::memcpy(&w, p, 8);
      Add(w);
    }
    // Starts from the number of bytes left, so that trailing zero bytes still count: the two bytes
    // 00 05 give 0x20005, the single byte 05 gives 0x105.
    std::uint64_t tail = n;
    for (std::size_t i = 0; i < n; ++i) tail = (tail << 8) | p[i];
    Add(tail);
  }
  // Never gives 0, which leaves 0 free as a value that no pass sums to.
  std::uint64_t Value() const { return h_ ? h_ : 1; }

 private:
  std::uint64_t h_ = 0x243F6A8885A308D3ull;
};

}  // namespace

// The GL objects, programs and built-in textures last as long as the renderer. The batcher and the
// mask lists describe just the pass prepared last.
struct Renderer::Gpu {
  std::uint64_t generation = gl::Generation();
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  std::unordered_map<const ShaderDef*, std::unique_ptr<Program>> programs;
  std::unique_ptr<Program> maskProgram;
  std::shared_ptr<Texture> white, noise;
  std::shared_ptr<Material> plain;
  Batcher batcher;
  // Each set lists the masks that affect a drawable, as indices into maskGeometry. A masked batch
  // names its set by index.
  std::vector<std::vector<int>> maskSets;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> maskGeometry;  // per mask of the pass: first batch, count
  glm::mat4 viewProjection{1};                                        // of the pass prepared
  std::vector<glm::ivec4> maskSetBoxes;  // per mask set: the pixels its masks reach, all that shows inside them

  // Builds a program on first use, keyed by the definition's address, so a definition must stay
  // where it is. A failed one keeps its slot and gives null each time, without compiling or
  // logging again.
  Program* For(const ShaderDef& def) {
    auto& slot = programs[&def];
    if (!slot) slot = std::make_unique<Program>(def.fragment, def.name);
    return slot->id ? slot.get() : nullptr;
  }
};

// Holds bare pointers into the node tree, so it is collected anew for each frame or capture and
// must not outlive a change to the tree.
struct Renderer::Scene {
  struct Item {
    const Drawable* drawable;
    int layer;
  };
  struct Mask {
    const SpriteMask* mask;
    int layer;
  };
  std::vector<Item> drawables;
  std::vector<Mask> masks;
  std::vector<const Camera*> cameras;
};

// The viewport is x, y, width and height in pixels. Passes into textures set upsideDown, so that
// the first row read back is the picture's top.
struct Renderer::Target {
  GLuint framebuffer;
  glm::ivec4 viewport;
  bool upsideDown;
};

Renderer::Renderer(Engine& engine, Display& display) : engine_(engine), display_(display), gpu_(new Gpu) {
  Gpu& g = *gpu_;
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vertexBuffer);
  glGenBuffers(1, &g.indexBuffer);
  // The vertex array records the attribute pointers and the index buffer bound while it is
  // current, so it is bound before them. Submit then binds it again and has only data to send.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  const std::uint8_t white[4] = {255, 255, 255, 255};
  g.white = Texture::FromPixels({1, 1}, white);
  g.noise = MakeNoiseTexture();
  g.plain = Material::Shared("sprite");
  g.maskProgram = std::make_unique<Program>(kMaskFragmentShader, "mask");
  // Linked now, while the game starts, not in the first frame that draws with each: a link is a stall of
  // milliseconds on a software driver, and those frames are a screen's first.
  for (const ShaderDef& def : BuiltinShaders()) g.For(def);
  gl::Check("starting the renderer");
  const std::string& name = display.Renderer();
  // These are Mesa's software rasterizers. On them EndTargetPass waits for each pass.
  softwareRaster_ = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
  engine.OnPhase(Phase::Draw, *this, [this] {
    DrawFrame();
    display_.Present();
  });
}

Renderer::Renderer(Engine& engine, std::unique_ptr<Display> display) : Renderer(engine, *display) {
  // Taken over only after the delegated constructor has run with the display. Until then the
  // parameter owns it.
  ownedDisplay_ = std::move(display);
}

Renderer::~Renderer() {
  Gpu& g = *gpu_;
  if (g.generation == gl::Generation()) {
    glDeleteBuffers(1, &g.vertexBuffer);
    glDeleteBuffers(1, &g.indexBuffer);
    glDeleteVertexArrays(1, &g.vao);
  }
  gpu_.reset();  // programs and built-in textures, while the display still stands
}

void Renderer::Collect(Scene& scene) const {
  const std::function<void(const Node&, glm::vec3)> walk = [&](const Node& node, glm::vec3 scale) {
    // Returning here leaves out the node's whole subtree. The rest is visited parent first, which
    // becomes the drawing order among drawables of equal order.
    if (!node.ActiveInHierarchy()) return;
    scale *= node.Scale();  // the world scale, as Node::WorldScale reckons it
    // A zero in x or y flattens everything below as well: (2, 0, 1) times a child's (3, 3, 1) is
    // (6, 0, 1). Drawables and masks are then left out, while cameras still count.
    const bool flat = scale.x == 0 || scale.y == 0;
    for (const auto& c : node.Components()) {
      if (!c->ActiveAndEnabled()) continue;
      if (auto* camera = dynamic_cast<const Camera*>(c.get()))
        scene.cameras.push_back(camera);
      else if (flat)
        continue;
      else if (auto* d = dynamic_cast<const Drawable*>(c.get()))
        scene.drawables.push_back({d, node.Layer()});
      else if (auto* m = dynamic_cast<const SpriteMask*>(c.get()))
        scene.masks.push_back({m, node.Layer()});
    }
    for (const auto& child : node.Children()) walk(*child, scale);
  };
  for (const auto& root : engine_.world.Roots()) walk(*root, glm::vec3(1));
}

// Fills the Gpu's batcher and lists for one camera and returns the signature of what they would
// draw. It submits nothing itself, so WouldChange can call it for the signature alone.
std::uint64_t Renderer::Prepare(const Camera& camera, const Scene& scene, const Target& target) {
  Gpu& g = *gpu_;
  Batcher& b = g.batcher;
  b.Clear();
  b.SetDepthTest(camera.depthTest);
  g.maskSets.clear();
  g.maskGeometry.clear();
  g.viewProjection = glm::mat4(1);

  Summary sum;
  sum.Add(static_cast<std::uint64_t>(camera.clear));
  sum.Bytes(&camera.clearColor, sizeof camera.clearColor);
  sum.Add(camera.depthTest);
  sum.Bytes(&target.viewport, sizeof target.viewport);
  // Written as a negation so that NaN is caught along with zero and negative sizes. The batcher
  // stays empty, so Submit just clears, and the sum covers the clearing and the viewport.
  if (!(camera.size > 0)) return sum.Value();

  std::vector<const SpriteMask*> masks;
  for (const auto& m : scene.masks)
    if (camera.Sees(m.layer)) {
      // Notes which batches make up each mask: a first mask of two batches gets (0, 2), the next
      // one of a single batch (2, 1). The ranges are used after Gather too, so gathering must
      // leave mask batches at their indices.
      const auto first = static_cast<std::uint32_t>(b.batches.size());
      b.SetStencil(StencilUse::Write, static_cast<int>(masks.size()), m.mask->alphaCutoff);
      m.mask->DrawShape(b);
      g.maskGeometry.emplace_back(first, static_cast<std::uint32_t>(b.batches.size()) - first);
      masks.push_back(m.mask);
    }

  std::vector<const Drawable*> drawn;
  for (const auto& item : scene.drawables)
    if (camera.Sees(item.layer)) drawn.push_back(item.drawable);
  SortStable(drawn, [](const Drawable* d) { return d->order; });
  // Runs each Draw once more, into a list that notes textures only, so Draw must ask for the same
  // textures both times. Textures held by materials are not noted.
  if (Texture::AnyWaiting()) {
    TexturesUsed used;
    for (const Drawable* d : drawn) d->Draw(used);
    Texture::DecodeWaiting(used.textures);
  }

  const float aspect = static_cast<float>(target.viewport.z) / static_cast<float>(target.viewport.w);
  const glm::mat4 viewProjection = camera.ViewProjection(aspect, target.upsideDown);
  std::vector<int> set;
  for (const Drawable* d : drawn) {
    const std::size_t indicesBefore = b.indices.size(), verticesBefore = b.vertices.size();
    if (d->masking == Drawable::Masking::None) {
      b.SetStencil(StencilUse::None, -1);
    } else {
      set.clear();
      for (int i = 0; i < static_cast<int>(masks.size()); ++i)
        if (masks[i]->Affects(d->order)) set.push_back(i);
      // Compared with the last set only, so neighbours in drawing order share one while sets A, B,
      // A are stored three times. A set may be empty: an Inside drawable then shows nowhere, an
      // Outside one everywhere.
      if (g.maskSets.empty() || g.maskSets.back() != set) g.maskSets.push_back(set);
      b.SetStencil(d->masking == Drawable::Masking::Inside ? StencilUse::Inside : StencilUse::Outside,
                   static_cast<int>(g.maskSets.size()) - 1);
    }
    d->Draw(b);
    // Exactly 4 new vertices and 6 new indices mean that this Draw added one quad, the one case
    // HidesWhatIsUnder can judge.
    if (b.vertices.size() == verticesBefore + 4 && b.indices.size() == indicesBefore + 6 &&
        HidesWhatIsUnder(b, viewProjection, target.viewport))
      b.MarkLastQuadOpaque();
  }
  // Counted while preparing, so passes that are then skipped, and calls of WouldChange, add to
  // these as well.
  stats_.drawables += static_cast<int>(drawn.size());
  stats_.vertices += static_cast<int>(b.vertices.size());

  // Comes before the boxes and the sum, which read the batches and index ranges as they will be
  // drawn.
  b.Gather();
  g.viewProjection = viewProjection;
  // What shows inside a set of masks lies within the box of their shapes: drawn scissored to it, the rest of
  // the target costs nothing (a compare's picture of before shows on one side of its divider only).
  g.maskSetBoxes.clear();
  for (const auto& maskSet : g.maskSets) {
    // Starts inside out, so the first box replaces both corners. In a viewport of 800 by 600, lo
    // is (800, 600) and hi (0, 0); a mask box at (100, 50) sized 200 by 100 makes them (100, 50)
    // and (300, 150).
    glm::ivec2 lo(target.viewport.x + target.viewport.z, target.viewport.y + target.viewport.w), hi(target.viewport);
    for (const int mask : maskSet) {
      const auto [first, count] = g.maskGeometry[static_cast<std::size_t>(mask)];
      for (std::uint32_t i = first; i < first + count; ++i) {
        const Batch& batch = b.batches[i];
        const glm::ivec4 box = CoveredBox(b.vertices, std::span(b.indices).subspan(batch.first, batch.count),
                                          viewProjection, target.viewport);
        // A batch that covers no pixel must not stretch the box with its corner.
        if (box.z <= 0 || box.w <= 0) continue;
        lo = glm::min(lo, glm::ivec2(box.x, box.y));
        hi = glm::max(hi, glm::ivec2(box.x + box.z, box.y + box.w));
      }
    }
    g.maskSetBoxes.push_back(hi.x > lo.x && hi.y > lo.y ? glm::ivec4(lo, hi - lo) : glm::ivec4(lo, 0, 0));
  }

  sum.Bytes(&viewProjection, sizeof viewProjection);
  // The raw bytes are summed, so Vertex must have no padding, whose content could differ between
  // equal pictures.
  sum.Bytes(b.vertices.data(), b.vertices.size() * sizeof(Vertex));
  sum.Bytes(b.indices.data(), b.indices.size() * sizeof(std::uint32_t));
  for (const Batch& batch : b.batches) {
    sum.Add(batch.texture);
    const Material& m = batch.material ? *batch.material : *g.plain;
    sum.Add(reinterpret_cast<std::uintptr_t>(&m.Def()));
    for (const auto& entry : m.Values()) {
      sum.Bytes(entry.name.data(), entry.name.size());
      if (const float* f = std::get_if<float>(&entry.value))
        sum.Bytes(f, sizeof *f);
      else if (const glm::vec4* v = std::get_if<glm::vec4>(&entry.value))
        sum.Bytes(v, sizeof *v);
      else
        sum.Add(std::get<std::shared_ptr<Texture>>(entry.value).get());
    }
    sum.Add(static_cast<std::uint64_t>(batch.stencil));
    sum.Add(static_cast<std::uint64_t>(batch.maskSet));
    sum.Bytes(&batch.cutoff, sizeof batch.cutoff);
    sum.Add(batch.first);
    sum.Add(batch.count);
    sum.Add(batch.opaque);
  }
  for (const auto& maskSet : g.maskSets) {
    // The size goes first, so that the sets {1} and {2} sum differently from the one set {1, 2}.
    sum.Add(maskSet.size());
    for (const int mask : maskSet) sum.Add(static_cast<std::uint64_t>(mask));
  }
  for (const auto& [first, count] : g.maskGeometry) sum.Add((std::uint64_t{first} << 32) | count);
  return sum.Value();
}

// With `into`, the pass may be skipped and its signature is kept by the texture. Without it the
// pass is submitted each time.
void Renderer::Pass(const Camera& camera, const Scene& scene, const Target& target, Texture* into) {
  if (!(camera.size > 0)) log::Error("camera '{}' has size {}: it only clears", camera.GetNode().Name(), camera.size);
  const std::uint64_t signature = Prepare(camera, scene, target);
  if (into) {
    // The texture already shows what this pass would draw, so it is left alone and just the work
    // saved is counted, without the narrowing by mask boxes.
    if (into->HoldsDrawing(signature)) {
      ++stats_.skipped;
      DriverWork& sent = DriverWorkSent();
      ++sent.passesSkipped;
      const Batcher& b = gpu_->batcher;
      for (const Batch& batch : b.batches)
        sent.passPixelsSkipped += CoveredPixels(b.vertices, std::span(b.indices).subspan(batch.first, batch.count),
                                                gpu_->viewProjection, target.viewport);
      return;
    }
    // The fill is a running total over passes, so this pass's share is the difference: 5000 before
    // and 8000 after make 3000.
    const double filled = stats_.fill;
    Submit(target, camera, gpu_->viewProjection);
    into->NoteDrawn(signature);
    ++DriverWorkSent().passes;
    DriverWorkSent().passPixels += stats_.fill - filled;
    return;
  }
  Submit(target, camera, gpu_->viewProjection);
}

void Renderer::Submit(const Target& target, const Camera& camera, const glm::mat4& viewProjection) {
  Gpu& g = *gpu_;
  Batcher& b = g.batcher;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(target.viewport.x, target.viewport.y, target.viewport.z, target.viewport.w);
  // glClear ignores the viewport but obeys the scissor. Without it a screen camera would also
  // clear the bars around its picture.
  glEnable(GL_SCISSOR_TEST);
  glScissor(target.viewport.x, target.viewport.y, target.viewport.z, target.viewport.w);
  if (camera.depthTest) {
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later draw wins, so drawables on one plane keep their sorted order.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colours are premultiplied by alpha, hence the source factor of one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // glClear obeys the colour and stencil write masks, so both are opened before it, like the depth
  // mask above.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xff);
  glClearStencil(0);
  GLbitfield clear = GL_STENCIL_BUFFER_BIT;
  if (camera.depthTest) {
    glClearDepthf(1);
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  if (camera.clear != Camera::Clear::Nothing) {
    const glm::vec4 c = camera.clear == Camera::Clear::Color ? glm::clamp(camera.clearColor, 0.0f, 1.0f) : glm::vec4(0);
    // The clear colour is premultiplied like the rest: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0,
    // 0.5). A camera that clears, but not to a colour, clears to transparent.
    glClearColor(c.x * c.w, c.y * c.w, c.z * c.w, c.w);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  glClear(clear);
  if (b.batches.empty()) {
    glDisable(GL_DEPTH_TEST);
    return;
  }

  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex)), b.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.indices.size() * sizeof(std::uint32_t)),
               b.indices.data(), GL_STREAM_DRAW);

  const Program* program = nullptr;
  const Material* material = nullptr;
  // Stands for no texture, so the first bindMain binds whatever unit 0 held before.
  GLuint texture = ~0u;
  auto useProgram = [&](const Program* p) {
    if (p == program) return;
    program = p;
    // Uniforms belong to a program, so after a switch the material must be sent again even if it
    // is the same one.
    material = nullptr;
    ++stats_.programs;
    glUseProgram(p->id);
    glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  };
  auto bindMain = [&](const Texture* t) {
    const GLuint id = (t ? t : g.white.get())->Handle();
    if (id == texture) return;
    texture = id;
    ++stats_.binds;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
  };
  glm::ivec4 scissor = target.viewport;
  auto scissorTo = [&](glm::ivec4 box) {
    if (box == scissor) return;
    scissor = box;
    glScissor(box.x, box.y, box.z, box.w);
  };
  auto drawRange = [&](const Batch& batch) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.first) * sizeof(std::uint32_t)));
    ++stats_.batches;
    if (batch.opaque) ++stats_.opaque;
    stats_.fill += CoveredPixels(b.vertices, std::span(b.indices).subspan(batch.first, batch.count), viewProjection,
                                 target.viewport, scissor);
  };
  // Looks up locations in the current program, so useProgram has to run first.
  auto applyMaterial = [&](const Material& m) {
    if (&m == material) return;
    material = &m;
    // Unit 0 is the main picture's. A material's textures take 1, 2 and so on, counting only those
    // the shader uses.
    int unit = 1;
    for (const auto& entry : m.Values()) {
      const GLint at = program->Location(entry.name);
      // The linked shader has no such active uniform, so the value has nowhere to go.
      if (at < 0) continue;
      if (const float* f = std::get_if<float>(&entry.value)) {
        glUniform1f(at, *f);
      } else if (const glm::vec4* v = std::get_if<glm::vec4>(&entry.value)) {
        glUniform4fv(at, 1, &(*v)[0]);
      } else {
        const Texture* t = std::get<std::shared_ptr<Texture>>(entry.value).get();
        // An unset texture still needs something to sample: noise where the definition asks for it
        // under this name, white otherwise.
        if (!t) {
          t = g.white.get();
          for (const auto& [name, fallback] : m.Def().fallbacks)
            if (name == entry.name && fallback == TextureFallback::Noise) t = g.noise.get();
        }
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, t->Handle());
        glUniform1i(at, unit++);
      }
    }
    glActiveTexture(GL_TEXTURE0);
  };
  // No set has index -1, so the first masked batch writes its masks. Later batches of the same set
  // reuse the stencil, even with unmasked ones in between.
  int stencilHolds = -1;
  auto writeMasks = [&](int setIndex) {
    stencilHolds = setIndex;
    scissorTo(target.viewport);  // the stencil is cleared and written whole
    glDisable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The stencil is left all 0 when the mask shader did not build, so Inside batches show nothing
    // and Outside ones show whole.
    if (!g.maskProgram->id) return;
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    // Each mask of the set writes the same 1, so overlapping masks join into one shape.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    useProgram(g.maskProgram.get());
    const GLint cutoff = g.maskProgram->Location("_Cutoff");
    for (int mask : g.maskSets[setIndex]) {
      const auto [first, count] = g.maskGeometry[mask];
      for (std::uint32_t i = first; i < first + count; ++i) {
        const Batch& batch = b.batches[i];
        bindMain(batch.texture);
        glUniform1f(cutoff, batch.cutoff);
        drawRange(batch);
      }
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // From here on batches test the stencil without changing it, so it holds for the next batch of
    // the set.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  };

  bool stencilOn = false;
  bool blending = true;
  for (const Batch& batch : b.batches) {
    // Mask shapes are drawn by writeMasks alone, when a batch that needs them comes up.
    if (batch.stencil == StencilUse::Write) continue;
    // Equal flags mean that the state is wrong for this batch: opaque while blending is on, or not
    // opaque while it is off.
    if (batch.opaque == blending) {
      blending = !batch.opaque;
      if (blending)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    if (batch.stencil == StencilUse::None) {
      if (stencilOn) glDisable(GL_STENCIL_TEST);
      stencilOn = false;
    } else {
      if (batch.maskSet != stencilHolds) writeMasks(batch.maskSet);
      // Enabled each time, since writeMasks turns the test off and returns early when there is no
      // mask program.
      glEnable(GL_STENCIL_TEST);
      stencilOn = true;
      glStencilFunc(batch.stencil == StencilUse::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
    }
    // Must follow writeMasks, which widens the scissor to the whole viewport. Outside batches need
    // all of it, as they show beyond the masks' box.
    scissorTo(batch.stencil == StencilUse::Inside ? g.maskSetBoxes[static_cast<std::size_t>(batch.maskSet)]
                                                  : target.viewport);
    const Material& m = batch.material ? *batch.material : *g.plain;
    const Program* p = g.For(m.Def());
    // The shader did not build: its batches are left out and the rest of the pass goes on.
    if (!p) continue;
    useProgram(p);
    applyMaterial(m);
    bindMain(batch.texture);
    drawRange(batch);
  }
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  gl::Check("drawing a camera");
}

void Renderer::DrawTargetCameras(const Scene& scene) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : scene.cameras)
    if (c->target) cameras.push_back(c);
  // Lower depths go first, so a camera can show a texture that one of lower depth drew in the same
  // frame.
  SortStable(cameras, [](const Camera* c) { return c->depth; });
  for (const Camera* c : cameras) {
    if (!c->target->IsRenderTarget()) {
      log::Error("camera '{}' draws into a texture that is not a render target", c->GetNode().Name());
      continue;
    }
    const glm::ivec2 size = c->target->Size();
    Pass(*c, scene, {c->target->Framebuffer(), {0, 0, size.x, size.y}, true}, c->target.get());
    EndTargetPass();
    ++stats_.cameras;
  }
}

void Renderer::EndTargetPass() {
  // A software rasterizer draws a pass on its threads while the next is prepared, each in a scene of its own,
  // and lets go of what a scene drew with only when it takes that scene up again. A scene used only by frames
  // with a picture drawn first would keep a left level's textures, tens of MB, for as long as none comes.
  // Waiting for the pass keeps one scene in use.
  if (softwareRaster_) glFinish();
}

namespace {
std::vector<const Camera*> ScreenCameras(const std::vector<const Camera*>& all) {
  std::vector<const Camera*> cameras;
  for (const Camera* c : all)
    if (!c->target) cameras.push_back(c);
  SortStable(cameras, [](const Camera* c) { return c->depth; });
  return cameras;
}
}  // namespace

void Renderer::DrawFrame() {
  // The counts start anew with each frame, and captures made after it add to them until the next.
  stats_ = {};
  Scene scene;
  Collect(scene);
  DrawTargetCameras(scene);
  // The bars.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Submit leaves the scissor on, which would keep this clear to the last pass's rectangle and
  // miss the bars.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const glm::ivec4 viewport = display_.ScreenViewport();
  for (const Camera* c : ScreenCameras(scene.cameras)) {
    // Passed without a texture, so the screen is drawn in full each frame, even when nothing
    // changed.
    Pass(*c, scene, {0, viewport, false});
    ++stats_.cameras;
  }
}

Bitmap Renderer::ReadBack(const Texture& target) {
  const glm::ivec2 size = target.Size();
  Bitmap image(size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Check("reading back a capture");
  // Drawn upside down, so the first row read is the picture's top.
  image.premultiplied = true;
  // The passes draw premultiplied colours, and the caller gets straight alpha.
  image.Unpremultiply();
  return image;
}

void Renderer::CaptureInto(const Camera& camera, Texture& target) {
  if (!target.IsRenderTarget()) {
    log::Error("capture into a texture that is not a render target");
    return;
  }
  Scene scene;
  Collect(scene);
  const glm::ivec2 size = target.Size();
  // Pass returns nothing, so a changed count is how a skipped pass shows. It bound no framebuffer
  // and left no drawing to wait for.
  const int skipped = stats_.skipped;
  Pass(camera, scene, {target.Framebuffer(), {0, 0, size.x, size.y}, true}, &target);
  if (stats_.skipped != skipped) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  EndTargetPass();
}

bool Renderer::WouldChange(const Camera& camera, const Texture& target) {
  if (!target.IsRenderTarget()) return true;
  Scene scene;
  Collect(scene);
  const glm::ivec2 size = target.Size();
  // The viewport and direction must match those CaptureInto uses, or the signatures would never
  // agree. The framebuffer is not part of the sum, so 0 will do.
  return !target.HoldsDrawing(Prepare(camera, scene, {0, {0, 0, size.x, size.y}, true}));
}

Bitmap Renderer::Capture(const Camera& camera, glm::ivec2 size) {
  // Made for the one capture: a kept one would hold the largest picture ever taken.
  const auto scratch = Texture::MakeRenderTarget(size);
  CaptureInto(camera, *scratch);
  return ReadBack(*scratch);
}

Bitmap Renderer::CaptureFrame(glm::ivec2 size) {
  // One side of zero or less is enough to take the screen's size for both: (640, 0) does not keep
  // the 640.
  if (size.x <= 0 || size.y <= 0) size = glm::ivec2(display_.ScreenViewport().z, display_.ScreenViewport().w);
  Scene scene;
  Collect(scene);
  DrawTargetCameras(scene);
  const auto scratch = Texture::MakeRenderTarget(size);
  const Target target{scratch->Framebuffer(), {0, 0, size.x, size.y}, true};
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  // An opaque black ground, as on the screen, for what the cameras leave uncovered.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The cameras share one picture, so no signature is kept: one camera's would not describe the
  // whole.
  for (const Camera* c : ScreenCameras(scene.cameras)) Pass(*c, scene, target);
  return ReadBack(*scratch);
}

bool Renderer::SaveFramePng(const std::string& path, glm::ivec2 size, std::string* error) {
  return CaptureFrame(size).SavePng(path, error);
}

// Blocks until the driver has carried out all GL commands sent so far.
void Renderer::Finish() { glFinish(); }

}  // namespace velmo
