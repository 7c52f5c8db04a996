// The unqualified name of a type ("RemoteConfigControl" for game::RemoteConfigControl), used to
// name objects created for a type.
#pragma once

#include <string>
#include <typeinfo>

namespace game {

std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return UnqualifiedTypeName(typeid(T));
}

}  // namespace game
