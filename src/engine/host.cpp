/*
 * Carries text messages from the host into the scene, across threads. SendMessage only queues them
 * under a mutex; the frame steps installed by the first SetCurrent empty the queue and look up
 * each receiver by name. Calls the other way go through Post, which hands a task to the host's own
 * RunOnUiThread.
 */
#include "engine/host.h"

#include <mutex>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/system/log.h"

namespace fp {
namespace {

struct Message {
  std::string object, name, text;
};

Host* current = nullptr;
std::mutex inbox_mutex;
std::vector<Message> inbox;

std::vector<Message> TakeInbox() {
  const std::lock_guard lock(inbox_mutex);
  // Takes the whole queue and releases the lock before anything is delivered, so a receiver may
  // itself cause a SendMessage without a deadlock. That message waits for the next delivery.
  return std::exchange(inbox, {});
}

void Deliver(const Message& message) {
  const Ref<GameObject> object = GameObject::Find(message.object);
  if (!object || !object->SendMessage(message.name, message.text)) {
    Log::Warning("The host's message {} found no receiver on {}", message.name, message.object);
  }
}

void DeliverAll() {
  for (const Message& message : TakeInbox()) Guarded([&] { Deliver(message); });
}

}  // namespace

Host* Host::Current() { return current; }

void Host::SetCurrent(Host* host) {
  static std::once_flag installed;
  std::call_once(installed, [] {
    Engine::AddFrameStep(Engine::Phase::Receive, DeliverAll);
    // The host believes that what it sent has arrived, so a quit in between loses none of it.
    Engine::AddFrameStep(Engine::Phase::Quit, DeliverAll);
  });
  current = host;
}

void Host::Post(std::string method, HostArguments arguments,
                std::function<void(const HostAnswer&)> answered) {
  // Copies the method, arguments and callback, since the task may run after Post has returned. The
  // host is held only by pointer and must outlive its tasks.
  RunOnUiThread([=, this] {
    const HostAnswer answer = Call(method, arguments);
    if (answered) answered(answer);
  });
}

void Host::SendMessage(std::string object, std::string message, std::string text) {
  const std::lock_guard lock(inbox_mutex);
  inbox.push_back({std::move(object), std::move(message), std::move(text)});
}

}  // namespace fp
