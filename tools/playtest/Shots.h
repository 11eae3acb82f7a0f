#pragma once
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace velmo::app {
class Game;
}

namespace velmo::playtest {

// Pictures of a run: the start, middle and end of each step, and one sheet.png of them all.
class Shots {
 public:
  // A restarted game's pictures (`life` above 0) are named apart from the earlier lives'.
  Shots(app::Game& game, std::string folder, int life = 0) : game_(game), folder_(std::move(folder)), life_(life) {}
  // Once a frame, with the step being played.
  void Frame(const std::string& step);
  // Ends the last step and writes the sheet. False when a picture could not be written.
  bool Finish();

 private:
  Bitmap Take();
  void EndStep();
  void Save(const Bitmap& shot, const std::string& moment);

  app::Game& game_;
  std::string folder_;
  int life_ = 0;
  std::string step_;
  int index_ = 0;
  int frame_ = 0;
  int every_ = 1;
  std::vector<Bitmap> during_;  // thinned as the step goes on, so the middle is always at hand
  std::vector<Bitmap> sheet_;
  bool ok_ = true;
};

}  // namespace velmo::playtest
