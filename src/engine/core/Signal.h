#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"

namespace velmo {

// A list of listeners, each with an owner. Listeners may be added or removed from inside a call: those added
// during a call wait for the next one, those removed are not called again.
template <class... Args>
class Signal {
 public:
  using Id = std::uint64_t;

  Id Add(Owner owner, std::function<void(Args...)> fn) {
    const Id id = next_++;
    listeners_.push_back(std::make_shared<Listener>(Listener{id, std::move(owner), std::move(fn)}));
    return id;
  }
  void Remove(Id id) {
    for (auto& l : listeners_)
      if (l->id == id) l->removed = true;
    Compact();
  }
  void RemoveOwner(const Owner& owner) {
    for (auto& l : listeners_)
      if (l->owner == owner) l->removed = true;
    Compact();
  }
  void Clear() {
    for (auto& l : listeners_) l->removed = true;
    Compact();
  }

  void operator()(Args... args) {
    const auto snapshot = listeners_;
    ++depth_;
    for (const auto& l : snapshot)
      if (!l->removed && l->owner.Alive()) l->fn(args...);
    --depth_;
    Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& l : listeners_) n += !l->removed && l->owner.Alive();
    return n;
  }

 private:
  struct Listener {
    Id id;
    Owner owner;
    std::function<void(Args...)> fn;
    bool removed = false;
  };
  void Compact() {
    if (depth_ == 0) std::erase_if(listeners_, [](const auto& l) { return l->removed || !l->owner.Alive(); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  Id next_ = 1;
  int depth_ = 0;
};

}  // namespace velmo
