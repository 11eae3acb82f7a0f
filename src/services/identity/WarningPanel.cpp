#include "services/identity/WarningPanel.h"

#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/stage/StageExtension.h"
#include "services/identity/CertifictionPanel.h"
#include "services/identity/SAUtil.h"

namespace velmo::Logic::Global {

void WarningPanel::Describe(Fields& f) { f("movePanel", movePanel)("btnClose", btnClose); }

void WarningPanel::OnStart() {
  if (movePanel) SAUtil::WindowMove(*movePanel, CertifictionPanel::kSlide, 0.5f);
  Engine::Get().world.KeepAcrossScenes(GetNode());
  if (btnClose) StageExtension::BindEvent(btnClose.Get(), [this] { HidePanel(); });
}

void WarningPanel::HidePanel() {
  const auto gone = [node = Ref<Node>(&GetNode())] {
    if (!node) return;
    node->SetActive(false);
    node->Destroy();
  };
  if (!movePanel) return gone();
  SAUtil::HideWindowMove(*movePanel, -CertifictionPanel::kSlide, 0.3f, gone);
}

VELMO_REGISTER(WarningPanel);

}  // namespace velmo::Logic::Global
