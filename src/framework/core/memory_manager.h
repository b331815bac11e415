// The memory watch, which empties pools and caches when the game grows, and a queue that loads
// resources one at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/named_enum.h"
#include "framework/core/resource_io_tool.h"

namespace fp {

FP_NAMED_ENUM(MemoryEvent, FreeHeapMemory, FreeMemory);

class MemoryManager {
 public:
  static void Init();

  // Drops idle pooled objects, hidden windows and unused sounds, then frees the heap.
  static void FreeMemory();
  // Empties the caches of tables, configurations and records; they reload when next used.
  static void FreeHeapMemory();

  static void LoadRes(const std::vector<std::string>& resList, LoadProgressCallBack callBack);
  static void UnLoadRes(const std::vector<std::string>& resList);

  static float ByteToM(std::int64_t byteCount) { return byteCount / 1048576.f; }

  static inline bool s_allowDynamicLoad = true;
  // Budgets in megabytes. Each clean-up starts at seven tenths of its budget.
  static inline int s_MaxMemoryUse = 300;
  static inline int s_MaxHeapMemoryUse = 80;

  // The clean-ups that belong to the window manager and to the table caches. Each puts its own here
  // once it holds something to free; the watch calls them in its order.
  static inline std::function<void()> s_destroyHiddenWindows, s_cleanTableCaches;

 private:
  static void Update();
  static void StepLoadQueue();
  static void WatchTotal();
  static void WatchHeap();

  static inline int s_loadCount = 0;
  static inline bool isLoading = false;
  static inline std::deque<std::string> s_LoadList;
  static inline CallChain<LoadProgressCallBack> s_loadCallBack;
  static inline LoadState s_loadStatus;
  // Set while memory is above a mark, so that each excursion is answered once.
  static inline bool s_isFreeMemory = false, s_isFreeMemory2 = false;
  static inline bool s_isFreeHeapMemory = false, s_isFreeHeapMemory2 = false;
};

}  // namespace fp
