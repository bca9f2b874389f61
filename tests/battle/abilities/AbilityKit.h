/*
 * Builds a small battle in which leap and devour abilities can be stepped by hand. The kit
 * registers its recording and scripted services with the locator beside the real ones and keeps
 * shared pointers to them, so a test reads from its own fields what the battle code did. Units
 * come from Place or Toad, and Step then drives the jobs, the clock and the two search systems in
 * a fixed order. The config rows belong to the kit and are handed to the state machines that Toad
 * builds.
 */
#pragma once
// Hand-placed units for the leap and devour tests: the registry and targeting of UnitKit, the
// two search systems, the timelines, a recording area system and animation service, and the
// real health pipeline for the devour's kill.

#include <deque>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/StunService.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/kit/MotionKit.h"
#include "battle/kit/FakeWar.h"
#include "battle/kit/StubAgent.h"
#include "battle/kit/UnitKit.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/systems/DevourMachineState.h"
#include "battle/systems/DevourService.h"
#include "battle/systems/DevourSystem.h"
#include "battle/systems/ToadJumpMachineState.h"
#include "battle/systems/ToadJumpService.h"
#include "battle/systems/ToadJumpSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityDevourConfig.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "config/battle/ForcedStatValues.h"

namespace Battle::TestKit {

// Records the area hits instead of queueing them.
class RecordingAreas final : public UnitAreaOfEffectSystem {
public:
    struct Hit {
        FixMath::F64 Amount;
        FixMath::F64 Radius;
        FixMath::F64Vec3 Position;
        Unit* Source;
        CharacterGroup TargetGroup;
        FixMath::F64 StunTime;
        AttackMachineState* State;
        int32_t Angle;
        bool CountsRadii;
        std::optional<std::string> HitEffect;
    };
    // Does nothing, so the real system's set-up from the locator is left out.
    void Initialize(IServiceLocator& /*locator*/) override {}
    void AddAoe(FixMath::F64 effectAmount, FixMath::F64 radius, FixMath::F64Vec3 position, Unit& source,
                CharacterGroup targetGroup, FixMath::F64 stunTime, std::optional<std::string> /*attackType*/,
                bool /*isDefaultAttack*/, AttackMachineState* state, FixMath::F64 /*unmodifiedDamage*/,
                int32_t aoeAngle, std::optional<std::string_view> hitEffectTemplate, bool /*isSendHitEvent*/,
                const ::Model::Configs::EffectConfig* /*sourceEffect*/,
                const ::Model::Configs::EffectConfig* /*targetEffect*/, bool isCheckUnitsRadius, bool /*isHeal*/,
                bool /*targetIsBoss*/) override {
        // The hit effect comes as a view, which may not outlive the call, so it is copied into a
        // string. An absent effect stays absent and does not become an empty name.
        Hits.push_back({effectAmount, radius, position, &source, targetGroup, stunTime, state, aoeAngle,
                        isCheckUnitsRadius,
                        hitEffectTemplate ? std::optional<std::string>(*hitEffectTemplate) : std::nullopt});
        // Lets a test put area hits in one sequence with other events, to check their order.
        if (Journal != nullptr) {
            Journal->push_back("aoe");
        }
    }
    std::vector<Hit> Hits;
    // Not owned. The list must outlive the calls to AddAoe; with null just Hits is filled.
    std::vector<std::string>* Journal = nullptr;
};

// Hands out the whole-number draws a test lines up, then the generator's own.
class ScriptedRangeRandom final : public BattleRandom {
public:
    using BattleRandom::Range;
    // The bounds are noted for scripted and generated draws alike. A scripted number is returned
    // as it stands, without a check against the bounds. With a script of one entry, the first draw
    // takes it and the second comes from the generator.
    int32_t Range(int32_t min, int32_t max) override {
        Draws.push_back({min, max});
        if (Script.empty()) {
            return BattleRandom::Range(min, max);
        }
        const int32_t next = Script.front();
        Script.pop_front();
        return next;
    }
    struct Draw {
        int32_t Min;
        int32_t Max;
    };
    // Used from the front, one entry for each whole-number draw, so entries must be lined up in
    // the order the battle code draws.
    std::deque<int32_t> Script;
    std::vector<Draw> Draws;
};

struct AbilityKit : UnitKit {
    // The registrations come before the first GetInstance of this constructor, so a service that
    // looks up others can find the kit's own objects. The war is announced as started after both
    // search systems and both ability services have been fetched.
    AbilityKit() {
        Locator.Register<IBattleService>(War);
        Locator.Register<BattleRandom>(Random);
        Locator.Register<StatService>();
        Locator.Register<EffectService>();
        Locator.Register<AbilityRestrictionService>();
        Locator.Register<ModifierService>();
        Locator.Register<HealthService>();
        Locator.Register<StunService>(std::make_shared<RecordingStunService>());
        Locator.Register<AreaIdSequence>();
        Locator.Register<BossPlayerAbilityFactory>();
        Locator.Register<BattleBossManager>();
        Locator.Register<UnitAreaOfEffectSystem>(Areas);
        Locator.Register<IAnimationService>(Animations);
        Locator.Register<NavigationSystem>();
        Locator.Register<SimpleSequenceService>();
        Locator.Register<ToadJumpSystem>(Toads);
        Locator.Register<DevourSystem>(Devours);
        Locator.Register(std::make_shared<ToadJumpService>());
        Locator.Register(std::make_shared<DevourService>());
        Locator.GetInstance<ToadJumpSystem>();
        Locator.GetInstance<DevourSystem>();
        Sequences = Locator.GetInstance<SimpleSequenceService>();
        ToadService = Locator.GetInstance<ToadJumpService>();
        DevourAbility = Locator.GetInstance<DevourService>();
        Bus->Publish(EventWarManagerWarStarted());

        // The keys of the two rows are the names under which Toad adds the state machines, so they
        // must be changed together.
        JumpRow.SetKey("jump");
        JumpRow.SetAttack(60);
        JumpRow.SetAoeRadius(2.5f);
        JumpRow.SetJumpSpeed(10.0f);
        JumpRow.SetMinJumpRange(4.0f);
        JumpRow.SetStunTime(1.5f);
        JumpRow.SetAttackType(std::string("Melee"));
        DevourRow.SetKey("devour");
        DevourRow.SetTargetSearchRadius(6.0f);
        DevourRow.SetAspdAttack(1.0f);
        DevourRow.SetAttackRange(1.5f);
        DevourRow.SetDevourTime(2.0f);
    }

    ~AbilityKit() {
        // Jobs are finished before the systems are disposed of, so none still works on their data.
        // The body of a destructor runs before members and base are destroyed, so the units and
        // the registry still exist here.
        Toads->FinishJob();
        Devours->FinishJob();
        Toads->Dispose();
        Devours->Dispose();
    }

    // A unit with its health, body radius, move speed and abilities; a hero or boss by kind.
    Unit& Place(CharacterGroup group, FixMath::F64Vec3 position, Kind kind = Kind::Troop, int32_t health = 100,
                FixMath::F64 radius = FixMath::F64::Zero, std::vector<Model::Configs::IAbility*> abilities = {}) {
        Unit& unit = Make(group, position, 0, kind);
        unit.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, health, 0, FixMath::F64::Zero, FixMath::F64::Zero, 0, FixMath::F64(4), 0, FixMath::F64::Zero,
            FixMath::F64::Zero, 0, std::move(abilities), nullptr, nullptr, 0, 0);
        // Health starts full, and both fields are set from the same number that goes into the
        // stats.
        unit.Health = unit.MaxHealth = FixMath::F64(health);
        unit.Radius = radius;
        unit.SetIsActive(true);
        // Announced last, when stats, health, radius and active flag are in place, so whoever
        // hears of the unit sees it complete.
        Announce(unit);
        return unit;
    }

    // The leaping hero with the abilities given, its agent a stub.
    Unit& Toad(FixMath::F64Vec3 position, bool withJump = true, bool withDevour = true) {
        // A hero with 1000 health, ten times the default, so hits are less likely to end the test
        // early. Either ability can be left out to watch the other alone.
        Unit& unit = Place(CharacterGroup::Player, position, Kind::Hero, 1000);
        // The kit has one stub agent, so two toads placed in the same kit share it.
        unit.NavigationAgent = Agent;
        if (withJump) {
            unit.SpecialAttackStateMachines.Add("jump", std::make_shared<ToadJumpMachineState>(unit, JumpRow, Locator));
        }
        if (withDevour) {
            unit.SpecialAttackStateMachines.Add("devour",
                                                std::make_shared<DevourMachineState>(unit, DevourRow, Locator));
        }
        return unit;
    }

    // Looks the state up by the types of its config and machine and dereferences the result at
    // once. The unit must have been given the ability, so a toad made with withJump false may not
    // be passed here; DevourOf has the same rule for its ability.
    static ToadJumpMachineState& JumpOf(Unit& unit) {
        return *AbilityManager::GetAbilityState<Model::Configs::AbilityToadJumpConfig, ToadJumpMachineState>(unit);
    }
    static DevourMachineState& DevourOf(Unit& unit) {
        return *AbilityManager::GetAbilityState<Model::Configs::AbilityDevourConfig, DevourMachineState>(unit);
    }

    // One step: first the late update of the previous one (what a test did after that step
    // counts as done within it, so its requests are scheduled now), then jobs finished, clock
    // and timers (the timelines), registry and targeting, and the two search systems.
    void Step() {
        // Both searches are scheduled and finished before UnitKit::Step moves the clock, so they
        // see positions as the test left them. Scheduling after that step would make them see the
        // moved world.
        Toads->ScheduleJob();
        Devours->ScheduleJob();
        Toads->FinishJob();
        Devours->FinishJob();
        UnitKit::Step();
        // The updates come after the clock, timers and targeting have moved on, and they find the
        // searches above already finished.
        Toads->UpdateSystem();
        Devours->UpdateSystem();
        // The test acts within the step, when no job runs.
        FinishJobs();
    }

    // These objects are shared with the locator. They are built by their initialisers before the
    // constructor body registers them.
    std::shared_ptr<FakeWar> War = std::make_shared<FakeWar>();
    std::shared_ptr<ScriptedRangeRandom> Random = std::make_shared<ScriptedRangeRandom>();
    std::shared_ptr<RecordingAreas> Areas = std::make_shared<RecordingAreas>();
    std::shared_ptr<RecordingAnimations> Animations = std::make_shared<RecordingAnimations>();
    std::shared_ptr<ToadJumpSystem> Toads = std::make_shared<ToadJumpSystem>();
    std::shared_ptr<DevourSystem> Devours = std::make_shared<DevourSystem>();
    std::shared_ptr<StubAgent> Agent = std::make_shared<StubAgent>();
    // Null until the constructor fills these three from the locator.
    std::shared_ptr<SimpleSequenceService> Sequences;
    std::shared_ptr<ToadJumpService> ToadService;
    std::shared_ptr<DevourService> DevourAbility;
    // The state machines are built from these rows. Being members, the rows exist for as long as
    // the kit does.
    Model::Configs::AbilityToadJumpConfig JumpRow;
    Model::Configs::AbilityDevourConfig DevourRow;
};

}  // namespace Battle::TestKit
