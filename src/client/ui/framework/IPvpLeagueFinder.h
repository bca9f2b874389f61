#pragma once
// How a league badge finds the league of a points value: the arena season client answers,
// one level up.

#include <cstdint>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client {

class IPvpLeagueFinder : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IPvpLeagueFinder() override;
    // The key of the current season's league for the points; none below every threshold.
    virtual Tasks::Task<std::optional<std::string>> FindLeagueKey(int32_t points) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IPvpLeagueFinder, "Client.IPvpLeagueFinder")
