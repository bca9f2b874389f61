#pragma once
// What a caught failure is offered to. Screens may implement it themselves.

#include <exception>
#include <string>
#include <vector>

namespace Client {

class IExceptionHandler {
public:
    virtual ~IExceptionHandler() = default;

    // True when the failure is handled. codes: the public codes collected for the offer.
    virtual bool Handle(const std::exception_ptr& exception, const std::vector<std::string>& codes) = 0;
};

}  // namespace Client
