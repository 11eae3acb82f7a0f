#pragma once
#include "minigames/MiniGameBaseModule.h"

namespace velmo::Logic::PackMaster {

// The packing game: loose things are dragged into a box until every one rests inside it, touching nothing.
class PackMasterModule : public MiniGameBaseModule {
 public:
  static constexpr const char* kModuleName = "PackMasterModule";
  int CurLevelIndex() const override;

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
  void OnGameStart(const ArgTuple& obj) override;
};

}  // namespace velmo::Logic::PackMaster
