/*
 * Decides whether a log entry may pass; false rejects it.
 */
#pragma once

#include "client/core/logging/LogEntry.h"

namespace Client {

class ILogFilter {
public:
    virtual ~ILogFilter() = default;
    virtual bool IsPermitted(const LogEntry& entry) = 0;
};

}  // namespace Client
