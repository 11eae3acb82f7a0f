// Every card of the skin care level's painted looks put on her by finger: the level is played four times to the
// lipstick, each time with the next card of every strip (the dark circles, concealer, blush, lenses, eye shadow and
// lipstick), going home from the hair step between plays; the last play goes on to the photo. After each look the
// picked card's layers show on both sides and no other card's do.
#include <fmt/format.h>

#include <array>

#include "../Walkthrough.h"
#include "../care/CareLevels.h"
#include "engine/core/Log.h"

namespace {

struct Strip {
  int step;
  const char* name;
  std::array<const char*, 4> cards;  // as the strip shows them; empty past its last
  // The layers the card `c` puts on, "$" standing for its colour; empty for a look that shows nothing left on her.
  std::array<const char*, 2> layers;
};

constexpr std::array kStrips{
    Strip{2, "dark circles", {"pink patches", "gold patches", "mint patches", "roller"}, {}},
    Strip{3, "concealer", {"ivory", "beige", "sand", ""}, {"Blend-$-right", "Blend-$-left"}},
    Strip{6, "blush", {"pink", "peach", "coral", "berry"}, {"Blush-$", ""}},
    Strip{7, "lenses", {"blue", "violet", "green", "honey"}, {"LensRight-$", "LensLeft-$"}},
    Strip{8, "eye shadow", {"lilac", "peach", "teal", "gold"}, {"ShadeOpenRight-$", "ShadeOpenLeft-$"}},
    Strip{9, "lipstick", {"rose", "coral", "berry", "plum"}, {"LipstickDone-$", ""}},
};

const Strip* StripOf(int step) {
  for (const Strip& strip : kStrips)
    if (strip.step == step) return &strip;
  return nullptr;
}

int Cards(const Strip& strip) {
  int n = 0;
  while (n < 4 && *strip.cards[static_cast<std::size_t>(n)]) ++n;
  return n;
}

std::string Layer(const char* pattern, const char* colour) {
  std::string name = pattern;
  if (const auto at = name.find('$'); at != std::string::npos) name.replace(at, 1, colour);
  return name;
}

// The card's look shows on her, and no other card's.
void CheckLook(const velmo::playtest::CareHand& hand, const Strip& strip, int card) {
  for (int c = 0; c < Cards(strip); ++c)
    for (const char* pattern : strip.layers) {
      if (!pattern || !*pattern) continue;
      const std::string layer = Layer(pattern, strip.cards[static_cast<std::size_t>(c)]);
      if (hand.Shows(layer) != (c == card))
        velmo::log::Error("after {} {}, {} is {}", strip.name, strip.cards[static_cast<std::size_t>(card)], layer,
                          c == card ? "not on her" : "on her too");
    }
  if (strip.step == 2 && (hand.Shows("dark-circle-right") || hand.Shows("dark-circle-left")))
    velmo::log::Error("after the {}, her dark circles still show", strip.cards[static_cast<std::size_t>(card)]);
}

}  // namespace

VELMO_LONG_WALKTHROUGH(level5_looks, 2400) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachSkinLevel(hand);
  playtest::CarePlay plan = playtest::SkinPlay();
  plan.leaveAt = {10, 10, 10};
  // Each strip's card `round`, the concealer's first again once its three are done.
  const auto card = [](const Strip& strip, int round) { return round % Cards(strip); };
  plan.newRound = [&](playtest::CarePlay& p, int round) {
    for (const Strip& strip : kStrips) p.cards[strip.step] = {card(strip, round)};
  };
  plan.newRound(plan, 0);
  plan.started = [&](int step) {
    if (const Strip* strip = StripOf(step))
      play.Step(fmt::format("{} {} {}", hand.Round() + 1, strip->name,
                            strip->cards[static_cast<std::size_t>(card(*strip, hand.Round()))]));
  };
  // Once each look is on, a moment held for its pictures, and checked. The eye patches come off at the release
  // that follows them.
  plan.before = [&](int step, Gesture gesture) -> Routine {
    const Strip* strip = StripOf(step);
    const bool patches = step == 2 && card(*kStrips.begin(), hand.Round()) < 3;
    if (!strip || play.step.ends_with(" on") || (gesture != Gesture::Next && !(patches && gesture == Gesture::Hold)))
      co_return;
    co_await Seconds(1);  // the eyes open again after the shadow
    play.Step(play.step + " on");
    co_await Seconds(1.5);
  };
  plan.after = [&](int step, Gesture gesture) -> Routine {
    if (const Strip* strip = StripOf(step); strip && gesture == Gesture::Next)
      CheckLook(hand, *strip, card(*strip, hand.Round()));
    co_return;
  };
  co_await hand.PlayLevel(plan);
}
