#pragma once
#include <map>
#include <string>
#include <vector>

#include "decoration/Room.h"
#include "engine/render/Camera.h"

namespace velmo::Logic::ZhuangXiuHome {

// The decorated room behind the home screen: the background room with what was bought there, and its dog.
// One object for the whole run, made on first use; it reads the save and never writes it.
class ZhXHomeCtrl : public Component {
 public:
  VELMO_COMPONENT("Logic::ZhuangXiuHome::ZhXHomeCtrl")

  static ZhXHomeCtrl& Ins();
  // The one object if it has been made; hiding never needs to make it.
  static ZhXHomeCtrl* Existing();

  std::vector<Ref<Node>> allFurniture;
  std::map<std::string, Ref<Node>> mDict;
  Ref<ZhuangXiu::RoomCtrl> mRoomCtrl;
  ZhuangXiu::RoomRoutes btnList;

  int route1Lv() const;
  int route2Lv() const;
  int route3Lv() const;
  bool rvDog() const;

  // Shows the background room in place of any shown before.
  void Init();
  // Hides the room, also one still on its way.
  void HideZhXHome();
  // Lets a hidden room go, also one still on its way, and with it its sheets; the next Init builds it again.
  void ReleaseHidden();
  // The room's place under this object for a screen this wide, in pixels.
  static glm::vec3 RoomPosition(int screenWidth);
  // The room shown now, or null.
  Node* Shown() const;

 private:
  Node& Rooms();
  void OnRoomLoaded(Node* instance, int room, int load);

  Ref<Node> rooms_;
  Ref<Camera> camera_;
  bool hidden_ = false;
  int loads_ = 0;
};

}  // namespace velmo::Logic::ZhuangXiuHome
