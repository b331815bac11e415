// Whole-file reading and writing. Failures throw std::system_error naming the path.
#pragma once

#include <string>
#include <string_view>

namespace fp::Files {

bool Exists(const std::string& path);

std::string Read(const std::string& path);

// Creates the folder if need be. Whenever the process dies or the disk fills, `path` holds either
// all of its old bytes or all of the new ones. The old bytes stay on as PreviousOf(path), for when
// the new ones are damaged later.
void Replace(const std::string& path, std::string_view bytes);

// Where Replace keeps the file's bytes from before its last change.
std::string PreviousOf(const std::string& path);

// Renames a file that cannot be used to a free name beside it, which it returns.
std::string SetAside(const std::string& path);

}  // namespace fp::Files
