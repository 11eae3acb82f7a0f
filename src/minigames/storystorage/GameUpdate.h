#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "framework/core/Singleton.h"

namespace velmo::Logic::LittleGame::DragDemo {

class item;

// What a storage-story level asset says about itself: the camera size it is framed for.
class Level2Editor : public Component {
 public:
  VELMO_COMPONENT("Logic::LittleGame::DragDemo::Level2Editor")
  int cameraSize = 20;
  void Describe(Fields& f) override;
};

// A place in the box, made when the box has arrived: the number of the thing it takes.
class BoxColliderJudge : public Component {
 public:
  VELMO_COMPONENT("Logic::LittleGame::DragDemo::BoxColliderJudge")
  int number = 0;
};

// The root of a storage-story level: the finger, the places and the win once every thing sits in its own.
class GameUpdate : public SingletonMono<GameUpdate> {
 public:
  VELMO_COMPONENT("Logic::LittleGame::DragDemo::GameUpdate")

  static constexpr int kItemLayer = 8;   // "draggableitem"
  static constexpr int kPlaceLayer = 9;  // "JudgeBox"

  std::vector<Ref<item>> allZaWu;
  Ref<Node> objBox;
  Ref<Node> gameobj;     // picked by the current press
  Ref<Node> gameObject;  // made to move last
  int pickUpTimes = 6;
  bool isDrag = false;
  std::vector<Ref<Node>> zaWuList;
  glm::vec3 preMousePos{0};
  std::vector<glm::vec3> itemPositions;
  std::vector<glm::vec3> itemRotation;
  std::string boxNumber;

  int CurLevelIndex() const;
  void OnInit();
  void Describe(Fields& f) override;

 protected:
  void Update(float dt) override;

 private:
  void WinCheck();
  void MakePlaces();
};

}  // namespace velmo::Logic::LittleGame::DragDemo
