#pragma once
// The player's arena region, set once after the handshake, and the leaderboard titles' keys.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client::Arena {

enum class LeaderboardType : int32_t { Room = 0, Region = 1, Global = 2 };

class PvpRegionManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* GlobalRegion = "WW";

    PvpRegionManager();
    ~PvpRegionManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    void SetRegion(std::string region) { region_ = std::move(region); }
    const std::string& GetRegion() const { return region_; }
    // "region_name" for a type outside the table.
    static std::string GetRegionLocalizationKey(LeaderboardType type, bool isShort);

private:
    std::string region_;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpRegionManager, "Client.Arena.PvpRegionManager")
