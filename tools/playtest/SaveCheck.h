#pragma once
#include <string>

namespace velmo::playtest {

// Checks a data folder as the game left it, however it ended: the save opens and reads, its values are whole and
// coherent (counts are numbers, stars never negative), and every photo in the album decodes. Prints what is
// wrong, one line each; returns 0 when nothing is.
int CheckSave(const std::string& dataDir);

}  // namespace velmo::playtest
