#pragma once
// The scoped payload enhancers that the start-up registers, and the arena payload helpers.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/IPayloadEnhancer.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
struct NetAnalyticsSetGlobalResponse;
}

namespace Client {

class EventClanMyClanChanged;
namespace Tasks {
template <typename T>
class Task;
}

// "clan_id", where the payload has none yet; asked again on every EventClanMyClanChanged.
class ClanPayloadEnhancer final : public IPayloadEnhancer, public std::enable_shared_from_this<ClanPayloadEnhancer> {
public:
    // ClanMyClanService::GetMyClan, or a stand-in for it.
    using MyClanLookup = std::function<Tasks::Task<std::string>()>;

    // myClanId: as the clan lookup answered ("" for no clan); none before an answer.
    static std::shared_ptr<ClanPayloadEnhancer> Create(MyClanLookup getMyClan, std::optional<std::string> myClanId);
    ~ClanPayloadEnhancer() override;
    ClanPayloadEnhancer(const ClanPayloadEnhancer&) = delete;
    ClanPayloadEnhancer& operator=(const ClanPayloadEnhancer&) = delete;

    void Enhance(AnalyticsPayload& payload) override;
    const std::optional<std::string>& MyClanId() const { return myClanId_; }

private:
    ClanPayloadEnhancer(MyClanLookup getMyClan, std::optional<std::string> myClanId);
    void OnMyClanChanged(const EventClanMyClanChanged& event);

    MyClanLookup getMyClan_;
    std::optional<std::string> myClanId_;
};

// The server's stat data, each entry under "statData_" and its name, added where absent.
class AnalyticsStatDataEnhancerService final : public IPayloadEnhancer,
                                               public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr std::string_view Prefix = "statData_";

    AnalyticsStatDataEnhancerService();
    ~AnalyticsStatDataEnhancerService() override;
    AnalyticsStatDataEnhancerService(const AnalyticsStatDataEnhancerService&) = delete;
    AnalyticsStatDataEnhancerService& operator=(const AnalyticsStatDataEnhancerService&) = delete;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void Enhance(AnalyticsPayload& payload) override;

    // Replaces the whole map; none gives an empty one.
    void SetStatData(const std::optional<AnalyticsPayload>& statData);
    // A copy, keys prefixed.
    AnalyticsPayload GetCurrent() const;
    static std::string Key(std::string_view name);

private:
    void OnSetGlobal(const Net::NetAnalyticsSetGlobalResponse& response);

    AnalyticsPayload statData_;
    bool subscribed_ = false;
};

// "arenaBattleTransaction" for the arena battle in progress.
class ArenaBattlePayloadEnhancer final : public IPayloadEnhancer {
public:
    explicit ArenaBattlePayloadEnhancer(std::string transactionId);
    ~ArenaBattlePayloadEnhancer() override;
    void Enhance(AnalyticsPayload& payload) override;

private:
    std::string transactionId_;
};

// The player's arena counters from the latest player info seen on the bus, and the time the
// last arena battle started.
class ArenaPlayerPayloadEnhancer final : public IPayloadEnhancer {
public:
    // arenaAttackAt: the stored start of the last arena battle; none reads as 0.
    explicit ArenaPlayerPayloadEnhancer(std::function<int64_t()> arenaAttackAt = {});
    ~ArenaPlayerPayloadEnhancer() override;
    ArenaPlayerPayloadEnhancer(const ArenaPlayerPayloadEnhancer&) = delete;
    ArenaPlayerPayloadEnhancer& operator=(const ArenaPlayerPayloadEnhancer&) = delete;

    void Enhance(AnalyticsPayload& payload) override;

private:
    void OnPlayerInfo(const Net::NetGetPlayerInfoResult& info);

    std::optional<Net::NetGetPlayerInfoResult> currentPlayerInfo_;
    std::function<int64_t()> arenaAttackAt_;
};

namespace ArenaAnalyticsHelper {
// "opponentPower" and "opponentPoints", replacing keys already there.
void SetPayloadFields(const Net::NetGetOpponentsResult::Opponent& opponent, AnalyticsPayload& payload);
// "errorCodes": the codes joined by "," without spaces.
void SetPayloadExceptionCodes(AnalyticsPayload& payload, const std::vector<int32_t>& codes);
}  // namespace ArenaAnalyticsHelper

}  // namespace Client

EMBER_TYPE_NAME(Client::AnalyticsStatDataEnhancerService, "Client.AnalyticsStatDataEnhancerService")
