// The tornado, the storm cloud and the snowball over hand-placed units: the tornado's passes,
// its draws and landing points, the restriction, the falls, a dead caster and a second tornado
// of the same caster; the storm cloud's searches, strikes and their timing, an empty search,
// waiting entries that strike again; the snowball's roll-up order, its throw-out in reverse
// order with its scatter draw, and the reset at war end; each system's live-state count.

#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/AbilityKit.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/StormCloudMachineState.h"
#include "battle/combat/TornadoMachineState.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/FakeWar.h"
#include "battle/kit/StatusServices.h"
#include "battle/kit/StubAgent.h"
#include "battle/kit/UnitKit.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/SnowballSystem.h"
#include "battle/systems/StormCloudAoeSystem.h"
#include "battle/systems/TornadoSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "config/battle/AbilityStormCloudConfig.h"
#include "config/battle/AbilityTornadoConfig.h"

namespace Battle {
namespace {

using BusEvents::Gameplay::Battle::Model::Connection::EventUnitSetVisible;
using BusEvents::Gameplay::Battle::Model::Connection::StormCloud::EventStormCloudAoeSystemStop;
using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;

// Hands out the draws the test lines up, then the generator's own.
class ScriptedRandom final : public BattleRandom {
public:
    F64 value() override {
        ++Draws;
        if (Script.empty()) {
            return BattleRandom::value();
        }
        const F64 next = Script.front();
        Script.pop_front();
        return next;
    }
    std::deque<F64> Script;
    int Draws = 0;
};

// The test's names of its units, for the journal.
using Names = std::map<const Unit*, std::string>;

using TestKit::BoxLocation;

class JournalMove final : public IMoveService {
public:
    void Stop(Unit& /*unit*/) override {}
    void Move(Unit& /*unit*/, bool /*setMovementAnimation*/) override {}
    void MoveTo(Unit& /*unit*/, F64Vec3 /*position*/, F64 /*targetRadius*/, bool /*setMovementAnimation*/) override {}
    F64Vec3 InverseTransformPoint(Unit& /*unit*/, F64Vec3 point) override { return point; }
    void LookAt(Unit& /*unit*/, F64Vec3 /*point*/) override {}
    void Teleport(Unit& unit, F64Vec3 position) override {
        unit.Position = position;
        Journal->push_back("teleport " + UnitNames->at(&unit));
    }
    void SetChargeMode(Unit& /*unit*/, bool /*isChargeEnabled*/) override {}
    bool CanMove(Unit& /*unit*/) override { return true; }
    std::vector<std::string>* Journal = nullptr;
    const Names* UnitNames = nullptr;
};

class JournalHealth final : public HealthService {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void Damage(const Battle::Damage& damage) override {
        Hits.push_back(damage);
        Journal->push_back("damage " + UnitNames->at(damage.Target));
    }
    std::vector<Battle::Damage> Hits;
    std::vector<std::string>* Journal = nullptr;
    const Names* UnitNames = nullptr;
};

struct SkyKit : TestKit::UnitKit {
    SkyKit() {
        TestKit::RegisterStatusServices(Locator, War, Random, Health);
        Locator.Register<IMoveService>(Move);
        Locator.Register<LocationWrap>(std::make_shared<BoxLocation>());
        Locator.Register<UnitAreaOfEffectSystem>(Areas);
        Locator.Register<TornadoSystem>(Tornado);
        Locator.Register<StormCloudAoeSystem>(Clouds);
        Locator.Register<StunService>(Stuns);
        Locator.Register<SnowballSystem>(Snowballs);
        Health->Journal = &Journal;
        Move->Journal = &Journal;
        Health->UnitNames = &UnitNames;
        Move->UnitNames = &UnitNames;
        Configs = Locator.GetInstance<Model::Configs::IConfigManager>();
        Effects = Locator.GetInstance<EffectService>();
        Lifted = Configs->EffectTable()->Item("lifted");
        Locator.GetInstance<TornadoSystem>();
        Locator.GetInstance<StormCloudAoeSystem>();
        Locator.GetInstance<SnowballSystem>();
        Bus->Subscribe<EventVFXCall>(this, &SkyKit::OnVfx);
        Bus->Subscribe<EventUnitSetVisible>(this, &SkyKit::OnVisible);
        Bus->Subscribe<EventStormCloudAoeSystemStop>(this, &SkyKit::OnStop);

        TornadoRow.SetConfigManager(Configs.get());
        TornadoRow.SetKey("test_tornado");
        TornadoRow.SetAttack(40);
        TornadoRow.SetAbsorbRadius(3.0f);
        TornadoRow.SetFallRadius(5.0f);
        TornadoRow.SetDuration(1.0f);
        TornadoRow.SetMaxEnemies(3);
        TornadoRow.SetAspd(1.0f);
        TornadoRow.SetCooldown(6.0f);
        TornadoRow.SetTargetAbsorbEffectId("lifted");
        TornadoRow.SetAttackType("Range");
        CloudRow.SetKey("test_stormCloud");
        CloudRow.SetStormCloudRadius(4.0f);
        CloudRow.SetLightningAoeRadius(1.5f);
        CloudRow.SetLightningCount(3);
        CloudRow.SetLightningDelay(0.3f);
        CloudRow.SetLightningAttack(25);
        CloudRow.SetAttackType("Range");
        BallRow.SetConfigManager(Configs.get());
        BallRow.SetKey("test_snowball");
        BallRow.SetAttack(35);
        BallRow.SetStunTime(1.0f);
        BallRow.SetRadiusStart(1.5f);
        BallRow.SetRadiusFinish(2.0f);
        BallRow.SetMaxEnemies(2);
        BallRow.SetSpeed(5.0f);
        BallRow.SetTargetAbsorbEffectId("lifted");
        BallRow.SetAttackType("Range");
        Stuns->Journal = &Journal;
        Caster = &Fighter(CharacterGroup::Player, At(0, -4), "caster");
    }

    ~SkyKit() {
        Bus->Unsubscribe<EventVFXCall>(this, &SkyKit::OnVfx);
        Bus->Unsubscribe<EventUnitSetVisible>(this, &SkyKit::OnVisible);
        Bus->Unsubscribe<EventStormCloudAoeSystemStop>(this, &SkyKit::OnStop);
        Tornado->FinishJob();
        Clouds->FinishJob();
        Snowballs->FinishJob();
        Tornado->Dispose();
        Clouds->Dispose();
        Snowballs->Dispose();
    }

    Unit& Fighter(CharacterGroup group, F64Vec3 position, const std::string& name,
                  TestKit::Kind kind = TestKit::Kind::Troop) {
        Unit& unit = Add(group, position, 0, kind);
        unit.StatAlias = Configs->StatAlias();
        UnitNames[&unit] = name;
        unit.SetIsActive(true);
        auto agent = std::make_shared<TestKit::StubAgent>();
        unit.NavigationAgent = agent;
        return unit;
    }
    Unit& Enemy(F64Vec3 position, const std::string& name, TestKit::Kind kind = TestKit::Kind::Troop) {
        return Fighter(CharacterGroup::Enemy, position, name, kind);
    }
    static bool AgentOn(const Unit& unit) { return unit.NavigationAgent->enabled(); }

    TornadoMachineState& TornadoState() {
        if (!tornadoState_) {
            tornadoState_ = std::make_shared<TornadoMachineState>(*Caster, TornadoRow, Locator);
            Caster->SpecialAttackStateMachines.Add(TornadoRow.Key(), tornadoState_);
        }
        return *tornadoState_;
    }
    StormCloudMachineState& CloudState() {
        if (!cloudState_) {
            cloudState_ = std::make_shared<StormCloudMachineState>(*Caster, CloudRow, Locator);
            Caster->SpecialAttackStateMachines.Add(CloudRow.Key(), cloudState_);
        }
        return *cloudState_;
    }

    // One step as the systems manager runs it: jobs finished, clock and timers, registry and
    // targeting, the unit actions (action), the two systems; jobs scheduled last.
    void Run(const std::function<void()>& action = {}) {
        ++StepNo;
        Tornado->FinishJob();
        Clouds->FinishJob();
        Snowballs->FinishJob();
        Step();
        if (action) {
            action();
        }
        Snowballs->UpdateSystem();
        Tornado->UpdateSystem();
        Clouds->UpdateSystem();
        Tornado->ScheduleJob();
        Clouds->ScheduleJob();
        Snowballs->ScheduleJob();
        while (LightningSteps.size() < Areas->Hits.size()) {
            LightningSteps.push_back(StepNo);
        }
    }
    void RunSteps(int steps) {
        for (int i = 0; i < steps; ++i) {
            Run();
        }
    }
    void CastTornado(F64Vec3 at) {
        TornadoState();
        Run([this, at] { Tornado->AddAoe(*Caster, TornadoRow, at, CharacterGroup::Enemy); });
    }
    void CastCloud(F64Vec3 at) {
        StormCloudMachineState& state = CloudState();
        state.CloudPosition = at;
        Run([this, &state] { Clouds->AddAoe(state); });
    }
    int HeldCount() const {
        const auto* held = Tornado->GetAbsorbedUnits(*Caster);
        return held == nullptr ? 0 : held->Count();
    }

    // A ball standing at the point, its run ending at end.
    int32_t Roll(F64Vec3 at, F64Vec3 end) {
        if (!ballState_) {
            ballState_ = std::make_shared<SnowballMachineState>(*Caster, BallRow, Locator);
            Caster->SpecialAttackStateMachines.Add(BallRow.Key(), ballState_);
        }
        Ball = std::make_shared<SnowballProjectile>();
        Flight = std::make_shared<EndingFlight>(at, end);
        Flight->SourceCharacter = Caster;
        Ball->Ballistic = Flight;
        int32_t id = 0;
        Run([this, &id] { id = Snowballs->AddSnowball(*Caster, *Ball, BallRow, *ballState_); });
        return id;
    }

    struct EndingFlight final : Ballistic {
        EndingFlight(F64Vec3 at, F64Vec3 end) : Ballistic(at), End(end) {}
        F64Vec3 TargetPosition() const override { return End; }
        F64Vec3 End;
    };

    void OnVfx(EventVFXCall& e) { Vfx.push_back(e); }
    void OnVisible(EventUnitSetVisible& e) { Journal.push_back("visible " + UnitNames.at(e.Unit)); }
    void OnStop(EventStormCloudAoeSystemStop& e) { Stops.emplace_back(StepNo, e.AoeId); }

    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<ScriptedRandom> Random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<JournalHealth> Health = std::make_shared<JournalHealth>();
    std::shared_ptr<JournalMove> Move = std::make_shared<JournalMove>();
    std::shared_ptr<TestKit::RecordingAreas> Areas = std::make_shared<TestKit::RecordingAreas>();
    std::shared_ptr<TornadoSystem> Tornado = std::make_shared<TornadoSystem>();
    std::shared_ptr<StormCloudAoeSystem> Clouds = std::make_shared<StormCloudAoeSystem>();
    std::shared_ptr<TestKit::RecordingStunService> Stuns = std::make_shared<TestKit::RecordingStunService>();
    std::shared_ptr<SnowballSystem> Snowballs = std::make_shared<SnowballSystem>();
    std::shared_ptr<SnowballProjectile> Ball;
    std::shared_ptr<EndingFlight> Flight;
    Model::Configs::AbilitySnowballConfig BallRow;
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    std::shared_ptr<EffectService> Effects;
    const Model::Configs::EffectConfig* Lifted = nullptr;
    Model::Configs::AbilityTornadoConfig TornadoRow;
    Model::Configs::AbilityStormCloudConfig CloudRow;
    Unit* Caster = nullptr;
    int StepNo = 0;
    std::vector<std::string> Journal;
    Names UnitNames;
    std::vector<EventVFXCall> Vfx;
    std::vector<std::pair<int, int32_t>> Stops;
    std::vector<int> LightningSteps;

private:
    std::shared_ptr<TornadoMachineState> tornadoState_;
    std::shared_ptr<StormCloudMachineState> cloudState_;
    std::shared_ptr<SnowballMachineState> ballState_;
};

// The order of one tornado: the pass takes effect a step later with three draws per unit,
// the falls come at the end in insertion order and land beside the pick-up point.
TEST(TornadoSystemTest, AbsorbsWithThreeDrawsAndDropsEachUnitBesideItsPickUpPoint) {
    SkyKit kit;
    Unit& near = kit.Enemy(At(2, 3), "near");
    Unit& far = kit.Enemy(At(0, 5), "far");
    // near: r = 3 + 2 * 0.5 = 4, distance = 2 + 2 * 0.5 = 3, height = 3 + 9 * 0.5 = 7.5.
    // far: r = 3 + 2 * 0.25 = 3.5, distance = 1.75 + 1.75 * 0 = 1.75, height = 3 + 9 * 0 = 3.
    kit.Random->Script = {F64::Half, F64::Half, F64::Half, F64(1) / 4, F64::Zero, F64::Zero};
    kit.CastTornado(At(0, 3));
    EXPECT_EQ(kit.HeldCount(), 0);
    EXPECT_TRUE(kit.Tornado->IsAbsorbing(*kit.Caster));
    kit.Run();
    ASSERT_EQ(kit.HeldCount(), 2);
    EXPECT_EQ(kit.Random->Draws, 6);
    const auto& held = *kit.Tornado->GetAbsorbedUnits(*kit.Caster);
    // Sideways to the line from the centre: (-z, 0, x) of the offset.
    const auto first = held.Item(&near);
    EXPECT_EQ(first.TargetPosition, At(2, 6));
    EXPECT_EQ(first.TargetHeight, F64(3) + F64(9) * F64::Half);
    EXPECT_EQ(first.FallDuration, first.TargetHeight / F64(8));
    const auto second = held.Item(&far);
    EXPECT_EQ(second.TargetPosition, F64Vec3(F64::Zero - (F64(7) / 4), F64::Zero, F64(5)));
    EXPECT_EQ(second.FallDuration, F64(3) / F64(8));
    for (Unit* unit : {&near, &far}) {
        EXPECT_FALSE(kit.AgentOn(*unit));
        EXPECT_FALSE(unit->DefaultAttackState->ShouldAttack);
        EXPECT_TRUE(kit.Effects->HasEffect(unit, kit.Lifted));
    }

    while (kit.Tornado->IsAbsorbing(*kit.Caster)) {
        kit.Run();
    }
    EXPECT_EQ(kit.Tornado->GetAbsorbedUnits(*kit.Caster), nullptr);
    kit.RunSteps(30);
    // The shorter fall lands first; each lands after its damage.
    EXPECT_EQ(kit.Journal, (std::vector<std::string>{"damage far", "teleport far", "damage near", "teleport near"}));
    ASSERT_EQ(kit.Health->Hits.size(), 2u);
    EXPECT_EQ(kit.Health->Hits[0].DamageAmount, F64(40));
    EXPECT_EQ(kit.Health->Hits[0].Source, kit.Caster);
    EXPECT_EQ(kit.Health->Hits[0].State, &kit.TornadoState());
    // Clamped into the flag bounds.
    EXPECT_EQ(near.Position, At(2, 5));
    EXPECT_EQ(far.Position, second.TargetPosition);
    for (Unit* unit : {&near, &far}) {
        EXPECT_TRUE(kit.AgentOn(*unit));
        EXPECT_TRUE(unit->DefaultAttackState->ShouldAttack);
        EXPECT_FALSE(kit.Effects->HasEffect(unit, kit.Lifted));
    }
}

TEST(TornadoSystemTest, LaterPassesPickUpNewcomersUntilTheLimitAndSkipHeroes) {
    SkyKit kit;
    kit.Enemy(At(0, 3), "a");
    Unit& hero = kit.Enemy(At(1, 3), "hero", TestKit::Kind::Hero);
    Unit& boss = kit.Enemy(At(-1, 3), "boss", TestKit::Kind::Boss);
    kit.TornadoRow.SetDuration(3.0f);
    kit.TornadoRow.SetMaxEnemies(4);
    kit.CastTornado(At(0, 3));
    kit.Run();
    EXPECT_EQ(kit.HeldCount(), 2);
    EXPECT_TRUE(kit.Tornado->GetAbsorbedUnits(*kit.Caster)->ContainsKey(&boss));
    // Newcomers: the next pass, 11 steps after the first, takes one of them. Each search reports
    // at most the limit in units, held ones and the hero included, so the other is never reached.
    kit.Enemy(At(0, 4), "late");
    kit.Enemy(At(1, 4), "extra");
    kit.RunSteps(10);
    EXPECT_EQ(kit.HeldCount(), 2);
    kit.Run();
    EXPECT_EQ(kit.HeldCount(), 3);
    kit.RunSteps(30);
    EXPECT_EQ(kit.HeldCount(), 3);
    EXPECT_FALSE(kit.Tornado->GetAbsorbedUnits(*kit.Caster)->ContainsKey(&hero));
}

TEST(TornadoSystemTest, ADeadCasterTakesNobodyNewButItsUnitsStillFall) {
    SkyKit kit;
    Unit& held = kit.Enemy(At(0, 3), "held");
    Unit& killed = kit.Enemy(At(1, 3), "killed");
    kit.CastTornado(At(0, 3));
    kit.Run();
    ASSERT_EQ(kit.HeldCount(), 2);
    kit.Kill(*kit.Caster);
    kit.Kill(killed);
    kit.Enemy(At(-1, 3), "newcomer");
    kit.RunSteps(60);
    EXPECT_EQ(kit.Journal.size(), 3u);
    EXPECT_EQ(kit.Health->Hits.size(), 2u);
    EXPECT_TRUE(kit.AgentOn(held));
    EXPECT_FALSE(kit.AgentOn(killed));
    EXPECT_EQ(std::count(kit.Journal.begin(), kit.Journal.end(), "teleport killed"), 0);
}

// A second tornado of the same caster first drops what the first holds; the first's timers
// then leave the second alone, which runs its full time.
TEST(TornadoSystemTest, ASecondTornadoDropsTheFirstsUnitsAndRunsItsFullTime) {
    SkyKit kit;
    kit.TornadoRow.SetDuration(2.0f);
    Unit& first = kit.Enemy(At(0, 3), "first");
    kit.CastTornado(At(0, 3));
    kit.Run();
    ASSERT_EQ(kit.HeldCount(), 1);
    kit.RunSteps(5);
    Unit& second = kit.Enemy(At(-4, -4), "second");
    const int castStep = kit.StepNo + 1;
    kit.CastTornado(At(-4, -4));
    kit.RunSteps(30);
    EXPECT_EQ(std::count(kit.Journal.begin(), kit.Journal.end(), "teleport first"), 1);
    EXPECT_TRUE(kit.AgentOn(first));
    EXPECT_TRUE(first.DefaultAttackState->ShouldAttack);
    // The first tornado's stop at its own 2 s has passed; the second still holds its unit.
    EXPECT_TRUE(kit.Tornado->IsAbsorbing(*kit.Caster));
    EXPECT_TRUE(kit.Tornado->GetAbsorbedUnits(*kit.Caster)->ContainsKey(&second));
    while (kit.Tornado->IsAbsorbing(*kit.Caster)) {
        kit.Run();
    }
    // 2 s on raw values.
    EXPECT_EQ(kit.StepNo - castStep, 41);
}

// The restriction alone keeps a unit on the ground; a unit it keeps takes no draws.
TEST(TornadoSystemTest, TheAbsorbRestrictionKeepsUnitsOnTheGround) {
    struct Case {
        const char* Name;
        TestKit::Kind Kind;
        const char* Stat;
        bool Restricted;
        bool Absorbed;
    };
    for (const Case& c : {Case{"troop", TestKit::Kind::Troop, "", true, true},
                          Case{"invulnerable", TestKit::Kind::Troop, "invulnerable", true, false},
                          Case{"boss", TestKit::Kind::Boss, "boss", true, false},
                          Case{"free boss", TestKit::Kind::Boss, "boss", false, true},
                          Case{"free invulnerable", TestKit::Kind::Troop, "invulnerable", false, true}}) {
        SkyKit kit;
        if (c.Restricted) {
            kit.TornadoRow.SetTargetAbsorbRestrictionId("unliftable");
        }
        Unit& unit = kit.Enemy(At(0, 3), c.Name, c.Kind);
        if (*c.Stat != '\0') {
            unit.StatContainer.AddStat(c.Stat, 1);
        }
        kit.CastTornado(At(0, 3));
        kit.Run();
        EXPECT_EQ(kit.HeldCount(), c.Absorbed ? 1 : 0) << c.Name;
        EXPECT_EQ(kit.Random->Draws, c.Absorbed ? 3 : 0) << c.Name;
        EXPECT_EQ(kit.AgentOn(unit), !c.Absorbed) << c.Name;
        EXPECT_EQ(unit.DefaultAttackState->ShouldAttack, !c.Absorbed) << c.Name;
        EXPECT_EQ(kit.Effects->HasEffect(&unit, kit.Lifted), c.Absorbed) << c.Name;
    }
}

// Live areas (queued or searching) plus running tornadoes, step by step.
TEST(TornadoSystemTest, HashCountsLiveAreasAndRunningTornadoes) {
    SkyKit kit;
    kit.TornadoRow.SetMaxEnemies(1);
    kit.Enemy(At(0, 3), "a");
    EXPECT_EQ(kit.Tornado->GetSystemHashCode(), 0);
    kit.TornadoState();
    kit.Run([&kit] {
        kit.Tornado->AddAoe(*kit.Caster, kit.TornadoRow, At(0, 3), CharacterGroup::Enemy);
        // The first pass's area is queued, the tornado stored.
        EXPECT_EQ(kit.Tornado->GetSystemHashCode(), 2);
    });
    EXPECT_EQ(kit.Tornado->GetSystemHashCode(), 2);
    // Searched, then gone; the full tornado queues no further passes.
    kit.Run();
    EXPECT_EQ(kit.HeldCount(), 1);
    EXPECT_EQ(kit.Tornado->GetSystemHashCode(), 1);
    kit.RunSteps(12);
    EXPECT_EQ(kit.Tornado->GetSystemHashCode(), 1);
    while (kit.Tornado->IsAbsorbing(*kit.Caster)) {
        kit.Run();
    }
    EXPECT_EQ(kit.Tornado->GetSystemHashCode(), 0);
    kit.RunSteps(30);
    EXPECT_EQ(kit.Tornado->GetSystemHashCode(), 0);
}

// Lightning i comes in step S + i + (i - 1) k; a 0.3 s delay is k = 7 steps.
TEST(StormCloudAoeSystemTest, StrikesOneRandomEnemyPerSearchAtItsOwnPlace) {
    SkyKit kit;
    Unit& a = kit.Enemy(At(0, 3), "a");
    Unit& b = kit.Enemy(At(1, 4), "b");
    kit.Random->Script = {F64::Zero, F64::Zero, F64::Zero, F64::Zero, F64::Zero, F64::Zero};
    kit.CastCloud(At(0, 3));
    const int s = kit.StepNo;
    StormCloudMachineState& state = kit.CloudState();
    EXPECT_EQ(state.LightningsLeft, 3);
    ASSERT_EQ(kit.Vfx.size(), 1u);
    const auto& meta = kit.Vfx[0].VFXMeta;
    ASSERT_EQ(meta.Count(), 2);
    EXPECT_EQ((*meta.begin()).first, "aoeId");
    EXPECT_EQ(std::any_cast<float>(meta.Item("stormRadius")), 4.0f);
    EXPECT_EQ(kit.Vfx[0].TargetPosition, At(0, 3));
    kit.RunSteps(40);
    const int k = 7;
    EXPECT_EQ(kit.LightningSteps, (std::vector<int>{s + 1, s + 2 + k, s + 3 + 2 * k}));
    EXPECT_EQ(state.LightningsLeft, 0);
    ASSERT_EQ(kit.Areas->Hits.size(), 3u);
    const auto& hit = kit.Areas->Hits[0];
    EXPECT_TRUE(hit.Position == a.Position || hit.Position == b.Position);
    EXPECT_EQ(hit.TargetGroup, CharacterGroup::Enemy);
    EXPECT_EQ(hit.StunTime, F64::Zero);
    EXPECT_EQ(hit.Amount, F64(25));
    EXPECT_EQ(hit.Radius, kit.CloudRow.LightningAoeRadiusF64());
    EXPECT_EQ(hit.State, &state);
    EXPECT_EQ(state.CurrentLightningPosition, kit.Areas->Hits.back().Position);
    // The stop comes 3 x 0.3 s (19 steps on raw values) after the cast and names the first search.
    ASSERT_EQ(kit.Stops.size(), 1u);
    EXPECT_EQ(kit.Stops[0].second, std::any_cast<int32_t>(meta.Item("aoeId")));
    EXPECT_EQ(kit.Stops[0].first, s + 19);
}

TEST(StormCloudAoeSystemTest, ASearchThatFindsNobodyEndsTheCycle) {
    struct Case {
        int32_t Count;
        bool WithEnemy;
        size_t Lightnings;
        int32_t Left;
    };
    for (const Case& c : {Case{1, true, 1, 0}, Case{3, false, 0, 3}}) {
        SkyKit kit;
        kit.CloudRow.SetLightningCount(c.Count);
        if (c.WithEnemy) {
            kit.Enemy(At(0, 3), "a");
        }
        kit.CastCloud(At(0, 3));
        const int32_t before = kit.Clouds->GetSystemHashCode();
        kit.RunSteps(40);
        EXPECT_EQ(kit.Areas->Hits.size(), c.Lightnings) << c.Count;
        EXPECT_EQ(kit.CloudState().LightningsLeft, c.Left) << c.Count;
        // One element draw per lightning, none for an empty search.
        BattleRandom fresh;
        EXPECT_EQ(kit.Random->Next() == fresh.Next(), c.Lightnings == 0) << c.Count;
        EXPECT_EQ(kit.Stops.size(), 1u);
        // Only the first search's entry was removed, by the stop.
        EXPECT_EQ(kit.Clouds->GetSystemHashCode(), before - 2) << c.Count;
    }
}

// A search handled while another cloud entry still waits for its timer makes that entry strike
// again from its shared target list: another caster's cloud, or a second cast of the same state.
TEST(StormCloudAoeSystemTest, AWaitingEntryStrikesAgainWhenAnotherSearchIsHandled) {
    for (const bool sameState : {false, true}) {
        SkyKit kit;
        Unit& a = kit.Enemy(At(-4, 3), "a");
        Unit& b = kit.Enemy(At(4, 3), "b");
        Unit& other = kit.Fighter(CharacterGroup::Player, At(4, -4), "other");
        auto otherState = std::make_shared<StormCloudMachineState>(other, kit.CloudRow, kit.Locator);
        other.SpecialAttackStateMachines.Add(kit.CloudRow.Key(), otherState);
        StormCloudMachineState& first = kit.CloudState();
        kit.CastCloud(At(-4, 3));
        kit.RunSteps(3);
        ASSERT_EQ(kit.Areas->Hits.size(), 1u);
        StormCloudMachineState& second = sameState ? first : *otherState;
        second.CloudPosition = sameState ? At(-4, 3) : At(4, 3);
        kit.Run([&kit, &second] { kit.Clouds->AddAoe(second); });
        // Both entries of the walk strike in the step the new search is handled.
        kit.Run();
        ASSERT_EQ(kit.Areas->Hits.size(), 3u) << sameState;
        EXPECT_EQ(kit.Areas->Hits[1].Position, a.Position) << sameState;
        EXPECT_EQ(kit.Areas->Hits[1].State, &first) << sameState;
        EXPECT_EQ(kit.Areas->Hits[2].Position, sameState ? a.Position : b.Position) << sameState;
        EXPECT_EQ(kit.Areas->Hits[2].State, &second) << sameState;
        EXPECT_EQ(first.LightningsLeft, 1) << sameState;
        if (!sameState) {
            EXPECT_EQ(otherState->LightningsLeft, 2);
        }
    }
}

// Live areas plus cloud entries, over one cast of three lightnings 7 steps apart.
TEST(StormCloudAoeSystemTest, HashCountsLiveAreasAndCloudEntries) {
    SkyKit kit;
    kit.Enemy(At(0, 3), "a");
    EXPECT_EQ(kit.Clouds->GetSystemHashCode(), 0);
    kit.CastCloud(At(0, 3));
    EXPECT_EQ(kit.Clouds->GetSystemHashCode(), 2);
    // Searched and gone; the entry waits for its lightning's timer.
    kit.Run();
    EXPECT_EQ(kit.Clouds->GetSystemHashCode(), 1);
    kit.RunSteps(6);
    EXPECT_EQ(kit.Clouds->GetSystemHashCode(), 1);
    // The timer swaps the entry for the next search's area and entry.
    kit.Run();
    EXPECT_EQ(kit.Clouds->GetSystemHashCode(), 2);
    kit.Run();
    EXPECT_EQ(kit.Clouds->GetSystemHashCode(), 1);
    kit.RunSteps(40);
    EXPECT_EQ(kit.Areas->Hits.size(), 3u);
    EXPECT_EQ(kit.Clouds->GetSystemHashCode(), 0);
}

// Two rolled up of three (the limit), never twice; thrown out last first, each around the end
// point and inside the bounds, with damage, the stun and its agent back on.
TEST(SnowballSystemTest, RollsUpToItsLimitAndThrowsOutLastFirst) {
    SkyKit kit;
    Unit& a = kit.Enemy(At(0, 1), "a");
    Unit& b = kit.Enemy(At(1, 1), "b");
    Unit& c = kit.Enemy(At(-1, 1), "c");
    const int32_t id = kit.Roll(At(0, 0), At(0, 5));
    kit.RunSteps(3);
    EXPECT_EQ(kit.Ball->AbsorbedUnits(), (std::vector<Unit*>{&a, &b}));
    EXPECT_FALSE(kit.AgentOn(a));
    EXPECT_FALSE(a.DefaultAttackState->ShouldAttack);
    EXPECT_TRUE(kit.Effects->HasEffect(&b, kit.Lifted));
    EXPECT_TRUE(kit.AgentOn(c));
    kit.Journal.clear();
    kit.Snowballs->RemoveSnowball(id);
    kit.Run();
    EXPECT_EQ(kit.Journal, (std::vector<std::string>{"teleport b", "damage b", "Stun", "visible b", "teleport a",
                                                     "damage a", "Stun", "visible a"}));
    for (Unit* unit : {&a, &b}) {
        EXPECT_LE(unit->Position.Z(), F64(5));
        EXPECT_LE(FixMath::F64Vec3::Distance(unit->Position, At(0, 5)), F64(2) + F64::Half) << kit.UnitNames.at(unit);
        EXPECT_TRUE(kit.AgentOn(*unit));
        EXPECT_TRUE(unit->DefaultAttackState->ShouldAttack);
        EXPECT_FALSE(kit.Effects->HasEffect(unit, kit.Lifted));
    }
    ASSERT_EQ(kit.Stuns->Stuns.size(), 2u);
    EXPECT_EQ(kit.Stuns->Stuns[0].Duration, kit.BallRow.StunTimeF64());
    EXPECT_EQ(kit.Health->Hits[0].DamageAmount, F64(35));
    EXPECT_EQ(kit.Snowballs->GetSystemHashCode(), 0);
}

TEST(SnowballSystemTest, AResetAtWarEndThrowsEveryoneOutWithoutHarm) {
    SkyKit kit;
    Unit& a = kit.Enemy(At(0, 1), "a");
    kit.Roll(At(0, 0), At(0, 5));
    kit.RunSteps(2);
    ASSERT_EQ(kit.Ball->AbsorbedUnits().size(), 1u);
    kit.Journal.clear();
    kit.War->Running = false;
    kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_EQ(kit.Journal, (std::vector<std::string>{"teleport a", "visible a"}));
    EXPECT_TRUE(kit.AgentOn(a));
    EXPECT_TRUE(a.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(kit.Snowballs->GetSystemHashCode(), 0);
}

// A roll-up ends a running stun before it takes the attacks away (ending a stun gives them
// back), attackers let go of the unit once the ball holds it, and the absorb effect comes last.
TEST(SnowballSystemTest, ARollUpEndsTheStunFirstAndAppliesTheEffectLast) {
    SkyKit kit;
    kit.Stuns->StunService::Initialize(kit.Locator);
    Unit& a = kit.Enemy(At(0, 1), "a");
    kit.Stuns->StunService::AddStun(kit.Caster, &a, F64(5), nullptr, nullptr);
    ASSERT_TRUE(kit.Stuns->IsStunned(a));
    ASSERT_FALSE(a.DefaultAttackState->ShouldAttack);
    kit.Roll(At(0, 0), At(0, 5));
    std::vector<std::string> seen;
    auto absorbed = kit.Ball->OnAbsorb.Subscribe([&kit, &seen](Unit& unit) {
        seen.push_back(std::string(kit.Stuns->IsStunned(unit) ? "stunned" : "free") +
                       (unit.DefaultAttackState->ShouldAttack ? " attacking" : " idle") +
                       (kit.Caster->DefaultAttackState->Target() == &unit ? " targeted" : "") +
                       (kit.Effects->HasEffect(&unit, kit.Lifted) ? " lifted" : ""));
    });
    kit.Caster->DefaultAttackState->SetTarget(&a);
    kit.Run();
    ASSERT_EQ(kit.Ball->AbsorbedUnits().size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"free idle targeted"}));
    EXPECT_NE(kit.Caster->DefaultAttackState->Target(), &a);
    EXPECT_FALSE(kit.Stuns->IsStunned(a));
    EXPECT_FALSE(a.DefaultAttackState->ShouldAttack);
    EXPECT_TRUE(kit.Effects->HasEffect(&a, kit.Lifted));
}

// The throw-out point: end point + (x, 0, y) of one inside-circle draw times RadiusFinish (2),
// clamped into the bounds; the circle draw is x, y = 2v - 1 normalised, times a third v.
TEST(SnowballSystemTest, ThrowOutScattersByOneCircleDrawAroundTheEndPoint) {
    struct Case {
        F64 X, Y, Scale;
        F64Vec3 End;
        F64Vec3 Expected;
    };
    const F64 quarter = F64(1) / 4;
    for (const Case& c : {Case{F64::Half, F64::One, F64::Half, At(0, 2), At(0, 3)},
                          Case{F64::Zero, F64::Half, quarter, At(0, 2), F64Vec3(F64::Zero - F64::Half, F64::Zero, F64(2))},
                          Case{F64::Half, F64::One, F64::One, At(0, 4), At(0, 5)}}) {
        SkyKit kit;
        Unit& a = kit.Enemy(At(0, 1), "a");
        const int32_t id = kit.Roll(At(0, 0), c.End);
        kit.RunSteps(2);
        ASSERT_EQ(kit.Ball->AbsorbedUnits().size(), 1u);
        kit.Random->Script = {c.X, c.Y, c.Scale};
        kit.Random->Draws = 0;
        kit.Snowballs->RemoveSnowball(id);
        kit.Run();
        EXPECT_EQ(kit.Random->Draws, 3);
        EXPECT_EQ(a.Position, c.Expected) << c.Expected.X().ToString() << " " << c.Expected.Z().ToString();
    }
}

// An ended ball's record serves the next ball: the second ball rolls up to its own limit again
// and holds only its own units.
TEST(SnowballSystemTest, ASecondBallRollsUpAfreshOnTheFirstBallsRecord) {
    SkyKit kit;
    Unit& a = kit.Enemy(At(0, 1), "a");
    Unit& b = kit.Enemy(At(1, 1), "b");
    const int32_t first = kit.Roll(At(0, 0), At(0, 9));
    kit.RunSteps(2);
    ASSERT_EQ(kit.Ball->AbsorbedUnits(), (std::vector<Unit*>{&a, &b}));
    kit.Snowballs->RemoveSnowball(first);
    kit.Run();
    ASSERT_EQ(kit.Snowballs->GetSystemHashCode(), 0);
    Unit& c = kit.Enemy(At(0, 1), "c");
    Unit& d = kit.Enemy(At(-1, 1), "d");
    const std::shared_ptr<SnowballProjectile> firstBall = kit.Ball;
    const int32_t second = kit.Roll(At(0, 0), At(0, 9));
    kit.RunSteps(2);
    EXPECT_EQ(kit.Ball->AbsorbedUnits(), (std::vector<Unit*>{&c, &d}));
    EXPECT_EQ(firstBall->AbsorbedUnits(), (std::vector<Unit*>{&a, &b}));
    kit.Journal.clear();
    kit.Snowballs->RemoveSnowball(second);
    kit.Run();
    EXPECT_EQ(kit.Journal, (std::vector<std::string>{"teleport d", "damage d", "Stun", "visible d", "teleport c",
                                                     "damage c", "Stun", "visible c"}));
}

// A ball trades its list for a kept one only while both are empty, so no ball loses the units it
// holds and no kept list hands units on.
TEST(SnowballProjectileTest, TradesItsListRoomOnlyWhileBothAreEmpty) {
    struct Case {
        bool BallHolds;
        bool RoomHolds;
        bool Traded;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SkyKit kit;
        Unit& a = kit.Enemy(At(0, 1), "a");
        Unit& b = kit.Enemy(At(1, 1), "b");
        auto ball = std::make_shared<SnowballProjectile>();
        if (c.BallHolds) {
            ball->Absorb(a);
        }
        std::vector<Unit*> room;
        room.reserve(7);
        if (c.RoomHolds) {
            room.push_back(&b);
        }
        const std::vector<Unit*> ballBefore = ball->AbsorbedUnits();
        const std::vector<Unit*> roomBefore = room;
        ball->SwapAbsorbedRoom(room);
        EXPECT_EQ(ball->AbsorbedUnits(), c.Traded ? roomBefore : ballBefore) << c.BallHolds << c.RoomHolds;
        EXPECT_EQ(room, c.Traded ? ballBefore : roomBefore) << c.BallHolds << c.RoomHolds;
        EXPECT_EQ(ball->AbsorbedUnits().capacity() >= 7, c.Traded) << c.BallHolds << c.RoomHolds;
    }
}

// Areas, infos, rolled-up units and pending removals, through one ball's run.
TEST(SnowballSystemTest, HashCountsEveryLiveCollection) {
    SkyKit kit;
    kit.Enemy(At(0, 1), "a");
    kit.Enemy(At(1, 1), "b");
    EXPECT_EQ(kit.Snowballs->GetSystemHashCode(), 0);
    const int32_t id = kit.Roll(At(0, 0), At(0, 5));
    // Moved from the queues to the live area and info.
    EXPECT_EQ(kit.Snowballs->GetSystemHashCode(), 2);
    kit.RunSteps(2);
    EXPECT_EQ(kit.Ball->AbsorbedUnits().size(), 2u);
    EXPECT_EQ(kit.Snowballs->GetSystemHashCode(), 4);
    kit.Snowballs->RemoveSnowball(id);
    EXPECT_EQ(kit.Snowballs->GetSystemHashCode(), 5);
    kit.Run();
    EXPECT_EQ(kit.Snowballs->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
