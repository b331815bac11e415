// The fixture of the window tests: the manager, and dialogs that write down which hooks ran.
#pragma once

#include "framework/core/application_manager.h"
#include "framework/core/audio/audio_play_manager.h"
#include "framework/ui/kit/kit.h"
#include "framework/views/window_views.h"
#include "support/engine_test.h"

namespace fp {

// Its button "Ok" counts taps and "CloseButton" closes it.
class ProbeWindow : public UIWindowBase {
 public:
  // Each hook appends its name and a space, so a test can compare the whole life of a window, in
  // order, as one string.
  void OnInit() override { hooks += "Init "; }
  void OnOpen() override {
    hooks += "Open ";
    AddOnClickListener("Ok", [this] { ++taps; });
    AddOnClickListener("CloseButton", [this] { UIManager::CloseUIWindow(*this); });
    // Thrown after the listeners are added, so the buttons are already connected when the opening
    // fails.
    if (failsToOpen) throw std::runtime_error("jammed");
  }
  void OnCompleteEnterAnim() override { hooks += "Entered "; }
  void OnCompletePauserAnim() override { hooks += "Paused "; }
  void OnCompleteExitAnim() override { hooks += "Exited "; }
  void OnClose() override { hooks += "Close "; }
  void OnRefresh() override { ++refreshes; }

  std::string hooks;
  int taps = 0, refreshes = 0;
  bool failsToOpen = false;
};

class WindowTest : public EngineTest {
 protected:
  using Status = UIWindowBase::WindowStatus;
  static constexpr float kSlide = 0.4f;  // outlasts every default animation

  WindowTest() {
    ApplicationManager::Init();
    AudioPlayManager::Init();
    RegisterWindowViews();
    RegisterProbe("First", UIType::Normal);
    RegisterProbe("Second", UIType::Normal);
    RegisterProbe("Popup", UIType::PopUp);
  }

  static void RegisterProbe(const std::string& name, UIType layer) {
    // The template is built later, when a window is first needed, so the layer is captured by
    // value.
    Template::Register(UIManager::TemplatePath(name), [layer](GameObject& root) {
      kit::Dialog dialog(root.Add<ProbeWindow>(), layer, {560, 600});
      dialog.Close();
      kit::Button(dialog, "Ok", kit::Green, {0, -180}).Label("OkText");
    });
  }

  // Opens it and lets it arrive.
  static ProbeWindow& Open(const std::string& name) {
    // The name must not be that of the top window: OpenUIWindow then returns an empty Ref, and
    // there is nothing to return a reference to.
    const Ref<ProbeWindow> window = UIManager::OpenUIWindow(name).As<ProbeWindow>();
    RunFor(kSlide);
    return window;
  }

  // Taps the place of the button on screen, so a window lying over it receives the tap instead.
  static void Press(UIBase& window, const std::string& button) {
    Tap(window.GetGameObject(button));
  }
};

}  // namespace fp
