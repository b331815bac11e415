/*
 * Reads whole files and replaces them by way of a sibling. Replace skips bytes that are already
 * there, writes and flushes the sibling, gives the old file its second name and only then renames
 * the sibling over it. The flush comes before the rename so that the real name does not lead to
 * bytes the disk has yet to receive.
 */
#include "engine/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fp::Files {
namespace {

[[noreturn]] void Fail(const std::string& path) {
  // errno must still be that of the failed call, so no other call may come between.
  throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags)
      : path_(path), descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) Fail(path_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  std::string ReadAll() {
    std::string bytes;
    char buffer[1 << 14];
    // A count of 0 is the end of the file. An error gives -1, which counts as true and so reaches
    // the branches below, where an interrupted read is tried again.
    while (const ssize_t count = ::read(descriptor_, buffer, sizeof buffer)) {
      if (count > 0) {
        bytes.append(buffer, count);
      } else if (errno != EINTR) {
        Fail(path_);
      }
    }
    return bytes;
  }

  void WriteToDisk(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
      if (count >= 0) {
        // A write may take only part: when 4096 of 10000 bytes are taken, 5904 are left for the
        // next round.
        bytes.remove_prefix(count);
      } else if (errno != EINTR) {
        Fail(path_);
      }
    }
    if (::fsync(descriptor_) != 0) Fail(path_);
  }

 private:
  std::string path_;
  int descriptor_;
};

bool Holds(const std::string& path, std::string_view bytes) {
  std::error_code absent;
  // On failure file_size gives the largest value instead of throwing, so a missing file does not
  // match. The bytes are read only when the sizes agree.
  return std::filesystem::file_size(path, absent) == bytes.size() &&
         ::access(path.c_str(), R_OK) == 0 && Read(path) == bytes;
}

}  // namespace

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void Replace(const std::string& path, std::string_view bytes) {
  // Many saves change nothing, and waiting for the disk holds up the frame.
  if (Holds(path, bytes)) return;
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);

  // It lies in the same folder because a rename replaces a file in one step only within one file
  // system.
  const std::string sibling = path + ".new";
  try {
    OpenFile(sibling, O_WRONLY | O_CREAT | O_TRUNC).WriteToDisk(bytes);
    // A second name for the old bytes, made before they are replaced: at every moment `path` is
    // whole, and a kill leaves at worst no previous copy. Without one the write still goes ahead.
    const std::string previous = PreviousOf(path);
    if (Exists(path)) {
      ::unlink(previous.c_str());
      (void)::link(path.c_str(), previous.c_str());
    }
    std::filesystem::rename(sibling, path);
  } catch (const std::system_error&) {
    ::unlink(sibling.c_str());
    throw;
  }
}

std::string PreviousOf(const std::string& path) { return path + ".previous"; }

std::string SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // For "save" this tries save.damaged, then save.damaged2, save.damaged3 and so on.
  for (int copy = 2; Exists(aside); ++copy) aside = path + ".damaged" + std::to_string(copy);
  std::filesystem::rename(path, aside);
  return aside;
}

}  // namespace fp::Files
