/*
 * Checks when BattleConfigsContainer reads its documents and how battles share the result.
 * Building the container reads nothing. Prewarm then pulls the documents through the one provider
 * in a fixed order, and a second Prewarm reads nothing more. The in-memory provider's log proves
 * order and counts, while the file provider stands behind the threaded test. There Register hands
 * the container's own registries to a locator per thread, so Prewarm has to finish before the
 * threads start.
 */
#include "battle/content/BattleConfigsContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "SharedDataTestSupport.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;

TEST(BattleConfigsContainerTest, PrewarmLoadsEachDocumentOnceInOrder) {
    auto provider = std::make_shared<Testing::MemoryDataProvider>();
    for (const char* key : {"characterAnimations", "locations", "troopSquadCellPatten", "ballistic", "abilityPivot"})
        provider->Put(key, "{}");
    provider->Put("deathSettings", R"({"Duration":"1"})");
    // A document holding null is enough here, since the test looks at the reads and not at the
    // formations' content.
    for (const std::string& key : FormationSharedDataRegistry::PreloadKeys())
        provider->Put("Formations/" + key, "null");
    for (const std::string& key : AutoTestsSharedDataRegistry::BuiltInKeys())
        provider->Put("AutoTests/" + key, "{}");

    BattleConfigsContainer container(provider);
    EXPECT_TRUE(provider->Log().empty());
    container.Prewarm();
    container.Prewarm();

    const size_t formations = FormationSharedDataRegistry::PreloadKeys().size();
    const size_t tests = AutoTestsSharedDataRegistry::BuiltInKeys().size();
    const auto& log = provider->Log();
    // Six single documents plus the two lists. Two Prewarm calls must still give this total, so
    // one repeated read fails here. It is an ASSERT because the fixed indexes below would run past
    // a shorter log.
    ASSERT_EQ(log.size(), 6 + formations + tests);
    EXPECT_EQ(log[0], "characterAnimations");
    EXPECT_EQ(log[1], "locations");
    EXPECT_EQ(log[2], "troopSquadCellPatten");
    EXPECT_EQ(log[3], "Formations/full_exploding_bugs");
    // The formations fill slots 3 to 2 + formations. With 614 keys the last one is log[616],
    // ballistic is log[617] and the first auto test is log[620].
    EXPECT_EQ(log[2 + formations], "Formations/PvPenemy35");
    EXPECT_EQ(log[3 + formations], "ballistic");
    EXPECT_EQ(log[4 + formations], "abilityPivot");
    EXPECT_EQ(log[5 + formations], "deathSettings");
    EXPECT_EQ(log[6 + formations], "AutoTests/" + AutoTestsSharedDataRegistry::BuiltInKeys().front());
}

TEST(BattleConfigsContainerTest, AMissingDocumentFailsThePrewarm) {
    auto provider = std::make_shared<Testing::MemoryDataProvider>();
    // "locations" is left out. It comes second in the load order, so the provider throws right
    // after characterAnimations, and Prewarm has to pass the exception on.
    for (const char* key : {"characterAnimations", "troopSquadCellPatten", "ballistic", "abilityPivot", "deathSettings"})
        provider->Put(key, "{}");
    BattleConfigsContainer container(provider);
    EXPECT_ANY_THROW(container.Prewarm());
}

// The committed sample world prewarms, and battles on several threads share it read-only.
TEST(BattleConfigsContainerTest, SampleWorldPrewarmsAndIsSharedByBattles) {
    // A relative path, so this test depends on the working directory it is started from.
    auto provider = std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs");
    BattleConfigsContainer container(provider);
    container.Prewarm();

    int realFormations = 0;
    for (const auto& [key, formation] : container.FormationSharedDataRegistry->InternalDictionary()) {
        // A null formation is a legal cached result of a document holding null, so it is skipped
        // and not counted as a failure.
        if (!formation)
            continue;
        ++realFormations;
        EXPECT_TRUE(formation->Units && formation->Heroes) << key;
    }
    EXPECT_GT(realFormations, 0);
    bool boss = false;
    bool plain = false;
    for (const auto& [key, test] : container.AutoTestsSharedDataRegistry->AllAutoTests()) {
        ASSERT_NE(test, nullptr) << key;
        (dynamic_cast<const BattleAutoTestDataBoss*>(test.get()) ? boss : plain) = true;
        // Units is dereferenced unchecked, so each auto test in the data has to carry the list.
        for (const auto& unit : *test->Units) {
            EXPECT_TRUE(unit.DefaultAbility && unit.SpecialAbilities) << key;
            EXPECT_NE(container.CharacterAnimationSharedDataRegistry->Get(*unit.UnitKey), nullptr)
                << *unit.UnitKey;
        }
    }
    EXPECT_TRUE(boss && plain);

    std::vector<std::thread> battles;
    // Ints and not bools: vector<bool> packs its elements into shared words, and threads writing
    // neighbouring elements would race.
    std::vector<int> found(4, 0);
    for (size_t i = 0; i < found.size(); ++i) {
        // The index is captured by value because the loop changes it while earlier threads run.
        // The container and the results go by reference, which holds because both outlive the
        // joins below.
        battles.emplace_back([&container, &found, i] {
            ServiceLocatorCore locator;
            container.Register(locator);
            const auto animations = locator.GetInstance<CharacterAnimationSharedDataRegistry>();
            const auto formations = locator.GetInstance<FormationSharedDataRegistry>();
            const auto death = locator.GetInstance<DeathSettingsSharedDataRegistry>();
            // Comparing pointers shows that the locator gives back the container's own registries
            // and not copies. The last lookups use keys that Prewarm has loaded. A formation key
            // outside the preload list would be read and cached on demand, changing shared state
            // from several threads.
            found[i] =
                animations == container.CharacterAnimationSharedDataRegistry &&
                formations == container.FormationSharedDataRegistry &&
                locator.GetInstance<TroopSquadCellPatternStorageSharedDataRegistry>() ==
                    container.TroopSquadCellPatternStorageSharedDataRegistry &&
                locator.GetInstance<AbilityPivotSharedDataRegistry>() ==
                    container.AbilityPivotSharedDataRegistry &&
                death == container.DeathSettingsSharedDataRegistry &&
                locator.GetInstance<BallisticSharedDataRegistry>() == container.BallisticSharedDataRegistry &&
                locator.GetInstance<AutoTestsSharedDataRegistry>() == container.AutoTestsSharedDataRegistry &&
                animations->Get("archer", CharacterAnimationType::Attack) != nullptr &&
                formations->GetFormationData("Level1").Units->size() > 0 && death->Data() != nullptr;
        });
    }
    // Joining comes before the comparison, so each thread's write to its slot is complete and
    // visible.
    for (auto& t : battles)
        t.join();
    EXPECT_EQ(found, std::vector<int>(4, 1));
}

}  // namespace
}  // namespace Battle
