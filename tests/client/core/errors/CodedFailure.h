#pragma once
// What the player sees of a failure: its message and, when it has one, its public code.

#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "base/Exceptions.h"
#include "client/core/errors/IHasPublicErrorCode.h"

namespace Client::Tests {

struct CodedFailure {
    std::string Message;
    std::optional<std::string> Code;
    bool operator==(const CodedFailure&) const = default;
};

inline CodedFailure SeenOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ember::Exception& e) {
        const auto* coded = dynamic_cast<const IHasPublicErrorCode*>(&e);
        return {e.Message(), coded ? std::optional(coded->PublicErrorCode()) : std::nullopt};
    }
}

template <class E>
CodedFailure SeenOf(const E& error) {
    return SeenOf(std::make_exception_ptr(error));
}

inline void PrintTo(const CodedFailure& f, std::ostream* os) {
    *os << '"' << f.Message << "\" " << f.Code.value_or("(no code)");
}

}  // namespace Client::Tests
