#pragma once
// Headless battles on the real wiring and the bundled data, for the battle context and the
// runner: a fresh locator per battle over one shared container and config manager, and
// recording stand-ins for the mode army factories (wrapped over the registered ones), so a
// test can see which factory a context calls and give it a small army of its own.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "UnitKit.h"
#include "battle/combat/Placeholders.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/setup/ArenaArmyFactory.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BossArmyFactory.h"
#include "battle/setup/EnemyArmyFactories.h"
#include "battle/setup/Formation.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "battle/wiring/Dependencies.h"
#include "config/ConfigPrewarmer.h"
#include "config/battle/TroopsLevelConfig.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::TestKit {

// T as an army factory that counts its calls, keeps the record it was last given and builds
// what Make builds (an empty army without it).
template <class T>
class RecordingArmyFactory final : public T {
public:
    static_assert(std::is_base_of_v<IArmyFactory, T>, "the mode army factories are army factories");

    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override {
        ++Calls;
        LastInfo = &battleInfo;
        return Make ? Make() : std::make_shared<UnitArmy>();
    }
    void Initialize(IServiceLocator& /*locator*/) override {}

    int Calls = 0;
    const Meta::Modes::BattleInfo* LastInfo = nullptr;
    std::function<std::shared_ptr<UnitArmy>()> Make;
};

// The shared, prewarmed parts of every battle of a test program.
struct ReplayShared {
    static ReplayShared& Instance() {
        static ReplayShared shared;
        return shared;
    }

    // Loaded whole before any battle uses it; then only read, from any thread.
    ReplayShared() {
        // Walked once here, as the program does before it plays, so every battle finds the
        // rows' lookups built.
        ::Model::Configs::ConfigPrewarmer().Prewarm(*Configs);
        Container.Prewarm();
    }

    std::shared_ptr<::Model::Configs::IConfigManager> Configs = DataConfigManager();
    BattleConfigsContainer Container{
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")};
};

// One battle's locator on the real wiring.
struct ReplayKit {
    explicit ReplayKit(int workers = 1) {
        ReplayShared& shared = ReplayShared::Instance();
        ServerDependencies::CreateBattle(Locator, Log, shared.Configs, shared.Container, JobsOf(workers));
    }

    // Replaces the locator's T by a recording factory.
    template <class T>
    std::shared_ptr<RecordingArmyFactory<T>> Record() {
        auto factory = std::make_shared<RecordingArmyFactory<T>>();
        Locator.Wrap<T>([factory] { return factory; });
        return factory;
    }

    // Units of one troop level, standing 13 m ahead of their side's point in a row.
    std::shared_ptr<UnitArmy> Squad(const std::string& key, const std::string& levelKey, int count,
                                    CharacterGroup group) {
        ::Model::Configs::TroopsLevelConfig* level = nullptr;
        ReplayShared::Instance().Configs->TroopsLevelTable()->TryGetValue(levelKey, level);
        std::vector<FieldUnit> units;
        for (int i = 0; i < count; ++i) {
            FieldUnit unit(key, FixMath::F64Vec3(FixMath::F64(i - count / 2), FixMath::F64::Zero, FixMath::F64(13)));
            unit.SquadGuid = key + "_squad";
            unit.Stats = UnownedStats(level);
            units.push_back(std::move(unit));
        }
        auto formation = std::make_shared<Formation>(std::move(units), std::nullopt, key);
        return Locator.GetInstance<Setup::ArmyFactory>()->Create(formation, group);
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore Locator;
    std::shared_ptr<RecordingLogger> Log = std::make_shared<RecordingLogger>();
};

// A record of the mode with an empty player formation.
inline std::shared_ptr<Meta::Modes::BattleInfo> Record(Meta::Modes::BattleMode mode) {
    auto info = std::make_shared<Meta::Modes::BattleInfo>();
    info->Mode = mode;
    info->LocationKey = "location_ember_valley";
    info->PlayerSquad = Meta::Modes::PvpFormationSquad({}, std::nullopt, Meta::Modes::PvpFormationSquad::SkinMap{},
                                                      Meta::Modes::PvpFormationSquad::TalentMap{},
                                                      Meta::Modes::PvpFormationSquad::ModifierMap{});
    if (mode == Meta::Modes::BattleMode::Arena) {
        info->ArenaEnemySquad = Meta::Modes::PvpFormationSquad({}, std::nullopt, std::nullopt, std::nullopt,
                                                              Meta::Modes::PvpFormationSquad::ModifierMap{});
    }
    return info;
}

}  // namespace Battle::TestKit
