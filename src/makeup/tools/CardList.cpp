/*
 * Works out which icon each card of a step shows, and keeps a bounded list of the picks made for
 * that step. CardNames sorts the layer names one by one into the three sources. PickRecord takes
 * the stored picks in through Restore; after that each Record updates the list and copies it to
 * the front of the buffer.
 */
#include "makeup/tools/CardList.h"

#include <algorithm>
#include <cctype>

namespace velmo::MakeUp::Scripts::Tool {
namespace {

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Without(std::string text, const std::string& part, const std::string& with) {
  // An empty part would be found again at each new position, so the loop below would never end.
  if (part.empty()) return text;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += with.size())
    text.replace(at, part.size(), with);
  return text;
}

}  // namespace

std::vector<CardName> CardNames(const std::vector<std::string>& layerNames, std::string_view step,
                                std::string_view roleNumber, bool holidayOn) {
  std::string lower(step);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // For role number "15" this is "ty_15_": a shared layer "ty_15_3" asks for icon "ty_3", and a
  // holiday layer "ty_15_sd_3" for "sd_3".
  const std::string own = "ty_" + std::string(roleNumber) + "_";
  std::vector<CardName> cards;
  for (std::size_t i = 0; i < layerNames.size(); ++i) {
    const std::string& name = layerNames[i];
    if (Has(name, "ty") && !Has(name, "ty_nv") && !Has(name, "sd")) {
      cards.push_back({CardSource::Shared, Without(name, own, "ty_")});
    } else if (Has(name, "sd")) {
      if (!holidayOn) break;
      cards.push_back({CardSource::Holiday, Without(name, own, "")});
    } else {
      cards.push_back({CardSource::Own, lower + std::to_string(i)});
    }
  }
  return cards;
}

void PickRecord::Restore(const std::vector<int>& stored) {
  selectCard_.insert(selectCard_.end(), stored.begin(), stored.end());
  if (selectCard_.size() > buffer_.size())
    selectCard_.erase(selectCard_.begin(), selectCard_.end() - static_cast<std::ptrdiff_t>(buffer_.size()));
}

void PickRecord::Record(int index) {
  if (index != 0) selectCard_.push_back(index);
  // Each call drops one stored zero, so a pick takes the place of a filler: with capacity 4, {3,
  // 0, 0, 0} and pick 5 give {3, 0, 0, 5}.
  if (auto zero = std::find(selectCard_.begin(), selectCard_.end(), 0); zero != selectCard_.end())
    selectCard_.erase(zero);
  // A full list makes room by forgetting its oldest pick rather than running past the buffer.
  if (selectCard_.size() > buffer_.size()) selectCard_.erase(selectCard_.begin());
  std::copy(selectCard_.begin(), selectCard_.end(), buffer_.begin());
}

std::vector<int> CardsIn(const std::vector<int>& stored, int cardCount) {
  std::vector<int> cards;
  // A stored 0 passes as card 0 whenever the strip has cards.
  for (int i : stored)
    if (i >= 0 && i < cardCount) cards.push_back(i);
  return cards;
}

}  // namespace velmo::MakeUp::Scripts::Tool
