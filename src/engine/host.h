// The app that the game runs inside. The game calls its methods by name, on the host's own thread;
// the host answers with text messages to named scene objects.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fp {

using HostArgument = std::variant<int64_t, float, std::string>;
using HostArguments = std::vector<HostArgument>;
using HostAnswer = std::optional<std::string>;

class Host {
 public:
  virtual ~Host() = default;

  // None in the development environment.
  static Host* Current();
  static void SetCurrent(Host* host);

  // Has the host call the method later, in the order of posting. `answered` runs on the host's
  // thread and must touch nothing of the scene.
  void Post(std::string method, HostArguments arguments,
            std::function<void(const HostAnswer&)> answered = {});

  // From any thread. The object's components hear it at the start of the next frame, or at the
  // quit, when that comes first.
  static void SendMessage(std::string object, std::string message, std::string text);

 protected:
  virtual void RunOnUiThread(std::function<void()> task) = 0;
  // On the host's thread.
  virtual HostAnswer Call(const std::string& method, const HostArguments& arguments) = 0;
};

}  // namespace fp
