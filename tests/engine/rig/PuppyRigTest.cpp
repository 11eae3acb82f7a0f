// The demo puppy's rig, read with its real sheet standing in for the baker: every reference must be in the sheet.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/rig/RigFixture.h"

namespace velmo {
namespace {

// Sprites and markers read straight from the sheet's text: top-level groups with their pivots, and marker
// circles, in the game's frame (origin, 100 units to the unit, y up).
class SheetText {
 public:
  // The origin has to be read first, because Game() measures from it for each pivot and marker.
  // The searches keep iterators into the strings they scan, so text, body, attrs and markers are
  // named locals, not temporaries.
  explicit SheetText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    const std::smatch origin = Match(text, R"re(data-origin="(\S+) (\S+)")re");
    origin_ = {std::stof(origin[1]), std::stof(origin[2])};
    const std::string body = text.substr(text.find("</defs>"));
    // The newline directly before the tag limits this to groups that start a line; indented ones
    // inside them are passed over.
    const std::regex group(R"re(\n<g id="([^"]+)"([^>]*)>)re");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), group); it != std::sregex_iterator(); ++it) {
      const std::string attrs = (*it)[2];
      std::smatch pivot;
      // A group without a pivot of its own stays at (0, 0) in the game's frame, which is the
      // sheet's origin.
      glm::vec2 at(0);
      if (std::regex_search(attrs, pivot, std::regex(R"re(data-pivot="(\S+) (\S+)")re")))
        at = Game(std::stof(pivot[1]), std::stof(pivot[2]));
      groups_[(*it)[1]] = at;
    }
    // Circles count as markers only from this group on, so those in the artwork before it are left
    // out. The pattern needs id, cx and cy in that order.
    const std::string markers = body.substr(body.find("<g id=\"markers\""));
    const std::regex circle(R"re(<circle id="([^"]+)" cx="(\S+)" cy="(\S+)")re");
    for (auto it = std::sregex_iterator(markers.begin(), markers.end(), circle); it != std::sregex_iterator(); ++it)
      markers_[(*it)[1]] = Game(std::stof((*it)[2]), std::stof((*it)[3]));
  }

  // Both lambdas hold a pointer to this object, so it must outlive their use; the sheet name is
  // copied into them.
  RigResolvers Resolvers(const std::string& sheet) const {
    return {[this, sheet](const Doc& ref) -> SpritePtr {
              const auto it = groups_.find(Id(ref, sheet));
              // The markers group fits the group pattern too and is in the map, but it is not a
              // picture.
              if (it == groups_.end() || it->first == "markers") return nullptr;
              auto s = std::make_shared<Sprite>();
              s->name = it->first;
              // Size and pivot are placeholders; only the name and the place where it was drawn
              // come from the sheet. Tests here can check positions, not picture sizes.
              s->size = {1, 1};
              s->pivot = {0.5f, 0.5f};
              s->drawnAt = it->second;
              return s;
            },
            [this, sheet](const Doc& ref) -> std::optional<glm::vec2> {
              const auto it = markers_.find(Id(ref, sheet));
              if (it == markers_.end()) return std::nullopt;
              return it->second;
            }};
  }

 private:
  // The result points into the given text, so the caller must keep that string alive while reading
  // the matches.
  static std::smatch Match(const std::string& text, const char* pattern) {
    std::smatch m;
    std::regex_search(text, m, std::regex(pattern));
    return m;
  }
  // For the sheet "puppy", "puppy#tail" becomes "tail". A reference to another sheet becomes an
  // empty id, which neither map can hold, since the patterns need at least one character.
  static std::string Id(const Doc& ref, const std::string& sheet) {
    const std::string& t = ref.Text();
    return t.starts_with(sheet + "#") ? t.substr(sheet.size() + 1) : std::string();
  }
  // The sheet's y runs downwards, hence the swapped subtraction. With an origin of (200, 400), the
  // point (250, 300) becomes (0.5, 1).
  glm::vec2 Game(float x, float y) const { return glm::vec2(x - origin_.x, origin_.y - y) / 100.0f; }

  glm::vec2 origin_{0};
  std::map<std::string, glm::vec2> groups_, markers_;
};

class PuppyRigTest : public test::EngineTest {
 protected:
  // From its source, or from the baked form that the game loads.
  Rig& MakePuppy(bool baked = false) {
    const std::string dir = std::string(VELMO_SOURCE_DIR) + "/content/engine/demo/";
    const SheetText sheet(dir + "puppy.svg");
    Doc doc = Doc::LoadYaml(dir + "puppy.rigs.yaml");
    // A round trip through JSON must lose nothing that the rig reads, so the same expectations
    // serve both forms.
    if (baked) doc = Doc::ParseJson(doc.ToJson(), "puppy.rigs.json");
    Rig& rig = world().Create("Puppy").Add<Rig>();
    rig.SetData(RigData::FromDoc("puppy", doc["puppy"], sheet.Resolvers("puppy")));
    return rig;
  }
  // Plays `clip` from the start to `time`, in frames.
  static void At(Rig& rig, const char* clip, float time) {
    rig.Play(0, clip, true);
    // The last step is cut short to land on the time asked for: 0.12 is stepped as 0.05, 0.05 and
    // 0.02. The small margin prevents an extra sliver of a step when the sum falls just short
    // through rounding.
    for (float t = 0; t < time - 1e-4f; t += 0.05f) rig.Step(std::min(0.05f, time - t));
  }
};

TEST_F(PuppyRigTest, TheTailWagsAndTheEyesBlinkOnTime) {
  for (const bool baked : {false, true}) {
    SCOPED_TRACE(baked ? "baked" : "source");
    Rig& rig = MakePuppy(baked);
    EXPECT_EQ(glm::vec2(rig.Bone("head")->WorldPosition()), glm::vec2(0, 14.6f));  // turns about the neck
    // The tail angles fit a swing of 10 with a period of 0.8. At 3.1 it is 3.875 rounds in, an
    // eighth short of a whole one, which gives -7.07.
    const struct {
      float time;
      float tail;
      const char* eyes;
    } frames[] = {
        {0.2f, 10, "eyes-open"},   {0.6f, -10, "eyes-open"}, {3.1f, -7.07f, "eyes-open"},
        {3.25f, 0, "eyes-closed"}, {3.4f, 0, "eyes-open"},   {8.05f, 0, "eyes-closed"},  // the next round
    };
    for (const auto& f : frames) {
      SCOPED_TRACE(f.time);
      At(rig, "idle", f.time);
      // A tail of 0 in the table means that the angle is not checked at that time, not that it
      // should be 0.
      if (f.tail != 0) EXPECT_NEAR(rig.Bone("tail")->Turn(), f.tail, 0.05f);
      EXPECT_EQ(rig.Slot("eyes")->GetSprite()->name, f.eyes);
    }
  }
}

TEST_F(PuppyRigTest, NothingAliveIsStillAndTheHappyWagIsBigger) {
  Rig& rig = MakePuppy();
  const char* const living[] = {"tail", "body", "head", "ear-left", "ear-right"};
  for (const char* clip : {"idle", "wag"}) {
    std::map<std::string, std::vector<glm::mat4>> poses;
    float widest = 0;
    rig.Play(0, clip, true);
    // Sixty steps of 0.04 cover 2.4 of clip time. Five steps reach 0.2, where idle's tail is at
    // its widest, so the peak is sampled and not missed between frames.
    for (int frame = 0; frame < 60; ++frame) {
      rig.Step(0.04f);
      // The local matrix leaves out movement inherited from a parent, so a part merely carried
      // along by the body counts as still.
      for (const char* part : living) poses[part].push_back(rig.Bone(part)->LocalMatrix());
      widest = std::max(widest, std::abs(rig.Bone("tail")->Turn()));
    }
    for (const char* part : living) {
      const auto& p = poses[part];
      // One pose that differs from the first is enough, and the comparison is exact, so even a
      // very small movement passes.
      EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](const glm::mat4& m) { return m != p.front(); }))
          << part << " keeps still in " << clip;
    }
    if (std::string(clip) == "idle")
      EXPECT_NEAR(widest, 10, 0.5f);
    else
      EXPECT_GT(widest, 20);
  }
}

}  // namespace
}  // namespace velmo
