// The flag on the real wiring: when it is enabled, one warrior per completed reload without
// carry-over, a use that spawns one at the flag, automatic use, the squad registered with the
// report, and the client's place-and-use commands run by the command system.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerAbilitiesKit.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandsSystem.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;
using TestKit::AbilitiesBattleKit;
using Record = AbilitiesBattleKit::Record;

// Steps of one reload: 3 s in steps of raw 214748364 takes 61 of them.
constexpr int kReloadSteps = 61;

// Matches on the guid the flag holds now. Each war gives the flag a new guid, so warriors of an
// earlier war are not counted. The pointers are borrowed from the battlefield, and the result is a
// snapshot that has to be fetched again after a spawn.
std::vector<Unit*> Warriors(const AbilitiesBattleKit& kit) {
    std::vector<Unit*> found;
    for (Unit* unit : kit.Field().Units) {
        if (unit->SquadGuid == kit.Flag->SquadGuid()) {
            found.push_back(unit);
        }
    }
    return found;
}

struct EnabledCase {
    Record Info;
    bool Enabled;
};

// Level and mode both have to fit: Campaign fails at level 2 and passes at 3, while Arena and
// Library fail even at level 50.
TEST(PlayerAbilityFlagTest, EarnsOnlyInCampaignAndMissionsFromLevelThreeWithARecord) {
    {
        AbilitiesBattleKit kit;
        EXPECT_FALSE(kit.Flag->IsEnabled()) << "no battle record";
        // Without a started war there is no BattleInfo to judge by, so Reset must neither fail nor
        // register a squad.
        kit.Flag->Reset();
        EXPECT_TRUE(kit.Report->Entries.empty()) << "no record, no squad";
    }
    const std::vector<EnabledCase> cases = {
        {Record{BattleMode::Campaign, 2}, false},   {Record{BattleMode::Campaign, 3}, true},
        {Record{BattleMode::Missions, 3}, true},    {Record{BattleMode::MissionsHard, 7}, true},
        {Record{BattleMode::Arena, 2}, false},      {Record{BattleMode::Arena, 50}, false},
        {Record{BattleMode::Library, 50}, false},
    };
    for (const auto& c : cases) {
        // A new kit for each case, so that no stored warrior or report entry leaks into the next
        // one.
        AbilitiesBattleKit kit;
        kit.Start(c.Info);
        const std::string label =
            "mode " + std::to_string(static_cast<int>(c.Info.Mode)) + " level " + std::to_string(c.Info.PlayerLevel);
        EXPECT_EQ(kit.Flag->IsEnabled(), c.Enabled) << label;
        // 122 steps make two full reloads, so an enabled flag holds exactly two warriors and a
        // disabled one still none.
        kit.AbilitySteps(2 * kReloadSteps);
        EXPECT_EQ(kit.Flag->WarriorsCount(), c.Enabled ? 2 : 0) << label;
        EXPECT_EQ(kit.Flag->IsReadyToUse(), c.Enabled) << label;
    }
}

TEST(PlayerAbilityFlagTest, EachCompletedReloadAddsOneWarriorAndRestartsAtAFullReload) {
    AbilitiesBattleKit kit;
    kit.Start(Record{BattleMode::Campaign, 3});
    EXPECT_EQ(kit.Flag->CurrentReloadTime, F64(3));
    EXPECT_EQ(kit.Flag->NormalizedCooldown(), F64::One);
    EXPECT_EQ(kit.Flag->CooldownDuration(), F64(3));
    EXPECT_EQ(kit.Flag->AdditionalInfo(), "0");
    EXPECT_FALSE(kit.Flag->IsReadyToUse());

    F64 previous = kit.Flag->NormalizedCooldown();
    // Runs 60 steps. They take off 60 * 214748364 = 12884901840 raw of the 12884901888 in three
    // seconds, so 48 raw are left and the fill is still just above zero. Step 61 completes the
    // reload.
    for (int step = 1; step < kReloadSteps; ++step) {
        kit.AbilityStep();
        const F64 now = kit.Flag->NormalizedCooldown();
        EXPECT_LT(now, previous) << step;
        EXPECT_GT(now, F64::Zero) << step;
        previous = now;
    }
    EXPECT_EQ(kit.Flag->WarriorsCount(), 0);
    kit.AbilityStep();
    EXPECT_EQ(kit.Flag->WarriorsCount(), 1);
    EXPECT_EQ(kit.Flag->CurrentReloadTime, F64(3)) << "the time below zero is dropped";
    EXPECT_EQ(kit.Flag->AdditionalInfo(), "1");
    EXPECT_TRUE(kit.Flag->IsReadyToUse()) << "a stored warrior makes it ready whatever the reload";

    // With the overshoot carried over the second would come one step sooner.
    kit.AbilitySteps(kReloadSteps - 1);
    // Step 61 overshoots by 214748316 raw. Carried over, that would shorten the second reload to
    // 60 steps and the count would already be 2 here.
    EXPECT_EQ(kit.Flag->WarriorsCount(), 1);
    kit.AbilityStep();
    EXPECT_EQ(kit.Flag->WarriorsCount(), 2);
    EXPECT_TRUE(Warriors(kit).empty());

    // A new war starts over.
    kit.Start(Record{BattleMode::Campaign, 3});
    EXPECT_EQ(kit.Flag->WarriorsCount(), 0);
    EXPECT_EQ(kit.Flag->NormalizedCooldown(), F64::One);
}

TEST(PlayerAbilityFlagTest, AUseSpawnsOneWarriorAtTheFlagAndKeepsTheReload) {
    AbilitiesBattleKit kit;
    kit.Start(Record{BattleMode::Campaign, 4});
    // Two warriors and ten steps into the third reload, so about 2.5 s remain. A use that
    // restarted the reload would set it back to 3 and be caught by the comparison below.
    kit.AbilitySteps(2 * kReloadSteps + 10);
    ASSERT_EQ(kit.Flag->WarriorsCount(), 2);
    const F64 reload = kit.Flag->CurrentReloadTime;
    const F64Vec3 flag(F64(2), F64::Zero, F64(-5));
    // Set before the use, because the warrior appears where the flag stands at that moment.
    kit.War->SetFlagPosition(flag);
    // The field already holds the footman and the archer, so the spawn is checked as a difference.
    const size_t before = kit.Field().Units.size();

    kit.Flag->Use();
    EXPECT_EQ(kit.Flag->WarriorsCount(), 1);
    EXPECT_EQ(kit.Flag->CurrentReloadTime, reload);
    EXPECT_EQ(kit.Flag->AdditionalInfo(), "1");
    ASSERT_EQ(kit.Field().Units.size(), before + 1);
    const std::vector<Unit*> warriors = Warriors(kit);
    ASSERT_EQ(warriors.size(), 1u);
    const Unit& warrior = *warriors[0];
    // A spawned warrior is appended, so the units already on the field keep their places.
    EXPECT_EQ(kit.Field().Units.back(), &warrior);
    EXPECT_TRUE(warrior.IsActive());
    EXPECT_EQ(warrior.Group, CharacterGroup::Player);
    EXPECT_EQ(warrior.SquadId, -1);
    EXPECT_EQ(warrior.Config->Key(), "footman");
    EXPECT_EQ(warrior.Position, flag);
    EXPECT_EQ(warrior.Stats->Level(), 1);
    EXPECT_EQ(warrior.Stats->MaxAttackers(), 2) << "the constants' attacker cap";
    EXPECT_EQ(warrior.Stats->Health(), kit.Configs->TroopsLevelTable()->Item("footman_1")->Health());

    // Only one warrior is left for these two uses: the first spawns it, the second finds the count
    // at zero and does nothing.
    kit.Flag->Use();
    kit.Flag->Use();
    EXPECT_EQ(kit.Flag->WarriorsCount(), 0);
    EXPECT_EQ(Warriors(kit).size(), 2u) << "nothing is spawned without a stored warrior";
}

TEST(PlayerAbilityFlagTest, AVipPlayerGetsTheVipWarriorAndEachWarGetsANewRegisteredSquad) {
    AbilitiesBattleKit kit;
    kit.Start(Record{BattleMode::Missions, 3, true});
    ASSERT_EQ(kit.Report->Entries.size(), 1u);
    // A copy, not a reference: the second Start adds to Entries, which may move its elements.
    const auto first = kit.Report->Entries[0];
    EXPECT_EQ(first.Guid, kit.Flag->SquadGuid());
    EXPECT_FALSE(first.Guid.empty());
    EXPECT_EQ(first.SquadId, -1);
    EXPECT_EQ(first.Key, "footman_2");
    EXPECT_EQ(first.Group, CharacterGroup::Player);
    EXPECT_EQ(first.UnitType, BattleReportUnitType::FlagAbility);

    kit.AbilitySteps(kReloadSteps);
    kit.Flag->Use();
    ASSERT_EQ(Warriors(kit).size(), 1u);
    // The spawned unit has the level of the registered key, footman_2 for a VIP player and
    // footman_1 otherwise.
    EXPECT_EQ(Warriors(kit)[0]->Stats->Level(), 2);

    kit.Start(Record{BattleMode::Campaign, 3});
    ASSERT_EQ(kit.Report->Entries.size(), 2u);
    EXPECT_EQ(kit.Report->Entries[1].Key, "footman_1");
    EXPECT_NE(kit.Report->Entries[1].Guid, first.Guid);
}

TEST(PlayerAbilityFlagTest, WithAutoUseEachWarriorIsSpawnedInTheStepItIsEarned) {
    AbilitiesBattleKit kit;
    kit.Start(Record{BattleMode::Campaign, 3});
    // Comes after Start, because the war start switches auto use off.
    kit.Abilities->SetAutoUseAbilities(true);
    for (int step = 1; step <= 2 * kReloadSteps; ++step) {
        kit.AbilityStep();
        EXPECT_EQ(kit.Flag->AdditionalInfo(), "0") << step;
        // The integer division gives the number of completed reloads: 0 up to step 60, 1 from 61
        // to 121, 2 at 122. The stored count reads "0" after every step, as the warrior is spent
        // in the update that earns it.
        EXPECT_EQ(Warriors(kit).size(), static_cast<size_t>(step / kReloadSteps)) << step;
    }
}

TEST(PlayerAbilityFlagTest, TheClientsPlaceAndUseCommandsRunInTheirStep) {
    AbilitiesBattleKit kit;
    kit.Start(Record{BattleMode::Campaign, 3});
    auto commands = kit.Locator.GetInstance<CommandsSystem>();
    // Coordinates are raw fixed-point values written as strings: 12884901888 / 2^32 = 3 and
    // -8589934592 / 2^32 = -2. The place command stands before the use in the list, so the flag is
    // moved first.
    commands->CommandsQueue = Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Deserialize<CommandsSystem::Queue>(
        R"({"70":[{"$type":"PlaceFlagCommand","Position":{"x":"12884901888","y":"0","z":"-8589934592"}},)"
        R"({"$type":"UseAbilityCommand","Key":"flag"}]})");
    // Stops after step 69. The first reload ended at step 61 and the second would end at 122, so
    // exactly one warrior is waiting when step 70 runs the commands.
    for (int step = 1; step < 70; ++step) {
        kit.Manager->FullUpdateCycle(SystemsManager::TimeStep);
    }
    EXPECT_EQ(kit.Flag->WarriorsCount(), 1);
    EXPECT_TRUE(Warriors(kit).empty());
    kit.Manager->FullUpdateCycle(SystemsManager::TimeStep);
    EXPECT_EQ(kit.Flag->WarriorsCount(), 0);
    const std::vector<Unit*> warriors = Warriors(kit);
    ASSERT_EQ(warriors.size(), 1u);
    EXPECT_EQ(kit.War->FlagPosition(), F64Vec3(F64(3), F64::Zero, F64(-2)));
    EXPECT_TRUE(warriors[0]->IsActive());
    EXPECT_EQ(kit.Log->Lines, std::vector<TestKit::LogLine>{});
}

}  // namespace
}  // namespace Battle
