// The names of classes, as they are written in the code.
#pragma once

#include <string>
#include <typeinfo>

namespace fp {

std::string FullTypeName(const std::type_info& type);
// Without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace fp
