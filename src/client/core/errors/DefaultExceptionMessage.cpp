/*
 * Builds the stock exception text around a type name supplied by the caller.
 */
#include "client/core/errors/DefaultExceptionMessage.h"

#include "base/Format.h"

namespace Client {

std::string DefaultExceptionMessage(std::string_view fullTypeName) {
    return Ember::Format("Exception of type '{0}' was thrown.", fullTypeName);
}

}  // namespace Client
