#pragma once
#include <cstddef>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Life.h"

namespace velmo {

// One field of a component, seen without its type: a pointer and what it is. References to objects also carry
// typed accessors, so that loading can check the target's type and cloning can remap it.
struct FieldRef {
  const std::type_info* type = nullptr;  // of the field itself: typeid(float), typeid(Ref<Node>), ...
  void* ptr = nullptr;
  // Set for Ref<T> and std::vector<Ref<T>>: element count, resize, and typed get and set by index.
  std::size_t (*count)(void* field) = nullptr;
  void (*resize)(void* field, std::size_t n) = nullptr;
  Object* (*get)(void* field, std::size_t i) = nullptr;
  bool (*set)(void* field, std::size_t i, Object* value) = nullptr;  // false: not of the wanted type

  template <class T>
  static FieldRef Of(T& value);
  bool IsReference() const { return get != nullptr; }
};

namespace detail {
template <class T>
struct RefTraits {
  static constexpr bool kIsRef = false;
};
template <class T>
struct RefTraits<Ref<T>> {
  static constexpr bool kIsRef = true;
  static std::size_t Count(void*) { return 1; }
  static void Resize(void*, std::size_t) {}
  static Object* Get(void* f, std::size_t) { return static_cast<Ref<T>*>(f)->Get(); }
  static bool Set(void* f, std::size_t, Object* o) {
    T* t = dynamic_cast<T*>(o);
    if (o && !t) return false;
    *static_cast<Ref<T>*>(f) = Ref<T>(t);
    return true;
  }
};
template <class T>
struct RefTraits<std::vector<Ref<T>>> {
  static constexpr bool kIsRef = true;
  using V = std::vector<Ref<T>>;
  static std::size_t Count(void* f) { return static_cast<V*>(f)->size(); }
  static void Resize(void* f, std::size_t n) { static_cast<V*>(f)->resize(n); }
  static Object* Get(void* f, std::size_t i) { return (*static_cast<V*>(f))[i].Get(); }
  static bool Set(void* f, std::size_t i, Object* o) {
    T* t = dynamic_cast<T*>(o);
    if (o && !t) return false;
    (*static_cast<V*>(f))[i] = Ref<T>(t);
    return true;
  }
};
}  // namespace detail

template <class T>
FieldRef FieldRef::Of(T& value) {
  FieldRef ref{&typeid(T), &value};
  using Traits = detail::RefTraits<T>;
  if constexpr (Traits::kIsRef) {
    ref.count = &Traits::Count;
    ref.resize = &Traits::Resize;
    ref.get = &Traits::Get;
    ref.set = &Traits::Set;
  }
  return ref;
}

// Visits a component's fields by name:
//     void Describe(Fields& f) override { f("brushSize", brushSize)("finishPercent", finishPercent); }
class Fields {
 public:
  virtual ~Fields() = default;
  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    Visit(name, FieldRef::Of(value));
    return *this;
  }

 protected:
  virtual void Visit(std::string_view name, FieldRef field) = 0;
};

}  // namespace velmo
