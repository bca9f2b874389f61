// The piercing volleys and the teleporting throw over hand-placed units: the states each row
// makes, the area shot's swing and hit, the backward blink after it (in place, into a wall,
// given back on the cooldown, stopped on idle), the ghost ship's border points, launch and bad
// data, and the throw's aim, hold, landing, reset and bad data.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AbilityKit.h"
#include "base/Exceptions.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/GhostShipDebuffService.h"
#include "battle/combat/PiercingShipMachineState.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/TeleportProjectileMachineState.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/content/LocationSharedData.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BallisticKit.h"
#include "battle/kit/FakeUnit.h"
#include "battle/kit/StatusServices.h"
#include "battle/kit/StubAgent.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/TeleportProjectileStateMachine.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/world/SimpleSequenceService.h"
#include "config/battle/AbilityPiercingAoeConfig.h"
#include "config/battle/AbilityPiercingFireConfig.h"
#include "config/battle/AbilityPiercingRangeConfig.h"
#include "config/battle/AbilityPiercingShipConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "math/F64Quat.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventPiercingShipStateMachineShoot;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot;
using ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventTeleportProjectileStateMachineShoot;

// A point on the ground from whole numbers. Halves cannot be written with it and are added or
// subtracted as a separate vector.
F64Vec3 At(int x, int z) { return F64Vec3(F64(x), F64::Zero, F64(z)); }

void ExpectNear(F64Vec3 actual, F64Vec3 expected, double tolerance = 1e-3) {
    EXPECT_NEAR(actual.X().Float(), expected.X().Float(), tolerance);
    EXPECT_NEAR(actual.Y().Float(), expected.Y().Float(), tolerance);
    EXPECT_NEAR(actual.Z().Float(), expected.Z().Float(), tolerance);
}

// Puts teleported units where they are sent and notes each point.
class TeleportingMoves final : public IMoveService {
public:
    void Stop(Unit&) override {}
    void Move(Unit&, bool) override {}
    void MoveTo(Unit&, F64Vec3, F64, bool) override {}
    // Returns the point untouched, as if the unit stood at the origin without rotation.
    F64Vec3 InverseTransformPoint(Unit&, F64Vec3 point) override { return point; }
    void LookAt(Unit&, F64Vec3) override {}
    void Teleport(Unit& unit, F64Vec3 position) override {
        unit.Position = position;
        Teleports.push_back(position);
    }
    void SetChargeMode(Unit&, bool) override {}
    // Answers from a plain flag, so a test can turn a movable unit into an unmovable one between
    // two calls.
    bool CanMove(Unit&) override { return Movable; }
    std::vector<F64Vec3> Teleports;
    bool Movable = true;
};

// A field 30 wide and 40 deep around (2, 0, 3).
class FieldLocation final : public LocationWrap {
public:
    FieldLocation() {
        auto data = std::make_shared<LocationSharedData>();
        data->Bounds.Center = F64Vec3(F64(2), F64::Zero, F64(3));
        data->Bounds.Width = F64(30);
        data->Bounds.Height = F64(40);
        SetCurrentSharedData("field", data);
    }
    // Loads nothing: the field data is already set by the constructor.
    void Initialize(IServiceLocator& /*locator*/) override {}
};

constexpr const char* HunterKey = "hunter";

// One complete battle set-up: services in the locator, ballistic data for the hunter, config rows
// with known numbers and handlers that collect launched projectiles. The tests change rows or
// pivots first and then place units and build states from them.
struct World {
    World() {
        TestKit::RegisterStatusServices(Kit.Locator, War, Random, Health);
        Kit.Locator.Register<ModifierService>();
        Kit.Locator.Register<IAnimationService>(Animations);
        Kit.Locator.Register<IMoveService>(Moves);
        Kit.Locator.Register<UnitAreaOfEffectSystem>(std::make_shared<TestKit::RecordingAreas>());
        // The table maps a behaviour kind to the maker of its projectile. A test that launches
        // another kind needs an entry here.
        TestKit::RegisterBallisticServices(Kit.Locator, Registry, [] {
            ProjectileBehaviourTypeConverter::Table table;
            table.Add(ProjectileBehaviourType::Range, [] { return std::make_shared<RangeProjectile>(); });
            table.Add(ProjectileBehaviourType::GhostShip, [] { return std::make_shared<GhostShipProjectile>(); });
            table.Add(ProjectileBehaviourType::Teleport, [] { return std::make_shared<TeleportProjectile>(); });
            return table;
        });
        Kit.Locator.Register<LocationWrap>(std::make_shared<FieldLocation>());
        Kit.Locator.Register<UnitPiercingAoeSystem>();
        Kit.Locator.Register<GhostShipDebuffService>();
        Kit.Locator.Register<SimpleSequenceService>();
        Kit.Locator.Register<RangeAttackService>();
        Kit.Locator.Register<RangePierceAttackService>();
        Kit.Locator.Register<PiercingAoeStateMachine>();
        Kit.Locator.Register<PiercingShipStateMachine>();
        Kit.Locator.Register(std::make_shared<PiercingAoeService>());
        Kit.Locator.Register<AbilityManager>();
        Kit.Locator.Register<TeleportProjectileStateMachine>();
        Kit.Locator.Register(std::make_shared<TeleportProjectileService>());
        // The returned instance is dropped on purpose. The call is made so that the service exists
        // before the war start is published below.
        Kit.Locator.GetInstance<SimpleSequenceService>();
        Throws = Kit.Locator.GetInstance<TeleportProjectileService>();
        Ships = Kit.Locator.GetInstance<PiercingShipStateMachine>();
        Service = Kit.Locator.GetInstance<PiercingAoeService>();
        Kit.Bus->Publish(EventWarManagerWarStarted());
        War->Running = true;
        // The Ulta swing lasts half a second, so a shot leaves some steps after the attack begins
        // and the tests have to step until it does.
        Animations->Swings[CharacterAnimationType::Ulta] = F64::Half;
        Pivots(HunterKey, ProjectileBehaviourType::Range);
        // The bus is given this object's address, so each subscription here needs its counterpart
        // in the destructor.
        Kit.Bus->Subscribe<EventRangeAttackServiceShoot>(this, &World::OnShoot);
        Kit.Bus->Subscribe<EventPiercingShipStateMachineShoot>(this, &World::OnShip);
        Kit.Bus->Subscribe<EventTeleportProjectileStateMachineShoot>(this, &World::OnThrow);

        AreaRow.SetKey("area_shot");
        AreaRow.SetAspd(1.2f);
        AreaRow.SetAoeRadius(1.5f);
        AreaRow.SetAttack(60);
        AreaRow.SetProjectileSpeed(20.0f);
        AreaRow.SetBlinkDistance(4.5f);
        AreaRow.SetCooldown(4.0f);
        AreaRow.SetAttackType(std::string("Range"));
        ShipRow.SetKey("ship");
        ShipRow.SetAspd(1.5f);
        ShipRow.SetAoeRadius(2);
        ShipRow.SetAttack(45);
        ShipRow.SetProjectileSpeed(12.0f);
        ShipRow.SetCooldown(8.0f);
        ShipRow.SetAttackType(std::string("Range"));
        ThrowRow.SetKey("throw");
        ThrowRow.SetAttack(20);
        ThrowRow.SetAspd(1.0f);
        ThrowRow.SetAspdTeleportIn(0.5f);
        ThrowRow.SetAspdTeleportOut(0.5f);
        ThrowRow.SetMinAttackDistance(6.0f);
        ThrowRow.SetAttackType(std::string("Range"));
        DefaultRow.SetKey("bow");
        DefaultRow.SetAttackType(std::string("Range"));
    }
    // The handlers are taken off the bus first, so that none can run on a world that is being
    // destroyed. The collected projectiles are released afterwards.
    ~World() {
        Kit.Bus->Unsubscribe<EventRangeAttackServiceShoot>(this, &World::OnShoot);
        Kit.Bus->Unsubscribe<EventPiercingShipStateMachineShoot>(this, &World::OnShip);
        Kit.Bus->Unsubscribe<EventTeleportProjectileStateMachineShoot>(this, &World::OnThrow);
        for (const auto& shot : Shots) {
            shot->Release();
        }
    }
    // A copy would not be subscribed, yet its destructor would unsubscribe and release the same
    // projectiles a second time.
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void OnShoot(EventRangeAttackServiceShoot& e) {
        // Takes a share in the projectile, so its fields can still be read when the flight is
        // over. Keys grows in step with Shots: the same index in both describes one launch.
        Shots.push_back(e.Projectile->shared_from_this());
        Keys.push_back(e.ParametersKey);
    }
    void OnThrow(EventTeleportProjectileStateMachineShoot& e) {
        Shots.push_back(e.Projectile->shared_from_this());
        Keys.push_back(e.ParametersKey);
    }
    void OnShip(EventPiercingShipStateMachineShoot& e) {
        Shots.push_back(e.Projectile->shared_from_this());
        Keys.push_back(e.ParametersKey);
    }

    // Ballistic data of the unit key: the piercing pivot a plain shot, "range" the kind given.
    void Pivots(const std::string& key, ProjectileBehaviourType range) {
        BallisticSharedData data;
        BallisticSharedDataPivot pivot;
        // A tenth of a second per metre, so a flight over 10 metres takes one second.
        pivot.BallisticSettings.DurationPerMeter = F64::Ratio10(1);
        pivot.ProjectileBehaviourType = ProjectileBehaviourType::Range;
        pivot.ProjectileSettings = std::make_shared<RangeProjectileSettings>();
        data.Pivots.SetItem(std::string(RangePierceAttackService::RangePivotKey), pivot);
        // The second entry starts from the first and keeps its pace and settings; only the kind
        // and the target height differ.
        pivot.ProjectileBehaviourType = range;
        pivot.TargetHeight = F64::Two;
        data.Pivots.SetItem(std::string(PiercingShipStateMachine::RangePivotKey), pivot);
        Registry->Set(key, data);
    }

    // The key decides which ballistic data the unit finds in the registry. A key without data is
    // allowed here and fails only when the unit shoots.
    Unit& Place(CharacterGroup group, F64Vec3 position, const std::string& key = HunterKey) {
        Unit& unit = Kit.Make(group, position);
        unit.Config = std::make_shared<TestKit::FakeUnit>(key);
        unit.Health = unit.MaxHealth = F64(100);
        unit.SetIsActive(true);
        // Announced last, so that listeners meet a unit that already has its config, its health
        // and its active flag.
        Kit.Announce(unit);
        return unit;
    }
    // The hunter with a plain default attack and the area shot; its agent stands where it does.
    PiercingAoeAsheliMachineState& Hunter(F64Vec3 position) {
        Unit& unit = Place(CharacterGroup::Player, position);
        unit.NavigationAgent = Agent;
        // The agent works on the ground plane: its second coordinate is the world's z. There is
        // one agent per world, so a second hunter would share it with the first.
        Agent->At = F64Vec2(position.X(), position.Z());
        unit.DefaultAttackState = std::make_shared<RangeMachineState>(unit, DefaultRow, Kit.Locator);
        auto state = std::make_shared<PiercingAoeAsheliMachineState>(unit, AreaRow, Kit.Locator);
        unit.SpecialAttackStateMachines.Add("area", state);
        // The reference outlives the local pointer because the unit's own list of special attacks
        // shares the state.
        return *state;
    }

    TestKit::UnitKit Kit;
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<BattleRandom> Random = std::make_shared<BattleRandom>();
    std::shared_ptr<TestKit::RecordingHealthService> Health = std::make_shared<TestKit::RecordingHealthService>();
    std::shared_ptr<TestKit::RecordingAnimations> Animations = std::make_shared<TestKit::RecordingAnimations>();
    std::shared_ptr<TeleportingMoves> Moves = std::make_shared<TeleportingMoves>();
    // The priority starts at 40, a value a blink does not use itself, so the tests can tell a
    // priority given back from the 0 held during the blink.
    std::shared_ptr<TestKit::StubAgent> Agent = [] {
        auto agent = std::make_shared<TestKit::StubAgent>();
        agent->Priority = 40;
        return agent;
    }();
    std::shared_ptr<BallisticSharedDataRegistry> Registry = std::make_shared<BallisticSharedDataRegistry>();
    std::shared_ptr<PiercingShipStateMachine> Ships;
    std::shared_ptr<PiercingAoeService> Service;
    std::shared_ptr<TeleportProjectileService> Throws;
    std::vector<std::shared_ptr<RangeProjectile>> Shots;
    std::vector<std::string> Keys;
    Model::Configs::AbilityPiercingAoeConfig AreaRow;
    Model::Configs::AbilityPiercingShipConfig ShipRow;
    Model::Configs::AbilityTeleportProjectileConfig ThrowRow;
    Model::Configs::AbilityRangeConfig DefaultRow;
};

TEST(PiercingVolleysTest, EachRowMakesItsStateWithItsPaceDamageRadiusSpeedAndBlink) {
    World world;
    Unit& unit = world.Place(CharacterGroup::Player, At(0, 0));
    Model::Configs::AbilityPiercingRangeConfig rangeRow;
    rangeRow.SetAspd(1.3f);
    rangeRow.SetAttack(12);
    rangeRow.SetAoeRadius(1);
    rangeRow.SetProjectileSpeed(18.0f);
    rangeRow.SetAttackType(std::string("Range"));
    // The attack type is left unset on purpose: its state must then report no type at all, not an
    // empty text.
    Model::Configs::AbilityPiercingFireConfig fireRow;
    fireRow.SetAspd(1.0f);
    fireRow.SetAttack(30);
    fireRow.SetAoeRadius(1.25f);
    fireRow.SetProjectileSpeed(15.0f);

    // What one row should turn into. Each state is held as the common base type, so a single loop
    // can check the three kinds through the same methods.
    struct Case {
        const char* Name;
        std::shared_ptr<PiercingAoeMachineState> State;
        float Aspd;
        int32_t Attack;
        F64 Radius;
        float Speed;
        F64 Blink;
        std::optional<std::string> Type;
    };
    const std::vector<Case> cases{
        {"range", std::make_shared<PiercingAoeMachineState>(unit, rangeRow, world.Kit.Locator), 1.3f, 12, F64::One,
         18.0f, F64::Zero, std::string("Range")},
        {"fire", std::make_shared<PiercingFireMachineState>(unit, fireRow, world.Kit.Locator), 1.0f, 30,
         F64::FromFloat(1.25f), 15.0f, F64::Zero, std::nullopt},
        {"area", std::make_shared<PiercingAoeAsheliMachineState>(unit, world.AreaRow, world.Kit.Locator), 1.2f, 60,
         F64::FromFloat(1.5f), 20.0f, F64::FromFloat(4.5f), std::string("Range")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The expected value goes through the same float conversion as the row's. A number like
        // 1.3 has no exact binary form, and a decimal ratio could differ in the last bits.
        EXPECT_EQ(c.State->AttackDuration(), F64::FromFloat(c.Aspd));
        EXPECT_EQ(c.State->AttackRange(), F64::MaxValue);
        EXPECT_EQ(c.State->MinAttackDistance(), F64::Zero);
        EXPECT_TRUE(c.State->UseDefaultTarget);
        EXPECT_EQ(c.State->Attack(), c.Attack);
        EXPECT_EQ(c.State->AoeRadius(), c.Radius);
        EXPECT_EQ(c.State->ProjectileSpeed(), F64::FromFloat(c.Speed));
        // Only the area shot has a blink distance; the other two must report zero rather than
        // fail.
        EXPECT_EQ(c.State->BlinkDistance(), c.Blink);
        EXPECT_EQ(c.State->AttackType(), c.Type);
        EXPECT_EQ(c.State->RotationMode(), RotationMode::FreezeIfAttacking);
        EXPECT_TRUE(c.State->CanAttackKilledTarget());
    }

    // The ship does not fit the table above: its range is a fixed 999 instead of the maximum, and
    // it is asked for its Ulta animation.
    PiercingShipMachineState ship(unit, world.ShipRow, world.Kit.Locator);
    EXPECT_EQ(ship.AttackDuration(), F64::FromFloat(1.5f));
    EXPECT_EQ(ship.AttackRange(), F64(999));
    EXPECT_TRUE(ship.UseDefaultTarget);
    EXPECT_EQ(ship.AnimationType(), CharacterAnimationType::Ulta);
    EXPECT_EQ(ship.RotationMode(), RotationMode::FreezeIfAttacking);
    // The addresses are compared, so the state must refer to the row it was given and not to a
    // copy.
    EXPECT_EQ(&ship.Config(), &world.ShipRow);
}

TEST(PiercingVolleysTest, TheAreaShotSwingsItsUltimateThenPiercesSeventyBeyondNotAsADefaultAttack) {
    World world;
    PiercingAoeAsheliMachineState& state = world.Hunter(At(0, 0));
    Unit& raider = world.Place(CharacterGroup::Enemy, At(0, 10));
    state.SetTarget(&raider);

    EXPECT_EQ(world.Service->Perform(state.Owner(), state), UnitActionResult::Done);
    // Exactly one entry: the swing has begun and no other animation was started by the first call.
    EXPECT_EQ(world.Animations->Journal, (std::vector<std::string>{"play Ulta"}));
    // The target dies during the swing: the targetless shot still leaves.
    raider.SetIsActive(false);
    // Only the clock runs from here on. The service is not called again, so the shot has to leave
    // through what the first call set going.
    for (int step = 0; step < 40 && world.Shots.empty(); ++step) {
        world.Kit.Step();
    }
    ASSERT_EQ(world.Shots.size(), 1u);
    EXPECT_EQ(world.Keys[0], "piercingAoe");
    const RangeProjectile& shot = *world.Shots[0];
    EXPECT_EQ(shot.EffectAmount, F64(60));
    EXPECT_EQ(shot.AoeRadius, F64::FromFloat(1.5f));
    // A full circle in degrees, so the area has no direction.
    EXPECT_EQ(shot.AoeAngle, 360);
    EXPECT_FALSE(shot.IsDefaultAttack);
    // The shot points back to the very state that fired it, which is how later damage can be
    // traced to this ability.
    EXPECT_EQ(shot.State, &state);
    EXPECT_EQ(shot.AttackType, std::optional<std::string>("Range"));
    // The aim lies 70 beyond the raider on the line from the hunter: 10 + 70 = 80.
    ExpectNear(state.TargetPosition(), At(0, 80));
    EXPECT_EQ(state.AttackCount, 1);
    EXPECT_EQ(state.State(), AttackState::PostAttack);
    // After the shot the service still answers Done, so the unit stays occupied by this ability.
    EXPECT_EQ(world.Service->Perform(state.Owner(), state), UnitActionResult::Done);
}

// The hunter at (0, 0) has shot towards +z; the blink slides it back along -z.
struct BlinkTest : ::testing::Test {
    // Skips the swing and the shot and enters PostAttack by hand, since entering that state starts
    // the blink. The distance is set before the state is built, and the target position before the
    // state change, because the blink runs away from it.
    PiercingAoeAsheliMachineState& Shoot(float blinkDistance) {
        world.AreaRow.SetBlinkDistance(blinkDistance);
        PiercingAoeAsheliMachineState& state = world.Hunter(At(0, 0));
        state.SetTargetPosition(At(0, 80));
        state.SetState(AttackState::PostAttack);
        return state;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Kit.Step();
        }
    }
    World world;
};

TEST_F(BlinkTest, ABlinkSlidesBackItsDistanceAtNinetyAndGivesThePriorityBackOnTheCooldown) {
    auto& state = Shoot(4.5f);
    EXPECT_EQ(world.Agent->Priority, 0);
    // The point (0, 0, -4.5), written as -4 less a half because At takes whole numbers only.
    ExpectNear(state.FinalPosition, At(0, -4) - F64Vec3(F64::Zero, F64::Zero, F64::Half));
    ASSERT_TRUE(world.Agent->Asked.has_value());
    // 4.5 at 90 a second: a twentieth of a second, passed in the first updates.
    Steps(4);
    ASSERT_FALSE(world.Moves->Teleports.empty());
    // The first teleport is to the starting point, before any distance is covered; the last one
    // hits the final position exactly, without overshooting.
    EXPECT_EQ(world.Moves->Teleports.front(), At(0, 0));
    EXPECT_EQ(world.Moves->Teleports.back(), state.FinalPosition);
    EXPECT_EQ(state.Owner().Position, state.FinalPosition);

    state.SetState(AttackState::CoolDown);
    EXPECT_EQ(world.Agent->Priority, 40);
}

TEST_F(BlinkTest, WithoutADistanceTheUnitStaysWhereItIs) {
    auto& state = Shoot(0.0f);
    EXPECT_EQ(state.FinalPosition, At(0, 0));
    Steps(2);
    // With a distance of zero the blink still runs and still teleports, only to the same spot. The
    // loop would pass on an empty list, hence the check before it.
    ASSERT_FALSE(world.Moves->Teleports.empty());
    for (const F64Vec3& point : world.Moves->Teleports) {
        EXPECT_EQ(point, At(0, 0));
    }
    // Hold gives the priority back just as the cooldown does.
    state.SetState(AttackState::Hold);
    EXPECT_EQ(world.Agent->Priority, 40);
}

TEST_F(BlinkTest, AWallEndsTheBlinkAtItsEdgeAtGroundHeight) {
    // The ray stops 2 behind the hunter, short of the 4.5 asked for. It has to be set before
    // Shoot, since the final position is fixed when the blink starts.
    world.Agent->RayHit = F64Vec2(F64::Zero, F64(-2));
    auto& state = Shoot(4.5f);
    EXPECT_EQ(state.FinalPosition, At(0, -2));
    Steps(4);
    EXPECT_EQ(state.Owner().Position, At(0, -2));
}

TEST_F(BlinkTest, IdleOrDisposalStopsTheBlinkAndGivesThePriorityBack) {
    world.AreaRow.SetBlinkDistance(9.0f);
    auto& state = Shoot(9.0f);
    // Nine units at 90 a second take a tenth of a second, so after one step the blink is still
    // under way.
    Steps(1);
    state.SetState(AttackState::None);
    EXPECT_EQ(world.Agent->Priority, 40);
    const size_t moved = world.Moves->Teleports.size();
    Steps(6);
    // No teleport may follow the stop, and the unit stays where the stop caught it, short of the
    // final position.
    EXPECT_EQ(world.Moves->Teleports.size(), moved);
    EXPECT_NE(state.Owner().Position, state.FinalPosition);

    // Starts a second blink, so that disposal too is tried in the middle of one.
    state.SetState(AttackState::PostAttack);
    EXPECT_EQ(world.Agent->Priority, 0);
    state.Dispose();
    EXPECT_EQ(world.Agent->Priority, 40);
    const size_t again = world.Moves->Teleports.size();
    Steps(6);
    EXPECT_EQ(world.Moves->Teleports.size(), again);
}

TEST(PiercingVolleysTest, TheShipBordersLieOnTheCentreLineNearAtMinusZAndFarAtPlusZ) {
    World world;
    struct Case {
        CharacterGroup Group;
        bool IsStart;
        int Z;
    };
    // Centre z 3, half height 20: -z edge at -17 less 15, +z edge at 23 plus 50.
    for (const Case& c : {Case{CharacterGroup::Player, true, -32}, Case{CharacterGroup::Player, false, 73},
                          Case{CharacterGroup::Enemy, true, 73}, Case{CharacterGroup::Enemy, false, -32}}) {
        // Gives each of the four cases its own number in a failure message, the start border being
        // the odd one of its pair.
        SCOPED_TRACE(static_cast<int>(c.Group) * 2 + (c.IsStart ? 1 : 0));
        // The x is that of the field's centre for both sides. One side's start is the other's end,
        // so the two sides sail the same line in opposite directions.
        EXPECT_EQ(world.Ships->GetBorderPosition(c.Group, c.IsStart), At(2, c.Z));
    }
}

TEST(PiercingVolleysTest, TheShipSailsFromTheCasterSideBorderToTheOtherCarryingItsRow) {
    for (CharacterGroup group : {CharacterGroup::Player, CharacterGroup::Enemy}) {
        SCOPED_TRACE(static_cast<int>(group));
        // A fresh world for each side, so that the first collected shot is the ship of this round.
        World world;
        // Sets the hunter's data anew, because the world gave its "range" pivot the plain kind,
        // which the ship launch refuses.
        world.Pivots(HunterKey, ProjectileBehaviourType::GhostShip);
        Unit& caller = world.Place(group, At(-6, 0));
        // Neither the caller at x -6 nor the target at x 4 lies on the centre line. The course
        // checked below stays at x 2, so it does not depend on where they stand.
        Unit& target = world.Place(Invert(group), At(4, 8));
        PiercingShipMachineState state(caller, world.ShipRow, world.Kit.Locator);
        state.SetTarget(&target);
        world.Ships->Update(state);
        for (int step = 0; step < 60 && world.Shots.empty(); ++step) {
            world.Kit.Step();
        }
        ASSERT_EQ(world.Shots.size(), 1u);
        EXPECT_EQ(world.Keys[0], "range");
        // The handler stores ships as plain range projectiles, so the cast both proves the kind
        // and opens the ship's own Config.
        auto* ship = dynamic_cast<GhostShipProjectile*>(world.Shots[0].get());
        ASSERT_NE(ship, nullptr);
        const bool player = group == CharacterGroup::Player;
        const F64Vec3 start = world.Ships->GetBorderPosition(group, true);
        const F64Vec3 end = world.Ships->GetBorderPosition(group, false);
        EXPECT_EQ(start, At(2, player ? -32 : 73));
        // The aim is the far border, not the target the state was given.
        EXPECT_EQ(state.TargetPosition(), end);
        EXPECT_EQ(ship->Config, &world.ShipRow);
        EXPECT_EQ(ship->EffectAmount, F64(45));
        EXPECT_EQ(ship->AoeRadius, F64::Two);
        EXPECT_EQ(ship->AoeAngle, 360);
        EXPECT_FALSE(ship->IsDefaultAttack);
        EXPECT_EQ(ship->State, &state);
        EXPECT_EQ(ship->Ballistic->StartPosition, start);
        EXPECT_EQ(ship->Ballistic->SourceCharacter, &caller);
        EXPECT_EQ(ship->Ballistic->Rotation(),
                  F64Quat::LookRotation(player ? F64Vec3::Forward() : F64Vec3::Back(), F64Vec3::Up()));
        EXPECT_EQ(state.AttackCount, 1);
    }
}

TEST(PiercingVolleysTest, AShipPivotOfAnotherKindOrNoneFailsNamingTheUnit) {
    World world;
    // The rower has a "range" pivot of the wrong kind, whereas the lost unit has no data at all.
    // The two reach different errors.
    world.Pivots("rower", ProjectileBehaviourType::Range);
    Unit& rower = world.Place(CharacterGroup::Player, At(0, 0), "rower");
    Unit& lost = world.Place(CharacterGroup::Player, At(0, 0), "lost");
    PiercingShipMachineState state(rower, world.ShipRow, world.Kit.Locator);
    // Calls the launch directly, so that its exception reaches the test. The state is the rower's
    // in both calls; only the source changes.
    const auto shoot = [&](Unit& source) {
        world.Ships->ShootProjectile("range", source, nullptr, F64(45), F64::Two, 360, F64::Zero, std::nullopt,
                                     nullptr, nullptr, At(2, 73), F64::One, world.ShipRow, state);
    };
    try {
        shoot(rower);
        // Reached only when the launch returns normally, which would otherwise let the test pass
        // without any error having been raised.
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "PiercingShipStateMachine: invalid projectile type [Range] in unit source [rower]");
    }
    try {
        shoot(lost);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        // Only the telling parts of the message are looked for: the reason and the unit's key.
        EXPECT_NE(error.Message().find("Could not find ballistic data"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("'lost'"), std::string::npos) << error.Message();
    }
    // Both launches failed before a shot was announced, so nobody could have picked up a half-made
    // projectile.
    EXPECT_TRUE(world.Shots.empty());
}

// A thrower of radius 1/2 with a splash radius of 2 in its stats, at (0, 0); its "ulta" pivot
// makes the given kind.
struct ThrowTest : ::testing::Test {
    // Registers the pivot data before placing the unit, then gives the unit the stats and the
    // agent the ability reads. The kind can be changed to provoke a refused launch.
    TeleportProjectileMachineState& Thrower(ProjectileBehaviourType kind = ProjectileBehaviourType::Teleport) {
        BallisticSharedData data;
        BallisticSharedDataPivot pivot;
        pivot.BallisticSettings.DurationPerMeter = F64::Ratio10(1);
        pivot.ProjectileBehaviourType = kind;
        pivot.ProjectileSettings = std::make_shared<TeleportProjectileSettings>();
        data.Pivots.SetItem(std::string(TeleportProjectileStateMachine::PivotKey), pivot);
        world.Registry->Set("stalker", data);
        Unit& unit = world.Place(CharacterGroup::Player, At(0, 0), "stalker");
        unit.Radius = F64::Half;
        unit.NavigationAgent = world.Agent;
        unit.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, 100, 0, F64::Zero, F64::Zero, 2, F64(4), 0, F64::Zero, F64::Zero, 0,
            std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 0);
        auto state = std::make_shared<TeleportProjectileMachineState>(unit, world.ThrowRow, world.Kit.Locator);
        unit.SpecialAttackStateMachines.Add("throw", state);
        return *state;
    }
    Unit& Target() {
        Unit& target = world.Place(CharacterGroup::Enemy, At(0, 12));
        target.Radius = F64::One;
        return target;
    }
    // Performs and steps until the throw has left (or the steps are spent).
    void Throw(TeleportProjectileMachineState& state) {
        // Performs on every step, since the service drives the ability from swing to launch. It
        // may end without a shot, so callers check the shot count themselves.
        for (int step = 0; step < 60 && world.Shots.empty(); ++step) {
            world.Throws->Perform(state.Owner(), state);
            world.Kit.Step();
        }
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Kit.Step();
        }
    }
    // The timer service wants somewhere to put the remaining time; only its answer whether the
    // timer exists matters here.
    bool TimerRuns(const std::string& id) const {
        F64 remaining;
        return world.Kit.Timers->TryGetRemaining(id, remaining);
    }
    World world;
};

TEST_F(ThrowTest, TheThrowAimsBesideTheTargetRaisedByItsOwnRadiusAndHoldsUntilTheTeleportEnds) {
    auto& state = Thrower();
    Unit& target = Target();
    // Set only as the next target: reading Target() below is what moves it in.
    state.SetNextTarget(&target);
    EXPECT_EQ(state.Target(), &target);
    // The only draw of the throw: one direction on the unit circle.
    BattleRandom twin;
    // A second generator built the same way as the world's yields the same first draw. This holds
    // only while nothing else in the world draws before the throw.
    const F64Vec2 c = twin.onUnitCircle();
    // The circle point is scaled by the target's radius of 1, then half a unit, the thrower's
    // radius, is added on each axis. For a draw of (1, 0) the aim would be (1.5, 0.5, 12.5).
    const F64Vec3 aim = At(0, 12) + F64Vec3(c.X(), F64::Zero, c.Y()) * F64::One + F64Vec3(F64::Half, F64::Half, F64::Half);

    Throw(state);
    ASSERT_EQ(world.Shots.size(), 1u);
    EXPECT_EQ(world.Keys[0], "ulta");
    EXPECT_TRUE(state.IsInProgress);
    EXPECT_EQ(state.TeleportPosition(), aim);
    EXPECT_EQ(state.Projectile.lock(), world.Shots[0]);
    const RangeProjectile& shot = *world.Shots[0];
    EXPECT_EQ(shot.EffectAmount, F64(20));
    // The 2 comes from the unit's stats, as the throw's row sets no radius.
    EXPECT_EQ(shot.AoeRadius, F64::Two);
    EXPECT_EQ(shot.AoeAngle, 0);
    EXPECT_FALSE(shot.IsDefaultAttack);
    EXPECT_EQ(shot.State, &state);

    // No cooldown while the projectile flies: the ability holds, and the service says so.
    Steps(10);
    EXPECT_EQ(state.State(), AttackState::Hold);
    EXPECT_EQ(world.Throws->Perform(state.Owner(), state), UnitActionResult::Done);

    // Moves the projectile by hand to (1, 2, 11) and makes it hit there, far from its aim, to show
    // that the landing follows the projectile.
    world.Shots[0]->Ballistic->SetPosition(At(1, 11) + F64Vec3(F64::Zero, F64::Two, F64::Zero));
    world.Shots[0]->Ballistic->ForceHitEvent();
    EXPECT_TRUE(TimerRuns(state.TeleportTimerId));
    // Each teleport phase lasts half a second, ten steps of a twentieth, with one to spare. The
    // unit is moved between the first phase and the second.
    Steps(11);
    ASSERT_EQ(world.Moves->Teleports.size(), 1u);
    // The height of 2 is dropped: the thrower arrives on the ground below the projectile.
    EXPECT_EQ(world.Moves->Teleports[0], At(1, 11));
    EXPECT_TRUE(state.IsInProgress);
    Steps(11);
    EXPECT_FALSE(state.IsInProgress);
    EXPECT_EQ(state.State(), AttackState::None);
    // Shots still owns the projectile, so an expired pointer here means that the state let go of
    // it, not that the projectile is gone.
    EXPECT_TRUE(state.Projectile.expired());
    EXPECT_TRUE(state.TeleportTimerId.empty());
}

TEST_F(ThrowTest, IdleTheServiceAnswersNoneSoTheUnitStandsAndItsDefaultAttackMayAct) {
    auto& state = Thrower();
    EXPECT_EQ(world.Throws->Perform(state.Owner(), state), UnitActionResult::None);
    // The flag alone turns the answer to Done; no target or projectile is needed for it.
    state.IsInProgress = true;
    EXPECT_EQ(world.Throws->Perform(state.Owner(), state), UnitActionResult::Done);
}

TEST_F(ThrowTest, AResetWhileTheProjectileFliesCancelsTheTeleportAndFreesTheAbility) {
    auto& state = Thrower();
    Unit& target = Target();
    state.SetTarget(&target);
    Throw(state);
    ASSERT_EQ(world.Shots.size(), 1u);
    // Clears the entries of the swing, so that the comparison below sees only what the reset
    // itself did.
    world.Animations->Journal.clear();

    state.Reset();
    EXPECT_FALSE(state.IsInProgress);
    EXPECT_TRUE(state.Projectile.expired());
    EXPECT_EQ(world.Animations->Journal,
              (std::vector<std::string>{"reset Ulta", "reset Ulta2", "reset Ulta3"}));
    // The projectile still hits after the reset, but nothing listens for a teleport any more. The
    // 30 steps would have covered both phases, which take about 20.
    world.Shots[0]->Ballistic->ForceHitEvent();
    Steps(30);
    EXPECT_TRUE(world.Moves->Teleports.empty());
    // The reset must leave no trace that blocks the next throw: with a target set again the
    // criteria hold at once.
    state.SetTarget(&target);
    EXPECT_TRUE(state.CheckCriteria());
}

TEST_F(ThrowTest, AResetDuringTheTeleportKillsItsPhaseTimer) {
    auto& state = Thrower();
    state.SetTarget(&Target());
    Throw(state);
    ASSERT_EQ(world.Shots.size(), 1u);
    world.Shots[0]->Ballistic->ForceHitEvent();
    // A copy of the id, because the state's own may change in the reset and the old timer must
    // still be asked for by name.
    const std::string phase = state.TeleportTimerId;
    ASSERT_TRUE(TimerRuns(phase));
    state.Reset();
    EXPECT_FALSE(TimerRuns(phase));
    Steps(30);
    EXPECT_TRUE(world.Moves->Teleports.empty());
}

TEST_F(ThrowTest, AThrowOfAnotherKindFailsNamingTheUnitAndLeavesNothingInProgress) {
    auto& state = Thrower(ProjectileBehaviourType::Range);
    state.SetTarget(&Target());
    try {
        // Called directly, past the service, so that the exception arrives here with its full
        // text.
        world.Kit.Locator.GetInstance<TeleportProjectileStateMachine>()->ShootProjectile(
            "ulta", state.Owner(), state.Target(), F64(20), F64::Two, 0, F64::Zero, std::nullopt, nullptr, nullptr,
            At(0, 12), state);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "TeleportProjectileStateMachine: invalid projectile type in unit source [stalker]");
    }
    // Swung through the service, the failing hit leaves the ability free.
    for (int step = 0; step < 40; ++step) {
        // The same failure inside a normal swing must not escape from Perform or Step, or the test
        // would end here. The ability must also not count as in progress afterwards, or it would
        // hold the unit for good.
        world.Throws->Perform(state.Owner(), state);
        world.Kit.Step();
    }
    EXPECT_FALSE(state.IsInProgress);
}

TEST_F(ThrowTest, DisablingAMovableThrowerKeepsItsAbilityOn) {
    auto& state = Thrower();
    state.DisableAttack();
    EXPECT_TRUE(state.ShouldAttack);
    // Being movable is what decides: the same call that changed nothing a moment ago now switches
    // the ability off.
    world.Moves->Movable = false;
    state.DisableAttack();
    EXPECT_FALSE(state.ShouldAttack);
}

TEST_F(ThrowTest, AnOverriddenMoveTargetIsBothTheAimAndTheMeasure) {
    auto& state = Thrower();
    state.SetTarget(&Target());
    state.Owner().SetOverriddenMoveTarget(At(3, 4));
    // The square of the distance from (0, 0) to (3, 4): 9 + 16 = 25. The target stands 12 away, so
    // it plays no part in the measure.
    EXPECT_EQ(state.SqDistance(), F64(25));
    // The point is used as it is, without the draw on the circle and without the radii that a
    // target's aim gets.
    EXPECT_EQ(state.TeleportPosition(), At(3, 4));
}

}  // namespace
}  // namespace Battle
