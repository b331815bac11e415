// The host app, for a desktop. It logs the player in, answers the remote switches, and has its
// front show whatever the game asks for.
#pragma once

#include <map>

#include "desktop/host/host_account.h"
#include "desktop/host/host_front.h"
#include "desktop/host/worker_thread.h"

namespace fp {

class DesktopHost : public Host {
 public:
  struct Settings {
    std::string country;
    bool fake = false;
    std::map<std::string, std::string> switches;  // those not named keep their built-in default
    // The game waits while each of its calls is dealt with, so that runs repeat.
    bool lockStep = false;
  };

  DesktopHost(Settings settings, HostFront& front);
  ~DesktopHost() override;

  // What the player does on the host's own screens. These three are for the main thread.
  void OpenLuckyBag();
  // `answered` runs on another thread, with the points or with nothing.
  void FetchBalance(std::function<void(std::optional<int64_t>)> answered);
  static void ReportPurchase(const std::string& productId, bool paid);

 private:
  void RunOnUiThread(std::function<void()> task) override;
  HostAnswer Call(const std::string& method, const HostArguments& arguments) override;

  void ReadLogLine(std::string_view line);
  void SendAccount();
  HostAnswer AnswerSwitch(const std::string& name) const;
  void ShowVideo(const std::string& request);
  void Toggle(HostFront::Placeholder which, const HostArgument& request);
  void RunOnNetworkThread(std::function<void()> task);

  const Settings settings_;
  HostFront& front_;
  int logListener_;

  std::string videoZone_;  // the UI thread's: the zone that the older adapter last logged
  HostAccount account_;    // the network thread's
  bool accountSent_ = false;

  // Last, so that they stop before anything they use is gone.
  WorkerThread network_;
  WorkerThread ui_;
};

}  // namespace fp
