#pragma once

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

// A participant of the daily reset. IsNewDay is asked outside commands and must not change
// state; ProcessNewDay runs inside the new-day command.
class INewDayManagerPeon : public virtual Core::ServiceLocation::IService {
public:
    virtual bool IsNewDay(int64_t timestamp) = 0;
    virtual void ProcessNewDay(int64_t timestamp) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::INewDayManagerPeon, "Meta.Managers.INewDayManagerPeon")
