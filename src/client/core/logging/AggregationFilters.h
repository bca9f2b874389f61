#pragma once

#include <list>
#include <memory>

#include "client/core/logging/ILogFilter.h"

namespace Client {

// All filters of a channel; an entry passes when every one permits it.
class AggregationFilters {
public:
    bool IsPermitted(const LogEntry& logEntry) const {
        for (const auto& filter : filters_) {
            if (!filter->IsPermitted(logEntry)) {
                return false;
            }
        }
        return true;
    }

private:
    std::list<std::shared_ptr<ILogFilter>> filters_;
};

}  // namespace Client
