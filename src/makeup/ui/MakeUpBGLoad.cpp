/*
 * Shows a background sprite, moves its node between the capture and default layers, and frames the
 * camera on obj when the ChangeCapPos event arrives.
 */
#include "makeup/ui/MakeUpBGLoad.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"
#include "framework/res/ResMgr.h"

namespace velmo::MakeUp::Scripts::UI {

VELMO_REGISTER(MakeUpBGLoad);

// Hands over the first sprite of the loaded atlas, or null when the atlas is missing or empty, so
// the callback has to expect null.
void LoadPicture(const std::string& address, std::function<void(SpritePtr)> cb, Owner owner) {
  ResMgr::LoadAssetAsync<SpriteAtlas>(
      address, ResMgr::Callback<SpriteAtlas>([cb = std::move(cb)](std::shared_ptr<const SpriteAtlas> atlas) {
        if (cb) cb(atlas && !atlas->sprites.empty() ? atlas->sprites.front() : nullptr);
      }),
      nullptr, std::move(owner));
}

void MakeUpBGLoad::OnCreated() {
  Component::OnCreated();
  _spriteRenderer = Ref<SpriteRenderer>(GetNode().Get<SpriteRenderer>());
  _gameObject = Ref<Node>(GetNode());
  EventExtension::RegHandler(*this, EMakeUp::ChangeCapPos,
                             EventHandler::Bind(this, "ChangeCapPos", [this](const ArgTuple*) { ChangeCapPos(); }));
}

// A null sprite is ignored, so a failed load leaves the present background standing.
void MakeUpBGLoad::ChangeBG(SpritePtr sprite) {
  if (_spriteRenderer && sprite) _spriteRenderer->SetSprite(std::move(sprite));
}

void MakeUpBGLoad::ChangeBGCapLayer() {
  if (_gameObject) _gameObject->SetLayer(Camera::kCaptureLayer);
}

void MakeUpBGLoad::ChangeBGDefLayer() {
  if (_gameObject) _gameObject->SetLayer(0);
}

void MakeUpBGLoad::ChangeCapPos() {
  GameCamera* camera = GameCamera::Ins();
  if (!camera || !obj) return;
  // Both camera moves take a duration of 0, since the framing is meant to jump into place instead
  // of gliding there.
  camera->FocusTo(*obj, 0);
  camera->ResizeCamera(25, 0, {}, Ease::OutQuad);
}

void MakeUpBGLoad::Describe(Fields& f) { f("obj", obj); }

}  // namespace velmo::MakeUp::Scripts::UI
