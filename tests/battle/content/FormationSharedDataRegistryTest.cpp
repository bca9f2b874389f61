/*
 * Checks the formation registry, which caches documents of the "Formations" group by key. Get
 * reads a document on first use and keeps the result, even when it is null, while Load walks the
 * fixed PreloadKeys list and skips what is cached. GetFormationData builds on the same cache and
 * returns pointers into it. Save clears the group before writing the cache back in insertion
 * order, so a document that was never loaded would not survive a save. A provider, given to the
 * constructor or taken from a locator by Initialize, is needed before any read.
 */
#include "battle/content/FormationSharedDataRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "SharedDataTestSupport.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

using Testing::MemoryDataProvider;

// Offsets are raw fixed-point text with 2^32 to the unit, so the raider stands at x = 1, z = -2.
constexpr const char* Raiders =
    R"({"Units":[{"OffsetFromCenter":{"x":"4294967296","y":"0","z":"-8589934592"},"UnitKey":"raider","Level":3}],)"
    R"("Heroes":[{"OffsetFromCenter":{"x":"0","y":"0","z":"0"},"UnitKey":"ember_knight","Level":5}]})";

TEST(FormationPreloadKeysTest, TwelveRulesGive614KeysInOrder) {
    const auto& keys = FormationSharedDataRegistry::PreloadKeys();
    // The rules add up as 2 + 49 + 208 + 2 + 15 + 81 + 8 + 150 + 13 + 50 + 1 + 35 = 614. The 208
    // comes from levels 50 to 153, which take two slots each, the plain key and then its _delete
    // twin: 104 * 2, at indexes 51 to 258.
    ASSERT_EQ(keys.size(), 614u);
    // Each rule's first and last key at its place in the list.
    const struct {
        size_t index;
        const char* key;
    } ends[] = {
        {0, "full_exploding_bugs"},
        {1, "full_infantry"},
        {2, "Level1"},
        {50, "Level49"},
        {51, "Level50"},
        {52, "Level50_delete"},
        {257, "Level153"},
        {258, "Level153_delete"},
        {259, "Level154_delete"},
        {260, "Level155_delete"},
        {261, "Level_blocker1"},
        {275, "Level_blocker15"},
        {276, "Level_blocker_new_1"},
        {356, "Level_blocker_new_81"},
        {357, "LevelAirMage"},
        {364, "LevelIceMage"},
        {365, "libraryLevel1"},
        {514, "libraryLevel150"},
        {515, "one_butcher"},
        {527, "TestFormation_paladins_extreme"},
        {528, "HHLevel1"},
        {577, "HHLevel50"},
        {578, "DragonFormation"},
        {579, "PvPenemy1"},
        {613, "PvPenemy35"},
    };
    for (const auto& e : ends)
        EXPECT_EQ(keys[e.index], e.key) << e.index;
    // A repeated key would be cached once, and the counts expected of Load and Save would no
    // longer match the list's length.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

TEST(FormationSharedDataRegistryTest, InitializeLoadsNothingAndGetCachesEveryResult) {
    auto provider = std::make_shared<MemoryDataProvider>();
    provider->Put("Formations/raiders", Raiders);
    provider->Put("Formations/empty", "null");
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<IBattleConfigManagerDataProvider>(provider);
    FormationSharedDataRegistry formations;
    formations.Initialize(locator);
    // Unlike the single-document registries, which load inside Initialize, this one just takes the
    // provider and waits for Get or Load.
    EXPECT_TRUE(provider->Log().empty());

    const auto raiders = formations.Get("raiders");
    ASSERT_NE(raiders, nullptr);
    EXPECT_EQ(formations.Get("raiders"), raiders);
    EXPECT_EQ(formations.Get("empty"), nullptr);
    EXPECT_EQ(formations.Get("empty"), nullptr);
    // Four successful calls, two reads. The null result is stored as an entry of its own,
    // otherwise "empty" would be read again on each call.
    EXPECT_EQ(provider->Log(), (std::vector<std::string>{"Formations/raiders", "Formations/empty"}));

    ASSERT_EQ(raiders->Units->size(), 1u);
    const CampaignSquadInfo& raider = (*raiders->Units)[0];
    EXPECT_EQ(raider.UnitKey, "raider");
    EXPECT_EQ(raider.Level, 3);
    EXPECT_EQ(raider.OffsetFromCenter.Z(), FixMath::F64::FromRaw(-8589934592));
    EXPECT_EQ(raider.ToString(),
              "OffsetFromCenter: " + raider.OffsetFromCenter.ToString() + ", UnitKey: raider, Level: 3");

    // A missing document fails and caches nothing.
    EXPECT_ANY_THROW(formations.Get("missing"));
    // The two entries are "raiders" and "empty". Storing the failure would make a missing document
    // look like one that holds null.
    EXPECT_EQ(formations.InternalDictionary().Count(), 2);
}

TEST(FormationSharedDataRegistryTest, FormationDataGivesTheDocumentsListsOrTwoEmptyOnes) {
    auto provider = std::make_shared<MemoryDataProvider>();
    provider->Put("Formations/raiders", Raiders);
    provider->Put("Formations/empty", "null");
    provider->Put("Formations/noHeroes", R"({"Units":[]})");
    FormationSharedDataRegistry formations(provider);

    const FormationUnitsHeroes raiders = formations.GetFormationData("raiders");
    // The same address as in the cached formation: the lists are not copied, so the result may be
    // used only as long as the registry holds that entry.
    EXPECT_EQ(raiders.Units, &*formations.Get("raiders")->Units);
    EXPECT_EQ(raiders.Heroes->at(0).UnitKey, "ember_knight");
    const FormationUnitsHeroes empty = formations.GetFormationData("empty");
    // A null document still gives two usable lists, so a caller can loop over them without a null
    // check.
    ASSERT_NE(empty.Units, nullptr);
    ASSERT_NE(empty.Heroes, nullptr);
    EXPECT_TRUE(empty.Units->empty());
    EXPECT_TRUE(empty.Heroes->empty());
    // An absent member stays absent, for the army builder to refuse.
    const FormationUnitsHeroes noHeroes = formations.GetFormationData("noHeroes");
    EXPECT_NE(noHeroes.Units, nullptr);
    EXPECT_EQ(noHeroes.Heroes, nullptr);
}

TEST(FormationSharedDataRegistryTest, LoadPreloadsTheListOnceAndSaveRewritesTheGroupInCacheOrder) {
    auto provider = std::make_shared<MemoryDataProvider>();
    for (const std::string& key : FormationSharedDataRegistry::PreloadKeys())
        provider->Put("Formations/" + key, "null");
    // Put replaces the null stored by the loop, leaving one real formation among the preloaded
    // ones.
    provider->Put("Formations/Level2", Raiders);
    provider->Put("Formations/extra", Raiders);
    FormationSharedDataRegistry formations(provider);
    // Fetched before Load to take the first place in the cache. The preload list follows it, so
    // list index 0 becomes cache index 1 and index 613 becomes 614.
    formations.Get("extra");
    formations.Load();
    formations.Load();
    // One read for "extra" and 614 for the list. The second Load adds none.
    EXPECT_EQ(provider->Log().size(), 615u);
    EXPECT_EQ(provider->Reads("Formations/Level2"), 1);
    ASSERT_EQ(formations.InternalDictionary().Count(), 615);
    EXPECT_EQ(formations.InternalDictionary().Keys()[1], "full_exploding_bugs");
    EXPECT_EQ(formations.InternalDictionary().Keys()[614], "PvPenemy35");

    Testing::RecordingEditor editor;
    formations.Save(editor);
    // One clear, 615 sets and one flush. The clear has to come first, or it would wipe what was
    // just written.
    ASSERT_EQ(editor.Calls.size(), 617u);
    EXPECT_EQ(editor.Calls.front(), "clear Formations");
    EXPECT_EQ(editor.Calls[1], "set Formations/extra");
    EXPECT_EQ(editor.Calls[2], "set Formations/full_exploding_bugs");
    EXPECT_EQ(editor.Calls[615], "set Formations/PvPenemy35");
    EXPECT_EQ(editor.Calls.back(), "flush");
    // Null entries are written out as null and not dropped, so the next Load still finds a
    // document for each preload key.
    EXPECT_EQ(editor.Texts.Item("Formations/Level1"), "null");

    // What was saved reads back to the same document.
    auto reread = std::make_shared<MemoryDataProvider>();
    reread->Put("Formations/Level2", editor.Texts.Item("Formations/Level2"));
    FormationSharedDataRegistry again(reread);
    const auto level2 = again.Get("Level2");
    ASSERT_NE(level2, nullptr);
    // The offset is compared as a fixed-point value, so any rounding in the written text would
    // show up here.
    EXPECT_EQ(level2->Units->at(0).OffsetFromCenter, formations.Get("Level2")->Units->at(0).OffsetFromCenter);
    EXPECT_EQ(level2->Heroes->at(0).UnitKey, "ember_knight");
}

}  // namespace
}  // namespace Battle
