#pragma once
#include "engine/scene/Registry.h"

namespace velmo {
class Text;
class Image;
}  // namespace velmo

namespace velmo::AppendSystem::_7Days {

// One day card of the sign-in: its day label, its amount when more than one, and its icon.
class RewardItem : public Component {
 public:
  VELMO_COMPONENT("AppendSystem::_7Days::RewardItem")
  std::string id;  // the day label's number
  int count = 1;   // stars on star days
  Ref<Text> text_Day, text_Count;
  Ref<Image> image_Icon;

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;
  void OnStart() override;
};

}  // namespace velmo::AppendSystem::_7Days
