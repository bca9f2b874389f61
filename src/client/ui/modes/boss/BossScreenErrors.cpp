/*
 * Sorts out cancellations and passes boss failures to the exception handler, which reports through
 * a printer function such as the one BossErrorPopup builds.
 */
#include "client/ui/modes/boss/BossScreenErrors.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/features/boss/IBossModeManager.h"
#include "client/persistence/handlers/BossExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"

namespace Client::Boss {

bool IsCancellation(const std::exception_ptr& exception) {
    // Rethrowing is how the type behind an exception_ptr can be tested. Nothing escapes: a null
    // pointer or any other exception gives false.
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const Ember::OperationCanceledException&) {
        return true;
    } catch (...) {
    }
    return false;
}

void HandleBossException(const std::exception_ptr& exception, BossErrorPrinter print) {
    // Calling an empty std::function throws, so a printer that does nothing takes its place.
    if (!print) print = [](const std::exception_ptr&, const std::string&, const std::vector<std::string>&) {};
    BossExceptionHandler handler(std::move(print), true);
    ExceptionExtensionHandle::Handle(exception, handler);
}

BossErrorPrinter BossErrorPopup(std::function<void()> okAction) {
    return [okAction = std::move(okAction)](const std::exception_ptr& exception, const std::string& description,
                                            const std::vector<std::string>& codes) {
        // The manager is looked up when an error is printed, not when the printer is made, so the
        // printer may be built early.
        if (auto manager = ServiceLocator::Instance().GetInstance<IBossModeManager>()) {
            manager->ShowErrorPopup(exception, description, codes, okAction);
        }
    };
}

}  // namespace Client::Boss
