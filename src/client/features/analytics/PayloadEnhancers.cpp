/*
 * Adds scoped fields to analytics payloads from state held in the enhancers, much of it kept
 * current by bus events. The clan id and the server's stat data are added with TryAdd and give way
 * to keys already in the payload, whereas the arena fields are written with Set and replace them.
 * Enhancers that listen to the bus subscribe in the constructor and unsubscribe in the destructor.
 * The clan enhancer also starts a lookup that may finish after its own end, which is why it exists
 * only under a shared_ptr.
 */
#include "client/features/analytics/PayloadEnhancers.h"

#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/Task.h"
#include "client/core/events/BusEvents.h"
#include "client/net/responses/AccountResponses.h"

namespace Client {

namespace {

// Continues on the main thread once the clan answers; the enhancer may be gone by then.
Tasks::Task<void> RefreshClanId(std::weak_ptr<ClanPayloadEnhancer> weak, ClanPayloadEnhancer::MyClanLookup lookup,
                                std::function<void(ClanPayloadEnhancer&, std::string)> keep) {
    // The caller discards the task, so a failure has to be dealt with here. It is logged and the
    // clan id known before stays in use.
    try {
        // The parameters are taken by value so that they live in the coroutine's frame while it
        // waits; references to the caller's objects could be dead when it resumes.
        std::string clanId = co_await lookup();
        // Locked after the wait, not before: the lookup does not prolong the enhancer's life, and
        // an answer for a destroyed one is dropped.
        if (const auto enhancer = weak.lock()) keep(*enhancer, std::move(clanId));
    } catch (...) {
        LogManager::GetLogger("ClanPayloadEnhancer")
            ->Error(Ember::Format("Error when getting user's clan: {0}", Ember::ExceptionText(std::current_exception())));
    }
}

}  // namespace

// The constructor is private, so make_shared cannot reach it. Creation through a shared_ptr is
// required, since weak_from_this gives an empty pointer without such an owner.
std::shared_ptr<ClanPayloadEnhancer> ClanPayloadEnhancer::Create(MyClanLookup getMyClan,
                                                                 std::optional<std::string> myClanId) {
    return std::shared_ptr<ClanPayloadEnhancer>(new ClanPayloadEnhancer(std::move(getMyClan), std::move(myClanId)));
}

ClanPayloadEnhancer::ClanPayloadEnhancer(MyClanLookup getMyClan, std::optional<std::string> myClanId)
    : getMyClan_(std::move(getMyClan)), myClanId_(std::move(myClanId)) {
    ServiceBus::Instance().Subscribe<EventClanMyClanChanged>(this, &ClanPayloadEnhancer::OnMyClanChanged);
}

ClanPayloadEnhancer::~ClanPayloadEnhancer() {
    ServiceBus::Instance().Unsubscribe<EventClanMyClanChanged>(this, &ClanPayloadEnhancer::OnMyClanChanged);
}

void ClanPayloadEnhancer::OnMyClanChanged(const EventClanMyClanChanged&) {
    // Without a lookup the id given at creation is kept for good.
    if (!getMyClan_) return;
    // The lambda is written inside a member function, which gives it the access to myClanId_ that
    // the free coroutine lacks.
    static_cast<void>(RefreshClanId(weak_from_this(), getMyClan_,
                                    [](ClanPayloadEnhancer& self, std::string id) { self.myClanId_ = std::move(id); }));
}

void ClanPayloadEnhancer::Enhance(AnalyticsPayload& payload) {
    // An empty id, meaning no clan, is still reported; only an id not yet known leaves the key
    // out.
    if (myClanId_) payload.TryAdd("clan_id", *myClanId_);
}

AnalyticsStatDataEnhancerService::AnalyticsStatDataEnhancerService() {
    ServiceBus::Instance().Subscribe<Net::NetAnalyticsSetGlobalResponse>(this,
                                                                         &AnalyticsStatDataEnhancerService::OnSetGlobal);
    subscribed_ = true;
}

AnalyticsStatDataEnhancerService::~AnalyticsStatDataEnhancerService() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Net::NetAnalyticsSetGlobalResponse>(
            this, &AnalyticsStatDataEnhancerService::OnSetGlobal);
    }
}

void AnalyticsStatDataEnhancerService::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {}

std::string AnalyticsStatDataEnhancerService::Key(std::string_view name) { return std::string(Prefix) + std::string(name); }

// An entry with the same name is replaced: "level" is kept under "statData_level" and a later
// "level" overwrites it. A response without a name lands under the bare prefix.
void AnalyticsStatDataEnhancerService::OnSetGlobal(const Net::NetAnalyticsSetGlobalResponse& response) {
    statData_.Set(Key(response.Name.value_or("")), AnalyticsValue(response.Value));
}

// Entries that arrived one by one through OnSetGlobal are dropped too, unless the new data repeats
// them. Names come in without the prefix; Key adds it.
void AnalyticsStatDataEnhancerService::SetStatData(const std::optional<AnalyticsPayload>& statData) {
    AnalyticsPayload replaced;
    if (statData) {
        for (const auto& [name, value] : *statData) replaced.Set(Key(name), value);
    }
    statData_ = std::move(replaced);
}

AnalyticsPayload AnalyticsStatDataEnhancerService::GetCurrent() const { return statData_; }

void AnalyticsStatDataEnhancerService::Enhance(AnalyticsPayload& payload) {
    for (const auto& [key, value] : statData_) payload.TryAdd(key, value);
}

ArenaBattlePayloadEnhancer::ArenaBattlePayloadEnhancer(std::string transactionId)
    : transactionId_(std::move(transactionId)) {}

ArenaBattlePayloadEnhancer::~ArenaBattlePayloadEnhancer() = default;

void ArenaBattlePayloadEnhancer::Enhance(AnalyticsPayload& payload) {
    payload.Set("arenaBattleTransaction", transactionId_);
}

ArenaPlayerPayloadEnhancer::ArenaPlayerPayloadEnhancer(std::function<int64_t()> arenaAttackAt)
    : arenaAttackAt_(std::move(arenaAttackAt)) {
    ServiceBus::Instance().Subscribe<Net::NetGetPlayerInfoResult>(this, &ArenaPlayerPayloadEnhancer::OnPlayerInfo);
}

ArenaPlayerPayloadEnhancer::~ArenaPlayerPayloadEnhancer() {
    ServiceBus::Instance().Unsubscribe<Net::NetGetPlayerInfoResult>(this, &ArenaPlayerPayloadEnhancer::OnPlayerInfo);
}

void ArenaPlayerPayloadEnhancer::OnPlayerInfo(const Net::NetGetPlayerInfoResult& info) { currentPlayerInfo_ = info; }

// The four counters are left out until the first player info arrives, so zero means a real count.
// "arenaAttackAt" is written in either case and read afresh for each payload.
void ArenaPlayerPayloadEnhancer::Enhance(AnalyticsPayload& payload) {
    if (currentPlayerInfo_) {
        payload.Set("arenaAttackCount", currentPlayerInfo_->AttackCount);
        payload.Set("arenaAttackWinCount", currentPlayerInfo_->AttackWinCount);
        payload.Set("arenaDefenceCount", currentPlayerInfo_->DefenceCount);
        payload.Set("arenaDefenceWinCount", currentPlayerInfo_->DefenceWinCount);
    }
    payload.Set("arenaAttackAt", arenaAttackAt_ ? arenaAttackAt_() : int64_t{0});
}

namespace ArenaAnalyticsHelper {

void SetPayloadFields(const Net::NetGetOpponentsResult::Opponent& opponent, AnalyticsPayload& payload) {
    payload.Set("opponentPower", opponent.Power);
    payload.Set("opponentPoints", opponent.Points);
}

// Codes 3 and 7 give "3,7"; an empty list still sets the key, to an empty text.
void SetPayloadExceptionCodes(AnalyticsPayload& payload, const std::vector<int32_t>& codes) {
    std::string joined;
    for (const int32_t code : codes) {
        if (!joined.empty()) joined.push_back(',');
        joined += std::to_string(code);
    }
    payload.Set("errorCodes", std::move(joined));
}

}  // namespace ArenaAnalyticsHelper

}  // namespace Client
