/*
 * Sets up a battle in which steering can be tested without real movement. BossFightKit registers
 * the two recording services, resolves the four navigation systems from the shared Locator and
 * gives the location its areas. A test then picks a mode with SetMode, places units with MakeUnit,
 * and reports the war's start, its end or a unit's disposal as bus events. The outcome is read
 * from the lists in Moves and Effects, or from a unit's agent and states through AgentOf and
 * DefaultOf. Units owns what MakeUnit makes, so the recorded raw pointers to those units are valid
 * as long as it keeps them.
 */
#pragma once
// A war locator with the boss-fight steering systems, units made in code, a location with
// "Melee", "Range", "Away" and "Pull" areas (and an empty "Empty" group), and recording
// fakes of the move and effect services.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeUnit.h"
#include "WarKit.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateExtensions.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/Placeholders.h"
#include "battle/content/LocationSharedData.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kit/StubAgent.h"
#include "battle/navigation/AwayUnitNavigationSystem.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/PullUnitNavigationSystem.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "config/battle/ForcedStatValues.h"
#include "math/F64Vec3.h"

namespace Battle::TestKit {

// An attack state whose swing the test switches on and off.
class FakeAttackState final : public DefaultAttackMachineState {
public:
    // The base gets zero for its three fixed-point arguments; MakeUnit and AddSpecial set the
    // distances afterwards through the setters. The base also resolves services from the locator,
    // so RegisterAttackStateServices must have run on it first.
    FakeAttackState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false, 0,
                                    locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.TestKit.FakeAttackState"; }
    // The flag alone decides: neither battle time nor a target starts or ends a swing here.
    bool IsAttacking() const override { return Attacking; }
    bool Attacking = false;
};

// Keeps a record of stops and charge switches and ignores the other orders. No call here changes a
// unit's position, so a test that needs a unit elsewhere must write its Position itself.
class RecordingMoveService final : public IMoveService {
public:
    void Stop(Unit& unit) override { Stopped.push_back(&unit); }
    void Move(Unit& /*unit*/, bool /*setMovementAnimation*/) override {}
    void MoveTo(Unit& /*unit*/, FixMath::F64Vec3 /*position*/, FixMath::F64 /*targetRadius*/,
                bool /*setMovementAnimation*/) override {}
    // Hands the point back unchanged, as if the unit stood unturned at the origin: (0, 0, 10)
    // stays (0, 0, 10) wherever the unit is.
    FixMath::F64Vec3 InverseTransformPoint(Unit& /*unit*/, FixMath::F64Vec3 point) override { return point; }
    void LookAt(Unit& /*unit*/, FixMath::F64Vec3 /*point*/) override {}
    void Teleport(Unit& /*unit*/, FixMath::F64Vec3 /*position*/) override {}
    void SetChargeMode(Unit& unit, bool isChargeEnabled) override { Charges.emplace_back(&unit, isChargeEnabled); }
    bool CanMove(Unit& /*unit*/) override { return true; }
    // In call order, with repeats kept: a unit stopped twice appears twice.
    std::vector<Unit*> Stopped;
    std::vector<std::pair<Unit*, bool>> Charges;
};

// Applied and removed effects share one list, so a test can check their order against each other
// as well as their number.
class RecordingEffectService final : public EffectService {
public:
    // The pointers are borrowed and compared by identity; a Call does not keep its units or its
    // effect row alive.
    struct Call {
        std::string What;
        Unit* Target;
        Unit* Source;
        const Model::Configs::EffectConfig* Effect;
    };
    // Records only: needs neither the stat service nor the config.
    void Initialize(IServiceLocator& /*locator*/) override {}
    void ApplyEffect(Unit* target, Unit* source, const Model::Configs::EffectConfig* effect) override {
        Calls.push_back({"apply", target, source, effect});
    }
    void RemoveEffect(Unit* target, Unit* source, const Model::Configs::EffectConfig* effect) override {
        Calls.push_back({"remove", target, source, effect});
    }
    std::vector<Call> Calls;
};

// A ring from radius 0 to radius about a centre, all around it: any point within radius.
inline BossUnitsSphereAreaSharedData DiscArea(FixMath::F64Vec3 centre, FixMath::F64 radius) {
    BossUnitsSphereAreaSharedData area;
    area.RadiusStart = FixMath::F64::Zero;
    area.RadiusLength = radius;
    // From -180 to 180 degrees is a full turn, so Direction only fixes where the angles are
    // counted from and shuts out no point.
    area.DegreesFrom = FixMath::F64(-180);
    area.DegreesTo = FixMath::F64(180);
    area.Direction = FixMath::F64Vec3::Forward();
    area.Position = centre;
    return area;
}

struct BossFightKit : WarKit {
    using F64 = FixMath::F64;
    using F64Vec3 = FixMath::F64Vec3;

    // Moves and Effects are already made here, because member initialisers run before the
    // constructor's body.
    BossFightKit() {
        // Has to be in place before MakeUnit or AddSpecial makes an attack state, which resolves
        // these tables in its constructor.
        RegisterAttackStateServices(Locator);
        Locator.RegisterInterface<ILocation, LocationWrap>();
        Locator.Register<IMoveService>(Moves);
        Locator.Register<EffectService>(Effects);
        Locator.Register<AttackStateService>();
        Locator.Register<AbilityRestrictionService>();
        Locator.Register<AbilityManager>();
        Locator.Register<UnitMoveToBossSystem>();
        Locator.Register<RangeUnitsKeepDistanceSystem>();
        Locator.Register<AwayUnitNavigationSystem>();
        Locator.Register<PullUnitNavigationSystem>();
        // Resolved here so that the test holds the four systems before MakeUnit or StartWar
        // publishes an event.
        MoveToBoss = Locator.GetInstance<UnitMoveToBossSystem>();
        KeepDistance = Locator.GetInstance<RangeUnitsKeepDistanceSystem>();
        Away = Locator.GetInstance<AwayUnitNavigationSystem>();
        Pull = Locator.GetInstance<PullUnitNavigationSystem>();

        auto data = std::make_shared<LocationSharedData>();
        data->LocationName = "arena of the deep";
        // The discs do not overlap, within a group or between groups, so a point lies in one area
        // at most. Along z, "Pull" covers 4 to 6, "Melee" 8 to 12, "Range" 18 to 22 and "Away" -3
        // to 3. The two "Range" discs cover x from -2 to 2 and from 8 to 12.
        AddGroup(*data, "Melee", {DiscArea(F64Vec3(F64(0), F64(0), F64(10)), F64(2))});
        AddGroup(*data, "Range", {DiscArea(F64Vec3(F64(0), F64(0), F64(20)), F64(2)),
                                  DiscArea(F64Vec3(F64(10), F64(0), F64(20)), F64(2))});
        AddGroup(*data, "Away", {DiscArea(F64Vec3(F64(-30), F64(0), F64(0)), F64(3))});
        AddGroup(*data, "Pull", {DiscArea(F64Vec3(F64(0), F64(0), F64(5)), F64(1)),
                                 DiscArea(F64Vec3(F64(5), F64(0), F64(5)), F64(1))});
        // The name is known but holds no area, which is a different case from a name that is
        // missing.
        AddGroup(*data, "Empty", {});
        Location->SetCurrentSharedData("deep", data);
    }

    static void AddGroup(LocationSharedData& data, const std::string& name,
                         std::vector<BossUnitsSphereAreaSharedData> areas) {
        // The name is stored twice, as the key and inside the group, and the two must agree.
        data.SphereDataGroups.Add(name, BossUnitsSphereAreaSharedDataGroup{name, std::move(areas)});
    }

    // Sets the battle mode and its boss, as the war manager does when a battle is set up.
    void SetMode(Meta::Modes::BattleMode mode, const std::string& bossId = {}) {
        // Each call builds a new context and info, so one handed over earlier is not altered. The
        // mode goes into both objects, which keeps them in agreement whichever one a reader asks.
        auto context = std::make_shared<BattleContext>();
        context->Mode = mode;
        auto info = std::make_shared<Meta::Modes::BattleInfo>();
        info->Mode = mode;
        info->BossId = bossId;
        context->BattleInfo = info;
        War->SetupContext(context);
    }

    // A unit of the given default attack row (its attack type decides its areas), standing at
    // position, with a fake agent; published as created when publish is set.
    Unit& MakeUnit(const Model::Configs::IAbility& defaultAbility, F64Vec3 position,
                   CharacterGroup group = CharacterGroup::Player, bool publish = true) {
        auto unit = std::make_unique<Unit>();
        // Numbered by the units already made: the first is "unit0", the next "unit1". Removing
        // entries from Units would make names repeat.
        auto row = std::make_shared<FakeUnit>("unit" + std::to_string(Units.size()));
        row->attackType = AttackStateExtensions::GetAttackType(&defaultAbility);
        unit->Config = row;
        unit->Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, 100, 10, F64(3), F64::One, 0, UnitMoveSpeed, 0, F64::One, F64::One, 0,
            std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 1);
        unit->Group = group;
        unit->Position = position;
        unit->Radius = F64(3);
        unit->MinAttackDistanceForMove = MinAttackDistanceOverride(F64::One);
        auto agent = std::make_shared<StubAgent>();
        unit->NavigationAgent = agent;
        // The state is given the heap object itself, whose address stays the same when the owning
        // pointer moves into Units below.
        auto state = std::make_shared<FakeAttackState>(*unit, defaultAbility, Locator);
        state->SetAttackRange(F64(3));
        state->SetMinAttackDistance(F64::One);
        state->SetAoeRadius(F64(2));
        unit->DefaultAttackState = state;
        // Taken before the move, which leaves the local pointer null. The reference also survives
        // later growth of Units, since the vector moves pointers and not units.
        Unit& result = *unit;
        Units.push_back(std::move(unit));
        if (publish) {
            // Comes last, so that handlers see a unit with its stats, agent and attack state
            // filled in and already owned by Units. With publish false the test can change the
            // unit further and publish the event itself.
            Bus->Publish(EventUnitCreated(&result));
        }
        return result;
    }

    // A special state of the given row on the unit.
    FakeAttackState& AddSpecial(Unit& unit, const Model::Configs::IAbility& ability) {
        auto state = std::make_shared<FakeAttackState>(unit, ability, Locator);
        // Range 4 and minimum distance 2 differ from the default state's 3 and 1, so a result
        // shows which of the two states supplied the distance.
        state->SetAttackRange(F64(4));
        state->SetMinAttackDistance(F64(2));
        unit.SpecialAttackStateMachines.Add(ability.Key(), state);
        return *state;
    }

    // The cast is unchecked: it holds for units whose agent is still the StubAgent that MakeUnit
    // gave them. DefaultOf relies in the same way on the FakeAttackState.
    static StubAgent& AgentOf(const Unit& unit) { return static_cast<StubAgent&>(*unit.NavigationAgent); }
    static FakeAttackState& DefaultOf(const Unit& unit) {
        return static_cast<FakeAttackState&>(*unit.DefaultAttackState);
    }

    void StartWar() { Bus->Publish(EventWarManagerWarStarted()); }
    void EndWar() { Bus->Publish(EventWarManagerWarEnded()); }
    // Only announces the disposal; the unit stays in Units, and references to it remain valid.
    void Dispose(Unit& unit) { Bus->Publish(EventUnitDisposed(&unit)); }

    static inline const F64 UnitMoveSpeed = F64(2);

    std::shared_ptr<RecordingMoveService> Moves = std::make_shared<RecordingMoveService>();
    std::shared_ptr<RecordingEffectService> Effects = std::make_shared<RecordingEffectService>();
    std::shared_ptr<UnitMoveToBossSystem> MoveToBoss;
    std::shared_ptr<RangeUnitsKeepDistanceSystem> KeepDistance;
    std::shared_ptr<AwayUnitNavigationSystem> Away;
    std::shared_ptr<PullUnitNavigationSystem> Pull;
    // Declared last and so destroyed first, while the systems above and the inherited Locator,
    // which the attack states were made with, still exist.
    std::vector<std::unique_ptr<Unit>> Units;
};

}  // namespace Battle::TestKit
