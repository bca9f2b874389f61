#pragma once
// The client side of one arena fight: the loading window, the opponent (from a prepare-battle
// request or from a battle already prepared), the battle context handed to the battle service,
// and as the battle's finisher the journal, the save, the player's arena profile and the finish
// request in one batch, the match rewards and their application. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/setup/BattleContext.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/features/arena/IArenaFlowManager.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "records/modes/MatchReward.h"
#include "records/modes/PvpFormationSquad.h"
#include "services/IServiceLocator.h"

namespace Client::Managers {

using ArenaOpponent = Net::NetGetOpponentsResult::Opponent;

// The payload of a match token, read unverified; only EnemyId is used.
struct MatchTokenPayload {
    std::string TokenType;
    std::string BattleType;
    std::string EnemyId;
    int64_t MatchTimestamp = 0;
    std::string Iss;
    std::string Aud;
};

class ArenaManagerOpponent {
public:
    // The enemy id from the opponent's match token.
    explicit ArenaManagerOpponent(ArenaOpponent opponent);
    ArenaManagerOpponent(ArenaOpponent opponent, std::string enemyId, std::string userAskId)
        : Opponent(std::move(opponent)), EnemyId(std::move(enemyId)), UserAskId(std::move(userAskId)) {}

    // The empty string for an empty or absent token. Never a ground for a client decision.
    static std::string ExtractEnemyIdFromJWTPayload(const std::optional<std::string>& matchToken);

    ArenaOpponent Opponent;
    std::string EnemyId;
    std::string UserAskId;
};

class ArenaManager final : public IBattleServiceFinisherClient,
                           public Battle::IBattleReportServiceSessionStarter,
                           public IArenaOpponentSource,
                           public std::enable_shared_from_this<ArenaManager> {
public:
    static constexpr double MinimumLoadingSeconds = 2.0;

    // The loading window, the screens and the battle service as the manager drives them; the
    // defaults reach the battle service client and the locator's doors. The arena loading
    // window itself belongs to the arena screens: until they register one, none opens.
    struct Doors {
        std::function<Tasks::Task<void>(const PvpLeaderBoardItemDto& player, const ArenaOpponent& opponent,
                                        bool showRoulette, Tasks::CancellationToken token)>
            OpenLoadingWindow;
        std::function<void()> CloseLoadingWindow;
        std::function<void()> CloseLoadingWindowWithoutDelay;
        std::function<void()> CloseLoadingWindowImmediately;
        std::function<void(const std::string& avatar, const std::string& nickname, int32_t power)>
            SetEnemyContentAnimated;
        std::function<void(std::shared_ptr<Battle::BattleContext> context)> SetupContext;
        std::function<void()> FreeResources;
        std::function<void()> SwitchScreenToBattleSettings;
        // Back to the page the battle came from (the clans page after a clan revenge).
        std::function<void()> ReturnFromArena;
        std::function<Meta::Modes::ArenaBattleType()> CurrentArenaBattleType;
        std::function<int32_t()> MoneyRewardFromBattle;
        std::function<std::shared_ptr<Battle::ArenaContext>()> CurrentArenaContext;
        // The save service's full save to the server.
        std::function<Tasks::Task<void>()> SaveAllToServer;
    };

    ArenaManager();
    ~ArenaManager() override;

    // The process's one, made on first use.
    static const std::shared_ptr<ArenaManager>& Instance();

    // The services this manager reads and the reward added to every won battle.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
    void SetDoors(Doors doors) { doors_ = std::move(doors); }
    const Doors& CurrentDoors() const { return doors_; }
    // The locator alone, without the reward tables: enough for the set-up.
    void UseLocator(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) { locator_ = &serviceLocator; }

    // A battle against a known opponent (revenge, clan revenge, a chosen variant).
    Tasks::Task<void> SetupArmies(PvpLeaderBoardItemDto player, ArenaManagerOpponent opponentContent,
                                  Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber);
    // A battle the arena launcher prepared: the opponent's identity is made up here.
    Tasks::Task<void> SetupArmies(PvpLeaderBoardItemDto player, Net::NetPrepareBattleResult netPrepareBattleResult,
                                  Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber);
    void SetupArmies(std::shared_ptr<Battle::BattleContext> context);
    void SetupLastContext();
    std::shared_ptr<Battle::BattleContext> CreateContext(std::optional<std::string> battleToken,
                                                         const ArenaManagerOpponent& opponent,
                                                         Meta::Modes::ArenaBattleType arenaBattleType,
                                                         int32_t battleNumber);

    void CancelCurrentMatchmaking();
    void CloseImmediately();
    void ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes);
    void ReportException(const std::exception_ptr& exception, const std::optional<std::string>& rawFormation);
    void ReportBattleLoaded();
    Tasks::Task<ArenaOpponent> GenerateOpponent(const Net::NetPrepareBattleResult& netPrepareBattleResult);
    // Drawn over [1000 - q, 1000 + q) with q = power / 1000 from the engine's random source;
    // 1000 when q is 0.
    static int32_t GeneratePoints(int32_t power);
    // None when the validated ids are equal: an unchanged avatar is not sent.
    std::optional<std::string> GetAvatarForSave(const std::optional<std::string>& dataAvatar,
                                                const std::optional<std::string>& avatarId);

    const PvpLeaderBoardItemDto& CurrentPlayer() const { return currentPlayer_; }
    const ArenaOpponent& CurrentOpponent() const { return currentOpponent_; }
    void SetCurrentOpponent(ArenaOpponent opponent) { currentOpponent_ = std::move(opponent); }
    const Meta::Modes::PvpFormationSquad& CurrentOpponentFormationSquad() const { return currentOpponentFormationSquad_; }
    void SetCurrentOpponentFormationSquad(Meta::Modes::PvpFormationSquad squad) {
        currentOpponentFormationSquad_ = std::move(squad);
    }
    const std::optional<std::string>& CurrentOpponentRawFormation() const { return rawFormation_; }
    const std::optional<std::string>& CurrentBattleToken() const { return currentOpponentBattleToken_; }
    bool WasCancelled() const { return wasCancelled_; }
    const std::optional<std::vector<Meta::Modes::MatchReward>>& LastRewards() const { return lastRewards_; }

    // IArenaOpponentSource.
    std::optional<std::string> OpponentBattleToken() const override { return currentOpponentBattleToken_; }
    std::optional<std::string> OpponentFormation() const override { return rawFormation_; }

    void CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) override;
    Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                            const Battle::BattleResult& battleResult) override;
    // The victory comes from the server's answer, not from isPlayerWin.
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override;

    Meta::Modes::BattleMode GetMode() const override { return Meta::Modes::BattleMode::Arena; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta&) override {}
    // Numbers the opponent's squads 1, 2, 3 in place and labels the enemy side.
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) override;
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}

private:
    Tasks::Task<void> RunKnownOpponent(PvpLeaderBoardItemDto player, ArenaManagerOpponent opponentContent,
                                       Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber);
    Tasks::Task<void> RunPrepared(PvpLeaderBoardItemDto player, Net::NetPrepareBattleResult netPrepareBattleResult,
                                  Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber);
    void HandleSetupFailure(const std::exception_ptr& failure, bool freeResources);
    std::optional<std::string> JournalInfo(const Battle::BattleContext& battleContext) const;
    Net::NetSavePlayerInfo PlayerInfoRequest(Battle::BattleContext& battleContext,
                                             const Net::NetGetPlayerInfoResult& playerInfo, int32_t& formationHash);
    Tasks::Task<Rewards> Finish(Battle::BattleContext& battleContext, Battle::BattleResult battleResult);
    Meta::Modes::ArenaBattleType CurrentArenaBattleType() const;

    std::vector<Meta::Modes::MatchReward> winRewards_;
    PvpLeaderBoardItemDto currentPlayer_;
    ArenaOpponent currentOpponent_;
    Meta::Modes::PvpFormationSquad currentOpponentFormationSquad_;
    std::optional<Tasks::Task<void>> uiWindowArenaLoading_;
    std::optional<Tasks::CancellationTokenSource> matchmakingCancellation_;
    bool wasCancelled_ = false;
    std::optional<std::vector<Meta::Modes::MatchReward>> lastRewards_;
    std::optional<Net::NetFinishBattleResult> battleResult_;
    std::shared_ptr<Battle::BattleContext> currentContext_;
    std::optional<std::string> rawFormation_;
    std::optional<std::string> currentOpponentBattleToken_;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    Doors doors_;
};

// The arena screens' door into the process's arena manager.
class ArenaFlowManager final : public Arena::IArenaFlowManager {
public:
    ~ArenaFlowManager() override;
    Tasks::Task<void> SetupArmies(PvpLeaderBoardItemDto player, Net::NetGetOpponentsResult::Opponent opponent,
                                  Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) override;
    Tasks::Task<void> SetupArmies(PvpLeaderBoardItemDto player, Net::NetGetOpponentsResult::Opponent opponent,
                                  std::string enemyId, std::string userAskId,
                                  Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) override;
    Tasks::Task<void> SetupArmies(PvpLeaderBoardItemDto player, Net::NetPrepareBattleResult prepared,
                                  Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) override;
    void CancelCurrentMatchmaking() override;
};

}  // namespace Client::Managers

EMBER_TYPE_NAME(Client::Managers::ArenaManager, "Client.Managers.ArenaManager")
EMBER_TYPE_NAME(Client::Managers::ArenaFlowManager, "Client.Managers.ArenaFlowManager")
