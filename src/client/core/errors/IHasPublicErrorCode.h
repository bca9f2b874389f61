#pragma once
// The short code ("c404", "e555", "c6j03") that a failure or an error reply shows the player
// and reports to analytics. Failures implement it beside Ember::Exception.

#include <string>

namespace Client {

class IHasPublicErrorCode {
public:
    virtual ~IHasPublicErrorCode() = default;

    virtual std::string PublicErrorCode() const = 0;

protected:
    IHasPublicErrorCode() = default;
    IHasPublicErrorCode(const IHasPublicErrorCode&) = default;
    IHasPublicErrorCode& operator=(const IHasPublicErrorCode&) = default;
};

}  // namespace Client
