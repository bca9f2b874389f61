/*
 * Wires one battle from its input record. CreateFromInfo picks by mode the rules that end and
 * start the battle, both army factories, each side's battlefield abilities, the enemy skins and
 * the kill-gold multiplier, and the constructor stores them unchecked. No army is built here: the
 * context carries factories, and units appear only when their Create is called with a record.
 * Services are requested in a fixed order, so moving a step can change the order in which they
 * subscribe to the bus.
 */
#include "battle/setup/BattleContext.h"

#include <type_traits>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BattleAutoTestData.h"
#include "battle/kernel/IWallClock.h"
#include "battle/setup/ArenaArmyFactory.h"
#include "battle/setup/BattleAutoTestHelper.h"
#include "battle/setup/BattlefieldAbilityStateFactory.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "battle/setup/BossArmyFactory.h"
#include "battle/setup/BossFinishBattleCriteria.h"
#include "battle/setup/EnemyArmyFactories.h"
#include "battle/setup/HeroCollectionBattleService.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "config/IConfigManager.h"
#include "config/battle/BattleEffectSetConfig.h"
#include "config/battle/BattleEffectSetNestedConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "config/economy/PvpConstantsConfig.h"

namespace Battle {

using FixMath::F64;
using Meta::Modes::BattleInfo;
using Meta::Modes::BattleMode;
using Meta::Modes::BattleModeExtensions::IsAutoTest;

namespace {

// Forwards to an army factory the locator owns without keeping it alive: the locator holds
// the war manager, which holds the context.
class LocatorArmyFactory final : public IArmyFactory {
public:
    explicit LocatorArmyFactory(const std::shared_ptr<IArmyFactory>& factory) : factory_(factory) {}

    // The lock keeps the service alive for the length of the call, so it cannot be destroyed while
    // it builds an army. Once the locator has let it go, the call throws instead of returning a
    // null army.
    std::shared_ptr<UnitArmy> Create(const BattleInfo& battleInfo) override {
        const std::shared_ptr<IArmyFactory> factory = factory_.lock();
        if (!factory) {
            throw Ember::InvalidOperationException("The army factory's battle is gone");
        }
        return factory->Create(battleInfo);
    }

private:
    std::weak_ptr<IArmyFactory> factory_;
};

// Requests the service while the context is being wired, not at the first Create, so that it takes
// its place in the order of CreateFromInfo. What comes back is the weak wrapper, so the context
// never owns the service.
template <class T>
std::shared_ptr<IArmyFactory> ArmyFactoryService(IServiceLocator& locator) {
    static_assert(std::is_base_of_v<IArmyFactory, T>, "the mode army factories are army factories");
    // Null when the locator's entry under T is something else.
    const std::shared_ptr<IArmyFactory> factory = locator.GetInstance<T>();
    if (!factory) {
        throw Ember::InvalidOperationException(
            Ember::Format("{0} is not an army factory", Ember::TypeName<T>()));
    }
    return std::make_shared<LocatorArmyFactory>(factory);
}

// The auto-test armies come from the test helper's definition, not the record; the helper is
// held weakly for the same reason.
std::shared_ptr<IArmyFactory> AutoTestArmyFactory(const std::shared_ptr<BattleAutoTestHelper>& helper,
                                                  CharacterGroup group) {
    // The lambda outlives this function and is stored in the context, so it must capture the weak
    // pointer; capturing the helper itself would keep it alive as long as the context.
    std::weak_ptr<BattleAutoTestHelper> weak = helper;
    return std::make_shared<LambdaArmyFactory>([weak, group](const BattleInfo& /*battleInfo*/) {
        const std::shared_ptr<BattleAutoTestHelper> h = weak.lock();
        if (!h) {
            throw Ember::InvalidOperationException("The army factory's battle is gone");
        }
        // Any group other than Player gets the enemy army.
        return group == CharacterGroup::Player ? h->CreatePlayerArmy() : h->CreateEnemyArmy();
    });
}

// The side's hero-collection bonuses of an auto test; none when both sums are 0 or less.
std::optional<BattlefieldAbilities> AutoTestHeroCollectionAbilities(IServiceLocator& locator,
                                                                    const BattleAutoTestData& test,
                                                                    CharacterGroup group, UnitsGroupSide side) {
    // The pair is unpacked health first and passed on attack first; the argument order below is
    // not that of the bindings.
    const auto [health, attack] = test.GetTotalBonus(group);
    return locator.GetInstance<HeroCollectionBattleService>()->CreateHeroCollectionAbilities(side, attack, health);
}

// Returns a reference into the record, valid only as long as the squad it was read from; the
// callers copy from it at once. A missing squad and a squad without modifiers give the same error,
// while a map that is present but empty is accepted.
const BattleContext::ModifierMap& RequiredModifiers(const std::optional<Meta::Modes::PvpFormationSquad>& squad,
                                                    const char* name) {
    if (!squad || !squad->Modifiers) {
        throw Ember::ArgumentException(Ember::Format("The battle record has no {0} modifiers", name), "battleInfo");
    }
    return *squad->Modifiers;
}

// A mode value without a name is shown as its number, so that the error still tells which value
// the record held.
std::string UnsupportedMode(BattleMode mode, const char* side) {
    const std::string_view name = Meta::Modes::NameOfBattleMode(mode);
    return Ember::Format("Battles of mode {0} are not supported: no {1} army is built for it.",
                         name.empty() ? std::to_string(static_cast<int32_t>(mode)) : std::string(name), side);
}

}  // namespace

// Stamping again overwrites the earlier time. With a start at 10:00:00 and a finish at 10:00:45,
// Duration gives 45 seconds.
void BattleContext::DateTimeRange::SetStartTime(const IWallClock& clock) { StartTime = clock.UtcNow(); }

void BattleContext::DateTimeRange::SetFinishTime(const IWallClock& clock) { FinishTime = clock.UtcNow(); }

// Leaves the report id empty, the state at NotReady and the counters at 0 for others to fill in.
// An absent multiplier becomes one, which leaves kill rewards unscaled.
BattleContext::BattleContext(BattleMode mode, std::shared_ptr<IBattleServiceFinisher> battleServiceFinisher,
                             std::optional<std::string> battleToken,
                             std::shared_ptr<IArmyFactory> playerUnitArmyFactory,
                             std::shared_ptr<IArmyFactory> enemyUnitArmyFactory,
                             std::shared_ptr<IBattleReportServiceSessionStarter> battleReportSessionStarter,
                             std::shared_ptr<Battle::ArenaContext> arenaContext,
                             std::optional<BattlefieldAbilities> playerBattlefieldAbilities,
                             std::shared_ptr<IFinishBattleCriteria> finishCriteria,
                             std::shared_ptr<IStartBattleCriteria> startCriteria,
                             std::shared_ptr<const Meta::Modes::BattleInfo> battleInfo,
                             std::optional<BattlefieldAbilities> enemyBattlefieldAbilities,
                             std::optional<EnemySkinMap> enemySkins, bool switchToBattleSettingsOnLoad,
                             std::optional<F64> moneyFromBattlefieldMultiplier)
    : BattleToken(std::move(battleToken)),
      BattleServiceFinisher(std::move(battleServiceFinisher)),
      PlayerUnitArmyFactory(std::move(playerUnitArmyFactory)),
      EnemyUnitArmyFactory(std::move(enemyUnitArmyFactory)),
      BattleReportSessionStarter(std::move(battleReportSessionStarter)),
      EnemySkins(std::move(enemySkins)),
      SwitchToBattleSettingsOnLoad(switchToBattleSettingsOnLoad),
      ArenaContext(std::move(arenaContext)),
      PlayerBattlefieldAbilities(std::move(playerBattlefieldAbilities)),
      EnemyBattlefieldAbilities(std::move(enemyBattlefieldAbilities)),
      Mode(mode),
      FinishCriteria(std::move(finishCriteria)),
      StartCriteria(std::move(startCriteria)),
      MoneyFromBattlefieldMultiplier(moneyFromBattlefieldMultiplier.value_or(F64::One)),
      BattleInfo(std::move(battleInfo)) {}

// The context is made last, so a failing step throws and no half-wired context gets out, though
// services already requested are not undone. For a Library battle the steps give: NoUnits, the
// library and player army factories, the caller's arena data or the shared default, one player
// state plus the floor's effects, no enemy abilities, a start that needs a player unit, and a
// multiplier of one.
std::shared_ptr<BattleContext> BattleContext::CreateFromInfo(
    std::shared_ptr<const Meta::Modes::BattleInfo> battleInfo, IServiceLocator& serviceLocator,
    std::shared_ptr<IBattleServiceFinisher> battleServiceFinisher,
    std::shared_ptr<IBattleReportServiceSessionStarter> battleReportServiceSessionStarter,
    std::shared_ptr<Battle::ArenaContext> arenaContext) {
    if (!battleInfo) {
        throw Ember::ArgumentNullException("battleInfo");
    }
    // This refers to the record itself, not to the pointer, so it stays valid when battleInfo is
    // moved into the context at the end.
    const Meta::Modes::BattleInfo& info = *battleInfo;
    const BattleMode mode = info.Mode;

    // 1. Finish criteria.
    std::shared_ptr<IFinishBattleCriteria> finishCriteria;
    // Only the boss rule comes from the locator, and it is requested before any army factory; the
    // other two are plain new objects.
    if (mode == BattleMode::HonorHunt) {
        finishCriteria = serviceLocator.GetInstance<BossFinishBattleCriteria>();
    } else if (IsAutoTest(mode)) {
        // An auto test may start with an empty side, which NoUnits would count as lost.
        finishCriteria = Endless::Instance();
    } else {
        finishCriteria = NoUnits::Instance();
    }

    // 2. Enemy army factory; every mode outside the eight stops here.
    std::shared_ptr<IArmyFactory> enemyFactory;
    switch (mode) {
        case BattleMode::Campaign: enemyFactory = ArmyFactoryService<CampaignArmyFactory>(serviceLocator); break;
        // Both mission modes share one factory; the record it receives at Create carries the mode.
        case BattleMode::Missions:
        case BattleMode::MissionsHard: enemyFactory = ArmyFactoryService<MissionsArmyFactory>(serviceLocator); break;
        case BattleMode::Arena: enemyFactory = ArmyFactoryService<ArenaArmyFactory>(serviceLocator); break;
        case BattleMode::HonorHunt: enemyFactory = ArmyFactoryService<BossArmyFactory>(serviceLocator); break;
        case BattleMode::Library: enemyFactory = ArmyFactoryService<LibraryArmyFactory>(serviceLocator); break;
        case BattleMode::AutoTest:
        case BattleMode::AutoTestBoss:
            enemyFactory = AutoTestArmyFactory(serviceLocator.GetInstance<BattleAutoTestHelper>(), CharacterGroup::Enemy);
            break;
        default: throw Ember::NotImplementedException(UnsupportedMode(mode, "enemy"));
    }

    // 3. Player army factory.
    std::shared_ptr<IArmyFactory> playerFactory;
    // Lists the same eight modes as the switch above, so the default is not reached today. A mode
    // added only to the enemy switch would end there with the player message.
    switch (mode) {
        case BattleMode::Campaign:
        case BattleMode::Missions:
        case BattleMode::Arena:
        case BattleMode::HonorHunt:
        case BattleMode::Library:
        case BattleMode::MissionsHard: playerFactory = ArmyFactoryService<PlayerArmyFactory>(serviceLocator); break;
        case BattleMode::AutoTest:
        case BattleMode::AutoTestBoss:
            playerFactory =
                AutoTestArmyFactory(serviceLocator.GetInstance<BattleAutoTestHelper>(), CharacterGroup::Player);
            break;
        default: throw Ember::NotImplementedException(UnsupportedMode(mode, "player"));
    }

    // 4. Arena context.
    std::shared_ptr<Battle::ArenaContext> arena = arenaContext ? std::move(arenaContext) : ArenaContext::Default();

    // 5 and 6. Battlefield abilities of both sides.
    std::optional<BattlefieldAbilities> playerAbilities;
    // Stays absent outside the arena and the auto tests.
    std::optional<BattlefieldAbilities> enemyAbilities;
    if (IsAutoTest(mode)) {
        const std::shared_ptr<const BattleAutoTestData> test =
            serviceLocator.GetInstance<AutoTestsSharedDataRegistry>()->Get(info.AutoTestKey.value_or(std::string()));
        if (!test) {
            throw Ember::KeyNotFoundException(
                Ember::Format("No auto test {0}", info.AutoTestKey.value_or(std::string())));
        }
        playerAbilities =
            AutoTestHeroCollectionAbilities(serviceLocator, *test, CharacterGroup::Player, UnitsGroupSide::Ally);
        enemyAbilities =
            AutoTestHeroCollectionAbilities(serviceLocator, *test, CharacterGroup::Enemy, UnitsGroupSide::Enemy);
    } else {
        // Outside auto tests the player side always holds a value from here on, which the insert
        // for Library relies on.
        playerAbilities =
            CreateHeroCollectionAbilities(UnitsGroupSide::Ally, RequiredModifiers(info.PlayerSquad, "player squad"));
        if (mode == BattleMode::Library) {
            const auto configs = serviceLocator.GetInstance<::Model::Configs::IConfigManager>();
            const ::Model::Configs::LibraryLevelCombatConfig* floor =
                configs->LibraryLevelCombatTable()->Item(info.LibraryFloorKey.value_or(std::string()));
            // A floor without an effect set leaves the player with the collection state alone.
            if (const ::Model::Configs::BattleEffectSetConfig* set = floor->BattleEffectSetIdRef()) {
                BattlefieldAbilities effects = CreateBattlefieldAbilities(set->Effects(), serviceLocator);
                // The floor's states go behind the collection state: with three effects the list
                // holds four states, the collection's first.
                playerAbilities->insert(playerAbilities->end(), effects.begin(), effects.end());
            }
        }
        // An arena record must carry the enemy squad's modifiers or the set-up throws, whereas the
        // skins of the same squad are optional in step 8.
        if (mode == BattleMode::Arena) {
            enemyAbilities = CreateHeroCollectionAbilities(UnitsGroupSide::Enemy,
                                                           RequiredModifiers(info.ArenaEnemySquad, "arena enemy squad"));
        }
    }

    // 7. Start criteria.
    std::shared_ptr<IStartBattleCriteria> startCriteria;
    // Auto tests may start without player units; the other modes need at least one active unit.
    if (IsAutoTest(mode)) {
        startCriteria = NoneUnitsStartBattleCriteria::Instance();
    } else {
        startCriteria = PlayerHaveUnitsStartBattleCriteria::Instance();
    }

    // 8. Enemy skins, in any mode whose record carries them.
    std::optional<EnemySkinMap> enemySkins;
    // Both the squad and its skins may be absent. The context gets its own map, so changing it
    // leaves the shared record untouched.
    if (info.ArenaEnemySquad && info.ArenaEnemySquad->Skins) {
        enemySkins = EnemySkinMap(*info.ArenaEnemySquad->Skins);
    }

    // 9. Kill-gold multiplier.
    F64 multiplier = F64::One;
    // Only the arena scales gold per kill. As an example, a multiplier of 0.5 turns a kill reward
    // of 7 into 3, since 3.5 is rounded down; at one it stays 7.
    if (mode == BattleMode::Arena) {
        const auto configs = serviceLocator.GetInstance<::Model::Configs::IConfigManager>();
        multiplier = ::Model::Configs::ConfigExtensions::KillGoldMultiplierF64(*configs->PvpConstants());
    }

    // 10. The context, and the battle's report id.
    auto context = std::make_shared<BattleContext>(
        mode, std::move(battleServiceFinisher), info.BattleToken, std::move(playerFactory), std::move(enemyFactory),
        std::move(battleReportServiceSessionStarter), std::move(arena), std::move(playerAbilities),
        std::move(finishCriteria), std::move(startCriteria), std::move(battleInfo), std::move(enemyAbilities),
        std::move(enemySkins), true, multiplier);
    // Drawn anew on each call, so two contexts made from the same record have different ids.
    context->BattleGUID = Ember::NewGuidString();
    return context;
}

// The result holds exactly one state, even for an empty map. Because the map is copied, the state
// does not depend on the record staying alive.
BattlefieldAbilities BattleContext::CreateHeroCollectionAbilities(UnitsGroupSide groupSide,
                                                                  const ModifierMap& modifiers) {
    return BattlefieldAbilities{
        std::make_shared<BattlefieldAddUnitModifierState>(groupSide, std::nullopt, ModifierMap(modifiers))};
}

BattlefieldAbilities BattleContext::CreateBattlefieldAbilities(
    const std::vector<::Model::Configs::BattleEffectSetNestedConfig*>& configs, IServiceLocator& serviceLocator) {
    // Requested even when the list is empty, so the order of first requests does not depend on the
    // list's length.
    const std::shared_ptr<BattlefieldAbilityStateFactory> factory =
        serviceLocator.GetInstance<BattlefieldAbilityStateFactory>();
    BattlefieldAbilities states;
    states.reserve(configs.size());
    // Each entry is dereferenced, so the list must hold no null. An ability listed twice is
    // created twice.
    for (const ::Model::Configs::BattleEffectSetNestedConfig* config : configs) {
        states.push_back(factory->Create(config->AbilityIdRef()));
    }
    return states;
}

}  // namespace Battle
