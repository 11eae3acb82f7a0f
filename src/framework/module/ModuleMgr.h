#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/ConfigModel.h"
#include "framework/core/Singleton.h"
#include "framework/module/BaseModule.h"

namespace velmo {

// Modules by class name, so that shared code can enter a level without knowing it.
class ModuleRegistry {
 public:
  using Factory = std::function<std::unique_ptr<BaseModule>()>;
  static void Add(std::string className, ModuleAttribute attribute, Factory factory);
  static bool Has(std::string_view className);
  // Puts `factory` in place of what the name stands for until the returned action puts the old one back.
  [[nodiscard]] static std::function<void()> Override(std::string className, ModuleAttribute attribute,
                                                      Factory factory);
  // Takes the name away, as if no such class were built, until the returned action puts it back.
  [[nodiscard]] static std::function<void()> Hide(std::string className);
};

// Exactly one module is current. A module class declares `static constexpr const char* kModuleName` and is made
// known, with its scene and kind, by VELMO_MODULE in its source file; shared code enters it by name.
//
// Exactly one module is current. Switches modules, re-enters the current one, leaves it for the hub, maps the
// player's care-level position to a level, and keeps a few counters in the save.
class ModuleMgr : public Singleton<ModuleMgr> {
 public:
  // Makes a module of that class current; nothing when it already is (a reload is ReloadCurModule), and
  // nothing but a log line when no such class is built.
  void LoadModule(std::string_view className, const ArgTuple& tuple = {});
  template <class T>
  void LoadModule(const ArgTuple& tuple = {}) {
    LoadModule(T::kModuleName, tuple);
  }
  // Restarts the current module with a fresh instance.
  void ReloadCurModule(const ArgTuple& tuple = {});
  // Leaves the current module for the hub: care levels behind the loading screen, the others at once.
  void UnloadCurModule(bool isPlayInterAd);
  // Enters the care level at the player's position in the configured order.
  void LoadCareGame();

  BaseModule* CurModule() const { return cur_.get(); }
  BaseModule* globalModule() const { return global_.get(); }
  // The class a care-level id is played by ("Level2Module"); empty outside 1 to 11.
  static std::string CareModuleName(int levelId);
  // The care module LoadCareGame starts: the one at the player's position in the configured order.
  std::string NextCareModule();

  int zhuangxiuBack = 0;
  bool canshowADInside = false;

  int careLv() const;
  void careLv(int value);
  int nowlv() const;
  void nowlv(int value);
  int numOfZhuangXiu() const;
  void numOfZhuangXiu(int value);
  int roomId() const;
  void roomId(int value);
  int roomId_setBG() const;
  void roomId_setBG(int value);
  int playGameTime() const;
  void playGameTime(int value);
  bool canShowADInside();
  void canShowADInside(bool value) { canshowADInside = value; }
  // The local date as "2024_3_1".
  std::string nowDate() const;
  static const TicketsData& TicketsConfig();
  // The play-time key of a day: "time" and the year, month and day ("time202431").
  static std::string PlayTimeKey(int year, int month, int day);

  // Forgets every module (between tests and runs).
  void Reset();

 private:
  friend class Singleton<ModuleMgr>;
  ModuleMgr() = default;
  // Creates the module, makes it current and loads it.
  void Start(std::string_view className, const ArgTuple& tuple);
  void BackToHub();

  std::shared_ptr<BaseModule> cur_;
  std::shared_ptr<BaseModule> global_;  // the first global module, kept for the whole run
};

}  // namespace velmo

// In one source file at namespace scope: makes a module class known by name with its attribute. The class
// declares `static constexpr const char* kModuleName`.
#define VELMO_MODULE(TYPE, SCENE, KIND)                                                               \
  static const bool velmo_module_##TYPE =                                                             \
      (::velmo::ModuleRegistry::Add(TYPE::kModuleName, ::velmo::ModuleAttribute(SCENE, KIND),         \
                                    [] { return std::unique_ptr<::velmo::BaseModule>(new TYPE()); }), \
       true)
