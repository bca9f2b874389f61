/*
 * Runs a failure through an ordered list of rules that decide the text, whether it is handled and
 * whether its codes are reported. Handle is the fixed frame: it calls the virtual HandleInternal,
 * where subclasses put their own rules in front, and sends the metrics afterwards. The first
 * matching rule ends the search.
 */
#include "client/persistence/handlers/StandardExceptionHandler.h"

#include "base/Exceptions.h"
#include "client/core/MetricsWrapper.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/handlers/ExceptionMatch.h"
#include "client/util/Localization.h"

namespace Client {

using Handlers::VisitAs;

StandardExceptionHandler::StandardExceptionHandler(PrintExceptionDelegate printException, bool consumeAll)
    : printException_(std::move(printException)), consumeAll_(consumeAll) {}

bool StandardExceptionHandler::Handle(const std::exception_ptr& exception, const std::vector<std::string>& codes) {
    const HandleResult result = HandleInternal(exception, codes);
    // Report does not depend on Handled: a server response error gives {false, true}, so with two
    // codes two events go out with the same message and the caller still gets false.
    if (result.Report && !codes.empty()) {
        const std::string message = Handlers::MessageOf(exception);
        for (const auto& code : codes) {
            MetricsWrapper::Instance().ReportEvent("error_with_code", {{"code", code}, {"message", message}});
        }
    }
    return result.Handled;
}

bool StandardExceptionHandler::Handle(const std::exception_ptr& exception) { return Handle(exception, {}); }

void StandardExceptionHandler::Print(const std::exception_ptr& exception, const std::string& description,
                                     const std::vector<std::string>& codes) const {
    if (printException_) {
        printException_(exception, description, codes);
    }
}

void StandardExceptionHandler::AddValidException(std::type_index type, ValidExceptionEntry entry) {
    // emplace leaves an existing entry untouched and signals the duplicate through second.
    if (!validExceptions_.emplace(type, std::move(entry)).second) {
        throw Ember::ArgumentException("An item with the same key has already been added.", "key");
    }
}

StandardExceptionHandler::HandleResult StandardExceptionHandler::HandleInternal(
    const std::exception_ptr& exception, const std::vector<std::string>& codes) {
    if (!exception) {
        throw Ember::ArgumentNullException("exception");
    }
    // Unlike the VisitAs rules below, this lookup needs the exact type: an exception derived from
    // a registered one is not found.
    if (auto valid = validExceptions_.find(Handlers::DynamicType(exception)); valid != validExceptions_.end()) {
        const ValidExceptionEntry& entry = valid->second;
        // Print tolerates an empty callback, but a registered entry must have one.
        if (!entry.PrintExceptionDelegate) {
            throw Ember::NullReferenceException("The valid exception entry has no print callback");
        }
        entry.PrintExceptionDelegate(exception, entry.Message.value_or(""), codes);
        return {true, false};
    }
    if (VisitAs<NetworkException>(exception,
                                  [&](const auto&) { Print(exception, Localization::Get(NetworkErrorKey), codes); })) {
        return {true, true};
    }
    if (VisitAs<ServerResponseException>(exception, [&](const ServerResponseException& error) {
            // Both parts are optional: the message "Busy" without a log id gives "Busy " with the
            // space kept.
            Print(exception, error.ErrorMessage().value_or("") + " " + error.LogId().value_or(""), codes);
        })) {
        return {false, true};
    }
    // The visitor's return value is not passed on, so the flag carries the answer out. A refresh
    // limit without rewound time falls to the last rule.
    bool rewound = false;
    VisitAs<PvpLimitRefreshAtException>(exception,
                                        [&](const PvpLimitRefreshAtException& error) { rewound = error.IsRewoundTime(); });
    if (rewound) {
        Print(exception, TimeCheatedText, codes);
        return {true, true};
    }
    // consumeAll_ governs printing alone; the result is the same either way.
    if (consumeAll_) {
        Print(exception, Localization::Get(InternalErrorKey), codes);
    }
    return {false, true};
}

}  // namespace Client
