// Hex: the capped search around the landing point, who can be hexed, what a hex does and
// undoes, and the bus events around it in order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AbilityKit.h"
#include "battle/systems/UnitHexAreaSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;
using TestKit::Kind;
using ::BusEvents::Abilities::EventUnitViewChanged;
using ::BusEvents::Units::StatusEffects::EventUnitStatusHex;

// Drives the hex system by hand in a small battle: a test places units, queues an area through Hex
// or AddAoe, runs the search job and the update, then reads IsHexed and the Journal. Both bus
// handlers append to the same Journal, so the order of status and view events can be compared as
// one list. The subscriptions point at the fixture itself, so the destructor has to remove them
// before the members go.
struct HexTest : ::testing::Test {
    HexTest() {
        Kit.Locator.Register<UnitHexAreaSystem>(Hexes);
        Kit.Locator.GetInstance<UnitHexAreaSystem>();
        Row = Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->AbilityHexTable()->Item("hexMystic_hex");
        Kit.Bus->Subscribe<EventUnitStatusHex>(this, &HexTest::OnHex);
        Kit.Bus->Subscribe<EventUnitViewChanged>(this, &HexTest::OnView);
    }
    // Unsubscribing first keeps anything Dispose may publish out of the Journal, and FinishJob
    // runs before Dispose so that a scheduled search is not left open at shutdown.
    ~HexTest() override {
        Kit.Bus->Unsubscribe<EventUnitStatusHex>(this, &HexTest::OnHex);
        Kit.Bus->Unsubscribe<EventUnitViewChanged>(this, &HexTest::OnView);
        Hexes->FinishJob();
        Hexes->Dispose();
    }

    void OnHex(const EventUnitStatusHex& e) {
        Journal.push_back("hex " + std::to_string(e.Target->Id()) + (e.IsActive ? " on" : " off"));
    }
    void OnView(const EventUnitViewChanged& e) {
        // An event without a key is written as '-', which tells it apart from an event that does
        // carry one.
        Journal.push_back("view " + std::to_string(e.Unit->Id()) + " '" + e.NewUnitViewKey.value_or("-") + "'");
    }

    // A caster whose abilities hold the hex row.
    Unit& Caster(CharacterGroup group = CharacterGroup::Player, FixMath::F64Vec3 position = At(0, 0)) {
        Unit& unit = Kit.Place(group, position);
        // The ability list takes non-const pointers while Row is const, hence the cast.
        unit.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, 100, 0, F64::Zero, F64::Zero, 0, F64(4), 0, F64::Zero, F64::Zero, 0,
            std::vector<Model::Configs::IAbility*>{const_cast<Model::Configs::AbilityHexConfig*>(Row)}, nullptr, nullptr, 0, 0);
        return unit;
    }
    // One hex area around the point, searched and applied.
    void Hex(Unit& caster, int limit, bool heroes = false) {
        // The area lands at (0, 10) wherever the caster stands, so targets have to be placed
        // around that point. Invert makes the search look on the side opposite the caster's.
        Hexes->AddAoe(caster, F64(3), At(0, 10), Invert(caster.Group), heroes, 360, limit);
        Apply();
    }
    // The order matters: the job is scheduled, then finished, and only UpdateSystem turns what it
    // found into hexes.
    void Apply() {
        Hexes->ScheduleJob();
        Hexes->FinishJob();
        Hexes->UpdateSystem();
    }

    TestKit::AbilityKit Kit;
    // Built by its initialiser before the constructor body runs, so it already exists when it is
    // registered there.
    std::shared_ptr<UnitHexAreaSystem> Hexes = std::make_shared<UnitHexAreaSystem>();
    const Model::Configs::AbilityHexConfig* Row = nullptr;
    std::vector<std::string> Journal;
};

TEST_F(HexTest, HexesUpToTheLimitAndASecondAreaSkipsTheUnitsAlreadyHexed) {
    Unit& caster = Caster();
    Unit& a = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Unit& b = Kit.Place(CharacterGroup::Enemy, At(1, 10));
    Unit& c = Kit.Place(CharacterGroup::Enemy, At(-1, 10));
    Unit& far = Kit.Place(CharacterGroup::Enemy, At(0, 20));
    // Three units are in reach but the limit is 2. b and c are equally far from the point, and b,
    // placed earlier, is the one taken.
    Hex(caster, 2);
    EXPECT_TRUE(Hexes->IsHexed(a));
    EXPECT_TRUE(Hexes->IsHexed(b));
    EXPECT_FALSE(Hexes->IsHexed(c));
    const std::string ia = std::to_string(a.Id());
    const std::string ib = std::to_string(b.Id());
    // Each unit gets its status event and then its view event before the next unit starts.
    EXPECT_EQ(Journal, (std::vector<std::string>{"hex " + ia + " on", "view " + ia + " 'sheep'", "hex " + ib + " on",
                                                 "view " + ib + " 'sheep'"}));
    // Attacks off, slowed, the target effect on.
    EXPECT_FALSE(a.DefaultAttackState->ShouldAttack);
    ASSERT_TRUE(a.MoveModifiers.ContainsKey("HexEffect"));
    EXPECT_TRUE(Kit.Locator.GetInstance<EffectService>()->HasEffect(&a, Row->AbilityInfoIdRef()->TargetEffectIdRef()));

    // The limit counts per area and hexed units do not use it up: a and b are passed over, c takes
    // one of the two places, and the other stays free because far is 10 away from the point.
    Hex(caster, 2);
    EXPECT_TRUE(Hexes->IsHexed(c));
    EXPECT_FALSE(Hexes->IsHexed(far));
    // Three hexed units stay out of the searches; no area is left queued.
    EXPECT_EQ(Hexes->GetSystemHashCode(), 3 + 3);
}

TEST_F(HexTest, HeroesOnlyWithTheFlagBossesNeverAndAHexedOrDeadCasterHexesNobody) {
    Unit& caster = Caster();
    Unit& hero = Kit.Place(CharacterGroup::Enemy, At(0, 10), Kind::Hero);
    Unit& boss = Kit.Place(CharacterGroup::Enemy, At(1, 10), Kind::Boss);
    Hex(caster, 5);
    EXPECT_FALSE(Hexes->IsHexed(hero));
    EXPECT_FALSE(Hexes->IsHexed(boss));
    // The same area with the flag set now takes the hero, while the boss still stays out.
    Hex(caster, 5, true);
    EXPECT_TRUE(Hexes->IsHexed(hero));
    EXPECT_FALSE(Hexes->IsHexed(boss));

    // The enemy caster, hexed itself, hexes nobody; the player caster, killed before the
    // search, hexes nobody either.
    Unit& enemyCaster = Caster(CharacterGroup::Enemy, At(0, 10));
    Unit& troop = Kit.Place(CharacterGroup::Player, At(0, 10));
    Hex(caster, 5);
    ASSERT_TRUE(Hexes->IsHexed(enemyCaster));
    Hex(enemyCaster, 5);
    EXPECT_FALSE(Hexes->IsHexed(troop));
    Unit& late = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    // Hex is not used here because the kill has to fall between the finished job and UpdateSystem.
    // The caster is alive when the area is queued and dead when the result would be applied.
    Hexes->AddAoe(caster, F64(3), At(0, 10), CharacterGroup::Enemy, false, 360, 5);
    Hexes->ScheduleJob();
    Hexes->FinishJob();
    Kit.Kill(caster);
    Kit.Units->UpdateSystem();
    Hexes->UpdateSystem();
    EXPECT_FALSE(Hexes->IsHexed(late));
}

TEST_F(HexTest, AHexOutlivesItsCasterAndIsUndoneAfterItsDurationViewFirst) {
    Unit& caster = Caster();
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Hex(caster, 1);
    ASSERT_TRUE(Hexes->IsHexed(target));
    Kit.Kill(caster);
    // Drops the entries of the cast, so the comparison below sees only the undo.
    Journal.clear();
    // 4 s: the test's step is a truncated twentieth, so the timer may take one step more.
    for (int i = 0; i < 79; ++i) {
        Kit.Step();
    }
    EXPECT_TRUE(Hexes->IsHexed(target));
    Kit.Step();
    Kit.Step();
    EXPECT_FALSE(Hexes->IsHexed(target));
    const std::string id = std::to_string(target.Id());
    // The undo mirrors the start: the view changes back first, then the status event reports the
    // end.
    EXPECT_EQ(Journal, (std::vector<std::string>{"view " + id + " ''", "hex " + id + " off"}));
    EXPECT_TRUE(target.DefaultAttackState->ShouldAttack);
    EXPECT_FALSE(target.MoveModifiers.ContainsKey("HexEffect"));
    EXPECT_FALSE(Kit.Locator.GetInstance<EffectService>()->HasEffect(&target, Row->AbilityInfoIdRef()->TargetEffectIdRef()));
}

TEST_F(HexTest, DisposalAndABattleSetUpRestoreTheHexedUnits) {
    Unit& caster = Caster();
    Unit& first = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Unit& second = Kit.Place(CharacterGroup::Enemy, At(1, 10));
    Hex(caster, 2);
    // The event is published by hand and the unit itself is not removed, so IsHexed can still be
    // asked about it. Only the named unit is released.
    Kit.Bus->Publish(EventUnitDisposed(&first));
    EXPECT_FALSE(Hexes->IsHexed(first));
    EXPECT_TRUE(Hexes->IsHexed(second));
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_FALSE(Hexes->IsHexed(second));
    // The value was 6 with three units hexed; 0 shows that the set-up left nothing counted.
    EXPECT_EQ(Hexes->GetSystemHashCode(), 0);
}

}  // namespace
}  // namespace Battle
