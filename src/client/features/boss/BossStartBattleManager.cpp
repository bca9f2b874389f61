/*
 * Obtains the token for a boss battle and holds it for later callers. StartBattle sends the
 * request through current_; the outcome comes back over the service bus as a token, an unavailable
 * season or a reached battle limit, and the matching handler settles current_ and sets how long
 * that outcome is kept. The tick and the season's end both go through Expire to let the token go.
 * Initialize must come before StartBattle, which dereferences requests_.
 */
#include "client/features/boss/BossStartBattleManager.h"

#include <exception>
#include <utility>

#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/BossResponses.h"

namespace Client::Boss {
namespace {

std::exception_ptr Dropped() {
    return std::make_exception_ptr(
        InternalLogicErrorException("Can't start battle", InternalErrors::BOSS_CANT_START_BATTLE));
}

std::exception_ptr NoAnswer() {
    return std::make_exception_ptr(NoServerResponseException("Boss Start Battle Exception"));
}

// The event is built without arguments, so a listener learns that the token changed but has to
// call StartBattle for a new one.
void TokenChanged() { ServiceBus::Instance().Publish(EventStartBattleTokenExpired()); }

}  // namespace

BossStartBattleManager::BossStartBattleManager() = default;

BossStartBattleManager::~BossStartBattleManager() {
    TearDown();
    KillTick(TimerId);
}

void BossStartBattleManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    Resolve(locator);
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetBossStartBattleResult>(this, &BossStartBattleManager::OnToken);
    bus.Subscribe<Net::NetGetBossSeasonUnavailableResult>(this, &BossStartBattleManager::OnSeasonUnavailable);
    bus.Subscribe<Net::NetBossStartBattleLimitFailed>(this, &BossStartBattleManager::OnBattleLimit);
    bus.Subscribe<EventBossSeasonExpired>(this, &BossStartBattleManager::OnSeasonExpired);
    RegisterTick(TimerId, [this] { Tick(); });
}

void BossStartBattleManager::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetBossStartBattleResult>(this, &BossStartBattleManager::OnToken);
    bus.Unsubscribe<Net::NetGetBossSeasonUnavailableResult>(this, &BossStartBattleManager::OnSeasonUnavailable);
    bus.Unsubscribe<Net::NetBossStartBattleLimitFailed>(this, &BossStartBattleManager::OnBattleLimit);
    bus.Unsubscribe<EventBossSeasonExpired>(this, &BossStartBattleManager::OnSeasonExpired);
}

Tasks::Task<std::string> BossStartBattleManager::StartBattle(int32_t seasonNumber) {
    BossCachedResult<std::string>::RequestRules rules;
    rules.KeepAfterRequest = KeepAfterRequest;
    rules.KeepAfterFailure = KeepAfterFailure;
    // The rules take the functions themselves, so no exception is built at this point.
    rules.Dropped = &Dropped;
    rules.NoAnswer = &NoAnswer;
    return current_.Request(*requests_, Net::NetRequest(Net::NetBossStartBattle{seasonNumber}), Clock(),
                            std::move(rules));
}

void BossStartBattleManager::Expire() {
    // With no exception factory a waiting request is cancelled, whereas the progress manager's
    // Drop passes one.
    if (current_.Drop(nullptr)) TokenChanged();
    current_.SetKeepUntil(0);
}

void BossStartBattleManager::OnToken(const Net::NetBossStartBattleResult& answer) {
    if (current_.Answer(answer.Token.value_or(""))) TokenChanged();
    // The hour runs from the token's arrival, not from the request: received when Now() is 10000,
    // it is due at 13600.
    current_.SetKeepUntil(Now() + TokenLifetime);
}

void BossStartBattleManager::OnSeasonUnavailable(const Net::NetGetBossSeasonUnavailableResult&) {
    if (current_.AnswerFailure(std::make_exception_ptr(SeasonUnavailableException()))) TokenChanged();
    // A failure is kept far shorter than a token, so the server can be asked again soon: at 10000
    // the deadline becomes 10005.
    current_.SetKeepUntil(Now() + KeepAfterFailure);
}

void BossStartBattleManager::OnBattleLimit(const Net::NetBossStartBattleLimitFailed&) {
    if (current_.AnswerFailure(std::make_exception_ptr(BossBattleLimitException()))) {
        TokenChanged();
        // A reached limit also means the progress shown elsewhere may be stale, so that is
        // announced along with the token.
        ServiceBus::Instance().Publish(EventBossSeasonProgressExpired());
    }
    current_.SetKeepUntil(Now() + KeepAfterFailure);
}

// The season's end drops the token at once, without waiting for its hour to pass.
void BossStartBattleManager::OnSeasonExpired(const EventBossSeasonExpired&) { Expire(); }

void BossStartBattleManager::Tick() {
    if (current_.IsDue(Now())) Expire();
}

}  // namespace Client::Boss
