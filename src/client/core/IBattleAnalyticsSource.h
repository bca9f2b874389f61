#pragma once
// What the battle reports read of the current battle and the player's army: the battle client,
// the mode services and the battle report sit above the analytics feature, so the composition
// root supplies them through this interface.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "records/modes/ApplyRewardsForBattleAnalyticsMetadata.h"
#include "records/modes/BattleMode.h"
#include "records/modes/MissionsDifficultyMode.h"
#include "services/IServiceLocator.h"

namespace Client {

struct BattleAnalyticsSquad {
    std::string Name;
    int32_t Level = 0;
    int32_t FieldPosition = 0;
};

struct BattleAnalyticsArenaContext {
    int32_t BattleNumber = 0;
    std::string Opponent;
    int32_t OpponentPoints = 0;
    std::string UserAsk;
};

// One squad record of the battle report, paired with its battlefield squad.
struct BattleAnalyticsSquadDamage {
    int32_t FieldPosition = 0;
    float DamageDealt = 0;
    float DamageReceived = 0;
};

// The player's group's report session.
struct BattleAnalyticsReport {
    double TotalDamage = 0;
    double TotalDamageIncome = 0;
    std::vector<BattleAnalyticsSquadDamage> Squads;
    // The hero's record, when the session has one.
    std::optional<std::pair<float, float>> HeroDamage;
};

class IBattleAnalyticsSource : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBattleAnalyticsSource() override;

    // The current battle.
    virtual Meta::Modes::BattleMode CurrentBattleMode() = 0;
    virtual Meta::Modes::ArenaBattleType CurrentArenaBattleType() = 0;
    virtual std::optional<BattleAnalyticsArenaContext> ArenaContext() = 0;
    // 0 without a battle.
    virtual int32_t EnemyArmyPower() = 0;
    virtual std::optional<std::string> EnemyFormation() = 0;
    virtual std::string BattleGUID() = 0;
    virtual std::chrono::duration<double> SetupDuration() = 0;
    virtual std::chrono::duration<double> BattleDuration() = 0;
    virtual int32_t EnemyUnitsOnBattlefield() = 0;
    // The current arena opponent's power and points.
    virtual std::pair<int32_t, int32_t> CurrentOpponent() = 0;

    // The modes.
    virtual int32_t CampaignLevel() = 0;
    virtual Meta::Modes::MissionsDifficultyMode MissionsDifficulty() = 0;
    virtual int32_t MissionsLevel() = 0;
    virtual std::string BossId() = 0;
    virtual int32_t LibraryFloor() = 0;
    virtual int32_t LibrarySeasonNumber() = 0;
    virtual int32_t TotalGamesForMode(Meta::Modes::BattleMode mode) = 0;
    virtual Meta::Modes::ApplyRewardsForBattleAnalyticsMetadata RewardMetadata(Meta::Modes::BattleMode mode) = 0;
    virtual bool IsDaruvSubscription() = 0;

    // The player.
    virtual std::string UserId() = 0;
    // -1 without a current formation or a row for it.
    virtual int32_t FormationNumber() = 0;
    virtual std::vector<BattleAnalyticsSquad> BattlefieldSquads() = 0;
    virtual std::vector<BattleAnalyticsSquad> InventorySquads() = 0;
    // The active hero's key and level, when its config exists.
    virtual std::optional<std::pair<std::string, int32_t>> ActiveHero() = 0;
    // The active hero's first talent's key and level.
    virtual std::optional<std::pair<std::string, int32_t>> FirstTalent() = 0;
    // None while no report session collects for the player.
    virtual std::optional<BattleAnalyticsReport> BattleReport() = 0;

    // The tower-capture mode.
    virtual int32_t BrambleSiegeGamesPlayed() = 0;
    // The highest level among the locations of the chapter.
    virtual int32_t BrambleSiegeChapterMaxLevel(const std::string& chapterId) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IBattleAnalyticsSource, "Client.IBattleAnalyticsSource")
