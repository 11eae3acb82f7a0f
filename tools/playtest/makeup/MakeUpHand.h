#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Walkthrough.h"

// The makeup game played by finger: from the hub to the customer list, a customer's chat, her dress-up steps, the
// photo and the result screen. It only looks at the scene to aim, as a player's eyes would.
namespace velmo::playtest::makeup {

// From the home screen (or the first care level a new player starts in) to the makeup card of the mini-game
// list, which opens the customer list; false, logged, when it did not open.
Routine ToCustomerList(Play& play, bool& ok);
// Taps the list's card of `role`; with `costs` a ticket must be spent (and is checked), else none.
Routine PickCustomer(Play& play, const std::string& role, bool costs, bool& ok);
// Until the chat's start button has grown in, then taps it (a running task skips the chat); the step screen opens.
Routine StartFromChat(Play& play, bool& ok);
// Chooses the step by its card and waits for its strip.
Routine ChooseStep(Play& play, const std::string& step, bool& ok);
// Taps look `card` of the open strip and checks that its layer is on her (and her own hair or clothes off).
Routine Wear(Play& play, const std::string& step, int card, bool& ok);
// The painted and placed steps, which a tap alone does not finish.
bool Painted(const std::string& step);
// The steps painted on her right side, then her left.
bool TwoSided(const std::string& step);
// Taps look `card` of the open strip and rubs it onto her with the tool once it has come up, as a player would,
// until the look is won; checks that it is on her, kept, and won after three to eight seconds of rubbing.
Routine PaintLook(Play& play, const std::string& step, int card, bool& ok);
// Taps look `card` of the lash strip and drags the tweezers and the brush onto her lashes, upper right, lower right,
// upper left, lower left; checks each shows once the tool is done, and that the set is on her and kept.
Routine PlaceLook(Play& play, const std::string& step, int card, bool& ok);
// Taps look `card` of a painted or placed step and, once its tool has come up, leaves by `leave`.
Routine LeaveMidPick(Play& play, const std::string& step, int card, std::function<Routine()> leave, bool& ok);
// Taps look `card` of the lens strip and lays the lenses on her as the tool asks, the first `moves` of them (both:
// 2); with both, checks that the look is on her and kept.
Routine PlaceLens(Play& play, const std::string& step, int card, int moves, bool& ok);
Routine PlaceLens(Play& play, const std::string& step, int card, bool& ok);
// Taps look `card` of the lipstick or lens strip and does a part of it only: a short rub, or the first lens.
Routine BeginLook(Play& play, const std::string& step, int card, bool& ok);
// Whether her eyes are open (no half-closed lid on).
bool EyesOpen();
// Puts look `card` on by the step's own gesture: painted, placed or tapped.
Routine Apply(Play& play, const std::string& step, int card, bool& ok);
// Taps the chosen card again and checks that the look is off.
Routine TakeOff(Play& play, const std::string& step, int card, bool& ok);
// Every look of every step in turn, one taken off again, then the look `keep[step]` left on. With `paintOne`, a
// painted step paints only look `paintOne(step, count)` of its strip and leaves it on, and a step none of whose
// looks suits her occasion is an error.
Routine DressEveryLook(Play& play, const std::vector<std::string>& steps, bool& ok,
                       std::function<int(const std::string& step, int count)> paintOne = {});
// The camera button, the photo screen's shot, and the result screen with the card photo checked.
Routine TakePhoto(Play& play, const std::string& role, bool& ok);

// The steps the step screen offers, in order, read off its cards.
std::vector<std::string> OfferedSteps();
// Which look of the step is on her now; -1 none.
int Shown(const std::string& step);
// The stored match percentage of `role`.
int Percent(const std::string& role);

}  // namespace velmo::playtest::makeup
