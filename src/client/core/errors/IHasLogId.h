#pragma once
// A failure that carries the server log's id of the request it came from.

#include <string>

namespace Client {

class IHasLogId {
public:
    virtual ~IHasLogId() = default;
    virtual std::string LogId() const = 0;

protected:
    IHasLogId() = default;
    IHasLogId(const IHasLogId&) = default;
    IHasLogId& operator=(const IHasLogId&) = default;
};

}  // namespace Client
