// The frame loop. It knows nothing of windows or real time: whoever runs the game calls Step.
#pragma once

#include <functional>

namespace fp {

class Engine {
 public:
  // Where in a frame a service does its work.
  enum class Phase {
    Receive,  // first: messages and answers from outside
    Physics,  // after the pointer is dispatched, before the components' Update
    Finish,   // last: after destruction and scene loads
    Quit,     // not in a frame: once at Shutdown, before any component hears OnApplicationQuit
  };

  // `step` runs in every frame from now on, or at every Shutdown for Quit, inside a guard.
  static void AddFrameStep(Phase phase, std::function<void()> step);

  // One frame: input, Receive, Start, canvas pointer, Physics, Update, alarms, routines, tweens,
  // LateUpdate, routines waiting for the end of the frame, destruction, scene load, Finish.
  static void Step(float seconds);

  // Asks whoever runs the game to stop stepping and call Shutdown.
  static void Quit();
  static bool QuitRequested();
  // The ordinary end: the Quit steps run, every component hears OnApplicationQuit, then all objects
  // are destroyed.
  static void Shutdown();
};

}  // namespace fp
