#pragma once
// The clan chest: a claim token from the clan server grants a reward chest once per chest, with
// chest ids rising within a clan and a day's wait after a claim for another clan.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::BusEvents {

// After a successful claim.
class EventClanChestClaimed final : public Ember::ClassEvent {};

}  // namespace Meta::BusEvents

namespace Meta::Managers {

class ICommandTimeManager;
class IJWTokenValidator;
namespace SaveData::Clan {
class ClanChestManagerSaveData;
}

class ClanChestManager : public Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int64_t Day = 86400;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Validates the token, then reads "clanId", "chestId" and "chestConfigKey" from its payload.
    void ClaimClanChest(const std::string& jwt);

    // -1 for a null or white-space id and for a clan without a claim.
    int32_t GetLastClaimedChestId(const std::optional<std::string>& clanId) const;
    int32_t GetLastClaimedChestId() const;
    const std::optional<std::string>& GetLastClaimedClanId() const;
    int64_t GetLastClaimedTimestamp() const;

private:
    SaveData::Clan::ClanChestManagerSaveData* saveData_ = nullptr;
    std::shared_ptr<IJWTokenValidator> validator_;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    // The gacha, the tables and the analytics are resolved at claim time.
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::BusEvents::EventClanChestClaimed, "Meta.BusEvents.EventClanChestClaimed")
EMBER_TYPE_NAME(Meta::Managers::ClanChestManager, "Meta.Managers.ClanChestManager")
