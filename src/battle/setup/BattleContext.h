#pragma once
// The set-up of one battle: its mode, where both armies come from, the rules that start and
// end it, each side's battlefield abilities, the arena data, the kill-gold multiplier and the
// input record it was made from. It only wires things together; the war manager builds the
// armies from it and writes the war's progress back.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/kernel/BattleResult.h"
#include "battle/kernel/Services.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/world/Battlefield.h"
#include "battle/world/UnitArmy.h"
#include "battle/world/UnitModifierTable.h"
#include "battle/world/UnitsGroupSide.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"
#include "records/modes/BattleInfo.h"
#include "records/modes/BattleMode.h"

namespace Model::Configs {
class BattleEffectSetNestedConfig;
}

namespace Battle {

class BattleContext;
class BattleReportSessionMeta;
class IWallClock;

// The client's end-of-battle rewards of a mode; absent in headless runs.
class IBattleServiceFinisher {
public:
    virtual ~IBattleServiceFinisher() = default;
    virtual void CreateRewards(BattleContext& battleContext, const BattleResult& battleResult) = 0;
    virtual void ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) = 0;
};

// The client's battle-report hook of a mode; absent in headless runs.
class IBattleReportServiceSessionStarter {
public:
    virtual ~IBattleReportServiceSessionStarter() = default;
    virtual Meta::Modes::BattleMode GetMode() const = 0;
    virtual void EnrichPlayerMeta(BattleReportSessionMeta& meta) = 0;
    virtual void EnrichEnemyMeta(BattleReportSessionMeta& meta) = 0;
    virtual void ContextChangedPlayer(BattleReportSessionMeta& meta, const BattleContext& context) = 0;
    virtual void ContextChangedEnemy(BattleReportSessionMeta& meta, const BattleContext& context) = 0;
};

class IBattleContext {
public:
    virtual ~IBattleContext() = default;
    virtual int32_t EnemyHeroLevel() const = 0;
    virtual void SetEnemyHeroLevel(int32_t value) = 0;
};

class ArenaContext {
public:
    // The battle number of a battle no arena number applies to.
    static constexpr int32_t NonApplicableBattleNumber = -1;

    ArenaContext(Meta::Modes::ArenaBattleType arenaBattleType, std::string opponent, std::string userAsk,
                 int32_t opponentPoints, int32_t battleNumber)
        : ArenaBattleType(arenaBattleType),
          Opponent(std::move(opponent)),
          UserAsk(std::move(userAsk)),
          OpponentPoints(opponentPoints),
          BattleNumber(battleNumber) {}

    // Made once on first use and shared by every battle without arena data; never written.
    static const std::shared_ptr<ArenaContext>& Default() {
        static const std::shared_ptr<ArenaContext> instance = std::make_shared<ArenaContext>(
            Meta::Modes::ArenaBattleType::NotApplicable, std::string(), std::string(), 0, 0);
        return instance;
    }

    Meta::Modes::ArenaBattleType ArenaBattleType;
    std::string Opponent;
    // The opponent's user-ask id (revenge analytics).
    std::string UserAsk;
    int32_t OpponentPoints;
    int32_t BattleNumber;
    // Written by the arena flow after the battle.
    int32_t ArenaResultRatingDiff = 0;
};

class BattleContext final : public IBattleContext {
public:
    using EnemySkinMap = Utils::OrderedCollections::OrderedDictionary<std::string, std::string>;
    using ModifierMap = ModifiersByKey;

    // Wall-clock stamps for the client's reports; no battle rule reads them.
    class DateTimeRange {
    public:
        using TimePoint = std::chrono::system_clock::time_point;

        std::optional<TimePoint> StartTime;
        std::optional<TimePoint> FinishTime;

        // Zero until both ends are stamped.
        std::chrono::system_clock::duration Duration() const {
            return StartTime && FinishTime ? *FinishTime - *StartTime : std::chrono::system_clock::duration::zero();
        }
        void SetStartTime(const IWallClock& clock);
        void SetFinishTime(const IWallClock& clock);
    };

    // For battles wired by hand (replays, test battles): every field at its default.
    BattleContext() = default;
    BattleContext(Meta::Modes::BattleMode mode, std::shared_ptr<IBattleServiceFinisher> battleServiceFinisher,
                  std::optional<std::string> battleToken, std::shared_ptr<IArmyFactory> playerUnitArmyFactory,
                  std::shared_ptr<IArmyFactory> enemyUnitArmyFactory,
                  std::shared_ptr<IBattleReportServiceSessionStarter> battleReportSessionStarter,
                  std::shared_ptr<Battle::ArenaContext> arenaContext,
                  std::optional<BattlefieldAbilities> playerBattlefieldAbilities,
                  std::shared_ptr<IFinishBattleCriteria> finishCriteria,
                  std::shared_ptr<IStartBattleCriteria> startCriteria,
                  std::shared_ptr<const Meta::Modes::BattleInfo> battleInfo,
                  std::optional<BattlefieldAbilities> enemyBattlefieldAbilities,
                  std::optional<EnemySkinMap> enemySkins, bool switchToBattleSettingsOnLoad,
                  std::optional<FixMath::F64> moneyFromBattlefieldMultiplier = std::nullopt);

    // Wires a battle of the eight supported modes from its input record. The order of the
    // steps is the order services are first requested in, which fixes the order they
    // subscribe to the bus. The last three arguments may be null.
    static std::shared_ptr<BattleContext> CreateFromInfo(
        std::shared_ptr<const Meta::Modes::BattleInfo> battleInfo, IServiceLocator& serviceLocator,
        std::shared_ptr<IBattleServiceFinisher> battleServiceFinisher,
        std::shared_ptr<IBattleReportServiceSessionStarter> battleReportServiceSessionStarter,
        std::shared_ptr<Battle::ArenaContext> arenaContext);

    // One state adding the given modifiers (a copy, in their order) to every unit of the side.
    static BattlefieldAbilities CreateHeroCollectionAbilities(UnitsGroupSide groupSide, const ModifierMap& modifiers);
    // The states of the entries' abilities, in the entries' order.
    static BattlefieldAbilities CreateBattlefieldAbilities(
        const std::vector<::Model::Configs::BattleEffectSetNestedConfig*>& configs, IServiceLocator& serviceLocator);

    int32_t EnemyHeroLevel() const override { return enemyHeroLevel_; }
    void SetEnemyHeroLevel(int32_t value) override { enemyHeroLevel_ = value; }

    // The server's token in the arena, a fixed local label otherwise. Never logged.
    std::optional<std::string> BattleToken;
    // Identifies the battle to the client's reports only.
    std::string BattleGUID;
    std::shared_ptr<IBattleServiceFinisher> BattleServiceFinisher;
    std::shared_ptr<IArmyFactory> PlayerUnitArmyFactory;
    std::shared_ptr<IArmyFactory> EnemyUnitArmyFactory;
    std::shared_ptr<IBattleReportServiceSessionStarter> BattleReportSessionStarter;
    // Unit key to skin key of the enemy army; absent when the record carries none.
    std::optional<EnemySkinMap> EnemySkins;
    DateTimeRange BattleSetupTime;
    DateTimeRange BattleTime;
    bool SwitchToBattleSettingsOnLoad = false;
    // A stored record played as stored: its player army is kept, never refilled from the
    // player's state, and its arena start is not reported as a match of the player's.
    bool StoredRecord = false;
    BattleState State = BattleState::NotReady;
    int32_t MoneyRewardFromBattle = 0;
    int32_t EnemyArmyPower = 0;
    std::shared_ptr<TalentLevels> PlayerTalents;
    std::string EnemyFormation;
    int32_t RetryCount = 0;
    // Null only for a context wired by hand without one.
    std::shared_ptr<Battle::ArenaContext> ArenaContext;
    // Either may be absent.
    std::optional<BattlefieldAbilities> PlayerBattlefieldAbilities;
    std::optional<BattlefieldAbilities> EnemyBattlefieldAbilities;
    // Set by the constructor; the remaining members are the context's wiring.
    Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::None;
    std::shared_ptr<IFinishBattleCriteria> FinishCriteria;
    std::shared_ptr<IStartBattleCriteria> StartCriteria;
    // Gold per kill is the floor of the kill reward times this.
    FixMath::F64 MoneyFromBattlefieldMultiplier = FixMath::F64::One;
    std::shared_ptr<const Meta::Modes::BattleInfo> BattleInfo;

private:
    int32_t enemyHeroLevel_ = 0;
};

}  // namespace Battle
