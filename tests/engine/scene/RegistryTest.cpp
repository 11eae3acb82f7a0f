// Components by name: an override stands in for a registered class, or a missing one, until it is put back.
#include <gtest/gtest.h>

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace velmo {
namespace {

class Stand : public Component {
 public:
  const char* TypeName() const override { return "Stand"; }
};

TEST(RegistryTest, AnOverrideIsPutBackAsItFoundTheName) {
  for (const std::string name : {"Image", "NothingOfThatName"}) {
    SCOPED_TRACE(name);
    const bool had = ComponentRegistry::Has(name);
    const auto restore = ComponentRegistry::Override(name, [] { return std::make_unique<Stand>(); });
    EXPECT_NE(dynamic_cast<Stand*>(ComponentRegistry::Make(name).get()), nullptr);
    restore();
    EXPECT_EQ(ComponentRegistry::Has(name), had);
    if (had) EXPECT_NE(dynamic_cast<Image*>(ComponentRegistry::Make(name).get()), nullptr);
  }
}

}  // namespace
}  // namespace velmo
