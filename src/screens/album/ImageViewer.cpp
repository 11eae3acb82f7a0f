/*
 * Shows one photo large, driven by the OnClickPhoto event, which carries the texture and the
 * photo's path. The body grows from nothing on showing and shrinks on closing, and only then is
 * the picture dropped and the node hidden. Share and save do not use the texture: they pass on the
 * path kept from the last event, stripped of its scheme.
 */
#include "screens/album/ImageViewer.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/events/EventMgr.h"
#include "framework/stage/StageExtension.h"
#include "framework/startup/FrameworkHooks.h"
#include "framework/util/UtilScreen.h"
#include "services/analytics/DaDianMgr.h"
#include "services/device/PluginMgr.h"

namespace velmo::MakeUp::Scripts::UI::GalleryUI {

void ImageViewer::Describe(Fields& f) {
  f("bodyTrans", bodyTrans)("rawImage", rawImage)("btnClose", btnClose)("btnSave", btnSave)("btnShare", btnShare);
}

// Gives 0 when there is no UI system or no width, which compares as not tall. A 1080x1920 screen
// gives about 1.78, above kTallScreen.
float ImageViewer::ScreenRatio() {
  const auto* ui = Engine::Get().Find<UiSystem>();
  if (!ui) return 0;
  const glm::vec2 size = ui->screen.size;
  return size.x > 0 ? size.y / size.x : 0;
}

void ImageViewer::OnInit() {
  GetNode().SetActive(true);
  StageExtension::SetHide(GetNode());
  EventExtension::RegHandler(*this, EGallery::OnClickPhoto, EventHandler::Of(this, &ImageViewer::OnClickPhoto));
  StageExtension::BindEvent(btnClose.Get(), [this] { OnClose(); });
  StageExtension::BindEvent(btnSave.Get(), [this] { OnBtnSaveClick(); });
  StageExtension::BindEvent(btnShare.Get(), [this] { OnBtnShareClick(); });
  // Scales the size in place, so running OnInit twice on a tall screen would leave the body at 64
  // percent.
  if (bodyTrans && ScreenRatio() > kTallScreen) bodyTrans->sizeDelta *= 0.8f;
}

void ImageViewer::OnClickPhoto(const ArgTuple* tuple) {
  std::shared_ptr<const WebTexture> texture;
  // Without arguments the viewer still opens, with the path of the previous photo.
  if (tuple) {
    texture = tuple->Get<std::shared_ptr<const WebTexture>>(0);
    photoLocalPath = tuple->Get<std::string>(1);
  }
  OnShow(texture);
}

void ImageViewer::OnShow(const std::shared_ptr<const WebTexture>& texture) {
  StageExtension::SetShow(GetNode());
  // A missing texture leaves the image as it was, which after a finished close means no picture.
  if (rawImage && texture) rawImage->SetPixels(texture->width, texture->height, texture->rgba.data());
  if (!bodyTrans) return;
  Node& body = bodyTrans->GetNode();
  // The body must start from zero for the growth to show; on the first opening it still has its
  // layout scale.
  body.SetScale(glm::vec3(0));
  ScaleTo(body, 1.0f, 0.3).SetEase(Ease::OutBack);
}

void ImageViewer::OnClose() {
  if (!bodyTrans) return;
  ScaleTo(bodyTrans->GetNode(), 0.0f, 0.3).SetEase(Ease::InBack).OnComplete(*this, [this] {
    if (rawImage) rawImage->SetTexture(nullptr);
    StageExtension::SetHide(GetNode());
  });
}

std::string ImageViewer::LocalPath() const {
  std::string path = photoLocalPath;
  for (auto at = path.find("file://"); at != std::string::npos; at = path.find("file://")) path.erase(at, 7);
  return path;
}

void ImageViewer::OnBtnShareClick() {
  DaDianMgr::ClickEvent("photo", "content", "share");
  if (auto* plugin = Core::Mgr::TimerMgr::PluginMgr::Ins()) plugin->ShareImage(LocalPath());
}

void ImageViewer::OnBtnSaveClick() {
  DaDianMgr::ClickEvent("photo", "content", "save");
  if (auto* plugin = Core::Mgr::TimerMgr::PluginMgr::Ins())
    plugin->SaveMedia(LocalPath(), NimboSDK::MediaType::Picture,
                      [] { Util::ShowTips(Hooks().localizedValue("ID_167")); });
}

VELMO_REGISTER(ImageViewer);

}  // namespace velmo::MakeUp::Scripts::UI::GalleryUI
