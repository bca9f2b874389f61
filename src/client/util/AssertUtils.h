/*
 * Turns a null argument into an exception that carries the argument's name, so code after a call
 * to IsNotNull can rely on the value being non-null.
 */
#pragma once
#include <string>

#include "base/Exceptions.h"

namespace Client {

class AssertIsNullException : public Ember::Exception {
public:
    explicit AssertIsNullException(const std::string& argumentName)
        : Ember::Exception("Argument " + argumentName + " is null") {}
    const char* KindName() const noexcept override { return "AssertIsNullException"; }
};

class AssertUtils {
public:
    template <class T>
    static void IsNotNull(const T& target, const std::string& argumentName) {
        if (target == nullptr)
            throw AssertIsNullException(argumentName);
    }
};

}  // namespace Client
