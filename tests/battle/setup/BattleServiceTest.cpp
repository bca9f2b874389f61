/*
 * Takes the battle service through the life of a war: set-up, start, gold for kills, and the end
 * by a finish event or a cancel. WarKit supplies the collaborators; tests publish events on its
 * bus and then compare its journal, its log and the context they handed in. The context moves from
 * NotReady to WarRunning to WarFinished, so SetupContext has to come before StartWar. Tests clear
 * the journal between steps to see just the entries of the step under test.
 */
#include "battle/setup/BattleService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/FakeUnit.h"
#include "../kit/WarKit.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "battle/setup/Formation.h"
#include "battle/world/Unit.h"

namespace Battle {
namespace {

using FixMath::F64;
using Meta::Modes::ArenaBattleType;
using Meta::Modes::BattleMode;
using TestKit::WarKit;
using Journal = std::vector<std::string>;

// The war manager only passes ability states along.
class AbilityState final : public BattlefieldAbilityState {
public:
    std::string_view StateTypeName() const override { return "Test.AbilityState"; }
};

// Builds the smallest context the service accepts, with no factories or abilities set. The mode
// goes into both the context and its record, and the location and boss keys reappear in the
// journal's load entry. Tests keep the returned pointer so that they can adjust the context and
// read the service's changes to it.
std::shared_ptr<BattleContext> MakeContext(BattleMode mode = BattleMode::None) {
    auto context = std::make_shared<BattleContext>();
    context->Mode = mode;
    auto info = std::make_shared<Meta::Modes::BattleInfo>();
    info->BossId = "golem";
    info->LocationKey = "swamp";
    info->Mode = mode;
    context->BattleInfo = info;
    return context;
}

TEST(BattleServiceTest, SetupContextReseedsLoadsAndPublishesInOrder) {
    for (int32_t seed : {1, 999}) {
        WarKit kit;
        kit.Random->SetSeed(seed);
        kit.War->SetupContext(MakeContext());
        // This is the first number drawn after set-up. It would differ if set-up kept the earlier
        // seed, or drew a number itself after reseeding.
        EXPECT_EQ(kit.Random->Next(), 1559595546) << "set-up reseeds with 0 after seed " << seed;
        // The order is part of the contract: old resources are released before the reset is
        // announced, the armies exist before EventArmiesCreated, and EventBattleSetup comes last,
        // when the rest is done.
        EXPECT_EQ(kit.Journal, (Journal{"LoadLocationData swamp boss golem", "FreeResources",
                                        "EventWarManagerResetArmy", "CreateArmies", "EventArmiesCreated",
                                        "EventBattleSetup"}));
        EXPECT_EQ(kit.War->Context()->State, BattleState::NotReady);
    }

    WarKit kit;
    // A null context is accepted: nothing is loaded or published, and the queries below answer
    // with null and 0.
    kit.War->SetupContext(nullptr);
    EXPECT_TRUE(kit.Journal.empty()) << "without a context the base reset does nothing";
    EXPECT_EQ(kit.War->GetBattleInfo(), nullptr);
    EXPECT_EQ(kit.War->PlayerUnitsCount(), 0);
}

TEST(BattleServiceTest, CreateArmiesPassesAbilitiesAndStoresTheResult) {
    std::shared_ptr<BattlefieldAbilityState> a = std::make_shared<AbilityState>();
    std::shared_ptr<BattlefieldAbilityState> b = std::make_shared<AbilityState>();
    struct Case {
        std::optional<BattlefieldAbilities> player;
        std::optional<BattlefieldAbilities> enemy;
        BattlefieldAbilities expected;
    };
    // The player's abilities come first, then the enemy's, in one list. A missing list and an
    // empty list both add nothing, so the first case passes an empty list on.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, {}},
        {BattlefieldAbilities{a}, BattlefieldAbilities{}, {a}},
        {std::nullopt, BattlefieldAbilities{b}, {b}},
        {BattlefieldAbilities{a}, BattlefieldAbilities{b}, {a, b}},
    };
    for (const Case& c : cases) {
        WarKit kit;
        auto context = MakeContext();
        context->PlayerBattlefieldAbilities = c.player;
        context->EnemyBattlefieldAbilities = c.enemy;
        kit.War->SetupContext(context);
        // The elements are shared pointers, so this checks that the very same state objects are
        // passed along.
        EXPECT_EQ(kit.Battlefields->PassedAbilities, c.expected);
    }

    WarKit kit;
    auto context = MakeContext();
    context->PlayerUnitArmyFactory = std::make_shared<LambdaArmyFactory>(
        [](const Meta::Modes::BattleInfo&) { return std::make_shared<UnitArmy>(); });
    kit.Battlefields->TalentsToCreate = std::make_shared<TalentLevels>();
    auto formation = std::make_shared<Formation>(std::vector<FieldUnit>{}, std::nullopt, "formation_7");
    formation->HeroLevel = 15;
    // The canned result feeds three values of the context: the formation name, the army power, and
    // the hero level, which is read from the formation object.
    kit.Battlefields->ResultToReturn.Enemy = ArmyCreationResult("formation_7", 1234, formation);
    kit.War->SetupContext(context);
    EXPECT_EQ(kit.Battlefields->PassedFactories.front(), context->PlayerUnitArmyFactory);
    EXPECT_EQ(kit.Battlefields->PassedInfo, context->BattleInfo.get())
        << "the factories build from the context's record";
    EXPECT_EQ(context->PlayerTalents, kit.Battlefields->TalentsToCreate);
    EXPECT_EQ(context->EnemyFormation, "formation_7");
    EXPECT_EQ(context->EnemyArmyPower, 1234);
    EXPECT_EQ(context->EnemyHeroLevel(), 15);

    // A context wired by hand without a record hands the factories an empty one.
    WarKit unrecorded;
    auto bare = MakeContext();
    bare->BattleInfo.reset();
    unrecorded.War->SetupContext(bare);
    ASSERT_NE(unrecorded.Battlefields->PassedInfo, nullptr);
    EXPECT_EQ(unrecorded.Battlefields->PassedInfo->Mode, BattleMode::None);
    EXPECT_FALSE(unrecorded.Battlefields->PassedInfo->PlayerSquad.has_value());
}

TEST(BattleServiceTest, StartWar) {
    for (BattleMode mode : {BattleMode::None, BattleMode::Arena, BattleMode::HonorHunt, BattleMode::AutoTestBoss}) {
        WarKit kit;
        auto context = MakeContext(mode);
        kit.War->SetupContext(context);
        // A leftover amount is planted after set-up, so the 0 expected below shows that StartWar
        // itself clears the reward.
        context->MoneyRewardFromBattle = 40;
        kit.Journal.clear();
        kit.War->StartWar();
        EXPECT_EQ(context->State, BattleState::WarRunning);
        EXPECT_TRUE(kit.War->IsWarRunning());
        EXPECT_EQ(kit.War->MoneyRewardFromBattle(), 0);
        EXPECT_EQ(kit.Journal, (Journal{"Activate", "EventWarManagerWarStarted"}));
        EXPECT_EQ(context->BattleTime.StartTime, kit.Clock->Now);
        auto* controller = kit.War->CurrentController();
        // Arena gets the PvP controller and HonorHunt the boss one; the other two modes get none,
        // AutoTestBoss included. A dynamic_cast of a null pointer yields null, so these checks
        // also work without a controller, and the last one rules out a controller of some other
        // type.
        EXPECT_EQ(dynamic_cast<WarModeControllerPvp*>(controller) != nullptr, mode == BattleMode::Arena);
        EXPECT_EQ(dynamic_cast<WarModeControllerBoss*>(controller) != nullptr, mode == BattleMode::HonorHunt);
        EXPECT_EQ(controller != nullptr, mode == BattleMode::Arena || mode == BattleMode::HonorHunt);
    }
}

TEST(BattleServiceTest, KillGold) {
    WarKit kit;
    auto context = MakeContext();
    // Ratio10(15) is 1.5, so a kill reward of 3 gives 4.5 and is paid as 4.
    context->MoneyFromBattlefieldMultiplier = F64::Ratio10(15);
    kit.War->SetupContext(context);

    Unit enemy;
    enemy.Group = CharacterGroup::Enemy;
    enemy.KillReward = 3;
    enemy.Config = std::make_shared<Battle::TestKit::FakeUnit>("orc");
    Unit player;
    player.Group = CharacterGroup::Player;
    player.KillReward = 10;

    // The war has not started yet, so this kill is reported as an error. The unit's name in the
    // message comes from its Config, which is why this enemy has one.
    kit.Bus->Publish(EventUnitKilled{&enemy});
    EXPECT_EQ(kit.Log->Lines.back().text, "orc was killed while war was not running");
    EXPECT_EQ(kit.Log->Lines.back().level, "Error");

    kit.War->StartWar();
    EXPECT_EQ(kit.War->GetGoldForUnit(enemy), 4) << "floor of 4.5";
    kit.Bus->Publish(EventUnitKilled{&enemy});
    // Killing one of the player's own units pays nothing; otherwise its reward of 10 would add 15
    // to the total.
    kit.Bus->Publish(EventUnitKilled{&player});
    EXPECT_EQ(kit.War->MoneyRewardFromBattle(), 4);
}

TEST(BattleServiceTest, InitializingAgainRebindsInsteadOfDoublingItsHandlers) {
    // The client's one instance joins each new locator of the process.
    WarKit kit;
    // The kit has already bound the service, as other tests receive events without this call, so
    // this is a second binding to the same locator and bus. If the first handlers stayed, the
    // single kill below would pay 6 instead of 3.
    kit.War->Initialize(kit.Locator);
    kit.War->SetupContext(MakeContext(BattleMode::Arena));
    kit.War->StartWar();
    Unit enemy;
    enemy.Group = CharacterGroup::Enemy;
    enemy.KillReward = 3;
    kit.Bus->Publish(EventUnitKilled{&enemy});
    EXPECT_EQ(kit.War->MoneyRewardFromBattle(), 3) << "one kill counted once";
}

TEST(BattleServiceTest, BattleFinishedEndsTheWarOnce) {
    struct Case {
        BattleMode mode;
        CharacterGroup winner;
        bool isPlayerWin;
    };
    // A boss battle counts as a player win even when the enemy side is the winner, while in the
    // arena the same winner means a loss. WinnerGroup() still reports the side that the event
    // named.
    for (const Case& c : {Case{BattleMode::HonorHunt, CharacterGroup::Enemy, true},
                          Case{BattleMode::Arena, CharacterGroup::Enemy, false},
                          Case{BattleMode::None, CharacterGroup::Player, true}}) {
        WarKit kit;
        auto context = MakeContext(c.mode);
        context->ArenaContext = std::make_shared<ArenaContext>(ArenaBattleType::Revenge, "", "", 0, 0);
        kit.War->SetupContext(context);
        kit.War->StartWar();
        kit.Journal.clear();
        Battlefield* battlefield = kit.Battlefields->CurrentBattlefield();
        kit.Bus->Publish(EventBattleFinished{battlefield, c.winner});
        // The war is already over, so neither this second event nor the direct WinWar call may
        // publish again or replace the winner. In the first two cases the winner must stay Enemy
        // although both name Player.
        kit.Bus->Publish(EventBattleFinished{battlefield, CharacterGroup::Player});
        kit.War->WinWar(CharacterGroup::Player);
        EXPECT_EQ(kit.Journal, (Journal{"EventWarManagerPrepareBattleEnd", "EventWarManagerWarEnded"}));
        ASSERT_EQ(kit.Events.Results.size(), 1u);
        EXPECT_EQ(kit.Events.Results[0], (BattleResult{false, c.isPlayerWin, c.mode, ArenaBattleType::Revenge}));
        EXPECT_EQ(context->State, BattleState::WarFinished);
        EXPECT_EQ(kit.War->WinnerGroup(), c.winner);
        EXPECT_EQ(context->BattleTime.FinishTime, kit.Clock->Now);
    }
}

TEST(BattleServiceTest, CancelWar) {
    WarKit kit;
    auto context = MakeContext(BattleMode::Arena);
    context->ArenaContext = std::make_shared<ArenaContext>(ArenaBattleType::ExtraBattle, "", "", 0, 0);
    kit.War->SetupContext(context);
    kit.War->StartWar();
    kit.Journal.clear();

    // The first value of the result marks a cancelled war, and it is false when a war is fought to
    // its end. A cancel publishes the same two closing events, so listeners see the war end either
    // way.
    EXPECT_EQ(kit.War->CancelWar(), (BattleResult{true, false, BattleMode::Arena, ArenaBattleType::ExtraBattle}));
    EXPECT_EQ(kit.Journal, (Journal{"EventWarManagerPrepareBattleEnd", "EventWarManagerWarEnded"}));
    EXPECT_EQ(context->State, BattleState::WarFinished);
    EXPECT_FALSE(context->BattleTime.FinishTime.has_value()) << "a cancel records no finish time";

    kit.Journal.clear();
    // Cancelling twice is harmless to listeners: the second call returns a default result,
    // publishes nothing and logs an error.
    EXPECT_EQ(kit.War->CancelWar(), BattleResult{});
    EXPECT_TRUE(kit.Journal.empty());
    ASSERT_FALSE(kit.Log->Lines.empty());
    EXPECT_EQ(kit.Log->Lines.back().level, "Error");
    EXPECT_NE(kit.Log->Lines.back().text.find("War is not running"), std::string::npos);
}

TEST(BattleServiceTest, UnitCountsAndFlag) {
    WarKit kit;
    EXPECT_EQ(kit.War->PlayerUnitsCount(), 0);
    kit.War->SetupContext(MakeContext());
    Battlefield* battlefield = kit.Battlefields->CurrentBattlefield();
    // The service reads these counters from the current battlefield when asked, so changes made
    // after set-up show at once.
    battlefield->ActivePlayerCount = 4;
    battlefield->ActiveEnemyCount = 6;
    EXPECT_EQ(kit.War->PlayerUnitsCount(), 4);
    EXPECT_EQ(kit.War->EnemyUnitsCount(), 6);
    kit.War->FreeResources();
    // After the resources are freed the count falls back to 0, as before set-up, and not to the 6
    // stored above.
    EXPECT_EQ(kit.War->EnemyUnitsCount(), 0);

    // The position is set through the interface found in the locator and read back from kit.War,
    // which shows that both lead to the same service.
    IBattleService& service = *kit.Locator.GetInstance<IBattleService>();
    service.SetFlagPosition(FixMath::F64Vec3(F64::One, F64::Zero, F64::Neg1));
    EXPECT_EQ(kit.War->FlagPosition(), FixMath::F64Vec3(F64::One, F64::Zero, F64::Neg1));
}

}  // namespace
}  // namespace Battle
