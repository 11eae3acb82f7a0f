#pragma once
#include <functional>
#include <vector>

#include "engine/core/Life.h"

namespace velmo {

class Node;
class PageCurl;

// What both kinds of peel-off sheet share: the list of live sheets and the page curl's set-up.
namespace peel {

// The sheets one kind has made since it was last cleared. A layout that arrives after a clear was asked for
// before the module was left, and is dropped.
class SheetList {
 public:
  // A ticket for a load starting now.
  int Ticket() const { return generation_; }
  // Takes in a sheet that has arrived; false (and the sheet destroyed) when it was asked for before a clear.
  bool Admit(int ticket, Node& sheet);
  // Destroys every sheet still live and empties the list.
  void Clear();
  const std::vector<Ref<Node>>& Sheets() const { return sheets_; }

 private:
  std::vector<Ref<Node>> sheets_;
  int generation_ = 0;
};

struct Flip {
  std::function<void()> onFlipFinished;
  std::function<void()> onFlipStart;
  float flipDuration = 0.5f;
  float flipSensitivity = 1;
  bool isVibrate = false;
};

// The common end of every set-up: the curl is initialised and told how to flip; once flown off it destroys
// `sheet`, then runs the finished callback.
void SetUpCurl(PageCurl& curl, Node& sheet, Flip flip);

}  // namespace peel
}  // namespace velmo
