/*
 * Fetches the league table by name and shares it through current_. RequestConfig records the name
 * in heldName_, and OnConfig compares each config answer with it before parsing and storing the
 * table. Tick and the season's expiry both end in Expire, which discards the table.
 */
#include "client/features/boss/BossSeasonConfigManager.h"

#include <exception>
#include <utility>

#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/AccountResponses.h"

namespace Client::Boss {
namespace {

std::exception_ptr Dropped() {
    return std::make_exception_ptr(
        InternalLogicErrorException("Season Config Unavailable", InternalErrors::BOSS_SEASON_CONFIG_UNAVAILABLE));
}

std::exception_ptr NoAnswer() {
    return std::make_exception_ptr(NoServerResponseException("Boss Season Config Exception"));
}

}  // namespace

BossSeasonConfigManager::BossSeasonConfigManager() = default;

BossSeasonConfigManager::~BossSeasonConfigManager() {
    TearDown();
    KillTick(TimerId);
}

void BossSeasonConfigManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    Resolve(locator);
    current_.SetKeepUntil(0);
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetGetConfigResult>(this, &BossSeasonConfigManager::OnConfig);
    bus.Subscribe<EventBossSeasonExpired>(this, &BossSeasonConfigManager::OnSeasonExpired);
    RegisterTick(TimerId, [this] { Tick(); });
}

void BossSeasonConfigManager::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetGetConfigResult>(this, &BossSeasonConfigManager::OnConfig);
    bus.Unsubscribe<EventBossSeasonExpired>(this, &BossSeasonConfigManager::OnSeasonExpired);
}

Tasks::Task<BossLeagueConfig> BossSeasonConfigManager::RequestConfig(std::string name) {
    // The name changes only when nothing is held: a call for another name made meanwhile is served
    // the held result, and OnConfig must go on matching the name that was really sent. The copy is
    // taken before name is moved into the request below.
    if (!current_.HasPending()) heldName_ = name;
    BossCachedResult<BossLeagueConfig>::RequestRules rules;
    rules.KeepAfterRequest = KeepAfterRequest;
    rules.KeepAfterFailure = KeepAfterFailure;
    rules.Dropped = &Dropped;
    rules.NoAnswer = &NoAnswer;
    return current_.Request(*requests_, Net::NetRequest(Net::NetGetConfig{std::move(name)}), Clock(),
                            std::move(rules));
}

void BossSeasonConfigManager::Expire() {
    current_.SetKeepUntil(0);
    current_.Drop(nullptr);
}

void BossSeasonConfigManager::OnConfig(const Net::NetGetConfigResult& answer) {
    const std::string accepted = current_.HasPending() ? heldName_ : std::string(LeagueConfigName);
    // An answer without a name is compared as empty text. Other configs arrive under the same
    // message type and must leave current_ untouched.
    if (answer.Name.value_or("") != accepted) return;
    heldName_ = accepted;
    // An answer without a config gives an empty table, not a failure. Parsing comes before Answer
    // is called, so a tier that does not read throws while the held result is still unchanged.
    const bool fresh = current_.Answer(BossLeagueConfig::Parse(answer.Config.value_or(boost::json::object())));
    if (fresh) ServiceBus::Instance().Publish(EventBossSeasonConfigExpired());
    // Counted from the arrival of the answer, this replaces the shorter time that followed the
    // request.
    current_.SetKeepUntil(Now() + KeepAfterAnswer);
}

void BossSeasonConfigManager::OnSeasonExpired(const EventBossSeasonExpired&) { Expire(); }

void BossSeasonConfigManager::Tick() {
    if (current_.IsDue(Now())) Expire();
}

}  // namespace Client::Boss
