/*
 * Demangles a type name and strips its scope, falling back to the mangled text when demangling
 * fails.
 */
#include "game/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces, but not colons inside template arguments.
    const std::size_t templateStart = name.find('<');
    // Searching back from the first '<' turns a::Box<b::Item> into Box<b::Item>; with no '<' the
    // search starts at the end.
    const std::size_t lastScope = name.rfind("::", templateStart);
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace game
