#pragma once
// The message of a failure kind raised without one of its own.

#include <string>
#include <string_view>

#include "base/TypeName.h"

namespace Client {

// "Exception of type '<full name>' was thrown."
std::string DefaultExceptionMessage(std::string_view fullTypeName);

// For a kind with a declared name; call it only where the EMBER_TYPE_NAME of T is visible
// (out of line, after the class's namespace closes).
template <Ember::HasTypeName T>
std::string DefaultExceptionMessage() {
    return DefaultExceptionMessage(Ember::TypeName<T>());
}

}  // namespace Client
