#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::MakeUp::Scripts::Tool {

// Where a step's card takes its icon from: the shared atlas ("ty" layers), the holiday atlas ("sd" layers) or the
// customer's own ("toufa0", the step in lower case and the layer's index).
enum class CardSource { Shared, Holiday, Own };
struct CardName {
  CardSource source = CardSource::Own;
  std::string icon;
};

// The cards of a step's layers, in layer order, so that a card's index is its layer's. While holiday cards are
// off the list ends at the first holiday layer. `roleNumber` is the number in the customer's name ("15").
std::vector<CardName> CardNames(const std::vector<std::string>& layerNames, std::string_view step,
                                std::string_view roleNumber, bool holidayOn);

// The cards a tool has picked for the customer in her running task, and the buffer they are stored in.
class PickRecord {
 public:
  explicit PickRecord(std::size_t capacity) : buffer_(capacity, 0) {}
  // What was stored, zeros and all, as the list starts.
  void Restore(const std::vector<int>& stored);
  // A pick of card `index`: card 0 is never listed; the list keeps to the buffer's length, its oldest entry going.
  void Record(int index);
  const std::vector<int>& Picked() const { return selectCard_; }
  // The buffer as it is stored: the list from the front, what earlier picks left behind it.
  const std::vector<int>& Buffer() const { return buffer_; }

 private:
  std::vector<int> selectCard_;
  std::vector<int> buffer_;
};

// The entries of `stored` that are cards of a strip of `cardCount` cards.
std::vector<int> CardsIn(const std::vector<int>& stored, int cardCount);

}  // namespace velmo::MakeUp::Scripts::Tool
