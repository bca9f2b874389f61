/*
 * Treats two failures ahead of the standard rules, once with printing and once without. The
 * printing handler overrides HandleInternal, so its checks run first and what they do not match
 * falls to the base class. The silent handler overrides nothing: it registers valid exceptions,
 * which the base class looks up by exact type before its other rules.
 */
#include "client/persistence/handlers/BossExceptionHandler.h"

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/handlers/ExceptionMatch.h"
#include "client/util/Localization.h"

namespace Client {

BossExceptionHandler::BossExceptionHandler(PrintExceptionDelegate printException, bool consumeAll)
    : StandardExceptionHandler(std::move(printException), consumeAll) {}

StandardExceptionHandler::HandleResult BossExceptionHandler::HandleInternal(const std::exception_ptr& exception,
                                                                            const std::vector<std::string>& codes) {
    // Is also matches derived types, so a subclass of the cancellation ends here too; the false in
    // the result keeps its codes out of the metrics.
    if (Handlers::Is<Ember::OperationCanceledException>(exception)) {
        LogManager::GetLogger("BossExceptionHandler")->Error(exception, "");
        return {true, false};
    }
    if (Handlers::Is<SeasonUnavailableException>(exception)) {
        Print(exception, Localization::Get(SeasonCalculatingKey), codes);
        return {true, false};
    }
    return StandardExceptionHandler::HandleInternal(exception, codes);
}

namespace {

void LogValidException(const std::exception_ptr& exception, const std::string& message,
                       const std::vector<std::string>&) {
    LogManager::GetLogger("BossExceptionHandlerSilent")
        ->Info(Ember::Format("Valid Exception! {0};\nException: {1}", message, Ember::ExceptionText(exception)));
}

}  // namespace

BossExceptionHandlerSilent::BossExceptionHandlerSilent()
    : StandardExceptionHandler([](const std::exception_ptr&, const std::string&, const std::vector<std::string>&) {},
                               true) {
    // The registered types must differ, since a second entry for one type makes the constructor
    // throw.
    SetValidException<SeasonUnavailableException>(SeasonUnavailableMessage, LogValidException);
    SetValidException<Ember::OperationCanceledException>(OperationCancelledMessage, LogValidException);
}

}  // namespace Client
