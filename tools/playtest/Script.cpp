/*
 * Turns script text into checked word lists, then plays them as a coroutine. Parsing settles the
 * command names, word counts and numeric arguments before anything is played, and RunScript leans
 * on that: it indexes words and converts numbers without checking again. Commands therefore have
 * to come through ParseScript first.
 */
#include "Script.h"

#include <map>
#include <sstream>

#include "Walkthrough.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace velmo::playtest {
namespace {

// How many words each command takes after its name; -1: one or more.
const std::map<std::string, std::vector<int>>& Arity() {
  // Two counts for one command mean two forms: "tap" takes a node's name or an x and a y.
  static const std::map<std::string, std::vector<int>> arity{
      {"wait", {1}}, {"tap", {1, 2}}, {"press", {2}}, {"move", {3}},  {"release", {0}}, {"shot", {1}},
      {"tree", {0}}, {"pref", {1}},   {"set", {2}},   {"until", {2}}, {"type", {1}}};
  return arity;
}

// The eof test refuses leftovers: "0.5" reaches the end of the text, "0.5s" stops at the s and
// fails.
bool Number(const std::string& s, float& out) {
  std::istringstream in(s);
  return static_cast<bool>(in >> out) && in.eof();
}

}  // namespace

// Appends to `out`; on failure the commands read before the bad line stay in it. Blank and comment
// lines are skipped but still counted, so the numbers match the script's own lines.
bool ParseScript(std::istream& in, std::vector<Command>& out, std::string& error) {
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    Command c{line, {}};
    for (std::string w; words >> w;) c.words.push_back(w);
    if (c.words.empty()) continue;
    const auto it = Arity().find(c.words[0]);
    const int n = static_cast<int>(c.words.size()) - 1;
    if (it == Arity().end() || std::find(it->second.begin(), it->second.end(), n) == it->second.end()) {
      error = fmt::format("line {}: cannot read '{}'", line, text);
      return false;
    }
    float f = 0;
    const auto& name = c.words[0];
    // "tap" is numeric only with two arguments, since a single one is a name to look up.
    const bool numbers = name == "wait" || name == "press" || name == "move" || (name == "tap" && n == 2);
    for (int i = 1; numbers && i <= n; ++i)
      if (!Number(c.words[i], f)) {
        error = fmt::format("line {}: '{}' is not a number", line, c.words[i]);
        return false;
      }
    out.push_back(std::move(c));
  }
  return true;
}

// The commands are taken by value so that the coroutine owns them while it is suspended; a
// reference could outlive the caller's list.
Routine RunScript(Play& play, std::vector<Command> commands) {
  for (const auto& c : commands) {
    const auto& w = c.words;
    const auto num = [&](int i) { return std::stof(w[i]); };
    if (w[0] == "wait") {
      co_await Seconds(num(1));
    } else if (w[0] == "tap" && w.size() == 3) {
      co_await play.finger.Tap({num(1), num(2)});
    } else if (w[0] == "tap") {
      const auto at = play.probe.ScreenPointOf(w[1]);
      // Ends the script, as later commands would act on the wrong screen. The routine still
      // finishes normally, so it is the logged error that makes RunSession return 1.
      if (!at) {
        log::Error("script line {}: nothing called '{}' is on screen", c.line, w[1]);
        co_return;
      }
      co_await play.finger.Tap(*at);
    } else if (w[0] == "press") {
      co_await play.finger.Press({num(1), num(2)});
    } else if (w[0] == "move") {
      co_await play.finger.MoveTo({num(1), num(2)}, num(3));
    } else if (w[0] == "release") {
      co_await play.finger.Release();
    } else if (w[0] == "type") {
      // Typed into the focused text field, as one commit of the keyboard or the input method.
      Input::Get().Type(w[1]);
      co_await NextFrame();
    } else if (w[0] == "shot") {
      play.probe.Shot(w[1]);
    } else if (w[0] == "tree") {
      play.probe.Tree();
    } else if (w[0] == "pref") {
      play.probe.PrintPref(w[1]);
    } else if (w[0] == "set") {
      play.probe.SetPref(w[1], w[2]);
    } else if (w[0] == "until") {
      const Walkthrough* walk = FindWalkthrough(w[1]);
      if (!walk) {
        log::Error("script line {}: no walkthrough called '{}'", c.line, w[1]);
        co_return;
      }
      // Set before the walk starts, as the walk gets it through `play`, and cleared afterwards so
      // that it does not outlast this command.
      play.untilStep = w[2];
      co_await walk->run(play);
      play.untilStep.clear();
    }
  }
}

}  // namespace velmo::playtest
