/*
 * Turns a claim token into one reward chest. A claim passes the token check, the payload reader,
 * the chest id and cooldown rules and a trial of the grant, and only then is it written to the
 * save data and paid out. The save data holds the last clan, the time of that claim and the last
 * chest id per clan; the getters read the same record the rules are tested against. Initialize
 * must run first, since it fills the pointers the other methods use.
 */
#include "meta/economy/ClanChestManager.h"

#include <any>
#include <climits>
#include <cstdint>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/core/JWTUtils.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/IJWTokenValidator.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/ClanChestManagerSaveData.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

namespace {

// An empty string passes the loop untested and counts as blank too. Just the six ASCII white-space
// characters are tested, so a Unicode space counts as text.
bool IsNullOrWhiteSpace(const std::optional<std::string>& text) {
    if (!text)
        return true;
    for (const char c : *text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

// The claims as the clan server writes them; a claim of the wrong type is a malformed token.
struct Claim {
    std::optional<std::string> ClanId;
    int32_t ChestId = 0;
    std::string ChestConfigKey;
};

// A missing or null "clanId" is let through as an empty ClanId and turned down later as a game
// rule, whereas a missing "chestId" or "chestConfigKey" fails here as a malformed token.
Claim ReadClaim(const boost::json::object& payload) {
    Claim claim;
    if (const auto* clan = payload.if_contains("clanId"); clan != nullptr && !clan->is_null()) {
        if (!clan->is_string())
            throw Ember::FormatException("The claim token's \"clanId\" is not a string");
        claim.ClanId = std::string(clan->as_string());
    }
    const auto* chest = payload.if_contains("chestId");
    if (chest == nullptr)
        throw Ember::FormatException("The claim token holds no \"chestId\"");
    boost::system::error_code error;
    // The error_code form reports a string, a fraction or a number out of range through error
    // instead of throwing its own exception; 2147483648 is refused rather than wrapped to a
    // negative id.
    const auto chestId = chest->to_number<int32_t>(error);
    if (error)
        throw Ember::FormatException("The claim token's \"chestId\" is not a 32-bit integer");
    claim.ChestId = chestId;
    const auto* key = payload.if_contains("chestConfigKey");
    if (key == nullptr || !key->is_string()) {
        throw Ember::FormatException("The claim token holds no \"chestConfigKey\"");
    }
    claim.ChestConfigKey = std::string(key->as_string());
    return claim;
}

}  // namespace

void ClanChestManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // A plain pointer to the provider's object, so that object must outlive this manager.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Clan::ClanChestManagerSaveData>();
    validator_ = Detail::Require<IJWTokenValidator>(serviceLocator);
    commandTime_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    serviceLocator_ = &serviceLocator;
}

void ClanChestManager::ClaimClanChest(const std::string& jwt) {
    // The claims are read only once the token is known to come from the clan server.
    const CommandProcessor::CommandTask check = validator_->Validate(jwt);
    // The result is needed at once, so a check still running counts as a failure; a completed
    // check that failed is rethrown by ThrowIfFaulted.
    if (!check.IsCompleted()) {
        throw Ember::InvalidOperationException("The claim token check did not complete");
    }
    check.ThrowIfFaulted();

    const Claim claim = ReadClaim(Utils::JWTUtils::ParseJWTPayload(jwt));
    // Ids must rise strictly within a clan: after chest 7, ids up to 7 are refused and 8 passes. A
    // clan without a claim gives -1, so 0 is the lowest id that can pass. The blank test comes
    // first and also ensures that ClanId holds a value for the dereferences below.
    if (IsNullOrWhiteSpace(claim.ClanId) || GetLastClaimedChestId(claim.ClanId) >= claim.ChestId) {
        throw Ember::GameLogicMetaException("Chest cannot be claimed");
    }
    const int64_t now = commandTime_->Timestamp();
    const auto& lastClan = saveData_->LastClaimedClanId;
    const int64_t lastAt = saveData_->LastClaimedChestTimestamp;
    // A saved time this close to the end of the range waits for ever, without an overflow.
    const bool waiting = lastAt > INT64_MAX - Day || now < lastAt + Day;
    // Only a change of clan has to wait: after a claim at 1000, another clan's chest is refused
    // until 87400, while the same clan's next chest passes at once. With no clan saved there is no
    // wait.
    if (lastClan && !lastClan->empty() && *lastClan != *claim.ClanId && waiting) {
        throw Ember::GameLogicMetaException("Chest cooldown");
    }

    // The chest must be able to grant before the claim is recorded, so a bad key or an empty
    // chest leaves the claim open.
    Model::Configs::RewardChestConfig* found = nullptr;
    if (!Detail::Require<Model::Configs::IConfigManager>(*serviceLocator_)
             ->RewardChestTable()
             ->TryGetValue(claim.ChestConfigKey, found) ||
        found == nullptr) {
        throw Ember::KeyNotFoundException("The reward chest '" + claim.ChestConfigKey + "' is not found");
    }
    Model::Configs::RewardChestConfig& chest = *found;
    const auto gacha = Detail::Require<GachaRewardManager>(*serviceLocator_);
    gacha->CheckChestGrant(chest, 1);

    // These three belong together: the clan and the time drive the cooldown, and the id per clan
    // makes a second claim with the same token fail the rising-id test.
    saveData_->LastClaimedClanId = claim.ClanId;
    saveData_->LastClaimedChestTimestamp = now;
    saveData_->LastClaimedChests.SetItem(*claim.ClanId, claim.ChestId);

    Detail::Require<IAnalyticsManager>(*serviceLocator_)
        ->AddPayloadField(IAnalyticsManager::OwnerOf(chest), PayloadProperty::source,
                          std::any(std::string("clan_chest")));
    // Comes after the analytics field is attached, so the field is already in place while the
    // grant runs.
    gacha->AddChest(chest, 1, Progression::TroopsAcquireSource::ClanChest);
    // Published last, so a handler that reads the getters sees the new claim.
    publisher_->Publish(BusEvents::EventClanChestClaimed());
}

// The -1 lets a first claim go through the same comparison as later ones, without a special case.
int32_t ClanChestManager::GetLastClaimedChestId(const std::optional<std::string>& clanId) const {
    if (IsNullOrWhiteSpace(clanId))
        return -1;
    int32_t chestId = -1;
    return saveData_->LastClaimedChests.TryGetValue(*clanId, chestId) ? chestId : -1;
}

// Answers for the clan of the latest claim; with no clan saved, the other overload's blank test
// gives -1.
int32_t ClanChestManager::GetLastClaimedChestId() const {
    return GetLastClaimedChestId(saveData_->LastClaimedClanId);
}

const std::optional<std::string>& ClanChestManager::GetLastClaimedClanId() const {
    return saveData_->LastClaimedClanId;
}

// Counted in seconds, as the claim rule adds Day (86400) to it.
int64_t ClanChestManager::GetLastClaimedTimestamp() const {
    return saveData_->LastClaimedChestTimestamp;
}

}  // namespace Meta::Managers
