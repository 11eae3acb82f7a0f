#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <string_view>

namespace velmo {

// A callable with an identity, for lists that add without duplicates and remove by value: two delegates are
// equal when they call the same operation on the same object.
template <class... Args>
class Delegate {
 public:
  using Fn = std::function<void(Args...)>;

  Delegate() = default;
  template <class T>
  static Delegate Of(T* target, void (T::*method)(Args...)) {
    Delegate d;
    d.target_ = target;
    static_assert(sizeof(method) <= sizeof(d.op_));
    std::memcpy(d.op_.data(), &method, sizeof(method));
    d.fn_ = [target, method](Args... a) { (target->*method)(a...); };
    return d;
  }
  // Any callable; `key` names the operation, so that the same key on the same target is the same delegate.
  static Delegate Bind(const void* target, std::string_view key, Fn fn) {
    Delegate d;
    d.target_ = target;
    d.key_ = std::hash<std::string_view>{}(key);
    d.fn_ = std::move(fn);
    return d;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  // The object it is bound to, if any.
  const void* Target() const { return target_; }
  bool operator==(const Delegate& o) const { return target_ == o.target_ && op_ == o.op_ && key_ == o.key_; }
  void operator()(Args... a) const {
    if (fn_) fn_(a...);
  }

 private:
  const void* target_ = nullptr;
  std::array<char, 16> op_{};
  std::size_t key_ = 0;
  Fn fn_;
};

}  // namespace velmo
