#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace velmo {

// Components by registry name, so that layouts and clones can make them. The name is the qualified class name
// below velmo:: ("SpriteRenderer", "Logic::Level2::JianDaoTool"), since class names repeat between levels.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static void Add(std::string name, Factory factory);
  static std::unique_ptr<Component> Make(std::string_view name);
  static bool Has(std::string_view name);
  // Puts `factory` in place of what the name stands for (if anything) until the returned action puts it back.
  [[nodiscard]] static std::function<void()> Override(std::string name, Factory factory);
};

namespace detail {
struct Registration {
  Registration(const char* name, ComponentRegistry::Factory factory) {
    ComponentRegistry::Add(name, std::move(factory));
  }
};
}  // namespace detail

}  // namespace velmo

// In the class body: names the component for layouts and clones.
#define VELMO_COMPONENT(NAME)                    \
  static constexpr const char* kTypeName = NAME; \
  const char* TypeName() const override { return kTypeName; }

// In one source file, at namespace scope: makes the component known by its name.
#define VELMO_REGISTER(TYPE)                                                        \
  static const ::velmo::detail::Registration velmo_registration_##TYPE {            \
    TYPE::kTypeName, [] { return std::unique_ptr<::velmo::Component>(new TYPE()); } \
  }
