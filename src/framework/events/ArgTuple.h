#pragma once
#include <any>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmo {

// The one argument of module loads, screen opens and events: positional items of any types. Sender and
// receiver agree on the items by position.
class ArgTuple {
 public:
  ArgTuple() = default;
  template <class... T>
    requires(!(sizeof...(T) == 1 && (std::is_same_v<std::remove_cvref_t<T>, ArgTuple> && ...)))
  explicit ArgTuple(T&&... items) {
    (items_.emplace_back(std::forward<T>(items)), ...);
  }
  std::size_t Size() const { return items_.size(); }
  // The item at `i` if it is there and of type T.
  template <class T>
  const T* Find(std::size_t i) const {
    return i < items_.size() ? std::any_cast<T>(&items_[i]) : nullptr;
  }
  template <class T>
  T Get(std::size_t i, T fallback = {}) const {
    const T* found = Find<T>(i);
    return found ? *found : fallback;
  }

 private:
  std::vector<std::any> items_;
};

}  // namespace velmo
