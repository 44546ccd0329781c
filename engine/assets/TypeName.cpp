/*
 * Tries the component kinds, then the asset kinds, and last demangles the C++ name, keeping the
 * raw name if that fails.
 */
#include "engine/assets/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ComponentRegistry.h"

namespace petri {

std::string TypeName(std::type_index type) {
    if (const ComponentKind* kind = ComponentRegistry::Find(type)) return kind->name;
    if (const AssetKind* kind = AssetRegistry::Find(type)) return kind->name;
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces only clutter a message: "petri::test::Flavor" reads "Flavor".
    const std::size_t scope = name.rfind("::", name.find('<'));
    // The search stops at the first '<', so qualifiers inside template arguments remain:
    // "petri::Ref<petri::Tank>" becomes "Ref<petri::Tank>".
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace petri
