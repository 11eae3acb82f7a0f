#pragma once
#include "minigames/MiniGameBaseModule.h"

namespace velmo::Logic::LittleGame::DragDemo {

// The storage-story game: each thing is dragged to the one place in the box that its silhouette shows.
class StorageStoryModule : public PackMaster::MiniGameBaseModule {
 public:
  static constexpr const char* kModuleName = "StorageStoryModule";
  int CurLevelIndex() const override;

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
  void OnGameStart(const ArgTuple& obj) override;
};

}  // namespace velmo::Logic::LittleGame::DragDemo
