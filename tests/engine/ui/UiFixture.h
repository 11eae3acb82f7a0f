#pragma once
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"

namespace velmo::test {

// An engine with the finger and the screens' subsystem, and a few ways to build and touch widgets.
class UiTest : public EngineTest {
 protected:
  UiTest() : input(engine().Provide<Input>()), ui(engine().Provide<UiSystem>(engine(), input)) {
    engine().OnPhase(Phase::Input, Owner::Run(), [this] { input.BeginFrame(); });
  }

  Canvas& MakeCanvas(CanvasLayer layer, const std::string& name = "Canvas") {
    Node& node = world().Create(name);
    Canvas& canvas = node.Add<Canvas>();
    canvas.layer = layer;
    ui.Place(canvas);
    return canvas;
  }

  // A widget that catches the finger, centred at `at` (canvas units from the canvas's middle).
  Node& MakeBox(Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size = {200, 200}) {
    Node& node = parent.AddChild(name);
    node.Add<Image>();
    auto& rect = *node.Get<RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return node;
  }

  // Writes every event it receives into the log, as "name:kind".
  PointerEvents& Listen(Node& node) {
    auto& events = node.Get<PointerEvents>() ? *node.Get<PointerEvents>() : node.Add<PointerEvents>();
    const std::string name = node.Name();
    const auto note = [this, name](const char* kind) {
      return [this, name, kind](const PointerEvent&) { log.push_back(name + ":" + kind); };
    };
    events.onPress.Add(events, note("press"));
    events.onRelease.Add(events, note("release"));
    events.onClick.Add(events, note("click"));
    return events;
  }

  // The screen pixel over a canvas point (canvas units from its middle).
  glm::vec2 Px(const Canvas& canvas, glm::vec2 fromMiddle) const {
    return ui.CanvasToScreen(canvas, ui.CanvasSize(canvas) * 0.5f + fromMiddle);
  }

  void Tap(glm::vec2 px) {
    input.Press(px);
    Frames(1);
    input.Release();
    Frames(1);
  }

  Input& input;
  UiSystem& ui;
};

}  // namespace velmo::test
