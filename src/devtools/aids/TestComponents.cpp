#include "devtools/aids/TestComponents.h"

#include "caretools/peel/TearOffTool.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace velmo::devtools {

void TearOffMain::Update(float) {
  auto* input = Engine::Get().Find<Input>();
  if (!input || input->Typed().find(' ') == std::string::npos) return;
  Node* target = nullptr;
  for (const auto& root : Engine::Get().world.Roots())
    if (!target) target = root->Name() == kTarget ? root.get() : root->FindDeep(kTarget);
  auto* sprite = target ? target->Get<SpriteRenderer>() : nullptr;
  if (!sprite) return;
  Ref<Node> layer(*target);
  TearOffTool::OnInit(
      *sprite, {}, {},
      [layer] {
        if (layer) layer->SetActive(false);
      },
      0.5f, 1.7f, false);
}

}  // namespace velmo::devtools
