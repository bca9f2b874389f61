/*
 * Shares one leaderboard request among its callers through current_. RequestLeaderBoard hands the
 * request and its rules to the cache, the bus brings the table to OnLeaderBoard, and Tick or the
 * season's expiry discards it. Initialize has to come first, as it resolves what the request is
 * sent through.
 */
#include "client/features/boss/BossLeaderBoardManager.h"

#include <exception>
#include <utility>

#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/GameRequests.h"

namespace Client::Boss {
namespace {

std::exception_ptr Dropped() {
    return std::make_exception_ptr(
        InternalLogicErrorException("_currentLeaderBoardResult is null", InternalErrors::BOSS_CANT_GET_LEADERBOARD));
}

std::exception_ptr NoAnswer() {
    return std::make_exception_ptr(NoServerResponseException("NetGetBossLeaderBoardResult"));
}

}  // namespace

BossLeaderBoardManager::BossLeaderBoardManager() = default;

BossLeaderBoardManager::~BossLeaderBoardManager() {
    TearDown();
    KillTick(TimerId);
}

void BossLeaderBoardManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    Resolve(locator);
    // Stands before the subscription check, so a repeated Initialize also resets the keep time.
    current_.SetKeepUntil(0);
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetGetBossLeaderBoardResult>(this, &BossLeaderBoardManager::OnLeaderBoard);
    bus.Subscribe<EventBossSeasonExpired>(this, &BossLeaderBoardManager::OnSeasonExpired);
    RegisterTick(TimerId, [this] { Tick(); });
}

void BossLeaderBoardManager::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetGetBossLeaderBoardResult>(this, &BossLeaderBoardManager::OnLeaderBoard);
    bus.Unsubscribe<EventBossSeasonExpired>(this, &BossLeaderBoardManager::OnSeasonExpired);
}

Tasks::Task<BossLeaderBoardManager::LeaderBoard> BossLeaderBoardManager::RequestLeaderBoard() {
    BossCachedResult<LeaderBoard>::RequestRules rules;
    rules.KeepAfterRequest = KeepAfterRequest;
    rules.KeepAfterFailure = KeepAfterFailure;
    rules.Dropped = &Dropped;
    rules.NoAnswer = &NoAnswer;
    // Set by the batch's success and not when the request is made, so after a failed batch the
    // next request still carries true. Expire does not reset the flag, so it outlasts a season
    // change.
    rules.BatchSucceeded = [this] { requestSent_ = true; };
    return current_.Request(*requests_, Net::NetRequest(Net::NetGetBossLeaderBoard{!requestSent_}), Clock(),
                            std::move(rules));
}

void BossLeaderBoardManager::Expire() {
    current_.SetKeepUntil(0);
    // With no error factory a waiting request is cancelled; the Dropped factory above is passed
    // only in the request's rules.
    current_.Drop(nullptr);
}

void BossLeaderBoardManager::OnLeaderBoard(const Net::NetGetBossLeaderBoardResult& answer) {
    current_.Answer(answer);
    // ExpiredAt is a point in time on the same scale as Now(), not a duration, so nothing is added
    // to it.
    current_.SetKeepUntil(answer.ExpiredAt);
}

void BossLeaderBoardManager::OnSeasonExpired(const EventBossSeasonExpired&) { Expire(); }

void BossLeaderBoardManager::Tick() {
    if (current_.IsDue(Now())) Expire();
}

}  // namespace Client::Boss
