#pragma once
#include "engine/core/Routine.h"
#include "framework/core/Singleton.h"

namespace velmo {

// The start-up object: lives in the start scene, survives every scene change, runs the start-up chain and hosts
// every framework routine that runs across frames.
class GameRoot : public SingletonMono<GameRoot> {
 public:
  VELMO_COMPONENT("GameRoot")
  float timer = 0;  // seconds towards the next play-time step

  // Starts `routine` on the start-up object (on the whole run when there is none), so that it outlives
  // whoever asked for it.
  static RoutineHandle Run(Routine routine);
  // The app gained or lost focus.
  void OnApplicationFocus(bool hasFocus);

 protected:
  void OnStart() override;
  void Update(float dt) override;

 private:
  Routine StartUp();
};

// Carries the development switch handed to the configuration loader.
class Debuger : public SingletonMono<Debuger> {
 public:
  VELMO_COMPONENT("Debuger")
  bool loadLocal = false;
  void Describe(Fields& f) override;
};

}  // namespace velmo
