#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"

// Shared operations that keep no state, by family. This file: random picks, numbers, colours, names and times.
namespace velmo::Util {

// A whole number in [min, max), from the game's random source.
int Random(int min, int max);
// A number in [min, max], both ends included.
float Random(float min, float max);
template <class T>
const T& RandomGet(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(Random(0, static_cast<int>(list.size())))];
}
// `count` different elements, drawn at random. Asking for more than there are logs an error and returns them all.
template <class T>
std::vector<T> RandomGet(const std::vector<T>& list, int count) {
  std::vector<T> distinct;
  for (const auto& item : list)
    if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
  if (count >= static_cast<int>(list.size())) log::Error("输入参数错误");
  count = std::min(count, static_cast<int>(distinct.size()));
  std::vector<T> out;
  while (static_cast<int>(out.size()) < count) {
    const T& pick = RandomGet(list);
    if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
  }
  return out;
}
// `length` values in [0, max) from a fresh generator; empty when either is not positive.
std::vector<int> GenerateRandom(int length, int max);

// "FF8000" -> (1, 128/255, 0, 1); the empty text is opaque black.
glm::vec4 ToColor(std::string_view colorStr);
int ColorToInt(glm::vec4 color);
glm::vec4 OutMixColor(const std::vector<glm::vec4>& colors);
float MaxAbs(const std::vector<int>& list);
// The trailing index of an icon's name, "_true" ignored: card_12_true -> 12.
int GetIconNameIndex(std::string_view spriteName);
// Rounds to two decimals, ties to even.
float Float(double value);

// Milliseconds since 1970 (UTC), from the game's calendar.
std::int64_t GetTime();
// "yyyy-MM-dd HH:mm:ss" of seconds since 1970 in the player's time zone.
std::string DateTimeFormat(std::int64_t nDate);
int DaysFrom2000(std::int64_t unixSeconds);
// 59秒, 1分1秒, 1时0分0秒, 1天0时0分0秒.
std::string SecondFormatHMS(int second);
// Chinese numerals: 10 -> 十, 105 -> 一百零五, 110000 -> 十一万; 0 -> "".
std::string ToChinese(int num);
// An eleven-digit mobile number starting with 1 and a digit 3 to 9.
bool IsHandset(std::string_view str_handset);

}  // namespace velmo::Util
