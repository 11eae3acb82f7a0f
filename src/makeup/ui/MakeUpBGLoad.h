#pragma once
#include <functional>
#include <string>

#include "engine/core/Life.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class SpriteRenderer;
}

namespace velmo::MakeUp::Scripts::UI {

// A picture the makeup game names by address ("juese_15/juese_15.png"): the one sprite of that address, or null
// (logged by the loader) when it cannot be loaded.
void LoadPicture(const std::string& address, std::function<void(SpritePtr)> cb, Owner owner);

// The makeup scene's background: the task's occasion, moved onto the photo's layer for the card photo and back.
class MakeUpBGLoad : public Component {
 public:
  VELMO_COMPONENT("MakeUp::MakeUpBGLoad")
  Ref<Node> obj;  // where ChangeCapPos puts the camera

  static void ChangeBG(SpritePtr sprite);
  static void ChangeBGCapLayer();
  static void ChangeBGDefLayer();
  void ChangeCapPos();

  void Describe(Fields& f) override;

 protected:
  void OnCreated() override;

 private:
  static inline Ref<SpriteRenderer> _spriteRenderer;
  static inline Ref<Node> _gameObject;
};

}  // namespace velmo::MakeUp::Scripts::UI
