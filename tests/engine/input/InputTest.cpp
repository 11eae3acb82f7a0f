// The finger: queued changes, one press or release a frame, moves, text; and feeding it from window events.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace velmo {
namespace {

class InputTest : public test::EngineTest {
 protected:
  Input& input = Input::Get();
  const Pointer& P() const { return input.GetPointer(); }
  // What the pointer shows, frame by frame: "+" pressed, "-" released, "d" down, "." up, with the position.
  std::string Next() {
    Frames(1);
    const Pointer& p = P();
    std::string s = p.pressed ? "+" : p.released ? "-" : p.down ? "d" : ".";
    if (p.HasPosition()) s += fmt::format("{},{}", p.position.x, p.position.y);
    return s;
  }
};

TEST_F(InputTest, PressAndReleaseOfOneClickFallInDifferentFrames) {
  input.Press({10, 20});
  input.Release();
  input.Press({30, 40});
  input.Release();
  EXPECT_EQ(Next(), "+10,20");
  EXPECT_TRUE(P().down);
  EXPECT_EQ(Next(), "-10,20");
  EXPECT_FALSE(P().down);
  EXPECT_EQ(Next(), "+30,40");
  EXPECT_EQ(Next(), "-30,40");
  EXPECT_EQ(Next(), ".");  // no position once up
}

TEST_F(InputTest, MovesCountOnlyWhileDownAndARunOfThemIsItsLast) {
  input.Move({1, 1});  // hovering: nothing
  EXPECT_EQ(Next(), ".");
  input.Press({100, 100});
  input.Move({110, 100});  // waits for the frame after the press
  input.Move({120, 130});
  EXPECT_EQ(Next(), "+100,100");
  EXPECT_EQ(P().delta, glm::vec2(0, 0));
  EXPECT_EQ(Next(), "d120,130");
  EXPECT_EQ(P().delta, glm::vec2(20, 30));
  EXPECT_EQ(Next(), "d120,130");
  EXPECT_EQ(P().delta, glm::vec2(0, 0));
  input.Move({125, 130});
  input.Release();
  input.Move({500, 500});  // after the release: nothing
  EXPECT_EQ(Next(), "-125,130");
  EXPECT_EQ(P().delta, glm::vec2(5, 0));
  EXPECT_EQ(Next(), ".");
}

TEST_F(InputTest, ASecondPressOrAStrayReleaseIsNoNewTouch) {
  input.Release();
  input.Press({1, 2});
  input.Press({3, 4});
  input.Release();
  input.Release();
  EXPECT_EQ(Next(), "+1,2");
  EXPECT_EQ(Next(), "-1,2");
  EXPECT_EQ(Next(), ".");
}

TEST_F(InputTest, TypedTextLastsOneFrameAndEndsTheComposition) {
  input.Compose("ni");
  Frames(1);
  EXPECT_EQ(input.Composing(), "ni");
  input.Type("你");
  input.Type("好");
  EXPECT_EQ(input.Composing(), "");
  Frames(1);
  EXPECT_EQ(input.Typed(), "你好");
  Frames(1);
  EXPECT_EQ(input.Typed(), "");
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST_F(InputTest, WindowEventsFeedTheFingerInScreenPixels) {
  // A 540x960 window showing the 1080x1920 screen at half size.
  SdlInput feed(input, [](glm::vec2 p) { return p * 2.0f; }, {540, 960});
  EXPECT_TRUE(feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)));
  EXPECT_FALSE(feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT)));
  EXPECT_FALSE(feed.Handle(Mouse(SDL_MOUSEMOTION, 99, 99, 0, SDL_TOUCH_MOUSEID)));  // a touch seen as a mouse
  feed.Handle(Mouse(SDL_MOUSEMOTION, 15, 20));
  feed.Handle(Mouse(SDL_MOUSEBUTTONUP, 15, 20));
  EXPECT_EQ(Next(), "+20,40");
  EXPECT_EQ(Next(), "-30,40");

  // Touches are shares of the window; only the first finger down counts, and a resize is followed.
  feed.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  feed.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  EXPECT_EQ(Next(), "+540,480");
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 1080;
  resize.window.data2 = 1920;
  feed.Handle(resize);
  feed.Handle(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  feed.Handle(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  feed.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  EXPECT_EQ(Next(), "d1080,1920");
  feed.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_EQ(Next(), "-1080,1920");

  // Losing focus lifts a finger whose release would never come.
  feed.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  feed.Handle(lost);
  EXPECT_EQ(Next(), "+2,2");
  EXPECT_EQ(Next(), "-2,2");

  SDL_Event text{};
  text.type = SDL_TEXTEDITING;
  SDL_strlcpy(text.edit.text, "ni", sizeof text.edit.text);
  feed.Handle(text);
  EXPECT_EQ(input.Composing(), "ni");
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "你", sizeof text.text.text);
  feed.Handle(text);
  Frames(1);
  EXPECT_EQ(input.Typed(), "你");
  EXPECT_EQ(input.Composing(), "");
}

}  // namespace
}  // namespace velmo
