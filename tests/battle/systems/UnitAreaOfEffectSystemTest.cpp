/*
 * Checks the area-of-effect system by queueing requests against units placed in a test kit and
 * comparing what the kit's recorders receive. A request takes effect in two stages: the job finds
 * the units in the area, and the update of the following step turns them into damage, heals,
 * effects, stuns and hit reports. Resolve runs both stages, while tests that need something to
 * happen in between spell the calls out. Expected lists are ordered, so the order in which units
 * and requests are added is part of each such test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/AreaKit.h"
#include "battle/world/BattleEvents.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::AreaKit;
using TestKit::At;
using TestKit::Kind;

// The defaults make a plain damage request: 10 damage to enemies within 2 of the origin, with no
// stun, effect or report. Tests override just the fields they are about, so changing a default
// moves the geometry under many of them.
struct Request {
    F64 amount = F64(10);
    F64 radius = F64(2);
    F64Vec3 position = At(0, 0);
    CharacterGroup group = CharacterGroup::Enemy;
    F64 stun = F64::Zero;
    int32_t angle = 0;
    std::optional<std::string> hitEffect;
    bool hitEvent = false;
    bool unitsRadius = false;
    bool heal = false;
    bool boss = false;
};

struct AoeSystemTest : ::testing::Test {
    AoeSystemTest() {
        Aoe = Kit.System<UnitAreaOfEffectSystem>();
        Kit.Bus->Subscribe<EventVFXCall>(this, &AoeSystemTest::OnVfx);
        Kit.Bus->Subscribe<EventAoeHitTargets>(this, &AoeSystemTest::OnHitTargets);
        // Stuns are written to the same journal as health changes, and OnVfx adds its own entry
        // there. One list can then show the order of damage, effect and stun.
        Kit.Stuns->Journal = &Kit.Health->Journal;
    }
    ~AoeSystemTest() override {
        Kit.Bus->Unsubscribe<EventVFXCall>(this, &AoeSystemTest::OnVfx);
        Kit.Bus->Unsubscribe<EventAoeHitTargets>(this, &AoeSystemTest::OnHitTargets);
        // The job is finished before the system is disposed of, so no query is still running while
        // its data is torn down.
        Aoe->FinishJob();
        Aoe->Dispose();
    }

    // The fixed arguments are chosen to be recognisable later: the unmodified damage of 7 differs
    // from the default amount of 10, so mixing the two up would show.
    void Add(Unit& source, const Request& r) {
        Aoe->AddAoe(r.amount, r.radius, r.position, source, r.group, r.stun, std::string("Melee"), true, nullptr,
                    F64(7), r.angle, r.hitEffect, r.hitEvent, nullptr, nullptr, r.unitsRadius, r.heal, r.boss);
    }

    // The late update of this step, then the next step up to this system's update.
    void Resolve() {
        // The query sees positions as they are at this point, not as they were when the request
        // was added. Its results wait until UpdateSystem.
        Aoe->ScheduleJob();
        Aoe->FinishJob();
        Kit.Step();
        Aoe->UpdateSystem();
    }

    std::vector<int32_t> Damaged() const {
        std::vector<int32_t> ids;
        for (const auto& damage : Kit.Health->Damages) {
            ids.push_back(damage.Target->Id());
        }
        return ids;
    }

    void OnVfx(const EventVFXCall& event) {
        Vfx.push_back(event.TemplateKey);
        VfxAt.push_back(event.TargetPosition);
        // Only the count is kept. That is enough to notice an entry that a handler put into an
        // earlier call.
        VfxMetaSizes.push_back(event.VFXMeta.Count());
        Kit.Health->Journal.push_back("VFX");
    }
    void OnHitTargets(const EventAoeHitTargets& event) {
        std::vector<int32_t> ids;
        // Ids are copied out at once, because another handler may change the event's target list
        // or source after this one returns.
        for (Unit* unit : event.Targets) {
            ids.push_back(unit->Id());
        }
        HitReports.push_back({event.SourceUnit->Id(), ids});
    }

    struct HitReport {
        int32_t source;
        std::vector<int32_t> targets;
        bool operator==(const HitReport&) const = default;
    };

    // Declared before Aoe and therefore destroyed after it, so the kit outlives the fixture's own
    // reference to the system.
    AreaKit Kit;
    std::shared_ptr<UnitAreaOfEffectSystem> Aoe;
    std::vector<std::string> Vfx;
    std::vector<F64Vec3> VfxAt;
    std::vector<int32_t> VfxMetaSizes;
    std::vector<HitReport> HitReports;
};

TEST_F(AoeSystemTest, DistanceIsStrictAndCanBeMeasuredToTheUnitsEdge) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& onRadius = Kit.Add(CharacterGroup::Enemy, At(2, 0));
    // The third argument of At is height. A unit 40 up is still hit, so distance is measured on
    // the ground plane: here it is 1, while the unit at exactly 2 is left out.
    Unit& inside = Kit.Add(CharacterGroup::Enemy, At(0, 1, 40));
    Unit& wide = Kit.Make(CharacterGroup::Enemy, At(3, 0));
    // Slightly more than one half. With the radius of 2.5 used below, the reach becomes 3 plus a
    // hair, just past this unit's centre at distance 3. Exactly one half would give 3, which the
    // strict comparison rejects.
    wide.Radius = F64::Half + F64::FromRaw(1 << 16);
    Kit.Announce(wide);
    Kit.Add(CharacterGroup::Player, At(1, 0));  // not of the target group
    Add(source, {});
    Resolve();
    EXPECT_EQ(Damaged(), (std::vector<int32_t>{inside.Id()}));

    // The damage list accumulates over calls to Resolve, so it is emptied before the second
    // request is judged.
    Kit.Health->Damages.clear();
    Request edge;
    edge.radius = F64(3) - F64::Half;
    edge.unitsRadius = true;
    Add(source, edge);
    Resolve();
    // The wide unit's centre is outside the radius, its edge inside.
    EXPECT_EQ(Damaged(), (std::vector<int32_t>{onRadius.Id(), inside.Id(), wide.Id()}));
}

// The angle is the full width of the sector, centred on the source's forward. At 180 each side
// covers 90 degrees, so the unit beside the source lies on the edge and is hit; at 90 each side
// covers 45 and only the unit ahead remains.
TEST_F(AoeSystemTest, BelowOneDegreeHitsAllAroundOtherwiseTheSectorEdgeBelongs) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& ahead = Kit.Add(CharacterGroup::Enemy, At(0, 1));
    Unit& beside = Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Unit& behind = Kit.Add(CharacterGroup::Enemy, At(0, -1));
    const struct {
        int32_t angle;
        std::vector<int32_t> hit;
    } cases[]{{0, {ahead.Id(), beside.Id(), behind.Id()}},
              {-3, {ahead.Id(), beside.Id(), behind.Id()}},
              {360, {ahead.Id(), beside.Id(), behind.Id()}},
              {180, {ahead.Id(), beside.Id()}},
              {90, {ahead.Id()}}};
    for (const auto& c : cases) {
        Kit.Health->Damages.clear();
        Request r;
        r.angle = c.angle;
        Add(source, r);
        Resolve();
        EXPECT_EQ(Damaged(), c.hit) << c.angle;
    }
}

// With the boss flag set, the known boss is hit even outside the area. The first case guards
// against counting it twice, once through the area and once through the flag. An unknown or
// inactive boss at distance 30 gets nothing.
TEST_F(AoeSystemTest, ABossRequestDamagesTheBossExactlyOnce) {
    const struct {
        const char* name;
        bool bossInArea;
        bool bossKnown;
        bool bossActive;
        int damages;
    } cases[]{{"in the area", true, true, true, 1},
              {"outside the area", false, true, true, 1},
              {"no boss", false, false, true, 0},
              {"inactive boss", false, true, false, 0}};
    for (const auto& c : cases) {
        // Each case builds its own kit and system, so neither the registered boss nor the recorded
        // damage carries over from the case before.
        AreaKit kit;
        auto aoe = kit.System<UnitAreaOfEffectSystem>();
        Unit& source = kit.Add(CharacterGroup::Player, At(0, 0));
        Unit& boss = kit.Add(CharacterGroup::Enemy, c.bossInArea ? At(1, 0) : At(30, 0), 0, Kind::Boss);
        boss.SetIsActive(c.bossActive);
        kit.Bosses->SetUnitBoss(c.bossKnown ? &dynamic_cast<UnitBoss&>(boss) : nullptr);
        Request r;
        r.boss = true;
        aoe->AddAoe(r.amount, r.radius, r.position, source, r.group, r.stun, std::nullopt, false, nullptr, F64::Zero,
                    0, std::nullopt, false, nullptr, nullptr, false, false, true);
        aoe->ScheduleJob();
        aoe->FinishJob();
        kit.Step();
        aoe->UpdateSystem();
        ASSERT_EQ(static_cast<int>(kit.Health->Damages.size()), c.damages) << c.name;
        if (c.damages == 1) {
            EXPECT_EQ(kit.Health->Damages[0].Target, &boss) << c.name;
            EXPECT_EQ(kit.Health->Damages[0].DamageAmount, F64(10)) << c.name;
        }
        // This system is local to the loop, so the fixture's destructor does not dispose of it.
        aoe->Dispose();
    }
}

TEST_F(AoeSystemTest, OneHitReportPerSourceInFirstHitOrderListingRepeats) {
    Unit& first = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& second = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& a = Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Unit& b = Kit.Add(CharacterGroup::Enemy, At(0, 1));
    Request r;
    r.hitEvent = true;
    Add(second, r);
    Add(first, r);
    Add(second, r);
    Request quiet;
    Add(first, quiet);
    // The hash code equals the number of requests waiting, including the quiet one.
    EXPECT_EQ(Aoe->GetSystemHashCode(), 4);
    Resolve();
    // The second source comes first because its request was queued first. Its two requests are
    // joined into one report in which a and b appear twice. The quiet request adds nothing to the
    // report of the first source.
    EXPECT_EQ(HitReports, (std::vector<HitReport>{{second.Id(), {a.Id(), b.Id(), a.Id(), b.Id()}},
                                                  {first.Id(), {a.Id(), b.Id()}}}));
    // Four requests hit two enemies each, and the quiet one still deals its damage.
    EXPECT_EQ(Kit.Health->Damages.size(), 8U);
}

// The report is one object filled anew per source: a handler's changes never reach the next.
TEST_F(AoeSystemTest, EachHitReportListsItsOwnTargetsWhateverAHandlerDidToTheLast) {
    struct Scribbler {
        void OnHitTargets(EventAoeHitTargets& event) {
            // Taking the front element requires a target list that is not empty, which holds here
            // because both requests hit something.
            event.Targets.push_back(event.Targets.front());
            event.SourceUnit = nullptr;
        }
    } scribbler;
    Kit.Bus->Subscribe<EventAoeHitTargets>(&scribbler, &Scribbler::OnHitTargets);
    Unit& first = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& second = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& a = Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Unit& b = Kit.Add(CharacterGroup::Enemy, At(0, 1));
    Request both;
    both.hitEvent = true;
    Add(first, both);
    Request one = both;
    one.position = At(0, 1);
    // Around (0, 1) with radius one half only b is in reach. A target left over from the first
    // report, or the one appended by the handler, would therefore be visible.
    one.radius = F64::Half;
    Add(second, one);
    Resolve();
    // The handler is a local object while the bus belongs to the fixture, so it has to be
    // unsubscribed before the test body ends.
    Kit.Bus->Unsubscribe<EventAoeHitTargets>(&scribbler, &Scribbler::OnHitTargets);
    EXPECT_EQ(HitReports, (std::vector<HitReport>{{first.Id(), {a.Id(), b.Id()}}, {second.Id(), {b.Id()}}}));
}

TEST_F(AoeSystemTest, AHealShowsNoEffectAndStunsNobody) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& ally = Kit.Add(CharacterGroup::Player, At(1, 0));
    Request r;
    r.group = CharacterGroup::Player;
    r.heal = true;
    r.hitEffect = "hit_spark";
    r.stun = F64(2);
    Add(source, r);
    Resolve();
    // The source belongs to the healed group and stands at the centre of its own area, so it is
    // healed as well. The ally, added later, is the second entry.
    ASSERT_EQ(Kit.Health->Heals.size(), 2U);
    EXPECT_EQ(Kit.Health->Heals[1].Target, &ally);
    EXPECT_EQ(Kit.Health->Heals[1].Source, &source);
    EXPECT_EQ(Kit.Health->Heals[1].HealAmount, F64(10));
    EXPECT_TRUE(Kit.Health->Damages.empty());
    EXPECT_TRUE(Vfx.empty());
    EXPECT_TRUE(Kit.Stuns->Stuns.empty());
}

TEST_F(AoeSystemTest, ADamageHitShowsItsEffectThenStuns) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& target = Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Request r;
    r.hitEffect = "hit_spark";
    r.stun = F64::Half;
    Add(source, r);
    // The hit effect shows where the unit is when the hit lands.
    target.Position = At(1, 1);
    // The target moved after the request was queued. At (1, 1) its distance is about 1.41, still
    // inside the radius of 2, so it is hit and the effect appears at the new place.
    Resolve();
    EXPECT_EQ(Kit.Health->Journal, (std::vector<std::string>{"Damage", "VFX", "Stun"}));
    EXPECT_EQ(Vfx, (std::vector<std::string>{"hit_spark"}));
    EXPECT_EQ(VfxAt, (std::vector<F64Vec3>{At(1, 1)}));
    EXPECT_EQ(VfxMetaSizes, (std::vector<int32_t>{0}));
    const Damage& damage = Kit.Health->Damages.at(0);
    EXPECT_EQ(damage.Source, &source);
    EXPECT_EQ(damage.DamageType, std::optional<std::string>("Melee"));
    EXPECT_TRUE(damage.IsDefaultAttack);
    EXPECT_EQ(damage.UnmodifiedDamage, F64(7));
    EXPECT_FALSE(damage.IsReflect);
    ASSERT_EQ(Kit.Stuns->Stuns.size(), 1U);
    EXPECT_EQ(Kit.Stuns->Stuns[0].Target, &target);
    EXPECT_EQ(Kit.Stuns->Stuns[0].Duration, F64::Half);
}

// Every hit gets its own effect call: what a handler did to the last one never reaches the next.
TEST_F(AoeSystemTest, EachHitShowsItsOwnEffectWhateverAHandlerDidToTheLastCall) {
    struct Scribbler {
        void OnVfx(EventVFXCall& call) {
            call.TemplateKey = "scribbled over by a handler";
            call.TargetPosition = At(9, 9);
            call.VFXMeta.SetItem(std::string("mark"), std::any(1));
        }
    } scribbler;
    Kit.Bus->Subscribe<EventVFXCall>(&scribbler, &Scribbler::OnVfx);
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Kit.Add(CharacterGroup::Enemy, At(0, 1));
    Request first;
    first.hitEffect = "Battle/Effects/AFirstLongEffectKey";
    Add(source, first);
    Request second;
    second.hitEffect = "short";
    second.position = At(1, 0);
    // This smaller area reaches only the unit at (1, 0), which makes three effect calls in total.
    // The short key after two long ones would also reveal characters left over from an earlier
    // call.
    second.radius = F64::Half;
    Add(source, second);
    Resolve();
    Kit.Bus->Unsubscribe<EventVFXCall>(&scribbler, &Scribbler::OnVfx);
    EXPECT_EQ(Vfx, (std::vector<std::string>{"Battle/Effects/AFirstLongEffectKey", "Battle/Effects/AFirstLongEffectKey",
                                             "short"}));
    EXPECT_EQ(VfxAt, (std::vector<F64Vec3>{At(1, 0), At(0, 1), At(1, 0)}));
    EXPECT_EQ(VfxMetaSizes, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(AoeSystemTest, RequestsWhileNoWarRunsAreDropped) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Kit.War->Running = false;
    Add(source, {});
    // The request is refused when it is added, not filtered out later: nothing is waiting even
    // before Resolve runs.
    EXPECT_EQ(Aoe->GetSystemHashCode(), 0);
    Resolve();
    EXPECT_TRUE(Kit.Health->Damages.empty());
}

TEST_F(AoeSystemTest, ATargetGoneBeforeTheUpdateIsSkippedAndWarEndDropsThePendingBatch) {
    Unit& source = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& gone = Kit.Add(CharacterGroup::Enemy, At(1, 0));
    Unit& stays = Kit.Add(CharacterGroup::Enemy, At(0, 1));
    Add(source, {});
    Aoe->ScheduleJob();
    Aoe->FinishJob();
    // The unit dies after the query has found it and before the update applies the results, so the
    // update itself has to notice that it is gone.
    Kit.Kill(gone);
    Kit.Step();
    Aoe->UpdateSystem();
    EXPECT_EQ(Damaged(), (std::vector<int32_t>{stays.Id()}));

    Kit.Health->Damages.clear();
    Add(source, {});
    Aoe->ScheduleJob();
    // The war ends while the query is scheduled but not yet finished. Finishing the job and
    // updating afterwards must not bring the dropped batch back.
    Kit.Bus->Publish(EventWarManagerWarEnded(BattleResult{}));
    Aoe->FinishJob();
    Kit.Step();
    Aoe->UpdateSystem();
    EXPECT_TRUE(Kit.Health->Damages.empty());
}

}  // namespace
}  // namespace Battle
