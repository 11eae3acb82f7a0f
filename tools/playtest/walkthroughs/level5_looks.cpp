// Every card of the skin care level's painted looks put on her by finger: the level is played four times to the
// lipstick, each time with the next card of every strip (the dark circles, concealer, blush, lenses, eye shadow and
// lipstick), going home from the hair step between plays; the last play goes on to the photo. After each look the
// picked card's layers show on both sides and no other card's do.
#include <fmt/format.h>

#include <array>

#include "../Walkthrough.h"
#include "../care/DogLevel.h"
#include "../care/GirlLevel.h"
#include "../care/SkinLevel.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace {

using velmo::playtest::Play;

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

// Whether her layer `name` is on and not faded out.
bool Shows(Play& play, const std::string& name) {
  const velmo::Node* node = play.game.GetEngine().world.FindDeep(name);
  const auto* sprite = node ? node->Get<velmo::SpriteRenderer>() : nullptr;
  return sprite && node->ActiveInHierarchy() && sprite->color.w > 0.01f;
}

// The card's look shows on her, and no other card's.
void CheckLook(Play& play, const Strip& strip, int card) {
  for (int c = 0; c < Cards(strip); ++c)
    for (const char* pattern : strip.layers) {
      if (!pattern || !*pattern) continue;
      const std::string layer = Layer(pattern, strip.cards[static_cast<std::size_t>(c)]);
      if (Shows(play, layer) != (c == card))
        velmo::log::Error("after {} {}, {} is {}", strip.name, strip.cards[static_cast<std::size_t>(card)], layer,
                          c == card ? "not on her" : "on her too");
    }
  if (strip.step == 2 && (Shows(play, "dark-circle-right") || Shows(play, "dark-circle-left")))
    velmo::log::Error("after the {}, her dark circles still show", strip.cards[static_cast<std::size_t>(card)]);
}

}  // namespace

VELMO_LONG_WALKTHROUGH(level5_looks, 2400) {
  using namespace velmo;
  playtest::CareHand hand(play);
  if (!play.Step("arrive")) co_return;
  co_await playtest::ReachSkinLevel(play, hand);
  const auto& steps = playtest::SkinSteps();
  co_await playtest::PlayRounds(hand, "Level5", 4, 10, [&](int round) -> Routine {
    // Each strip's card `round`, the concealer's first again once its three are done.
    const playtest::SkinChoices choices{.darkCircles = round,
                                        .concealer = round % 3,
                                        .blush = round,
                                        .lenses = round,
                                        .shadow = round,
                                        .lipstick = round,
                                        .holdLooks = true};
    for (int step = 0; step <= 9; ++step) {
      const Strip* strip = StripOf(step);
      const int card = strip ? round % Cards(*strip) : 0;  // as in the choices
      std::string label = fmt::format("{} {}", round + 1, steps[static_cast<std::size_t>(step)]);
      if (strip)
        label = fmt::format("{} {}", round + 1, strip->name) + " " + strip->cards[static_cast<std::size_t>(card)];
      if (!play.Step(label)) co_return;
      co_await playtest::PlaySkinStep(hand, step, choices);
      if (strip) CheckLook(play, *strip, card);
    }
    if (round < 3 && !play.Step(fmt::format("{} home and back", round + 1))) co_return;
  });
  if (play.Stopped()) co_return;
  for (int step = 10; step <= 12; ++step) {
    if (!play.Step(steps[static_cast<std::size_t>(step)])) co_return;
    co_await playtest::PlaySkinStep(hand, step);
  }
}
