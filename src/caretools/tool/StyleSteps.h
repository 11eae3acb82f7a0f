#pragma once
#include <algorithm>
#include <vector>

#include "caretools/select/ToolSelectUI.h"
#include "caretools/tool/BaseTool.h"
#include "framework/camera/GameCamera.h"
#include "framework/events/EventMgr.h"

namespace velmo {

// A step of trying styles on, over a level's own tool base `Base`: the camera frames the style's part, the strip
// opens, every tapped card's style goes on at once, and the next button comes at the first tap or a second after
// the strip opened (unless the level waits for a pick), whichever is first. Taps keep switching styles until the player
// goes on, which closes the strip.
template <class Base>
class StyleSteps : public Base {
 public:
  void OnInit() override {
    Base::OnInit();
    if (!Ready() || this->Lacks({{!GameCamera::Ins(), "a game camera"}})) return;
    // Besides the base handler, which still unloads the tool.
    EventExtension::RegHandler(*this, EStep::OnStartNextStep,
                               EventHandler::Bind(this, "strip", [](const ArgTuple*) { ToolSelectUI::Close(); }));
    this->StartRoutine(Play());
  }

 protected:
  virtual std::vector<SpritePtr>& Cards() = 0;
  // What the camera frames, if anything, at `Size()` (0: the size it has).
  virtual Node* Focus() = 0;
  virtual float Size() const = 0;
  virtual float ResizeTime() const = 0;
  virtual float FocusTime() const = 0;
  virtual void FilterCards() {}
  // Puts style `i` on in place of style `before` (-1: what she came with).
  virtual void Wear(int i, int before) = 0;
  // Whether what the styles go on is there.
  virtual bool Ready() const { return true; }
  // Whether the next button comes a second after the strip opened, without a pick.
  virtual bool FinishWithoutPick() const { return true; }

 private:
  Routine Play() {
    GameCamera& cam = *GameCamera::Ins();
    CameraWait framed = Size() > 0 ? cam.ResizeCamera(Size(), ResizeTime(), {}, Ease::OutQuad) : Latch::Opened();
    if (Node* focus = Focus()) framed = cam.FocusTo(*focus, FocusTime());
    co_await framed;
    FilterCards();
    Ref<StyleSteps> self(*this);
    ToolSelectUI::Open(
        Cards(),
        [self](const SpritePtr& s) {
          if (self) self->OnCardSelected(s);
        },
        {}, ToolSelectModule::StepFront, -1,
        [self](ToolSelectUI&) {
          if (self) self->ChangeIconState(self->Cards());
        });
    if (FinishWithoutPick()) this->After(1, [] { BaseTool::Finish(); });
  }

  void OnCardSelected(const SpritePtr& sprite) {
    const auto& cards = Cards();
    const int i = BaseTool::CardIndex(cards, sprite);
    if (i < 0) return;
    Wear(i, _curTool);
    _curTool = i;
    if (!this->IsFinish) BaseTool::Finish();
  }

  int _curTool = -1;
};

}  // namespace velmo
