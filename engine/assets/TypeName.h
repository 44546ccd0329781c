#pragma once
#include <string>
#include <typeindex>

namespace petri {

// A readable name for messages: the registered kind name, else the C++ name without the namespace.
std::string TypeName(std::type_index type);

}  // namespace petri
