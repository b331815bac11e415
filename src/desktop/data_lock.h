// Keeps a data folder to one game at a time. Two games on one folder would each write records
// that the other has already read, so whichever saved last would undo the other's progress.
#pragma once

#include <string>

#include "desktop/options.h"

namespace fp {

class DataFolderLock {
 public:
  // Throws one line when another game holds the folder, before anything in it has been touched.
  explicit DataFolderLock(const LaunchOptions& options);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  // The lock also ends with the process, however it ends.
  ~DataFolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace fp
