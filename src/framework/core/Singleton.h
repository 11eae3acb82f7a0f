#pragma once
#include <mutex>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace velmo {

// The one instance of a manager or data model, made on first use. T befriends Singleton<T> when its
// constructor is not public.
template <class T>
class Singleton {
 public:
  static T& Ins() {
    static T* instance = [] { return new T(); }();  // made once, under the language's lock
    return *instance;
  }

 protected:
  Singleton() = default;
};

// A scene component that is the one of its kind: the last one created registers itself.
template <class T>
class SingletonMono : public Component {
 public:
  // The last one created, or null once it is gone.
  static T* Ins() { return ins_.Get(); }

 protected:
  void OnCreated() override { ins_ = Ref<T>(static_cast<T*>(this)); }

 private:
  static inline Ref<T> ins_;
};

namespace Brisk {

// The one instance, made on first use with the public constructor, every access under a lock.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static std::mutex padlock;
    static T* instance = nullptr;
    const std::lock_guard lock(padlock);
    if (!instance) instance = new T();
    return *instance;
  }
};

// A scene component found anywhere in the scene on first use, or made on an object of its own that is kept
// across scenes, named "(singleton) " and the type's name.
template <class T>
class SingletonMono : public Component {
 public:
  static T& Instance() {
    static std::mutex lock;
    const std::lock_guard guard(lock);
    if (instance_) return *instance_;
    for (const auto& root : Engine::Get().world.Roots())
      if (T* found = root->template GetInChildren<T>(true)) {
        instance_ = Ref<T>(found);
        return *found;
      }
    Node& node = Engine::Get().world.Create(std::string("(singleton) ") + T::kTypeName);
    Engine::Get().world.KeepAcrossScenes(node);
    instance_ = Ref<T>(node.template Add<T>());
    return *instance_;
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace Brisk
}  // namespace velmo
