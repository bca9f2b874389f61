// The card-draw test scenes: the fixed drops of each open action over the bundled tables, the
// scene's own resolvers, and the in-game tester's space key.

#include "tools/dev/GachaDevScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/config/ClientConfigFixture.h"
#include "client/config/Globals.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/ui/shop/UIPopupChestDrop.h"
#include "client/util/Localization.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "platform/SceneNode.h"
#include "platform/input/Input.h"
#include "support/HeadlessEngineFixture.h"
#include "tools/dev/DevSceneTools.h"

namespace DevTools::Tests {
namespace {

using Content = Client::GachaSceneGameController::Content;
using Kind = Content::Kind;
using Levels = std::vector<std::pair<std::string, int32_t>>;

// A hero as the drop shows it: key, level, initial shards, added shards, new.
struct ShownHero {
    std::string Key;
    int32_t Level;
    int32_t Initial;
    int32_t Added;
    bool New;
    // Compares all five fields, which the vector comparison and the std::find below rely on.
    bool operator==(const ShownHero&) const = default;
};

class GachaDevScenesTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // The package is written before any scene exists, because creating the scene commits these
        // tables.
        const auto package = Platform::Application::StreamingAssetsPath() / "configs";
        Client::Tests::WriteFile(package / "folder.txt", "configs");
        Client::Tests::WriteArchive(package / "configs.zip", Client::Tests::BundledData());
    }
    void TearDown() override {
        // The language is process-wide and one test switches it to German, so it is put back even
        // if that test stops halfway.
        Client::Localization::SwitchTo("en");
        HeadlessEngineFixture::TearDown();
    }

    // Created on first use and then reused, so a test can prepare global state beforehand. The
    // first call also brings the scene's start-up effects: the tables are committed and the
    // language becomes English.
    GachaDevScene2& Scene() {
        if (!scene_) {
            auto& node = Engine().CreateNode("GachaDevScene2");
            scene_ = std::make_shared<GachaDevScene2>();
            scene_->troopsSpriteDummy_ = std::make_shared<Platform::Sprite>();
            Engine().AddComponent(node, scene_);
        }
        return *scene_;
    }

    static Levels TroopsOf(const std::vector<Client::GachaDropBuilder::Troop>& troops) {
        Levels levels;
        for (const auto* troop : troops) levels.emplace_back(troop->TroopIdRef()->Key(), troop->Level());
        return levels;
    }
    // Converts and checks at once: besides copying the shown values, it expects every hero to wear
    // the primary skin.
    static std::vector<ShownHero> HeroesOf(const std::vector<Client::GachaDropBuilder::Hero>& heroes) {
        std::vector<ShownHero> shown;
        for (const auto& hero : heroes) {
            shown.push_back({hero.HeroConfig->Key(), hero.InitialLevel, hero.InitialShards, hero.AddShards, hero.IsNew});
            EXPECT_EQ(hero.HeroSkinConfig, hero.HeroConfig->PrimarySkinIdRef()) << hero.HeroConfig->Key();
        }
        return shown;
    }
    // Takes a copy, so the caller's order survives; pairs sort by key and then by level.
    static Levels Sorted(Levels levels) {
        std::sort(levels.begin(), levels.end());
        return levels;
    }

    std::shared_ptr<GachaDevScene2> scene_;
};

TEST_F(GachaDevScenesTest, CreatingTheSceneCommitsTheBundledTablesInEnglish) {
    Client::Globals::Instance().Commit("configs");
    Client::Localization::SwitchTo("de");
    // Without German confirmed here, finding English afterwards would not show that the scene made
    // the switch.
    ASSERT_EQ(Client::Localization::CurrentLanguage(), "de");
    Scene();
    ASSERT_NE(Client::Globals::Instance().ConfigManager(), nullptr);
    EXPECT_EQ(Client::Localization::CurrentLanguage(), "en");
}

TEST_F(GachaDevScenesTest, TheChestActionsPlayTheirFixedDropsWithASummaryWhereThereAreSeveral) {
    struct Case {
        const char* name;
        void (GachaDevScene2::*open)();
        std::string chest;
        Levels troops;
        std::vector<ShownHero> heroes;
        bool summary;
    };
    const ShownHero general{"general", 1, 0, 1, true};
    const ShownHero darkKnight{"darkKnight", 1, 0, 1, true};
    // In the hero chest the first darkKnight is new with 0 shards before it; the following five
    // are repeats, each starting from what the earlier ones added: 1, 2, 3, 4, 5. The combined
    // chest drops infantry and archer three times and lists every drop separately. A summary is
    // expected where more than one item drops.
    const std::vector<Case> cases{
        {"troops", &GachaDevScene2::OpenChestTroops, "troopChest",
         {{"infantry", 1}, {"archer", 2}, {"catapult", 4}, {"ironGuards", 4}, {"bomber", 3},
          {"assasin", 1}, {"butcher", 2}, {"paladin", 4}, {"alchemist", 2}, {"undeadMage", 1}},
         {}, true},
        {"one troop", &GachaDevScene2::OpenChestTroopsOne, "troopChest", {{"infantry", 1}}, {}, false},
        {"heroes", &GachaDevScene2::OpenChestHero, "heroChest", {},
         {general, darkKnight, {"darkKnight", 1, 1, 1, false}, {"darkKnight", 1, 2, 1, false},
          {"darkKnight", 1, 3, 1, false}, {"darkKnight", 1, 4, 1, false}, {"darkKnight", 1, 5, 1, false}},
         true},
        {"one hero", &GachaDevScene2::OpenChestHeroOne, "heroChest", {}, {general}, false},
        {"combined", &GachaDevScene2::OpenChestCombined, "goldChest",
         {{"infantry", 1}, {"archer", 2}, {"infantry", 1}, {"archer", 2}, {"infantry", 1}, {"archer", 2}},
         {general, darkKnight}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (Scene().*c.open)();
        ASSERT_NE(Scene().Controller(), nullptr);
        // The reference belongs to the current controller and is fetched again for each case,
        // since the next action puts another cut-scene in place.
        const auto& contents = Scene().Controller()->Contents();
        // Even the combined drop is one content: its troops and heroes share a single chest.
        ASSERT_EQ(contents.size(), 1U);
        const Content& chest = contents[0];
        EXPECT_EQ(chest.ContentKind, Kind::Chest);
        EXPECT_EQ(chest.ChestKey, c.chest);
        // Sorted by rarity and level: the same items, and the summary holds them as shown.
        EXPECT_EQ(Sorted(TroopsOf(chest.Troops)), Sorted(c.troops));
        auto heroes = HeroesOf(chest.Heroes);
        EXPECT_EQ(heroes.size(), c.heroes.size());
        // ShownHero has equality but no ordering, so it is searched instead of sorted. As the
        // expected heroes differ from each other, an equal count plus a hit for each one is a full
        // match.
        for (const auto& hero : c.heroes) EXPECT_NE(std::find(heroes.begin(), heroes.end(), hero), heroes.end()) << hero.Key;
        ASSERT_EQ(chest.Summary != nullptr, c.summary);
        if (c.summary) {
            ASSERT_EQ(chest.Summary->TroopsCount(), static_cast<int32_t>(chest.Troops.size()));
            // Compared by position with the drop's own entries: the summary must hold the troops
            // in the order in which they are shown.
            for (int32_t i = 0; i < chest.Summary->TroopsCount(); ++i) EXPECT_EQ(chest.Summary->GetTroop(i), chest.Troops[i]);
            ASSERT_EQ(chest.Summary->HeroesCount(), static_cast<int32_t>(chest.Heroes.size()));
        }
    }
}

TEST_F(GachaDevScenesTest, TheSingleCardActionsShowOneHeroOrOneTroopStackAndEndWithTheirFrame) {
    Scene().OpenHeroX15();
    ASSERT_NE(Scene().Controller(), nullptr);
    {
        // Kept in its own scope, because the next action replaces the controller that owns these
        // contents.
        const auto& contents = Scene().Controller()->Contents();
        ASSERT_EQ(contents.size(), 1U);
        EXPECT_EQ(contents[0].ContentKind, Kind::SingleHero);
        EXPECT_EQ(HeroesOf(contents[0].Heroes), (std::vector<ShownHero>{{"general", 2, 2, 15, false}}));
    }
    // A second action replaces the running cut-scene.
    Scene().OpenTroopsX15();
    ASSERT_NE(Scene().Controller(), nullptr);
    const auto& contents = Scene().Controller()->Contents();
    ASSERT_EQ(contents.size(), 1U);
    EXPECT_EQ(contents[0].ContentKind, Kind::SingleTroops);
    EXPECT_EQ(TroopsOf(contents[0].Troops), (Levels{{"archer", 2}}));
    // The stack holds 21 troops; the 15 appears in the hero's added shards only.
    EXPECT_EQ(contents[0].Count, 21);
    // Without a scene the sequence is over at once: the next frame drops it.
    RunFrames(1);
    EXPECT_EQ(Scene().Controller(), nullptr);
}

TEST_F(GachaDevScenesTest, TheScenesResolversAnswerWithTheDummiesKeysAndFixedShards) {
    auto& scene = Scene();
    const auto configs = Client::Globals::Instance().ConfigManager();
    const auto* archer = configs->TroopsTable()->Item("archer");
    const auto* general = configs->HeroTable()->Item("general");
    EXPECT_EQ(scene.GetLocalizedName(*archer), "archer");
    EXPECT_EQ(scene.GetLocalizedName(*general), "general");
    // The cast picks the troops resolver's GetIconAsync explicitly. The result must be ready at
    // once, as no frame runs before it is read.
    auto icon = static_cast<Client::IGachaTroopsInfoResolver&>(scene).GetIconAsync(archer);
    ASSERT_TRUE(icon.IsCompleted());
    EXPECT_EQ(icon.Result(), scene.troopsSpriteDummy_);
    // Levels 1 and 2 need 2 and 6 shards; for the levels 0 and 3 outside them the answer is 100.
    const std::pair<int32_t, int32_t> shards[] = {{1, 2}, {2, 6}, {3, 100}, {0, 100}};
    for (const auto& [level, needed] : shards) EXPECT_EQ(scene.BoundsForLevel(*general, level), needed) << level;
    // The same numbers act as thresholds: 2 and 5 give level 2, 6 gives level 3, and 100 stays at
    // 3, while 0 is level 1 already.
    const std::pair<int32_t, int32_t> levels[] = {{0, 1}, {1, 1}, {2, 2}, {5, 2}, {6, 3}, {100, 3}};
    for (const auto& [experience, level] : levels) EXPECT_EQ(GachaDevScene2::LevelForExperience(experience), level) << experience;
}

TEST_F(GachaDevScenesTest, TheInGameTesterBuildsOneFinishedEmptySetupOnTheFirstSpace) {
    auto& node = Engine().CreateNode("GachaDevInGame");
    auto tester = std::make_shared<GachaDevInGameController>();
    Engine().AddComponent(node, tester);
    EXPECT_TRUE(node.SurvivesSceneLoads());
    // A frame follows each injected key so that the tester gets to see it. Enter must leave the
    // state at 0 and build no setup.
    Platform::Input::Current()->Inject({Platform::InputEvent::Kind::Key, {}, 0, {}, "enter"});
    RunFrames(1);
    EXPECT_EQ(tester->State(), 0);
    EXPECT_EQ(tester->Setup(), nullptr);

    Platform::Input::Current()->Inject({Platform::InputEvent::Kind::Key, {}, 0, {}, "space"});
    RunFrames(1);
    EXPECT_EQ(tester->State(), 1);
    const auto* setup = tester->Setup();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->Troops.empty());
    EXPECT_TRUE(setup->Heroes.empty());
    // The summary is present although there are no troops and no heroes to sum up.
    ASSERT_TRUE(setup->Summary.has_value());
    // Only the first press counts.
    Platform::Input::Current()->Inject({Platform::InputEvent::Kind::Key, {}, 0, {}, "space"});
    RunFrames(1);
    // Compares addresses: a second press must not put another setup in place.
    EXPECT_EQ(tester->Setup(), setup);
}

// Our own template of the scene, over the bundled resources: both testers are in it, and the
// cards' rarities come from the rarity table entries.
TEST_F(GachaDevScenesTest, TheSceneTemplateHoldsBothTestersAndResolvesRaritiesByTheRowsKey) {
    Platform::PlatformSettings settings;
    settings.ResourcesFolder = (std::filesystem::path(EMBER_SOURCE_DIR) / "data/templates").string();
    // Replaces the fixture's engine with one that loads resources from the template folder. The
    // scene then comes from the template, so Scene() stays unused here.
    InstallEngine(settings);
    // The types are registered before the template is loaded, so that its components can be
    // created from it.
    RegisterDevToolTypes();
    Client::RegisterSettingsAssetTypes();
    auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/GachaDevScene"));
    ASSERT_NE(layout, nullptr);
    auto& root = Engine().Instantiate(*layout);
    RunFrames(1);
    auto scene = root.GetComponent<GachaDevScene2>();
    ASSERT_NE(scene, nullptr);
    // The scene component sits on the root and the in-game tester on its single child.
    ASSERT_EQ(root.Children().size(), 1U);
    EXPECT_NE(root.Children()[0]->GetComponent<GachaDevInGameController>(), nullptr);
    const auto configs = Client::Globals::Instance().ConfigManager();
    for (const char* key : {"infantry", "catapult", "assasin"}) {
        const auto* troop = configs->TroopsTable()->Item(key);
        const auto* rarity = scene->GetRarity(*troop);
        ASSERT_NE(rarity, nullptr) << key;
        // The table entry found for a troop must carry the key of the rarity that the troop's own
        // row refers to.
        EXPECT_EQ(rarity->Name, troop->RarityIdRef()->Key()) << key;
    }
    const auto* rarity = scene->GetRarity(*configs->HeroTable()->Item("darkKnight"));
    ASSERT_NE(rarity, nullptr);
    EXPECT_EQ(rarity->Name, "epic");
}

}  // namespace
}  // namespace DevTools::Tests
