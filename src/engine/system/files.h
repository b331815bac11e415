// Whole-file reading and writing. Failures throw std::system_error naming the path.
#pragma once

#include <string>
#include <string_view>

namespace fp::Files {

bool Exists(const std::string& path);

std::string Read(const std::string& path);

// Creates the folder if need be. Whenever the process dies or the disk fills, `path` holds either
// all of its old bytes or all of the new ones.
void Replace(const std::string& path, std::string_view bytes);

// Renames a file that cannot be used to a free name beside it, which it returns.
std::string SetAside(const std::string& path);

}  // namespace fp::Files
