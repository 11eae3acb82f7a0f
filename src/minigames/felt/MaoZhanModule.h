#pragma once
#include "minigames/MiniGameBaseModule.h"

namespace velmo::Logic::MaoZhan {

// The felt game: each woolly part is needle-poked into felt, then the parts are put together into a figure.
class MaoZhanModule : public PackMaster::MiniGameBaseModule {
 public:
  static constexpr const char* kModuleName = "MaoZhanModule";
  int CurLevelIndex() const override;
  void OnLoad(const ModuleAttribute& attribute, const ArgTuple& tuple) override;
  void OnUnload() override;

 protected:
  void OnLoadFinished(const ArgTuple& tuple) override;
  void OnGameStart(const ArgTuple& obj) override;
  void OnGameWin(const ArgTuple& obj) override;

 private:
  void OnGameReset();
  void OnClickHintBtn(const ArgTuple* obj);
};

}  // namespace velmo::Logic::MaoZhan
