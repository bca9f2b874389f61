#pragma once

#include <cstdint>

namespace Meta::Managers {

// What a saved quest reads of its live checker: the progress it writes back.
class ICriteriaProgress {
public:
    virtual ~ICriteriaProgress() = default;
    virtual int32_t Progress() const = 0;
    virtual int32_t TargetProgress() const = 0;

protected:
    ICriteriaProgress() = default;
    ICriteriaProgress(const ICriteriaProgress&) = default;
    ICriteriaProgress& operator=(const ICriteriaProgress&) = default;
};

}  // namespace Meta::Managers
