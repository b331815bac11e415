/*
 * Advances a load queue once per frame and, outside the editor, compares memory use with two
 * budgets and empties caches when a mark is crossed. Nothing happens until Init has hooked the
 * update. The queue has one load under way at a time, guarded by a flag that the load's callback
 * clears. Other code joins a clean-up through the two events and the two function hooks, and a
 * full clean-up ends with the heap clean-up.
 */
#include "framework/core/memory_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/system/device.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/system/memory.h"
#include "framework/core/application_manager.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/global_event.h"
#include "framework/core/record_manager.h"
#include "framework/core/resource_manager.h"

namespace fp {
namespace {

// With the default budgets of 300 and 80 the clean-ups start above about 210 and 56 megabytes.
constexpr float kCleanUpShare = 0.7f;

// True in the first frame of each stay above the mark.
bool Crosses(float megabytes, float mark, bool& is_above) {
  // The exchange stores the new state and yields the old one. With a mark of 210, readings of 200,
  // 215, 220, 205 and 211 give false, true, false, false and true.
  const bool was_above = std::exchange(is_above, megabytes > mark);
  return is_above && !was_above;
}

float TotalMegabytes() { return MemoryManager::ByteToM(Memory::Figures().Total()); }
float HeapMegabytes() { return MemoryManager::ByteToM(Memory::Figures().heap); }

bool LoadsArePackaged() { return ResourceManager::m_gameLoadType == ResLoadLocation::Resource; }

void Report(const CallChain<LoadProgressCallBack>& listeners, const LoadState& state) {
  Guarded([&] { listeners(state); }, "Load Finsih CallBack Error : ");
}

}  // namespace

void MemoryManager::Init() { ApplicationManager::s_OnApplicationUpdate.Add(&Update); }

void MemoryManager::Update() {
  StepLoadQueue();
  // In the editor nothing is watched, and F3 runs the full clean-up by hand.
  if (Device::platform != RuntimePlatform::WindowsEditor) {
    WatchTotal();
    WatchHeap();
  } else if (Input::KeyDown(Key::F3)) {
    FreeMemory();
  }
}

void MemoryManager::WatchTotal() {
  if (Crosses(TotalMegabytes(), kCleanUpShare * s_MaxMemoryUse, s_isFreeMemory)) FreeMemory();
  if (s_isFreeMemory && Crosses(HeapMegabytes(), s_MaxMemoryUse, s_isFreeMemory2)) {
    FreeMemory();
    Log::Error("Total memory exceeded alarm ！Current total memory usage： {}M", TotalMegabytes());
  }
}

void MemoryManager::WatchHeap() {
  if (Crosses(HeapMegabytes(), kCleanUpShare * s_MaxHeapMemoryUse, s_isFreeHeapMemory)) {
    FreeHeapMemory();
  }
  // The heap figure is asked for again here, after any clean-up above, so the alarm concerns what
  // is left.
  if (s_isFreeHeapMemory && Crosses(HeapMegabytes(), s_MaxHeapMemoryUse, s_isFreeHeapMemory2)) {
    Log::Error("Heap memory over-standard alarm ！Current heap memory usage： {}M",
               HeapMegabytes());
  }
}

void MemoryManager::FreeMemory() {
  GlobalEvent::DispatchEvent(MemoryEvent::FreeMemory);
  GameObjectManager::CleanPool_New();
  // The hook stays empty until its owner sets it, and calling an empty std::function throws.
  if (s_destroyHiddenWindows) s_destroyHiddenWindows();
  // Sounds follow the pools and windows, so that a clip only those were using can count as unused.
  AudioClip::UnloadUnused();
  FreeHeapMemory();
}

void MemoryManager::FreeHeapMemory() {
  GlobalEvent::DispatchEvent(MemoryEvent::FreeHeapMemory);
  if (s_cleanTableCaches) s_cleanTableCaches();
  RecordManager::CleanCache();
}

// With packaged loads the callback runs before this returns; otherwise it runs from a later
// Update. An empty list still gets its completion call.
void MemoryManager::LoadRes(const std::vector<std::string>& resList,
                            LoadProgressCallBack callBack) {
  if (LoadsArePackaged()) {
    callBack(LoadState::CompleteState());
    return;
  }
  // Listeners share one queue, so each hears the progress of all waiting lists, and a list added
  // before the queue runs dry delays completion for the earlier ones.
  s_loadCallBack.Add(std::move(callBack));
  s_LoadList.insert(s_LoadList.end(), resList.begin(), resList.end());
  s_loadCount += std::ssize(resList);
}

void MemoryManager::UnLoadRes(const std::vector<std::string>& resList) {
  if (LoadsArePackaged()) return;
  for (const std::string& name : resList) ResourceManager::UnLoad(name);
}

void MemoryManager::StepLoadQueue() {
  if (isLoading) return;
  if (!s_LoadList.empty()) {
    // Set before the request, because a callback that ran inside LoadAsync would otherwise clear
    // the flag too early and leave the queue stuck.
    isLoading = true;
    ResourceManager::LoadAsync(s_LoadList.front(), [](const LoadState& state, const std::any&) {
      if (state.isDone) isLoading = false;
    });
    s_LoadList.pop_front();
    // Progress counts loads started, not finished. Four names give 0.25, 0.5, 0.75 and 1, and
    // completion is reported in a later frame, once the last load is done.
    s_loadStatus = {.progress = 1 - static_cast<float>(s_LoadList.size()) / s_loadCount};
    Report(s_loadCallBack, s_loadStatus);
  } else if (!s_loadCallBack.Empty()) {
    s_loadCount = 0;
    // The list is emptied and the count reset before the listeners run, so one that calls LoadRes
    // starts a fresh batch and its new callback is kept.
    Report(std::exchange(s_loadCallBack, {}), LoadState::CompleteState());
  }
}

}  // namespace fp
