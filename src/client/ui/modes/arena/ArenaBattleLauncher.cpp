/*
 * Waits for a prepared battle on the service bus and reacts in one of two ways. When the result
 * arrives, its handler marks it as received and starts CallArenaLoading, which hands the armies'
 * set-up to the flow manager. Finalize, run by the launcher's owner, returns at once if that mark
 * is set, and otherwise requests opponents and the battle limit and opens the variants popup.
 */
#include "client/ui/modes/arena/ArenaBattleLauncher.h"

#include <utility>

#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/errors/NoPvpOpponentsException.h"
#include "client/features/arena/IArenaFlowManager.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/features/arena/PvpMatchmakingManager.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/UIPopupArenaVariants.h"

namespace Client::Arena {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Arena.ArenaBattleLauncher");
    return logger;
}

}  // namespace

// Subscribes last, when every member the handler reads is set.
ArenaBattleLauncher::ArenaBattleLauncher(CombinedDatasourcePtr leaderboardDatasource, int32_t battleNumber,
                                         bool isExtraBattle)
    : leaderboardDatasource_(std::move(leaderboardDatasource)),
      battleNumber_(battleNumber),
      isExtraBattle_(isExtraBattle),
      matchmakingManager_(ServiceLocator::Instance().GetInstance<PvpMatchmakingManager>()),
      limitManager_(ServiceLocator::Instance().GetInstance<PvpLimitManager>()) {
    ServiceBus::Instance().Subscribe<Net::NetPrepareBattleResult>(this, &ArenaBattleLauncher::OnNetPrepareBattleResult);
    subscribed_ = true;
}

ArenaBattleLauncher::~ArenaBattleLauncher() { Dispose(); }

// The bus was given a plain this, so the subscription must end before the object does. The flag
// lets an explicit Dispose be followed by the destructor's without unsubscribing twice.
void ArenaBattleLauncher::Dispose() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Net::NetPrepareBattleResult>(this, &ArenaBattleLauncher::OnNetPrepareBattleResult);
}

Meta::Modes::ArenaBattleType ArenaBattleLauncher::BattleType() const {
    return isExtraBattle_ ? Meta::Modes::ArenaBattleType::ExtraBattle : Meta::Modes::ArenaBattleType::RegularBattle;
}

// The task may outlast result, so token and formation are passed as strings of its own; a missing
// one becomes an empty string.
void ArenaBattleLauncher::OnNetPrepareBattleResult(const Net::NetPrepareBattleResult& result) {
    battleResultReceived_ = true;
    Tasks::Forget(CallArenaLoading(result.BattleToken.value_or(""), result.Formation.value_or("")), Logger(),
                  "CallArenaLoading");
}

Tasks::Task<void> ArenaBattleLauncher::CallArenaLoading(std::string battleToken, std::string formation) {
    // Copied out: the set-up runs on after the launcher is gone.
    PvpLeaderBoardItemDto player = leaderboardDatasource_ != nullptr ? leaderboardDatasource_->Player().Item()
                                                                     : PvpLeaderBoardItemDto{};
    // Members are read only before the co_await; after it the launcher may no longer exist.
    const auto type = BattleType();
    const int32_t number = battleNumber_;
    auto flow = ServiceLocator::Instance().GetInstance<IArenaFlowManager>();
    // Without a flow manager the loading ends quietly; the result still counts as received.
    if (flow == nullptr) co_return;
    Net::NetPrepareBattleResult prepared;
    prepared.BattleToken = std::move(battleToken);
    prepared.Formation = std::move(formation);
    co_await flow->SetupArmies(std::move(player), std::move(prepared), type, number);
}

// The steps run in order, each waiting for the one before. Having no opponents leaves as an
// exception to the awaiting caller, before the limit is requested and with no popup shown.
Tasks::Task<void> ArenaBattleLauncher::Finalize() {
    if (battleResultReceived_) co_return;
    const bool hasOpponents = co_await matchmakingManager_->RequestOpponents(0, 1, nullptr, false);
    if (!hasOpponents) throw NoPvpOpponentsException();
    const NetGetBattleLimitResult limit = co_await limitManager_->GetLimitAsync();
    PvpLeaderBoardItemDto player = leaderboardDatasource_ != nullptr ? leaderboardDatasource_->Player().Item()
                                                                     : PvpLeaderBoardItemDto{};
    UIManager::Instance()->ActivatePopup<UIPopupArenaVariants>(
        std::make_shared<UISetupPopupArenaVariants>(std::move(player), limit));
}

}  // namespace Client::Arena
