// The battle context of each mode from its input record: criteria, army factories, both
// sides' battlefield abilities, enemy skins, the kill-gold multiplier, the arena context and
// the report id; modes without a set-up fail before anything is built.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../kit/ReplayKit.h"
#include "base/Exceptions.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "battle/setup/BossFinishBattleCriteria.h"
#include "config/battle/ConfigExtensions.h"
#include "config/economy/PvpConstantsConfig.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

using FixMath::F64;
using Meta::Modes::BattleMode;
using Meta::Modes::PvpFormationSquad;
using TestKit::RecordingArmyFactory;

// The recording factories stay reachable through these members, so a test can read Calls and
// LastInfo after a context has used the locator's factories. The ReplayKit base is complete before
// the first member initialiser runs, and members are initialised in the order they are declared,
// so keep the constructor's list in that same order.
struct ContextKit : TestKit::ReplayKit {
    ContextKit()
        : Campaign(Record<CampaignArmyFactory>()),
          Missions(Record<MissionsArmyFactory>()),
          Arena(Record<ArenaArmyFactory>()),
          Boss(Record<BossArmyFactory>()),
          Library(Record<LibraryArmyFactory>()),
          Player(Record<PlayerArmyFactory>()) {}

    // The info is shared, not copied: the context holds the same pointer, which the tests compare.
    // Leaving arena out passes null, and the context then carries ArenaContext::Default().
    std::shared_ptr<BattleContext> Create(std::shared_ptr<Meta::Modes::BattleInfo> info,
                                          std::shared_ptr<ArenaContext> arena = nullptr) {
        return BattleContext::CreateFromInfo(std::move(info), Locator, nullptr, nullptr, std::move(arena));
    }

    std::shared_ptr<RecordingArmyFactory<CampaignArmyFactory>> Campaign;
    std::shared_ptr<RecordingArmyFactory<MissionsArmyFactory>> Missions;
    std::shared_ptr<RecordingArmyFactory<ArenaArmyFactory>> Arena;
    std::shared_ptr<RecordingArmyFactory<BossArmyFactory>> Boss;
    std::shared_ptr<RecordingArmyFactory<LibraryArmyFactory>> Library;
    std::shared_ptr<RecordingArmyFactory<PlayerArmyFactory>> Player;
};

// Builds a modifier map in the order of the given pairs, which matters because tests read Keys()
// by position. Whatever the key says, the modifier type is AttackMultiplier, so a key with Health
// in it still holds an attack multiplier here; the tests compare keys, counts and values, not
// types.
PvpFormationSquad::ModifierMap Modifiers(std::vector<std::pair<std::string, float>> values) {
    PvpFormationSquad::ModifierMap map;
    for (auto& [key, value] : values) {
        map.Add(key, Meta::Army::Modifier(Meta::Army::ModifierType::AttackMultiplier, value));
    }
    return map;
}

// Turns a state of another type into an exception that carries its type name, so the test fails
// with a readable reason instead of reading through a null pointer. The state itself must not be
// null. The returned reference lives only as long as the state, so callers keep the owning context
// in a local variable.
const BattlefieldAddUnitModifierState& AddModifierState(const std::shared_ptr<BattlefieldAbilityState>& state) {
    auto* typed = dynamic_cast<const BattlefieldAddUnitModifierState*>(state.get());
    if (typed == nullptr) {
        throw Ember::InvalidCastException(std::string(state->StateTypeName()));
    }
    return *typed;
}

TEST(BattleContextTest, ModesWithoutASetUpFailBeforeAnyServiceIsAsked) {
    // A bare locator: any service request would fail with a different error.
    Meta::Core::ServiceLocation::ServiceLocatorCore bare;
    // A mode that gains a set-up has to leave this list, because the loop expects the exception
    // for each entry.
    for (BattleMode mode : {BattleMode::None, BattleMode::EditorSimulation, BattleMode::Replay, BattleMode::TestBattle,
                            BattleMode::BrambleSiege, BattleMode::TournamentPvE, BattleMode::TournamentPvP}) {
        EXPECT_THROW(BattleContext::CreateFromInfo(TestKit::Record(mode), bare, nullptr, nullptr, nullptr),
                     Ember::NotImplementedException)
            << static_cast<int>(mode);
    }
}

TEST(BattleContextTest, FinishCriteriaFactoriesAndStartCriteriaFollowTheMode) {
    ContextKit kit;
    // Each mode is paired with a reader for the counter of the factory expected to build its
    // enemy. The lambdas capture the kit by reference and read the counter when called, so they
    // show the current count and not the one at the time the table was made. Missions and
    // MissionsHard share one factory.
    const std::vector<std::pair<BattleMode, std::function<int()>>> cases = {
        {BattleMode::Campaign, [&] { return kit.Campaign->Calls; }},
        {BattleMode::Missions, [&] { return kit.Missions->Calls; }},
        {BattleMode::MissionsHard, [&] { return kit.Missions->Calls; }},
        {BattleMode::Arena, [&] { return kit.Arena->Calls; }},
        {BattleMode::HonorHunt, [&] { return kit.Boss->Calls; }},
    };
    // Holding the previous criteria keeps that object alive, so a new one cannot land on the same
    // address by reuse and make the inequality check below fail by chance. It starts null, which
    // the first case passes trivially.
    std::shared_ptr<IFinishBattleCriteria> previousNoUnits;
    for (const auto& [mode, enemyCalls] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto info = TestKit::Record(mode);
        info->BossId = "golem";
        const auto context = kit.Create(info);
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(context->Mode, mode);
        EXPECT_EQ(context->BattleInfo, info);
        EXPECT_TRUE(context->SwitchToBattleSettingsOnLoad);
        EXPECT_NE(dynamic_cast<PlayerHaveUnitsStartBattleCriteria*>(context->StartCriteria.get()), nullptr);

        if (mode == BattleMode::HonorHunt) {
            // The locator's one instance.
            EXPECT_EQ(context->FinishCriteria, kit.Locator.GetInstance<BossFinishBattleCriteria>());
        } else {
            EXPECT_NE(dynamic_cast<NoUnits*>(context->FinishCriteria.get()), nullptr);
            EXPECT_NE(context->FinishCriteria, previousNoUnits) << "a new criteria object per context";
            previousNoUnits = context->FinishCriteria;
        }

        // One kit serves the whole loop, so counters carry over from case to case: MissionsHard
        // starts with the call already made by Missions. Comparing with a count taken just before
        // keeps the cases independent.
        const int enemyBefore = enemyCalls();
        const int playerBefore = kit.Player->Calls;
        context->EnemyUnitArmyFactory->Create(*info);
        EXPECT_EQ(enemyCalls(), enemyBefore + 1);
        // An unchanged player counter after the enemy army is built shows that the two factories
        // are not swapped. The next call then has to raise it by one.
        EXPECT_EQ(kit.Player->Calls, playerBefore);
        context->PlayerUnitArmyFactory->Create(*info);
        EXPECT_EQ(kit.Player->Calls, playerBefore + 1);
        // The locator's factories get the record the context's factories are given.
        EXPECT_EQ(kit.Player->LastInfo, info.get());
    }
    // None of the modes above is Library, so its factory must not have been asked at all.
    EXPECT_EQ(kit.Library->Calls, 0);
}

TEST(BattleContextTest, AutoTestsNeverEndByThemselvesAndWithoutHeroCollectionBonusesHaveNoAbilities) {
    ContextKit kit;
    for (BattleMode mode : {BattleMode::AutoTest, BattleMode::AutoTestBoss}) {
        // This record is filled by hand with a mode and a test key and has no player squad. A
        // campaign record without a squad is rejected, whereas an auto test accepts it and leaves
        // both ability lists absent.
        auto info = std::make_shared<Meta::Modes::BattleInfo>();
        info->Mode = mode;
        info->AutoTestKey = "Duel.FootmenVsRaiders";
        const auto context = kit.Create(info);
        EXPECT_NE(dynamic_cast<Endless*>(context->FinishCriteria.get()), nullptr);
        EXPECT_NE(dynamic_cast<NoneUnitsStartBattleCriteria*>(context->StartCriteria.get()), nullptr);
        EXPECT_FALSE(context->PlayerBattlefieldAbilities.has_value()) << "no bonuses: null, not empty";
        EXPECT_FALSE(context->EnemyBattlefieldAbilities.has_value());
        // Neither of these factories may be asked for an army while the context is being built.
        // The sum is checked after each mode with the same kit, so a call in the first pass would
        // also show in the second.
        EXPECT_EQ(kit.Player->Calls + kit.Campaign->Calls, 0);
    }
    auto unknown = std::make_shared<Meta::Modes::BattleInfo>();
    unknown->Mode = BattleMode::AutoTest;
    unknown->AutoTestKey = "No.SuchTest";
    // An unknown test key must stop the build, but the exception type is left open here.
    EXPECT_ANY_THROW(kit.Create(unknown));
}

TEST(BattleContextTest, PlayerAbilitiesAreTheHeroCollectionThenTheLibraryFloorsEffects) {
    ContextKit kit;
    auto campaign = TestKit::Record(BattleMode::Campaign);
    const auto context = kit.Create(campaign);
    // The ASSERT forms end the test at once, which matters because the next lines read the
    // optional and call front() on the list.
    ASSERT_TRUE(context->PlayerBattlefieldAbilities.has_value());
    ASSERT_EQ(context->PlayerBattlefieldAbilities->size(), 1u) << "one element even for an empty modifier map";
    const auto& heroCollection = AddModifierState(context->PlayerBattlefieldAbilities->front());
    EXPECT_EQ(heroCollection.UnitGroupSide, UnitsGroupSide::Ally);
    EXPECT_FALSE(heroCollection.UnitIds.has_value());
    // The map is present but empty, which differs from a missing map: a campaign record whose
    // squad has no modifier map at all cannot be built.
    ASSERT_TRUE(heroCollection.Modifiers.has_value());
    EXPECT_EQ(heroCollection.Modifiers->Count(), 0);
    EXPECT_FALSE(context->EnemyBattlefieldAbilities.has_value());

    auto withModifiers = TestKit::Record(BattleMode::Missions);
    withModifiers->PlayerSquad->Modifiers = Modifiers({{"HeroCollectionHealthModifier", 1.5F},
                                                       {"HeroCollectionAttackModifier", 1.25F}});
    const auto missions = kit.Create(withModifiers);
    // This refers into the state owned by the missions context, so that context has to stay in
    // scope until the last check on it.
    const auto& copied = AddModifierState(missions->PlayerBattlefieldAbilities->front());
    ASSERT_EQ(copied.Modifiers->Count(), 2);
    EXPECT_EQ(copied.Modifiers->Keys()[0], "HeroCollectionHealthModifier") << "in the record's order";
    // 1.25 is exact in binary floating point, so plain equality works here; a value such as 1.1F
    // would need its F suffix on both sides to compare equal.
    EXPECT_EQ(copied.Modifiers->Item("HeroCollectionAttackModifier").Value, 1.25F);

    // The number is how many effects the floor adds after the hero collection state.
    // library_floor_1 therefore gives 1 + 2 = 3 states, and library_floor_2 gives 1 + 0 = 1, so a
    // floor without effects is valid.
    for (const auto& [floor, effects] : std::vector<std::pair<std::string, size_t>>{{"library_floor_1", 2},
                                                                                     {"library_floor_2", 0}}) {
        auto library = TestKit::Record(BattleMode::Library);
        library->LibraryFloorKey = floor;
        const auto floorContext = kit.Create(library);
        ASSERT_EQ(floorContext->PlayerBattlefieldAbilities->size(), 1 + effects) << floor;
        EXPECT_EQ(AddModifierState(floorContext->PlayerBattlefieldAbilities->front()).UnitGroupSide,
                  UnitsGroupSide::Ally)
            << "hero collection first";
        EXPECT_FALSE(floorContext->EnemyBattlefieldAbilities.has_value());
    }

    auto unknownFloor = TestKit::Record(BattleMode::Library);
    unknownFloor->LibraryFloorKey = "no_such_floor";
    // A floor key that is not in the configuration is an error, unlike a known floor that has no
    // effects.
    EXPECT_THROW(kit.Create(unknownFloor), Ember::KeyNotFoundException);
}

TEST(BattleContextTest, ArenaGivesTheEnemyItsModifiersAndEveryModeCopiesEnemySkins) {
    ContextKit kit;
    auto arena = TestKit::Record(BattleMode::Arena);
    // The enemy squad's modifiers follow the same path as the player's: one state holding the
    // whole map, but marked for the Enemy side.
    arena->ArenaEnemySquad->Modifiers = Modifiers({{"HeroCollectionAttackModifier", 2.0F}});
    const auto arenaContext = kit.Create(arena);
    ASSERT_TRUE(arenaContext->EnemyBattlefieldAbilities.has_value());
    ASSERT_EQ(arenaContext->EnemyBattlefieldAbilities->size(), 1u);
    const auto& enemy = AddModifierState(arenaContext->EnemyBattlefieldAbilities->front());
    EXPECT_EQ(enemy.UnitGroupSide, UnitsGroupSide::Enemy);
    EXPECT_EQ(enemy.Modifiers->Count(), 1);
    EXPECT_FALSE(arenaContext->EnemySkins.has_value()) << "the enemy squad has no skins";

    // A campaign record that happens to carry an enemy squad with skins.
    auto campaign = TestKit::Record(BattleMode::Campaign);
    PvpFormationSquad::SkinMap skins;
    skins.Add("ember_knight", "ember_knight_ash");
    skins.Add("ash_mage", "ash_mage_default");
    // Replaces the whole enemy squad with one that carries skins, although a campaign does not
    // fight an arena opponent. The skins must still reach the context, which shows that copying
    // them does not depend on the mode.
    campaign->ArenaEnemySquad = PvpFormationSquad({}, std::nullopt, skins, std::nullopt, std::nullopt);
    const auto campaignContext = kit.Create(campaign);
    ASSERT_TRUE(campaignContext->EnemySkins.has_value());
    ASSERT_EQ(campaignContext->EnemySkins->Count(), 2);
    EXPECT_EQ(campaignContext->EnemySkins->Keys()[1], "ash_mage") << "in the record's order";
    EXPECT_EQ(campaignContext->EnemySkins->Item("ember_knight"), "ember_knight_ash");
    // Having an enemy squad is not enough to give the enemy abilities in a campaign.
    EXPECT_FALSE(campaignContext->EnemyBattlefieldAbilities.has_value());
}

// Three records each lack one thing: the player squad, that squad's modifier map, and the arena
// enemy squad. Missing data is refused rather than treated as no bonuses.
TEST(BattleContextTest, RecordsWithoutTheSquadModifiersTheModeReadsCannotBeBuilt) {
    ContextKit kit;
    auto noSquad = TestKit::Record(BattleMode::Campaign);
    noSquad->PlayerSquad.reset();
    EXPECT_THROW(kit.Create(noSquad), Ember::ArgumentException);

    auto noModifiers = TestKit::Record(BattleMode::Campaign);
    noModifiers->PlayerSquad->Modifiers.reset();
    EXPECT_THROW(kit.Create(noModifiers), Ember::ArgumentException);

    auto noEnemy = TestKit::Record(BattleMode::Arena);
    // The same arena record builds when its enemy squad is left in place, so the exception here
    // comes from the missing squad.
    noEnemy->ArenaEnemySquad.reset();
    EXPECT_THROW(kit.Create(noEnemy), Ember::ArgumentException);
}

TEST(BattleContextTest, KillGoldMultiplierIsExactlyOneOutsideTheArena) {
    ContextKit kit;
    for (BattleMode mode : {BattleMode::Campaign, BattleMode::Missions, BattleMode::HonorHunt}) {
        // Compares the raw fixed-point number, where one is 1 << 32 = 4294967296, so even an error
        // in the lowest bit fails. The shift needs the 64-bit operand: shifting a 32-bit int by 32
        // is undefined.
        EXPECT_EQ(kit.Create(TestKit::Record(mode))->MoneyFromBattlefieldMultiplier.Raw, int64_t{1} << 32);
    }
    // The expected value is computed from the same configuration, so changing the configured
    // multiplier does not require a new number here.
    const F64 pvp = ::Model::Configs::ConfigExtensions::KillGoldMultiplierF64(
        *TestKit::ReplayShared::Instance().Configs->PvpConstants());
    EXPECT_EQ(kit.Create(TestKit::Record(BattleMode::Arena))->MoneyFromBattlefieldMultiplier, pvp);
}

TEST(BattleContextTest, ContextsHaveTheirOwnReportIdAndShareTheDefaultArenaContext) {
    ContextKit kit;
    auto info = TestKit::Record(BattleMode::Campaign);
    info->BattleToken = "Local_Level";
    // Both contexts come from this one record, so a differing id must be made per context and
    // cannot be derived from the record.
    const auto first = kit.Create(info);
    const auto second = kit.Create(info);
    // The text form of a GUID is 32 hexadecimal digits and 4 hyphens, 36 characters in total.
    EXPECT_EQ(first->BattleGUID.size(), 36u);
    EXPECT_NE(first->BattleGUID, second->BattleGUID);
    EXPECT_EQ(first->BattleToken, "Local_Level");
    // This compares pointers, so both contexts must refer to the one default object and not to
    // equal copies. Because it is shared, changing it through one context would change it for the
    // other.
    EXPECT_EQ(first->ArenaContext, ArenaContext::Default());
    EXPECT_EQ(second->ArenaContext, ArenaContext::Default());
    EXPECT_EQ(ArenaContext::Default()->ArenaBattleType, Meta::Modes::ArenaBattleType::NotApplicable);
    EXPECT_EQ(ArenaContext::Default()->BattleNumber, 0);

    auto given = std::make_shared<ArenaContext>(Meta::Modes::ArenaBattleType::Revenge, "opponent", "ask", 1200, 7);
    // A supplied arena context is kept by pointer and is not replaced by the default.
    EXPECT_EQ(kit.Create(TestKit::Record(BattleMode::Arena), given)->ArenaContext, given);
}

}  // namespace
}  // namespace Battle
