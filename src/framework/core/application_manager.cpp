/*
 * Stores the new host before it starts the services, so that Instance() already answers while they
 * initialise; an empty reference makes Instance() search the scene again.
 */
#include "framework/core/application_manager.h"

#include "framework/core/memory_manager.h"
#include "framework/core/singleton_component.h"
#include "framework/core/timer.h"

namespace fp {

void ApplicationManager::Init() {
  instance = CreateKeptObject("[ApplicationManager]").Add<ApplicationManager>();
  AppLaunch();
}

void ApplicationManager::AppLaunch() {
  MemoryManager::Init();
  Timer::Init();
}

Ref<ApplicationManager> ApplicationManager::Instance() {
  if (!instance) instance = GameObject::FindComponent<ApplicationManager>();
  return instance;
}

}  // namespace fp
