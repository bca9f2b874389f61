/*
 * Offers a failure to a handler and, when it is refused, offers the members of an aggregate until
 * one is accepted. The codes are collected once, before the first offer.
 */
#include "client/persistence/handlers/ExceptionHandle.h"

#include "base/Exceptions.h"
#include "client/persistence/handlers/ExceptionMatch.h"

namespace Client::ExceptionExtensionHandle {
namespace {

bool HandleRecursively(const std::exception_ptr& exception, IExceptionHandler& handler,
                       const std::vector<std::string>& codes) {
    if (handler.Handle(exception, codes)) {
        return true;
    }
    // Copied out because the aggregate may not outlive the catch inside VisitAs. For other types
    // the list stays empty and the loop does nothing.
    std::vector<std::exception_ptr> inner;
    Handlers::VisitAs<Ember::AggregateException>(
        exception, [&](const Ember::AggregateException& aggregate) { inner = aggregate.InnerExceptions(); });
    for (const auto& each : inner) {
        if (handler.Handle(each, codes)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Handle(const std::exception_ptr& exception, IExceptionHandler& handler) {
    std::vector<std::string> codes;
    return Handle(exception, handler, codes);
}

bool Handle(const std::exception_ptr& exception, IExceptionHandler& handler, std::vector<std::string>& codes) {
    codes = GetExceptionCodes(exception);
    return HandleRecursively(exception, handler, codes);
}

}  // namespace Client::ExceptionExtensionHandle
