#pragma once
// The client side of head hunt: it keeps the chosen difficulty, hands the missions battle to the
// battle service and, as that battle's finisher and report starter, turns the outcome into the
// mode's meta commands. The level played is fixed when the war starts, so the rewards follow it
// even when the level moves meanwhile.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "battle/setup/BattleContext.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/core/IMissionsManager2Client.h"
#include "records/modes/MissionsDifficultyMode.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventWarManagerWarStarted;
}
namespace Meta::Managers::Missions2 {
class MissionsManager2;
}

namespace Client::HeadHunt {

class MissionsManager2Client final : public IBattleServiceFinisherClient,
                                     public Battle::IBattleReportServiceSessionStarter,
                                     public IMissionsManager2Client,
                                     public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                     public virtual Meta::Core::ServiceLocation::IServiceLocationTear,
                                     public std::enable_shared_from_this<MissionsManager2Client> {
public:
    // The battle context of a difficulty; by default the missions shortcut over the locator.
    using ContextFactory = std::function<std::shared_ptr<Battle::BattleContext>(
        std::shared_ptr<MissionsManager2Client>, Meta::Modes::MissionsDifficultyMode)>;

    MissionsManager2Client();
    ~MissionsManager2Client() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;
    void SetContextFactory(ContextFactory factory) { contextFactory_ = std::move(factory); }

    Meta::Modes::MissionsDifficultyMode CurrentDifficultyMode() const override { return currentDifficultyMode_; }
    void SetCurrentDifficultyMode(Meta::Modes::MissionsDifficultyMode mode) { currentDifficultyMode_ = mode; }
    // The manager's level of the current difficulty.
    int32_t CurrentLevel() const;
    // The current difficulty's level lies within its set.
    bool IsCurrentDifficultyAvailable() const;
    // The level taken when the last missions war started.
    int32_t RunLevel() const { return runLevel_; }

    // Keeps the difficulty, hands its battle to the battle service and shows the battle set-up.
    void SelectMission(Meta::Modes::MissionsDifficultyMode difficulty) override;

    void CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) override;
    // Already complete: the mode's saved rewards after the command ran.
    Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                            const Battle::BattleResult& battleResult) override;
    void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) override;
    float GetSoftRewardMultiplier() const { return 1.0f; }

    Meta::Modes::BattleMode GetMode() const override;
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) override;
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) override;
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta& meta, const Battle::BattleContext& context) override;

private:
    void OnWarStarted(const Battle::EventWarManagerWarStarted& event);

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    ContextFactory contextFactory_;
    std::shared_ptr<Meta::Managers::Missions2::MissionsManager2> missions_;
    Meta::Modes::MissionsDifficultyMode currentDifficultyMode_ = Meta::Modes::MissionsDifficultyMode::Normal;
    int32_t runLevel_ = 0;
    bool subscribed_ = false;
};

}  // namespace Client::HeadHunt

EMBER_TYPE_NAME(Client::HeadHunt::MissionsManager2Client, "Client.MissionsManager2Client")
