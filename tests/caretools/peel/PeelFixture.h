#pragma once
#include "caretools/peel/PeelHost.h"
#include "caretools/peel/TearOffPlus.h"
#include "caretools/peel/TearOffTool.h"
#include "engine/ContentFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiFixture.h"
#include "framework/input/VibrateTool.h"

namespace velmo::test {

// The real layouts, a game camera at the origin and a base canvas for the sheets; whatever sheets are left and the
// hooks go with the test.
class PeelTest : public ContentTest<UiTest> {
 protected:
  PeelTest() : camera(world().Create("GameCamera").Add<Camera>()), base(MakeCanvas(CanvasLayer::BaseByWidth, "Base")) {
    PeelHost::gameCamera = [this] { return &camera; };
    PeelHost::baseCanvas = [this] { return &base; };
  }
  ~PeelTest() override {
    TearOffPlus::Clear();
    TearOffTool::Clear();
    PeelHost::gameCamera = nullptr;
    PeelHost::baseCanvas = nullptr;
    VibrateTool::device() = {};
  }

  Camera& camera;
  Canvas& base;
};

}  // namespace velmo::test
