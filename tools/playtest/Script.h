#pragma once
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace velmo::playtest {

struct Play;

// One command of a script, parsed: its words and the line it came from.
struct Command {
  int line = 0;
  std::vector<std::string> words;
};

// Reads a script, one command a line ('#' starts a comment). Fails on an unknown command or a wrong argument,
// naming the line.
bool ParseScript(std::istream& in, std::vector<Command>& out, std::string& error);
// Plays parsed commands in order.
Routine RunScript(Play& play, std::vector<Command> commands);

}  // namespace velmo::playtest
