/*
 * Photographs each named step at its start, middle and end, and gathers shrunken copies on one
 * contact sheet. Frame is driven once per game frame with the current step's name; a change of
 * name closes the old step and opens the next. Finish has to come last, since it closes the final
 * step and writes the sheet.
 */
#include "Shots.h"

#include <fmt/format.h>

#include <filesystem>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace velmo::playtest {
namespace {

constexpr glm::ivec2 kShot{540, 960};
constexpr int kThumb = 3;  // the sheet shows shots at a third of their size
constexpr std::size_t kKept = 16;

// Averages each 3 by 3 block into one pixel. The sums need wide integers: nine channels of 255
// make 2295, too much for 8 bits.
Bitmap Shrink(const Bitmap& b) {
  Bitmap small(b.width / kThumb, b.height / kThumb);
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x) {
      glm::uvec4 sum(0);
      for (int dy = 0; dy < kThumb; ++dy)
        for (int dx = 0; dx < kThumb; ++dx) sum += glm::uvec4(b.At(x * kThumb + dx, y * kThumb + dy));
      small.Set(x, y, glm::u8vec4(sum / unsigned(kThumb * kThumb)));
    }
  return small;
}

}  // namespace

Bitmap Shots::Take() {
  auto* renderer = game_.GetEngine().Find<Renderer>();
  return renderer ? renderer->CaptureFrame(kShot) : Bitmap(kShot.x, kShot.y);
}

// A picture that could not be written still goes on the sheet, which keeps three to a step and so
// one step to a row.
void Shots::Save(const Bitmap& shot, const std::string& moment) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::string life = life_ ? fmt::format("life{}-", life_) : std::string();
  const std::string file = fmt::format("{}/{}{:02}-{}-{}.png", folder_, life, index_, step_, moment);
  std::string error;
  if (!shot.SavePng(file, &error)) {
    log::Error("could not write {}: {}", file, error);
    ok_ = false;
  }
  sheet_.push_back(Shrink(shot));
}

// A step that ended before any picture was taken during it uses the present frame for its middle
// as well.
void Shots::EndStep() {
  if (step_.empty()) return;
  Save(during_.empty() ? Take() : during_[during_.size() / 2], "middle");
  Save(Take(), "end");
  during_.clear();
}

void Shots::Frame(const std::string& step) {
  // The new name is seen only after its first frame, so the old step's end and the new one's start
  // show the same frame.
  if (step != step_) {
    EndStep();
    step_ = step;
    ++index_;
    frame_ = 0;
    every_ = 1;
    if (!step_.empty()) Save(Take(), "start");
    return;
  }
  if (step_.empty() || ++frame_ % every_ != 0) return;
  during_.push_back(Take());
  if (during_.size() >= kKept) {
    // Keep every other one and take them half as often.
    std::vector<Bitmap> thinned;
    // At 16 pictures, indexes 0, 2, up to 14 stay, leaving 8, and the interval doubles. Memory
    // stays bounded and the middle element stays near the step's middle however long it lasts.
    for (std::size_t i = 0; i < during_.size(); i += 2) thinned.push_back(std::move(during_[i]));
    during_ = std::move(thinned);
    every_ *= 2;
  }
}

bool Shots::Finish() {
  EndStep();
  if (sheet_.empty()) return ok_;
  const int w = kShot.x / kThumb, h = kShot.y / kThumb;
  // Rounds up: 7 thumbnails give (7 + 2) / 3 = 3 rows.
  const int rows = static_cast<int>((sheet_.size() + 2) / 3);
  Bitmap sheet(3 * w + 4 * 8, rows * h + (rows + 1) * 8, glm::u8vec4(91, 58, 63, 255));
  for (std::size_t i = 0; i < sheet_.size(); ++i) {
    // Thumbnails are 180 by 320 with 8 pixel gaps, so i = 4 lands in column 1, row 1, at x 196, y
    // 336.
    const int x0 = 8 + static_cast<int>(i % 3) * (w + 8), y0 = 8 + static_cast<int>(i / 3) * (h + 8);
    for (int y = 0; y < sheet_[i].height; ++y)
      for (int x = 0; x < sheet_[i].width; ++x) sheet.Set(x0 + x, y0 + y, sheet_[i].At(x, y));
  }
  std::string error;
  const std::string name = life_ ? fmt::format("/sheet-life{}.png", life_) : std::string("/sheet.png");
  if (!sheet.SavePng(folder_ + name, &error)) {
    log::Error("could not write the sheet: {}", error);
    return false;
  }
  return ok_;
}

}  // namespace velmo::playtest
