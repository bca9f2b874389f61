#pragma once
// The client controller of the boss hunt (battle mode HonorHunt): the current season's boss
// through the season cache, the boss scene and battle set-up, the battle token at the start,
// the damage cap pause, the rewards by damage, the journaled finish and reward, the mode's
// error popups and its lobby mark. It keeps no season state beyond the current battle.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/setup/BattleContext.h"
#include "battle/world/IBossManager.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/features/boss/HonorHuntUnitBattleContext.h"
#include "client/features/boss/IBossModeManager.h"
#include "client/net/responses/BossResponses.h"
#include "records/modes/MatchReward.h"
#include "services/IServiceLocator.h"

namespace BusEvents::Boss {
class EventBossMaxDamage;
}

namespace Battle {
class EventBattleSetup;
class EventWarManagerWarStarted;
class Unit;
}  // namespace Battle

namespace Model::Configs {
class BossBattleRewardConfig;
class BossConfig;
class IAbility;
class IConfigManager;
}  // namespace Model::Configs

namespace Platform {
class Sprite;
}

namespace Client {
class AbstractBattleTypeLocation;
class EventBossSeasonExpired;
class FirstActiveReminderSource;
class IReminderSource;
class UIManager;
class UniqueTaskProcessor;
}  // namespace Client

namespace Client::Boss {
class BossFinishBattleManager;
class BossSeasonManager;
class BossStartBattleManager;
class HonorHuntRewardsReminderSource;
}  // namespace Client::Boss

namespace Client::Managers {

class BossManager final : public IBattleServiceFinisherClient,
                          public Battle::IBattleReportServiceSessionStarter,
                          public virtual Meta::Core::ServiceLocation::IServiceLocation,
                          public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                          public virtual Battle::IBossManager,
                          public virtual Boss::IBossModeManager,
                          public std::enable_shared_from_this<BossManager> {
public:
    static constexpr const char* SeasonNotReadyMessage = "Season is not available or prewarmed";
    static constexpr const char* NotBossLocationMessage = "Current location is not boss location";

    // What the manager drives outside the locator's services; the defaults reach the location
    // manager, the battle context shortcuts, the battle report and the battle boss manager.
    struct Doors {
        std::function<AbstractBattleTypeLocation*()> CurrentLocation;
        std::function<std::shared_ptr<Battle::BattleContext>(std::shared_ptr<BossManager> self, std::string bossId)>
            CreateContext;
        std::function<void()> ReturnFromBattleSettings;
        // The battle boss manager's received damage, whole; 0 without a boss.
        std::function<int32_t()> ReceivedDamage;
        // The unit of the boss player ability when it has one.
        std::function<const Battle::Unit*()> BossAbilityUnit;
        std::function<void(const Battle::Unit& unit)> RegisterBossAbilityUnit;
    };

    BossManager();
    ~BossManager() override;

    // Subscribes to the war start, the season's expiry, the damage cap and the battle set-up,
    // then prewarms the current season without waiting.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    // Unsubscribes the war start and the season's expiry only, and stops the refreshes.
    void TearDown() override;
    // Replaces the defaults; doors left empty keep theirs.
    void SetDoors(Doors doors);

    Tasks::Task<void> PrewarmCurrentSeason();

    // The current season's record: starts the season request when none is held, throws
    // SeasonNotReadyMessage while it runs and rethrows a failed one.
    Net::NetGetBossSeasonInfoResult CachedSeasonData();
    std::string BossId() override;
    const Model::Configs::BossConfig* GetCurrentBossConfig() override;
    std::shared_ptr<const Platform::Sprite> GetIcon() override;
    std::shared_ptr<const Platform::Sprite> GetLobbyIcon() override;
    const Model::Configs::IAbility* PlayerAbility();

    // The boss screen's scene: the HonorHunt location, its camera, BattleTypeMenu, the lobby look.
    void SetupScene() override;
    void SetupForBattle(bool fromAdReplay, bool skipExpireBehaviour) override;
    // Asks for the battle token (or reuses the held one); a failure opens the mode's popup.
    Tasks::Task<void> StartBattle();
    Tasks::Task<void> FinishBattle();
    Tasks::Task<void> FinishBattle(int32_t damage);
    // The test fight's finish: drops the token first. Needs a boss battle set up.
    Tasks::Task<void> FakeFinishEvent(int32_t damage) override;

    int32_t ReceivedDamage() const;
    const Model::Configs::BossBattleRewardConfig* GetCurrentDamageReward() const;
    double GetSoftRewardMultiplier() const { return 1.0; }

    std::shared_ptr<IReminderSource> GetReminderSource() override;
    std::shared_ptr<Boss::HonorHuntRewardsReminderSource> GetReminderSourceRewards();

    void SwitchLocationType(bool isBattle);

    void ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes, std::function<void()> okAction) override;
    void ShowErrorPopupForStartBattleException(const std::exception_ptr& exception, const std::string& description,
                                               const std::vector<std::string>& codes);
    void CompleteExceptionHandle(const std::function<void()>& okAction);
    void Return();

    // The finisher.
    void CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) override;
    Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                            const Battle::BattleResult& battleResult) override;
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override;

    // The session starter.
    Meta::Modes::BattleMode GetMode() const override { return Meta::Modes::BattleMode::HonorHunt; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) override;
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) override;
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}

    const std::optional<Boss::HonorHuntUnitBattleContext>& CurrentBattle() const { return currentBattle_; }
    const std::optional<std::vector<Meta::Modes::MatchReward>>& LastRewards() const { return lastRewards_; }
    const std::optional<Net::NetBossFinishBattleResult>& LastFinishResult() const { return lastFinishResult_; }

    // True while the current battle is a replay granted by a rewarded ad.
    bool AdReplayUsed = false;

private:
    void OnWarStarted(const Battle::EventWarManagerWarStarted& event);
    void OnSeasonExpired(const EventBossSeasonExpired& event);
    void OnMaxDamage(const BusEvents::Boss::EventBossMaxDamage& event);
    void OnBattleSetup(const Battle::EventBattleSetup& event);
    void OnLocationChanged();
    Tasks::Task<void> RefreshCurrentSeasonData(Tasks::CancellationToken token);
    Tasks::Task<void> RunStart();
    void WatchErrorPopupClosing();
    void Unsubscribe(bool all);

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Boss::BossSeasonManager> seasons_;
    std::shared_ptr<Boss::BossStartBattleManager> start_;
    std::shared_ptr<Boss::BossFinishBattleManager> finish_;
    std::shared_ptr<Model::Configs::IConfigManager> config_;
    Doors doors_;
    std::optional<Boss::HonorHuntUnitBattleContext> currentBattle_;
    std::optional<std::vector<Meta::Modes::MatchReward>> lastRewards_;
    std::optional<Net::NetBossFinishBattleResult> lastFinishResult_;
    std::exception_ptr previousShownException_;
    uint64_t popupWatch_ = 0;
    std::weak_ptr<UIManager> watchedManager_;
    std::shared_ptr<FirstActiveReminderSource> reminderSource_;
    std::shared_ptr<Boss::HonorHuntRewardsReminderSource> rewardsSource_;
    std::unique_ptr<UniqueTaskProcessor> taskProcessor_;
    std::optional<Tasks::CancellationTokenSource> cancellation_;
    bool initialized_ = false;
    bool warSubscribed_ = false;
    bool otherSubscribed_ = false;
};

}  // namespace Client::Managers

EMBER_TYPE_NAME(Client::Managers::BossManager, "Client.Managers.BossManager")
