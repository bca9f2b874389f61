/*
 * Checks how the battle's services are wired into a service locator, mostly by looking at the
 * locator's own entries. The fixture's Create runs the full server wiring, which also initializes
 * services, while tests that call Dependencies::Register directly see the registrations alone.
 * From there the tests compare the resolved step list with a fixed order, look at which entries
 * already hold an object, and check that an interface and its implementation resolve to one
 * object. Reading Instances matters, because GetInstance would create a lazy service and spoil the
 * check. The last tests cover wrapping the step list and the names given to generic types.
 */
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/wiring/Dependencies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../kit/BattleTestKit.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/SummonOwnersService.h"
#include "battle/content/SharedDataRegistries.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/HeroCollectionBattleService.h"
#include "battle/setup/UnitFactory.h"
#include "battle/systems/LightningAttackService.h"
#include "battle/systems/MultiAoeDamageStateMachine.h"
#include "battle/systems/PowerJumpService.h"
#include "battle/systems/PullClawsStateMachine.h"
#include "battle/systems/TornadoStateMachine.h"
#include "battle/systems/UndeadAoeAttackService.h"
#include "battle/systems/UndeadCloudSystem.h"
#include "battle/world/MoveService.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "services/ServiceLocatorCore.h"

namespace WiringTest {

// A stand-alone system for the wrapping test, which recognises it at the end of the list by its
// type name. Its hash is a constant because it has no state.
class FakeSystem final : public Battle::BaseSystem {
public:
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override { return "Test.FakeSystem"; }
};

}  // namespace WiringTest

// Used at global scope with the qualified type, ahead of the code that registers and resolves
// FakeSystem. The text is the same as the one GetSystemTypeName returns.
EMBER_TYPE_NAME(WiringTest::FakeSystem, "Test.FakeSystem")

namespace Battle {
namespace {

using WiringTest::FakeSystem;

using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Core::ServiceLocation::ServiceType;

// The step order, by class name.
const std::vector<std::string> kStepOrder = {
    "UnitsPositionUpdater", "BattleTimerService", "PlayerAbilitiesSystem", "CommandsSystem", "BallisticSystem",
    "BattlefieldService", "NavigationSystem", "UnitSystem", "TargetingSystem", "AwayUnitNavigationSystem",
    "PullUnitNavigationSystem", "UnitAreaOfEffectSystem", "UnitTeleportSystem", "UnitPaladinSystem",
    "UnitSupportSystem", "UnitPiercingMoveSystem", "UnitExtraGoldAreaSystem", "UnitAuraBlessingAreaSystem",
    "UnitRaySystem", "UnitLightningSystem", "UnitHexAreaSystem", "UnitRootsSystem", "AttackReductionAreaSystem",
    "MindControlSystem", "UnitPiercingAoeSystem", "UnitMoveToBossSystem", "UnitDamageOverTimeAoeSystem",
    "RangeUnitsKeepDistanceSystem", "SnowballSystem", "UnitDarknessDebuffAreaSystem", "UnitAoeAggressionSystem",
    "FearSystem", "UnitBleedAreaSystem", "UnitSpiritDruidBuffAreaSystem", "TornadoSystem",
    "PiercingSummonProjectileSystem", "UnitPowerJumpSystem", "UnitPuddlesPoisonSystem",
    "TargetingSystemTargetMinions", "UnitFlameSystem", "UnitSunriseBuffSystem", "WaterPuddlesTargeterSystem",
    "WaterPuddlesSystem", "StormCloudAoeSystem", "UnitMultiShotDebuffSystem", "UnitSpiritTeleportSystem",
    "SleepSystem", "ToadJumpSystem", "DevourSystem", "PullClawsSystem", "PoisonDebuffPuddlesTargeterSystem",
    "PoisonDebuffPuddlesSystem", "ThrowAoeSystem", "TentacleSearchAreaSystem", "TentacleGrabSystem",
    "UndeadAoeSystem", "UndeadCloudSystem"};

// Keeps what follows the last dot, so "Test.FakeSystem" becomes "FakeSystem", and a name without a
// dot is returned whole. It does not suit generic names: their last dot lies inside the argument
// list.
std::string ShortName(std::string_view fullName) {
    const auto dot = fullName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

// Order and duplicates are kept, so comparing the result with kStepOrder also catches a system
// listed twice.
std::vector<std::string> Names(const std::vector<std::shared_ptr<IBaseSystem>>& systems) {
    std::vector<std::string> names;
    for (const auto& system : systems) {
        names.push_back(ShortName(system->GetSystemTypeName()));
    }
    return names;
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty locator and an
// empty log.
struct WiredBattle : ::testing::Test {
    std::shared_ptr<::Model::Configs::IConfigManager> NewConfigManager() const {
        // EMBER_SOURCE_DIR has to be a string literal, since it is joined to the path by literal
        // concatenation. Each call makes its own storage and manager, so two wirings share no
        // config manager.
        auto storage = std::make_shared<::Config::FileConfigStorage>(EMBER_SOURCE_DIR "/data/configs", std::make_shared<::Config::CompletedPrewarmer>());
        return std::make_shared<::Config::ConfigManager>(storage, nullptr);
    }

    // The target is a parameter, but Log and Container belong to the fixture and are used again
    // when a test wires twice.
    void Create(ServiceLocatorCore& target) {
        ServerDependencies::CreateBattle(target, Log, NewConfigManager(), Container, ParallelJob::Factory());
    }

    template <class T>
    bool BuiltAtRegistration(ServiceLocatorCore& target) const {
        // An entry exists from registration on, but its InstancedEntry stays null until the object
        // is made. The answer is therefore only meaningful before something resolves T.
        return target.Instances.Item(typeid(T))->InstancedEntry != nullptr;
    }

    std::shared_ptr<TestKit::RecordingLogger> Log = std::make_shared<TestKit::RecordingLogger>();
    BattleConfigsContainer Container{std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs")};
    // Declared last and so destroyed first, while the log and the configs container it was wired
    // with still exist.
    ServiceLocatorCore Locator;
};

TEST_F(WiredBattle, TheStepListIsTheFixedOrderAndMatchesTheSystemsManager) {
    Create(Locator);
    // The registered service is itself a function, so it is resolved, dereferenced and then called
    // to get the list.
    const auto systems = (*Locator.GetInstance<SystemsManager::GetSystemsDelegate>())();
    EXPECT_EQ(Names(systems), kStepOrder);

    // Every system was made once, while the manager initialised, and the list resolves the same objects.
    const auto& managed = Locator.GetInstance<SystemsManager>()->Systems();
    // Asserted first because the loop indexes both lists. The loop compares shared pointers, so
    // equal but separately made systems would fail.
    ASSERT_EQ(managed.size(), systems.size());
    for (size_t i = 0; i < systems.size(); ++i) {
        EXPECT_EQ(managed[i], systems[i]) << kStepOrder[i];
    }
    // Index 5 is the sixth name in kStepOrder. BattlefieldService is a step as well as a service,
    // and both routes must reach the same object.
    EXPECT_EQ(systems[5], Locator.GetInstance<BattlefieldService>());
    EXPECT_EQ(Log->Lines, std::vector<TestKit::LogLine>{});
}

TEST_F(WiredBattle, CreatingTheBattleInitialisesTheBattlefieldAndTalentServicesAndTheSystems) {
    Create(Locator);
    for (const auto& type : {std::type_index(typeid(BattlefieldService)), std::type_index(typeid(BattleTalentsService)),
                             std::type_index(typeid(SystemsManager)), std::type_index(typeid(UndeadCloudSystem)),
                             std::type_index(typeid(BattleTimerService))}) {
        // Being made and being initialized are separate facts about an entry, and both are
        // required here. The entry is read directly so that the check cannot create the service it
        // is asking about.
        const auto& entry = Locator.Instances.Item(type);
        EXPECT_TRUE(entry->IsInitialized && entry->InstancedEntry != nullptr) << type.name();
    }
    // Lazily registered services nobody asked for are not made yet.
    EXPECT_EQ(Locator.Instances.Item(typeid(HeroCollectionBattleService))->InstancedEntry, nullptr);
}

TEST_F(WiredBattle, ASecondWiringOnTheSameLocatorFailsAtTheFirstDuplicate) {
    const auto duplicate = [](const std::string& name) {
        return name + " is already presented in container. Can't allow more than one instance factory!";
    };
    Create(Locator);
    try {
        // The message names the first registration that is refused, so this test also fixes what
        // comes first: putting another registration ahead of it changes the expected text. FAIL
        // covers the case where nothing is thrown.
        Create(Locator);
        FAIL() << "expected a duplicate registration";
    } catch (const Ember::Exception& error) {
        EXPECT_EQ(error.what(), duplicate("Battle.CharacterAnimationSharedDataRegistry"));
    }
    // A fresh locator is needed because the other one is already wired. Dependencies::Register on
    // its own meets a different first duplicate than the full wiring does.
    ServiceLocatorCore rootTwice;
    Dependencies::Register(rootTwice);
    try {
        Dependencies::Register(rootTwice);
        FAIL() << "expected a duplicate registration";
    } catch (const Ember::Exception& error) {
        EXPECT_EQ(error.what(), duplicate("Battle.PlayerAbilitiesSystem"));
    }
}

TEST_F(WiredBattle, InterfacesShareTheirImplementationsEntry) {
    Create(Locator);
    // Comparing the two pointers converts the implementation to its interface first, so equality
    // means one object behind both types. Separate entries would give two objects with separate
    // state.
    EXPECT_EQ(Locator.GetInstance<IBattleService>(), Locator.GetInstance<BattleService>());
    EXPECT_EQ(Locator.GetInstance<IMoveService>(), Locator.GetInstance<MoveService>());
    EXPECT_EQ(Locator.GetInstance<IAnimationService>(), Locator.GetInstance<AnimationService>());
    EXPECT_EQ(Locator.GetInstance<ILocation>(), Locator.GetInstance<LocationWrap>());
    EXPECT_EQ(Locator.GetInstance<IBattleReportService>(), Locator.GetInstance<DummyBattleReportService>());
    // Two null pointers would also compare equal, so this pair is checked to hold a real object.
    EXPECT_NE(Locator.GetInstance<IMoveService>(), nullptr);
}

TEST_F(WiredBattle, InstanceRegistrationsAreBuiltAtOnceAndTryRegisterKeepsExistingEntries) {
    // Only the registrations run here, not Create, whose initialization could build lazy services
    // and blur the difference being tested.
    Dependencies::Register(Locator);
    EXPECT_TRUE(BuiltAtRegistration<LightningAttackService>(Locator));
    EXPECT_TRUE(BuiltAtRegistration<SummonOwnersService>(Locator));
    EXPECT_TRUE(BuiltAtRegistration<MultiAoeDamageStateMachine>(Locator));
    // Registered with the services as an object, then tried again with the special abilities.
    EXPECT_TRUE(BuiltAtRegistration<PowerJumpService>(Locator));
    // These two are registered lazily, so their entries exist but hold no object yet.
    EXPECT_FALSE(BuiltAtRegistration<UnitFactory>(Locator));
    EXPECT_FALSE(BuiltAtRegistration<UndeadAoeAttackService>(Locator));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // between the template arguments. Presence is all that is checked, not whether the machine
    // service has been built.
    EXPECT_TRUE((Locator.Instances.ContainsKey(
        typeid(StateMachineService<PullClawsMachineState, PullClawsStateMachine>))));
}

TEST_F(WiredBattle, AHostWrappingTheStepListGetsItsSystemLast) {
    Create(Locator);
    // FakeSystem must be registered before the wrapped list is called, because the wrapper
    // resolves it on each call.
    Locator.Register<FakeSystem>();
    Locator.Wrap<SystemsManager::GetSystemsDelegate>([this] {
        return std::make_shared<SystemsManager::GetSystemsDelegate>([this] {
            // GetInstance would return the wrapper itself here and recurse without end, so the
            // inner list has to come from the unwrapped entry. The list is a local copy, and
            // adding to it leaves the original alone.
            auto systems = (*Locator.GetInstanceUnwrapped<SystemsManager::GetSystemsDelegate>())();
            systems.push_back(Locator.GetInstance<FakeSystem>());
            return systems;
        });
    });
    const auto wrapped = (*Locator.GetInstance<SystemsManager::GetSystemsDelegate>())();
    // 57 fixed steps plus the fake one make 58. The unwrapped list is counted again below to show
    // that it still has 57.
    ASSERT_EQ(wrapped.size(), 58u);
    EXPECT_EQ(wrapped.back()->GetSystemTypeName(), "Test.FakeSystem");
    EXPECT_EQ((*Locator.GetInstanceUnwrapped<SystemsManager::GetSystemsDelegate>())().size(), 57u);
}

TEST(BattleTypeNames, GenericServicesNameTheirArguments) {
    // Each argument keeps its own namespace, and the two are joined by a comma and a space. A
    // change in that format would alter any text built from the name.
    EXPECT_EQ((Ember::TypeName<StateMachineService<TornadoMachineState, TornadoStateMachine>>()),
              "Battle.StateMachineService<Battle.TornadoMachineState, Battle.TornadoStateMachine>");
}

}  // namespace
}  // namespace Battle
