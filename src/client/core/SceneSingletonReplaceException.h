/*
 * Carries the error SceneSingleton throws from OnCreate when a second component of its type
 * appears.
 */
#pragma once

#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Client {

// A second scene singleton of one type came alive.
class SceneSingletonReplaceException : public Ember::Exception {
public:
    // The views are read while the message is formatted, so the caller may pass temporary strings,
    // as SceneSingleton does with its new path.
    SceneSingletonReplaceException(std::string_view typeName, std::string_view newPath,
                                   std::string_view existingPath)
        : Ember::Exception(Ember::Format(
              "Another instance of {0} at {1} is trying to replace existing instance at {2}", typeName,
              newPath, existingPath)) {}

    const char* KindName() const noexcept override { return "SceneSingletonReplaceException"; }
};

}  // namespace Client
