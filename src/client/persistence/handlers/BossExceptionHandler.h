#pragma once
// The boss screens' handlers: a cancelled operation is only logged and a season being
// recalculated has its own text; the silent one prints nothing but still reports.

#include "client/persistence/handlers/StandardExceptionHandler.h"

namespace Client {

class BossExceptionHandler : public StandardExceptionHandler {
public:
    static constexpr const char* SeasonCalculatingKey = "Boss_season_calculating";

    BossExceptionHandler(PrintExceptionDelegate printException, bool consumeAll);

protected:
    HandleResult HandleInternal(const std::exception_ptr& exception, const std::vector<std::string>& codes) override;
};

// Prints nothing and consumes all; a season being recalculated and a plain cancelled operation
// (that exact type) are valid and only logged.
class BossExceptionHandlerSilent : public StandardExceptionHandler {
public:
    static constexpr const char* SeasonUnavailableMessage =
        "SeasonUnavailableException received. This is correct behaviour while recalculating seasons";
    static constexpr const char* OperationCancelledMessage = "Boss: Operation cancelled";

    BossExceptionHandlerSilent();
};

}  // namespace Client
