/*
 * Holds an exclusive lock on a file in the data folder from construction to destruction, and turns
 * a lock that is already taken into an exception.
 */
#include "desktop/data_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "desktop/device_setup.h"

namespace fp {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = ".lock";

}  // namespace

DataFolderLock::DataFolderLock(const LaunchOptions& options) {
  const fs::path folder = DataFolderOf(options);
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string file = (folder / kLockFile).string();
  descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder that cannot be written is reported by the set-up that follows.
  if (descriptor_ < 0) return;
  // Asks without waiting, so a lock held elsewhere is reported at once.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // Saved first, because close may change errno.
  const int cause = errno;
  ::close(descriptor_);
  if (cause == EWOULDBLOCK) {
    throw std::runtime_error(
        fmt::format("the data folder {} is in use by another game", folder.string()));
  }
  throw std::system_error(cause, std::generic_category(), file);
}

DataFolderLock::~DataFolderLock() {
  // Closing the descriptor gives up the lock; -1 means that no file was opened.
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace fp
