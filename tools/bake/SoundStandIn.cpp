#include <string>

// Stands in until a sound baker is linked, whose definition takes its place.
__attribute__((weak)) bool BakeSoundFile(const std::string&, const std::string&, std::string& error) {
  error = "sounds cannot be baked in this build";
  return false;
}
