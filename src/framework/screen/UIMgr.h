#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Life.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Singleton.h"
#include "framework/screen/BaseUI.h"

namespace velmo {

class RectTransform;

// Opens, finds and closes screens by class. Lives on the start scene's object that holds the UI camera, the
// eight canvases (children "BaseCanvas" ... "TipsCanvas" and the same with "_Height"), the input-blocking
// overlay and the background.
//
// A screen is the layout at "UI/" + its UIPath whose root carries its class: a BaseUI subclass named with
// VELMO_COMPONENT and made known with VELMO_REGISTER, its attribute taken from the game's table (or given with
// ScreenAttributes::Register). A class that is not registered is simply not opened, so that shared code can
// open screens that are not built yet.
class UIMgr : public SingletonMono<UIMgr> {
 public:
  VELMO_COMPONENT("UIMgr")
  using OpenedCallback = std::function<void(BaseUI&)>;

  Ref<Camera> uiCamera;
  // The full-screen overlay that takes every touch while it is active; a switch, not a counter.
  Ref<Node> objRayMask;
  Ref<Node> obj_Bg;
  std::map<EUIType, Ref<RectTransform>> uiCanvasDic, uiCanvasDic_Height;

  // Finds the camera and canvases and keeps the manager across scenes.
  void OnInit();
  void Describe(Fields& f) override;

  // Opens the screen of that class, loading it on first use. Nothing (false) when no such screen is built;
  // a second request while it loads is dropped.
  bool OnOpen(std::string_view className, const ArgTuple& tuple = {}, OpenedCallback openedCb = {});
  template <class T>
  bool OnOpen(const ArgTuple& tuple = {}, OpenedCallback openedCb = {}) {
    return OnOpen(T::kTypeName, tuple, std::move(openedCb));
  }
  // Closes it if it is loaded and showing.
  void OnClose(std::string_view className);
  template <class T>
  void OnClose() {
    OnClose(T::kTypeName);
  }
  // The loaded screen of that class, open or hidden, or null.
  BaseUI* GetUI(std::string_view className) const;
  template <class T>
  T* GetUI() const {
    return dynamic_cast<T*>(GetUI(T::kTypeName));
  }
  bool IsLoading(std::string_view className) const { return loadingUIList.contains(className); }
  void MemoryListRemoveItem(const BaseUI& baseUI);
  // Lets the screens kept loaded that are not open now (hidden, or on their way out) go with their layouts, so
  // that their sheets can go too; the next open loads them again.
  void ReleaseHidden();

  glm::vec2 CanvasSize() const;
  glm::vec2 HeightCanvasSize() const;

  // The same through the manager of the start scene, doing nothing when there is none.
  static bool Open(std::string_view className, const ArgTuple& tuple = {}, OpenedCallback openedCb = {});
  static void Close(std::string_view className);
  static BaseUI* Get(std::string_view className);

  // Builds the manager's object under `parent` (none: a root): canvases, camera, background and overlay, for a
  // start scene made in code.
  static UIMgr& Build(Node* parent = nullptr);

 private:
  std::map<std::string, Ref<BaseUI>, std::less<>> uiDic;
  std::set<std::string, std::less<>> loadingUIList;
};

// Keeps the screens' input blocker raised while its object is active.
class RayMask : public Component {
 public:
  VELMO_COMPONENT("RayMask")

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Held;
  std::shared_ptr<Held> held_;
};

}  // namespace velmo
