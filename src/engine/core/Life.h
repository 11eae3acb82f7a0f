#pragma once
#include <cassert>
#include <memory>

namespace velmo {

// A flag that outlives its object, shared by every Ref to it and every callback it owns.
struct Life {
  bool alive = true;
  bool active = true;  // for owners that also stop things when deactivated
};

// Base of everything that can be referred to across frames or own callbacks.
class Object {
 public:
  Object() : life_(std::make_shared<Life>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  bool Alive() const { return life_->alive; }
  const std::shared_ptr<Life>& GetLife() const { return life_; }

 protected:
  void EndLife() { life_->alive = false; }
  void SetLifeActive(bool active) { life_->active = active; }

 private:
  std::shared_ptr<Life> life_;
};

// Names who a callback, timer, tween or routine belongs to. It is dropped once the owner is gone.
class Owner {
 public:
  Owner(const Object& object) : life_(object.GetLife()) {}  // NOLINT: any object can own
  explicit Owner(std::shared_ptr<Life> life) : life_(std::move(life)) {}

  // The whole run: for things that must finish even after whoever started them is gone (a reward).
  static Owner Run() {
    static const auto run = std::make_shared<Life>();
    return Owner(run);
  }

  bool Alive() const { return life_ && life_->alive; }
  bool Active() const { return Alive() && life_->active; }
  bool operator==(const Owner& other) const { return life_ == other.life_; }
  const std::shared_ptr<Life>& GetLife() const { return life_; }

 private:
  std::shared_ptr<Life> life_;
};

// A reference that tests false once its object has been destroyed. Game code keeps these, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                                         // NOLINT
  Ref(T* object) : ptr_(object), life_(object ? object->GetLife() : nullptr) {}  // NOLINT
  Ref(T& object) : Ref(&object) {}                                               // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.Get()), life_(ptr_ ? other.GetLife() : nullptr) {}  // NOLINT

  explicit operator bool() const { return ptr_ && life_->alive; }
  T* Get() const { return *this ? ptr_ : nullptr; }
  T* operator->() const {
    assert(*this && "use of a destroyed object");
    return ptr_;
  }
  T& operator*() const { return *operator->(); }
  const std::shared_ptr<Life>& GetLife() const { return life_; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Life> life_;
};

}  // namespace velmo
