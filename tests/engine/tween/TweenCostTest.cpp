// Hundreds of tweens at once allocate nothing frame by frame. Counts every allocation of this test program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/EngineFixture.h"
#include "engine/render/Drawable.h"
#include "engine/tween/NodeTweens.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMO_OWN_ALLOCATOR 1
#endif
#endif

#ifndef VELMO_OWN_ALLOCATOR
namespace {
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace velmo {
namespace {

struct Dot : Drawable {
  void Draw(DrawList&) const override {}
};

using TweenCostTest = test::EngineTest;

TEST_F(TweenCostTest, HundredsAtOnceAllocateNothingEachFrame) {
  Tweens::Get();
  Frames(2);
  std::size_t before = allocations;
  Frames(1);
  const std::size_t idle = allocations - before;

  Node& holder = world().Create("holder");
  holder.SetActive(false);  // tweens run on inactive nodes; the scene's own updates stay out of the count
  for (int i = 0; i < 300; ++i) {
    Node& n = holder.AddChild("n");
    MoveLocal(n, {1, 2, 3}, 10).SetLoops(-1, LoopType::Yoyo);
    FadeTo(n.Add<Dot>(), 0, 10);
  }
  Sequence s(holder);
  for (int i = 0; i < 20; ++i) s.Append(TurnTo(holder.AddChild("t"), 90, 0.2));
  Frames(2);
  before = allocations;
  Frames(1);
  EXPECT_EQ(allocations - before, idle);
}

}  // namespace
}  // namespace velmo
#endif
