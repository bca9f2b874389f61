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
    // The same answer at once when the finder holds it already, so a badge bound while a list
    // scrolls starts no task: true with key set; false when only FindLeagueKey can tell.
    virtual bool TryFindLeagueKeyNow(int32_t points, std::optional<std::string>& key);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IPvpLeagueFinder, "Client.IPvpLeagueFinder")
