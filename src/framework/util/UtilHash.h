#pragma once
#include <string>
#include <string_view>

// Shared operations that keep no state, by family. This file: digests, as lowercase hexadecimal.
namespace velmo::Util {

// 32 characters.
std::string md5(std::string_view source);
// 64 characters.
std::string sha256(std::string_view source);

}  // namespace velmo::Util
