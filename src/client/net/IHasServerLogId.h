#pragma once
// A server reply that names the server's log entry of the failure, for support requests.

#include <optional>
#include <string>

namespace Client::Net {

class IHasServerLogId {
public:
    virtual ~IHasServerLogId() = default;

    virtual std::optional<std::string> ServerLogId() const = 0;

protected:
    IHasServerLogId() = default;
    IHasServerLogId(const IHasServerLogId&) = default;
    IHasServerLogId& operator=(const IHasServerLogId&) = default;
};

}  // namespace Client::Net
