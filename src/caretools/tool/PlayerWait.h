#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Life.h"

namespace velmo {

class BaseTool;
class DrawableExt;
class Node;
class SpriteRenderer;

// What a step waits for the player to do. It is published while the wait lasts and withdrawn when it ends, so
// that a test player can play any step from it alone; the game itself shows nothing of it.
enum class Gesture {
  Tap,     // tap `target`
  Drag,    // bring `part` (or the tool's drag target) within `radius` of `target`
  Rub,     // rub `part` over `layer` until `painter` is won
  Hold,    // hold the finger down (on `target`, or anywhere when there is none)
  Pick,    // pick a card of the tool strip `target`
  Peel,    // peel the sheet `target`
  Next,    // press the in-game next button
  Answer,  // choose an answer of the story popup `target`
};

std::string_view GestureName(Gesture gesture);

struct PlayerWait {
  Gesture gesture = Gesture::Tap;
  Ref<BaseTool> tool;  // the tool that waits; none for the strip, the popup and the next button
  Ref<Node> part;
  Ref<Node> target;
  float radius = 0;
  bool heightOnly = false;  // Drag: only the height counts, `part` no more than `radius` below the target
  Ref<SpriteRenderer> layer;
  Ref<DrawableExt> painter;
  // Drag, Rub: where the finger goes down when the part is not taken up on itself (a pen that jumps to the finger
  // once the photo or the palette is pressed); the part then follows the finger. None: on the part.
  Ref<Node> press;
  std::string what;  // a name for errors: the tool's layout or the screen's
};

// The waits published now: read-only for whoever plays. A wait whose tool, target or part has gone is withdrawn
// with it.
class PlayerWaits {
 public:
  // A published wait, withdrawn when the token goes or Withdraw is called.
  class Token {
   public:
    Token() = default;
    Token(Token&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Token& operator=(Token&& other) noexcept;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() { Withdraw(); }
    void Withdraw();
    bool Live() const { return id_ != 0; }

   private:
    friend class PlayerWaits;
    explicit Token(int id) : id_(id) {}
    int id_ = 0;
  };

  [[nodiscard]] static Token Publish(PlayerWait wait);
  // Published until `while_` goes or is inactive, with no token to keep: for screens that close themselves.
  static void PublishWhile(PlayerWait wait, const Ref<Node>& while_);
  static std::vector<PlayerWait> Now();
  static void Clear();
};

}  // namespace velmo
