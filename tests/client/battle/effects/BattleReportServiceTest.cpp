// The battle report over scripted battle-bus events: which squad each statistic lands on, how
// lifetimes and survivors are counted, and who wins.

#include "client/battle/effects/BattleReportService.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/BattleTestKit.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "config/battle/StatAliasConfig.h"

namespace {

using Battle::BattleReportUnitType;
using Battle::CharacterGroup;
using Battle::TestKit::LogLine;
using BusEvents::Units::HealthAbilities::EventUnitDamaged;
using BusEvents::Units::HealthAbilities::EventUnitHealed;
using BusEvents::Units::StatusEffects::EventUnitAggression;
using Client::BattleReportRecordType;
using Client::BattleReportService;
using FixMath::F64;

// The two sides get different levels, 7 and 8, so metadata written to the wrong session would
// show.
class Starter final : public Battle::IBattleReportServiceSessionStarter {
public:
    Meta::Modes::BattleMode GetMode() const override { return Meta::Modes::BattleMode::Campaign; }
    void EnrichPlayerMeta(Battle::BattleReportSessionMeta& meta) override { meta.CampaignLevel = 7; }
    void EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) override { meta.CampaignLevel = 8; }
    void ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) override {}
    void ContextChangedEnemy(Battle::BattleReportSessionMeta& meta, const Battle::BattleContext&) override {
        meta.HeroLevel = 3;
    }
};

// A battle bus, a battle clock, a battlefield of bare units and the report on them.
struct Report : Battle::TestKit::BattleKit {
    // Two clocks are in play: the report reads GameNow for lifetimes through this callback and the
    // kit's Time for control effects. The lambda captures this, so a Report has to stay where it
    // was built.
    Report() {
        Locator.Register<Battle::BattlefieldService>(Fields);
        Fields->CreateBattlefield(true);
        Locator.Register<BattleReportService>(Service);
        Locator.GetInstance<BattleReportService>();
        Service->SetGameTime([this] { return GameNow; });
    }

    // A unit on the battlefield, registered with the report as the battlefield does.
    Battle::Unit& Add(const std::string& squad, CharacterGroup group, bool announce = false) {
        // Owned through unique_ptr so the address stays fixed: the battlefield list and the events
        // hold plain pointers to the unit.
        auto& unit = *Units.emplace_back(std::make_unique<Battle::Unit>());
        unit.SquadGuid = squad;
        // The size is taken after insertion, so ids start at 1. The first unit added is the "unit
        // id 1" of the expected log lines.
        unit.SquadId = static_cast<int32_t>(Units.size());
        unit.Group = group;
        unit.SetId(static_cast<int32_t>(Units.size()));
        Fields->CurrentBattlefield()->Units.push_back(&unit);
        // Registration needs an open session; before one it only logs a warning, so tests call
        // StartSession ahead of Add.
        Service->RegisterGuid(squad, unit.SquadId, "troop", group, BattleReportUnitType::Default);
        // Left out, no creation event is sent, and a test can send it later at a time of its
        // choosing.
        if (announce) Bus->Publish(Battle::EventUnitCreated(&unit));
        return unit;
    }

    void StartSession() { Service->StartNewSession(starter); }
    void StartWar(float at = 0.0f) {
        // The clock is set before publishing, because handlers read it while the event is being
        // delivered.
        GameNow = at;
        Bus->Publish(Battle::EventWarManagerWarStarted{});
    }
    void Damage(Battle::Unit& source, Battle::Unit& target, double amount) {
        // The amount fills both value parameters, so the expected sums don't depend on which of
        // the two the report reads.
        Battle::Damage damage(&source, &target, F64::FromDouble(amount), std::nullopt, true, nullptr,
                              F64::FromDouble(amount), false);
        Bus->Publish(EventUnitDamaged(&damage));
    }
    void Kill(Battle::Unit& unit, float at) {
        GameNow = at;
        // The unit is already inactive and the clock already moved when the event goes out, so a
        // handler sees the squad as it stands after the death.
        unit.SetIsActive(false);
        Bus->Publish(Battle::EventUnitKilled(&unit));
    }
    // Switching control off gives the target the side opposite to the source, so this helper suits
    // a source and target that began on different sides.
    void MindControl(Battle::Unit& source, Battle::Unit& target, bool active) {
        // The model turns the target's side before it tells.
        target.Group = active ? source.Group : (source.Group == CharacterGroup::Player ? CharacterGroup::Enemy
                                                                                        : CharacterGroup::Player);
        Bus->Publish(Battle::EventUnitStatusMindControl(&source, &target, active));
    }
    // Moves the battle clock alone; GameNow stays where it is.
    void BattleTimeAt(double seconds) { Time->time = F64::FromDouble(seconds); }
    // The preparation event comes first, then the result. GameNow is left alone, so a caller who
    // needs an end time sets it beforehand.
    void EndWar(bool playerWin, bool cancelled = false) {
        Bus->Publish(Battle::EventWarManagerPrepareBattleEnd{});
        Battle::BattleResult result;
        result.IsPlayerWin = playerWin;
        result.IsCancelled = cancelled;
        Bus->Publish(Battle::EventWarManagerWarEnded(result));
    }
    // Player is passed whatever the outcome; the lifetime test relies on the winner coming from
    // the war result instead.
    void FinishBattle(float at) {
        GameNow = at;
        Bus->Publish(Battle::EventBattleFinished(Fields->CurrentBattlefield(), CharacterGroup::Player));
    }

    Client::BattleReportSessionSquad& Record(CharacterGroup group, const std::string& squad) {
        // Needs a session, since GetSession gives null before the first one.
        auto* record = Service->GetSession(group)->GetReport(squad);
        EXPECT_NE(record, nullptr) << squad;
        return *record;
    }
    // Collects everything above Info with its level in front. Tests compare the full list, so an
    // unexpected extra line fails them as well.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const LogLine& line : Log->Lines) {
            if (line.level != "Info") lines.push_back(line.level + ": " + line.text);
        }
        return lines;
    }

    float GameNow = 0.0f;
    Starter starter;
    std::shared_ptr<Battle::TestKit::FakeBattlefieldService> Fields =
        std::make_shared<Battle::TestKit::FakeBattlefieldService>();
    std::shared_ptr<BattleReportService> Service = std::make_shared<BattleReportService>();
    std::deque<std::unique_ptr<Battle::Unit>> Units;
};

TEST(BattleReportServiceTest, BeforeAnySessionThereIsNothingToReadAndNothingIsRegistered) {
    Report report;
    EXPECT_FALSE(report.Service->IsSessionActive());
    EXPECT_EQ(report.Service->GetSession(CharacterGroup::Player), nullptr);
    // The call is refused with a warning and does not throw.
    report.Service->RegisterGuid("a", 1, "troop", CharacterGroup::Player, BattleReportUnitType::Default);
    EXPECT_EQ(report.Errors(), std::vector<std::string>{"Warning: Can't register entries before creating new session"});
}

TEST(BattleReportServiceTest, SessionsCarryTheStartersMetaAndTheFirstRecordOfAGuidStays) {
    Report report;
    report.StartSession();
    ASSERT_TRUE(report.Service->IsSessionActive());
    auto* player = report.Service->GetSession(CharacterGroup::Player);
    auto* enemy = report.Service->GetSession(CharacterGroup::Enemy);
    EXPECT_EQ(player->Meta.CampaignLevel, 7);
    // Only the player's session carries a player entry in its metadata, though both come from one
    // starter.
    EXPECT_TRUE(player->Meta.Player.has_value());
    EXPECT_EQ(enemy->Meta.CampaignLevel, 8);
    EXPECT_FALSE(enemy->Meta.Player.has_value());

    // The second call reuses the guid, so it changes nothing: the squad id stays 4 and no hero is
    // recorded for it either.
    report.Service->RegisterGuid("s", 4, "troop", CharacterGroup::Player, BattleReportUnitType::Default);
    report.Service->RegisterGuid("s", 9, "hero", CharacterGroup::Player, BattleReportUnitType::Hero);
    EXPECT_EQ(player->GetReport("s")->SquadId, 4);
    EXPECT_EQ(player->GetSpecialReport(BattleReportUnitType::Hero), nullptr);

    // Both heroes keep their own records, but the special slot for a type holds the latest, so h2
    // with "mage" replaces h1.
    report.Service->RegisterGuid("h1", 0, "knight", CharacterGroup::Player, BattleReportUnitType::Hero);
    report.Service->RegisterGuid("h2", 0, "mage", CharacterGroup::Player, BattleReportUnitType::Hero);
    report.Service->RegisterGuid("f", 0, "flag", CharacterGroup::Player, BattleReportUnitType::FlagAbility);
    ASSERT_NE(player->GetSpecialReport(BattleReportUnitType::Hero), nullptr);
    EXPECT_EQ(player->GetSpecialReport(BattleReportUnitType::Hero)->UnitKey, "mage");
    // A squad id of 0 is stored as -1.
    EXPECT_EQ(player->GetSpecialReport(BattleReportUnitType::Hero)->SquadId, -1);
    EXPECT_EQ(player->GetSpecialReport(BattleReportUnitType::FlagAbility)->Guid, "f");
    EXPECT_EQ(player->GetSpecialReport(BattleReportUnitType::Boss), nullptr);

    // Insertion order, once over.
    auto raw = player->EnumerateRawData();
    std::vector<std::string> guids;
    while (raw.MoveNext()) guids.push_back(raw.Current()->Guid);
    EXPECT_EQ(guids, (std::vector<std::string>{"s", "h1", "h2", "f"}));
    // The enumerator runs forward once and refuses to be rewound.
    EXPECT_THROW(raw.Reset(), Ember::NotSupportedException);
    // The cast makes a value that is not an accepted record type, which has to raise instead of
    // reading some other statistic.
    EXPECT_THROW((void)player->GetReport("s")->GetRecord(static_cast<BattleReportRecordType>(6)),
                 Ember::ArgumentOutOfRangeException);
}

TEST(BattleReportServiceTest, DamageAndHealLandOnTheControllersAndTheHealersSquads) {
    Report report;
    report.StartSession();
    auto& player = report.Add("p", CharacterGroup::Player);
    auto& enemy = report.Add("e", CharacterGroup::Enemy);
    auto& other = report.Add("o", CharacterGroup::Enemy);
    report.StartWar();

    // Dealt before the mind control, so these 10 count as dealt by p and as received by e itself.
    report.Damage(player, enemy, 10.0);
    report.MindControl(player, enemy, true);
    report.Damage(enemy, other, 4.0);   // dealt by the controlled unit: the controller's
    report.Damage(other, enemy, 2.5);   // taken by the controlled unit: the controller's too
    // The heal is credited to the healer's squad o although the field is called IncomingHeal;
    // neither e nor its controller gets it.
    Battle::Heal heal(&other, &enemy, F64::FromDouble(3.0));
    report.Bus->Publish(EventUnitHealed(&heal));

    struct Case {
        CharacterGroup group;
        const char* squad;
        float dealt, received, heal;
    };
    // p has 10 of its own plus 4 dealt through the controlled unit, 14, and takes over the 2.5
    // that unit received. e keeps just the 10 from before it was controlled. o dealt 2.5, received
    // 4 and healed 3.
    for (const Case& c : {Case{CharacterGroup::Player, "p", 14.0f, 2.5f, 0.0f},
                          Case{CharacterGroup::Enemy, "e", 0.0f, 10.0f, 0.0f},
                          Case{CharacterGroup::Enemy, "o", 2.5f, 4.0f, 3.0f}}) {
        auto& record = report.Record(c.group, c.squad);
        EXPECT_FLOAT_EQ(record.DamageDealt, c.dealt) << c.squad;
        EXPECT_FLOAT_EQ(record.DamageReceived, c.received) << c.squad;
        EXPECT_FLOAT_EQ(record.IncomingHeal, c.heal) << c.squad;
    }
    EXPECT_TRUE(report.Errors().empty());

    // This unit is in no record, so its damage cannot be placed and is logged. The guid is what
    // the lookup goes by.
    Battle::Unit stranger;
    stranger.SquadGuid = "x";
    report.Damage(stranger, other, 1.0);
    EXPECT_EQ(report.Errors(), std::vector<std::string>{"Error: Unexpected unit guid in EventUnitDamaged"});
}

TEST(BattleReportServiceTest, ControlTimeCountsBattleSecondsForTheSourceUntilTheWarEnds) {
    Report report;
    report.StartSession();
    auto& player = report.Add("p", CharacterGroup::Player);
    auto& enemy = report.Add("e", CharacterGroup::Enemy);
    auto& other = report.Add("o", CharacterGroup::Enemy);
    report.StartWar();

    report.BattleTimeAt(1.0);
    // Control time goes to the one who causes the effect: this one is p's, and the aggression on
    // the next line is o's.
    report.MindControl(player, enemy, true);
    report.Bus->Publish(EventUnitAggression(&other, &player, true));
    report.BattleTimeAt(1.5);
    // The unit is already held, so this is logged and the first start stays. That is why o gets
    // 3.5 - 1.0 = 2.5 seconds and not 2.0.
    report.Bus->Publish(EventUnitAggression(&other, &player, true));
    report.BattleTimeAt(3.5);
    report.MindControl(player, enemy, false);
    report.Bus->Publish(EventUnitAggression(&other, &player, false));
    // The effect has already ended, so a second end is logged and adds no time.
    report.Bus->Publish(EventUnitAggression(&other, &player, false));
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Player, "p").IncomingControlTime, 2.5f);
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Enemy, "o").IncomingControlTime, 2.5f);
    EXPECT_EQ(report.Errors(),
              (std::vector<std::string>{
                  "Error: Unexpected behaviour, multiple control effects on unit id 1, key ",
                  "Error: Unexpected behaviour, control effect disabled without activation on unit id 1, key "}));

    // An effect that ends after the war end is never added.
    report.MindControl(player, other, true);
    report.EndWar(true);
    // This effect began at 3.5, so counting it would add 5.5 seconds and raise the total from 2.5
    // to 8.0.
    report.BattleTimeAt(9.0);
    report.MindControl(player, other, false);
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Player, "p").IncomingControlTime, 2.5f);
}

TEST(BattleReportServiceTest, ControlStatChangesCountForTheSourceOnlyForControlStatsFromAnother) {
    Report report;
    report.StartSession();
    auto& player = report.Add("p", CharacterGroup::Player);
    auto& enemy = report.Add("e", CharacterGroup::Enemy);
    Model::Configs::StatAliasConfig alias;
    // Which stats count as control comes from the unit's alias config: "haste" is absent from the
    // list and is therefore ignored below.
    alias.SetControlStats(std::vector<std::string>{"stun", "root"});
    enemy.StatAlias = &alias;
    player.StatAlias = &alias;
    report.StartWar();
    // A change from 0 starts the effect and a change to 0 ends it, so each pair of calls with 0, 1
    // and 1, 0 frames one period.
    const auto stat = [&report](Battle::Unit* unit, Battle::Unit* source, const char* id, int32_t from, int32_t to) {
        report.Bus->Publish(Battle::EventStatChanged(unit, source, id, from, to));
    };

    struct Case {
        const char* name;
        Battle::Unit* unit;
        Battle::Unit* source;
        const char* stat;
        float playerTime;
    };
    // Each case holds its stat for two battle seconds.
    for (const Case& c : {Case{"a control stat from the other side", &enemy, &player, "stun", 2.0f},
                          Case{"another control stat", &enemy, &player, "root", 4.0f},
                          Case{"a stat that is no control", &enemy, &player, "haste", 4.0f},
                          Case{"a control stat the unit gave itself", &player, &player, "stun", 4.0f},
                          Case{"a control stat without a source", &enemy, nullptr, "stun", 4.0f}}) {
        SCOPED_TRACE(c.name);
        // The clock goes back to 10 for every case, while playerTime is the running total: the
        // first two cases add 2 seconds each and the other three leave it at 4.
        report.BattleTimeAt(10.0);
        stat(c.unit, c.source, c.stat, 0, 1);
        report.BattleTimeAt(12.0);
        stat(c.unit, c.source, c.stat, 1, 0);
        EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Player, "p").IncomingControlTime, c.playerTime);
        // The held unit's own squad gets nothing, as the time belongs to the source.
        EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Enemy, "e").IncomingControlTime, 0.0f);
    }
    EXPECT_TRUE(report.Errors().empty());

    // Overlapping effects of one source stack the stat: each change that leaves it held is an
    // activation of a target already held, logged, and the first start stands; the time runs
    // once, from the first rise to the fall to 0.
    report.BattleTimeAt(20.0);
    // Held from 20 to 25, which adds 5 seconds to the 4 gathered above. The changes 1 to 2 and 2
    // to 1 both leave the stat above 0, and they account for the two log lines.
    stat(&enemy, &player, "stun", 0, 1);
    report.BattleTimeAt(21.0);
    stat(&enemy, &player, "stun", 1, 2);
    report.BattleTimeAt(22.0);
    stat(&enemy, &player, "stun", 2, 1);
    report.BattleTimeAt(25.0);
    stat(&enemy, &player, "stun", 1, 0);
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Player, "p").IncomingControlTime, 4.0f + 5.0f);
    EXPECT_EQ(report.Errors(),
              std::vector<std::string>(2, "Error: Unexpected behaviour, multiple control effects on unit id 2, key "));
}

TEST(BattleReportServiceTest, LifetimesRunFromTheWarStartOrTheCreationToTheLastDeathOrTheFinish) {
    Report report;
    report.StartSession();
    // The first three squads are announced before the war, at time 0, yet their lifetimes count
    // from its start at 2.
    auto& a1 = report.Add("a", CharacterGroup::Player, true);
    auto& a2 = report.Add("a", CharacterGroup::Player, true);
    report.Add("b", CharacterGroup::Player, true);
    auto& e1 = report.Add("e", CharacterGroup::Enemy, true);
    report.StartWar(2.0f);
    // Added without the announcement, so that the clock can be set to 5 before the creation event
    // is sent by hand.
    auto& late = report.Add("late", CharacterGroup::Enemy);
    report.GameNow = 5.0f;
    report.Bus->Publish(Battle::EventUnitCreated(&late));

    // The squad still has a2, so it is not dead yet; its lifetime runs on to the last death at 8.
    report.Kill(a1, 6.0f);
    EXPECT_FALSE(report.Record(CharacterGroup::Player, "a").IsKilled);
    report.Kill(a2, 8.0f);
    report.Kill(late, 9.0f);
    // A rebirth brings the squad back; its end without a new life is a death.
    report.Bus->Publish(Battle::EventAbilityRebirth(&e1, true));
    // A rebirth is pending, so this kill does not end the squad.
    report.Kill(e1, 10.0f);
    EXPECT_FALSE(report.Record(CharacterGroup::Enemy, "e").IsKilled);
    // The clock moves first, because the end of the rebirth is what counts as the death, at 11 and
    // not at 10.
    report.GameNow = 11.0f;
    report.Bus->Publish(Battle::EventAbilityRebirth(&e1, false));
    // The finish supplies the end time of squads still alive and comes before the war result.
    report.FinishBattle(12.0f);
    report.EndWar(false);

    struct Case {
        CharacterGroup group;
        const char* squad;
        bool killed;
        float lifetime, units;
    };
    // a lives from 2 to 8, which is 6, and b from 2 to the finish at 12, which is 10. late runs
    // from its creation at 5 to 9, giving 4, and e from 2 to 11, giving 9. UnitsCount is what is
    // left at the end, so only b has 1.
    for (const Case& c : {Case{CharacterGroup::Player, "a", true, 6.0f, 0.0f},
                          Case{CharacterGroup::Player, "b", false, 10.0f, 1.0f},
                          Case{CharacterGroup::Enemy, "late", true, 4.0f, 0.0f},
                          Case{CharacterGroup::Enemy, "e", true, 9.0f, 0.0f}}) {
        auto& record = report.Record(c.group, c.squad);
        EXPECT_EQ(record.IsKilled, c.killed) << c.squad;
        EXPECT_FLOAT_EQ(record.Lifetime, c.lifetime) << c.squad;
        EXPECT_FLOAT_EQ(record.UnitsCount, c.units) << c.squad;
    }
    // The total adds up the side's squads, 6 for a and 10 for b.
    EXPECT_FLOAT_EQ(report.Service->GetSession(CharacterGroup::Player)->GetTotal(BattleReportRecordType::Lifetime),
                    16.0f);
    // The finish event named the player's side, but the result said otherwise, and the result
    // decides.
    EXPECT_TRUE(report.Service->GetSession(CharacterGroup::Enemy)->IsWin);
    EXPECT_FALSE(report.Service->GetSession(CharacterGroup::Player)->IsWin);
    EXPECT_TRUE(report.Errors().empty());
}

TEST(BattleReportServiceTest, ACancelledWarWritesNoSurvivorLifetimesAndIsTheEnemysWin) {
    Report report;
    report.StartSession();
    report.Add("a", CharacterGroup::Player, true);
    report.StartWar(1.0f);
    // The squad has lived 29 seconds by now. No finish event is sent, and the cancelled end does
    // not write that time, though the surviving unit is still counted.
    report.GameNow = 30.0f;
    report.EndWar(false, true);
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Player, "a").Lifetime, 0.0f);
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Player, "a").UnitsCount, 1.0f);
    EXPECT_TRUE(report.Service->GetSession(CharacterGroup::Enemy)->IsWin);
    EXPECT_FALSE(report.Service->GetSession(CharacterGroup::Player)->IsWin);
}

TEST(BattleReportServiceTest, SurvivorsThatChangedSidesCountOnTheirFirstSide) {
    Report report;
    report.StartSession();
    auto& player = report.Add("p", CharacterGroup::Player);
    auto& enemy = report.Add("e", CharacterGroup::Enemy);
    report.StartWar();
    // The control is not released before the end, so e's unit stands on the player's side when
    // survivors are counted. Counting by current side would give p 2 and e 0.
    report.MindControl(player, enemy, true);
    report.EndWar(true);
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Enemy, "e").UnitsCount, 1.0f);
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Player, "p").UnitsCount, 1.0f);
    EXPECT_TRUE(report.Service->GetSession(CharacterGroup::Player)->IsWin);
    EXPECT_TRUE(report.Errors().empty());
}

TEST(BattleReportServiceTest, AKillOfAnUnknownUnitIsLoggedAndIgnored) {
    Report report;
    report.StartSession();
    report.StartWar();
    // Neither registered nor placed on the battlefield, so there is no squad for the death to
    // belong to.
    Battle::Unit stranger;
    stranger.SquadGuid = "x";
    report.Kill(stranger, 1.0f);
    EXPECT_EQ(report.Errors(), std::vector<std::string>{"Error: Unexpected behaviour, killed unit was not registered!"});
}

TEST(BattleReportServiceTest, ANewSessionReplacesTheRundownAndSubscribesEachHandlerOnce) {
    Report report;
    report.StartSession();
    // Were the handlers subscribed again by the second start, the 5 damage below would be counted
    // twice and come to 10.
    report.StartSession();
    auto& player = report.Add("p", CharacterGroup::Player);
    auto& enemy = report.Add("e", CharacterGroup::Enemy);
    report.StartWar();
    report.Damage(player, enemy, 5.0);
    EXPECT_FLOAT_EQ(report.Record(CharacterGroup::Player, "p").DamageDealt, 5.0f);

    report.EndWar(true);
    // Ends with a won war first, so the new session has both a squad record and a win to drop.
    report.StartSession();
    EXPECT_EQ(report.Service->GetSession(CharacterGroup::Player)->GetReport("p"), nullptr);
    EXPECT_FALSE(report.Service->GetSession(CharacterGroup::Player)->IsWin);
}

}  // namespace
