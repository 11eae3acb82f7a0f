#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/core/Delegate.h"

namespace velmo {

namespace Brisk {

// Callbacks per property of one object. T announces changes through `Signal<const std::string&> propertyChanged`;
// each callback gets the object itself, not the new value.
template <class T>
class PropertyObserver {
 public:
  using Callback = Delegate<T&>;

  explicit PropertyObserver(T* target) : target_(target) {
    if (!target) throw std::invalid_argument("target");
    target->propertyChanged.Add(life_, [this](const std::string& name) { Changed(name); });
  }

  void Subscribe(const std::string& propertyName, Callback callback) {
    Check(propertyName);
    if (!callback) throw std::invalid_argument("callback");
    observers_[propertyName].push_back(std::move(callback));
  }
  void Unsubscribe(const std::string& propertyName, const Callback& callback) {
    Check(propertyName);
    if (!callback) throw std::invalid_argument("callback");
    const auto it = observers_.find(propertyName);
    if (it == observers_.end()) return;
    auto& list = it->second;
    if (const auto found = std::find(list.begin(), list.end(), callback); found != list.end()) list.erase(found);
    if (list.empty()) observers_.erase(it);
  }
  void UnsubscribeAll(const std::string& propertyName) {
    Check(propertyName);
    observers_.erase(propertyName);
  }
  void UnsubscribeAll() { observers_.clear(); }

 private:
  static void Check(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("Property name cannot be null or empty.");
  }
  void Changed(const std::string& name) {
    const auto it = observers_.find(name);
    if (it == observers_.end()) return;
    for (const auto& callback : it->second) callback(*target_);
  }

  T* target_;
  Object life_;  // owns the subscription to the target's changes
  std::map<std::string, std::vector<Callback>> observers_;
};

}  // namespace Brisk

namespace Flux {

// A value that tells its listeners when it changes. They are told before the new value is stored.
template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T normalValue) : value_(std::move(normalValue)) {}

  const std::optional<T>& Value() const { return value_; }
  void SetValue(T value) {
    if (value_ && !(*value_ == value))
      for (const auto& listener : std::vector(listeners_)) listener(value);
    value_ = std::move(value);
  }
  void AddListener(Delegate<const T&> callback) {
    if (std::find(listeners_.begin(), listeners_.end(), callback) == listeners_.end())
      listeners_.push_back(std::move(callback));
  }

 private:
  std::optional<T> value_;
  std::vector<Delegate<const T&>> listeners_;
};

}  // namespace Flux
}  // namespace velmo
