/*
 * Ties command lines to one running game: Run parses a line, hands over to its command and turns a
 * thrown exception into an error answer. Pointer calls feed the input and then run a frame; held_
 * decides whether a press starts a touch or drags it. Once the game wants to quit, Step does
 * nothing.
 */
#include "drive/session.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "desktop/device_setup.h"
#include "drive/commands.h"
#include "drive/sight.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/system/input.h"

namespace fp::drive {

Session::Session(const LaunchOptions& options) : lock_(options) {
  SetUpDevice(options);
  phone_.emplace(options, hostFront_);
  // The listener holds `this`, so the destructor has to remove it.
  AudioSource::SetPlayListener([this](const std::string& name) { sounds_.push_back(name); });
  Step();
}

Session::~Session() {
  // Goes before the listener, so that sounds played while quitting still have somewhere to go.
  phone_.reset();
  AudioSource::SetPlayListener({});
}

Json Session::Run(std::string_view line) {
  Json answer{{"ok", true}};
  try {
    const Call call(line);
    call.command().run(*this, call, answer);
    ReportClippedTexts();
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields filled in before the failure are dropped.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  if (Engine::QuitRequested()) answer["quit"] = true;
  return answer;
}

void Session::Step(float seconds) {
  if (!Engine::QuitRequested()) Engine::Step(seconds);
}

void Session::Press(Vec2 point) {
  std::exchange(held_, true) ? Input::FeedMove(point) : Input::FeedPress(point);
  Step();
}

void Session::Release(Vec2 point) {
  // With no touch to end, this only moves the pointer.
  std::exchange(held_, false) ? Input::FeedRelease(point) : Input::FeedMove(point);
  Step();
}

std::vector<std::string> Session::TakeSounds() { return std::exchange(sounds_, {}); }

}  // namespace fp::drive
