// Every shipped settings asset loads through its singleton and every sprite, clip, material
// and template it names resolves; the camera template and the patterns agree with the tables
// that name them, and the patterns place units as the battle does.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "platform/Device.h"
#include "platform/resources/ResourceStore.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

namespace fs = std::filesystem;

// Loads the settings assets from the source tree and checks them against the resources, enums and
// JSON tables they have to agree with. SetUp points a headless engine at data/templates and then
// registers the settings types, after which the tests reach most assets through their singletons.
// References go through Resolves, which reports a missing one and lets the test carry on, so that
// one run can list many broken entries. Tables are parsed straight from data/configs and
// data/battle, so the assets are compared with an independent reading. The last test needs no
// engine and covers lookup rules on values built in code.
class ShippedSettingsDataTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = (fs::path(EMBER_SOURCE_DIR) / "data/templates").string();
        InstallEngine(settings);
        RegisterSettingsAssetTypes();
    }
    template <typename P>
    static void Resolves(const P& pointer, const std::string& file, const std::string& member, const std::string& value) {
        // The file, member and value are only for the message, which has to lead a reader to the
        // broken entry in the data.
        EXPECT_TRUE(pointer != nullptr) << file << ": " << member << " = " << value << " resolves to nothing";
    }
};

TEST_F(ShippedSettingsDataTest, UIStylesNameOnlyResourcesThatExist) {
    const auto buttons = UIButtonStyleSwitcherContents::Instance();
    // Walks the enum and not the entries, so adding a style without giving it an entry in the
    // asset fails here.
    for (const auto& [name, style] : SerializedEnumNames(UIButtonStyle{})) {
        const auto* entry = buttons->GetStyle(style);
        // Has to stop the test, because the entry is dereferenced on the next line.
        ASSERT_NE(entry, nullptr) << "UIButtonStyleSwitcherContents lacks " << name;
        Resolves(entry->Background, "UIButtonStyleSwitcherContents", "Background", std::string(name));
    }
    const auto banners = UIBannerStyleSwitcherContents::Instance();
    for (const auto& [name, style] : SerializedEnumNames(UIBannerStyle{})) {
        EXPECT_NE(banners->GetStyle(style), nullptr) << "UIBannerStyleSwitcherContents lacks " << name;
    }
    const auto report = UIBattleReportStyles::Instance();
    for (const auto& [name, type] : SerializedEnumNames(BattleReportRecordType{})) {
        // Count is listed among the enum's names but has no sprite or text of its own to look up.
        if (type == BattleReportRecordType::Count) continue;
        Resolves(report->GetSprite(type), "UIBattleReportStyles", "_sprites", std::string(name));
        // "[null]" is what GetLocalization answers for a type without an entry, so this checks
        // that a text was authored.
        EXPECT_NE(report->GetLocalization(type), "[null]") << name;
    }
    const auto factions = UIFactionContents::Instance();
    for (const auto& [key, settings] : *factions->factionSettings_.Dictionary()) {
        Resolves(settings.Icon, "UIFactionContents", "_factionSettings", "Icon");
    }
    const auto sounds = UIInventoryContentsSounds::Instance();
    for (const char* key : {"take", "put", "remove", "upgrade"}) Resolves(sounds->GetSound(key), "UIInventoryContentsSounds", "clip", key);
    Resolves(UISquadFoundContents::Instance()->uiGrayscaleClean_, "UISquadFoundContents", "_uiGrayscaleClean", "");
    for (const auto& hint : BattleResultHintContents::Instance()->entries_) {
        Resolves(hint.Icon, "BattleResultHintContents", "Icon", hint.LocalizationKey);
    }
}

TEST_F(ShippedSettingsDataTest, TheBundledMaterialsNameMaterialsOfTheBundle) {
    RegisterSettingsAssetTypes();
    // A second store is needed because the engine's own resources folder is data/templates, while
    // these materials live in the main bundle.
    Platform::ResourceStore bundle(fs::path(EMBER_SOURCE_DIR) / "data/bundles/main");
    std::string path = MaterialsForSquadInfos::AssetPath;
    // The bundle store is asked for the path in lower case. The cast to unsigned char matters
    // because tolower is undefined for negative char values.
    for (auto& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The cast gives null both when nothing was loaded and when the asset has another type, so the
    // one check below covers both.
    const auto materials = std::dynamic_pointer_cast<const MaterialsForSquadInfos>(bundle.Load(path));
    ASSERT_NE(materials, nullptr);
    // Without this an empty dictionary would pass, as the loop would have nothing to check.
    EXPECT_GT(materials->Elements.Dictionary()->Count(), 0);
    for (const auto& [unit, material] : *materials->Elements.Dictionary()) Resolves(material, "MaterialsForSquadInfos", "Elements", unit);
}

TEST_F(ShippedSettingsDataTest, ContentAssetsCoverEveryCurrencyAndNameResourcesThatExist) {
    const auto products = Products::Instance();
    std::ifstream currencies(fs::path(EMBER_SOURCE_DIR) / "data/configs/common/currency.json");
    std::stringstream text;
    text << currencies.rdbuf();
    const auto rows = boost::json::parse(text.str());
    // The top-level keys of the currency table are the keys Products must have. Extra entries in
    // Products are not reported.
    for (const auto& row : rows.as_object()) {
        const KeySprites* entry = nullptr;
        ASSERT_TRUE(products->Dictionary().TryGetValue(std::string(row.key()), entry)) << "Products lacks " << row.key();
        Resolves(entry->Icon, "Products", "Icon", entry->CurrencyKey);
    }
    Resolves(products->default_.Icon, "Products", "_default", "Icon");
    for (const auto& emoji : ClanChatEmojis::Instance()->EnumerateAll()) {
        Resolves(emoji.Template, "ClanChatEmojis", "Template", std::to_string(emoji.Id));
    }
    for (const auto& icon : ClanFlagStyles::Instance()->icons_) Resolves(icon.Icon, "ClanFlagStyles", "Icon", icon.IconName);
    const auto headers = FactionHeaders::Instance();
    for (const auto& [faction, sprite] : *headers->factionToHeader_.Dictionary()) {
        // Looks in the atlas by the stored sprite name, so a failure can quote that name.
        // GetSprite is then asked by faction, the way that hides the name from its caller.
        Resolves(headers->spriteAtlas_->GetSprite(sprite), "FactionHeaders", "_factionToHeader", sprite);
        EXPECT_NE(headers->GetSprite(faction), nullptr);
    }
    EXPECT_NE(HintsCollection::Instance()->GetRandomHint(), std::nullopt);
    // The language has to be set before the text is read, as the expected string is the German
    // one.
    Platform::Device::SetLanguage("german", "de-DE");
    EXPECT_EQ(AutonomousLocalizationSettings::Get("button_retry"), "Erneut versuchen");
    // Loaded by its path through the engine and cast, so a null here means either a missing asset
    // or one of another type.
    const auto shadows = std::dynamic_pointer_cast<const ShadowsForSquads>(Engine().LoadResource("Settings/ShadowsForSquads"));
    ASSERT_NE(shadows, nullptr);
    Resolves(shadows->DefaultElement, "ShadowsForSquads", "DefaultElement", "");
}

TEST_F(ShippedSettingsDataTest, ShippedPatternsPlaceUnitsAsTheBattleDoes) {
    const auto patterns = TroopSquadCellPatternStorage::Instance();
    std::ifstream battle(fs::path(EMBER_SOURCE_DIR) / "data/battle/Configs/troopSquadCellPatten.json");
    std::stringstream text;
    text << battle.rdbuf();
    const auto document = boost::json::parse(text.str()).as_object();
    // Equal sizes together with the lookup of each id below mean that neither side has a pattern
    // the other lacks, provided the stored ids do not repeat.
    EXPECT_EQ(document.size(), patterns->ids_.size());
    for (const auto& id : patterns->ids_) {
        ASSERT_TRUE(document.contains(id)) << id;
        std::vector<FixMath::F64Vec3> expected;
        for (const auto& unit : document.at(id).as_array()) {
            const auto& xyz = unit.as_object();
            // The table keeps coordinates as strings holding raw fixed-point integers. They are
            // parsed as integers and passed on through FromRaw, so no floating-point rounding
            // comes in and the comparison can be exact.
            expected.push_back(FixMath::F64Vec3::FromRaw(std::stoll(std::string(xyz.at("x").as_string())),
                                                         std::stoll(std::string(xyz.at("y").as_string())),
                                                         std::stoll(std::string(xyz.at("z").as_string()))));
        }
        // Compares whole lists, so the order of the units counts as well as their positions.
        EXPECT_EQ(patterns->GetLocalUnitPositions(id), expected) << id;
    }
}

TEST_F(ShippedSettingsDataTest, ShippedPatternsAreThoseOfTheCellPatternTable) {
    const auto patterns = TroopSquadCellPatternStorage::Instance();
    std::ifstream table(fs::path(EMBER_SOURCE_DIR) / "data/configs/common/troopsSquadCellPattern.json");
    std::stringstream text;
    text << table.rdbuf();
    const auto rows = boost::json::parse(text.str());
    std::set<std::string> tableIds;
    for (const auto& row : rows.as_object()) {
        const auto count = row.value().as_object().at("Count").to_number<int64_t>();
        const std::string id(row.value().as_object().at("PatternId").as_string());
        // A set, because several rows may name the same pattern.
        tableIds.insert(id);
        ASSERT_NE(patterns->GetBuild(id), nullptr) << "TroopSquadCellPatternStorage lacks " << id;
        EXPECT_EQ(static_cast<int64_t>(patterns->GetLocalUnitPositions(id).size()), count) << id;
    }
    // The loop shows that every pattern in the table is stored. Comparing the sets adds the other
    // direction and catches a stored pattern that no row names.
    EXPECT_EQ(std::set<std::string>(patterns->ids_.begin(), patterns->ids_.end()), tableIds);
    for (const auto& id : HeroSFXStorage::Instance()->ids_) EXPECT_NE(HeroSFXStorage::Instance()->GetShowcase(id), nullptr);
}

TEST_F(ShippedSettingsDataTest, TheCameraTemplateHasASetPerKeyAndItsRectangles) {
    const auto service = CameraSettings::Create();
    const auto cameras = service->Cameras();
    ASSERT_EQ(cameras->Count(), 5);
    for (const auto& [key, item] : *cameras) {
        // The dictionary's items must be locked before use, and a null result means that the
        // camera set is no longer alive or was never there.
        auto set = item.lock();
        ASSERT_NE(set, nullptr) << key->Name;
        // Each camera set must list every target of the enum, so a new target needs an entry in
        // all five sets.
        for (const auto& [name, target] : SerializedEnumNames(CameraTarget{})) {
            EXPECT_TRUE(set->CameraTargets()->ContainsKey(target)) << key->Name << " " << name;
        }
        // The flag selects between different rectangles, so both values are covered. The same
        // numbers are expected of every set, whichever key it is under.
        const auto rect = set->GetBounds(Meta::Modes::BattleMode::HonorHunt, false);
        EXPECT_EQ(rect, (Platform::Rect{-10, -5, 20, 20}));
        EXPECT_EQ(set->GetLerpTime(CameraTarget::Inventory), -1.0f);
        EXPECT_EQ(set->GetLerpTime(CameraTarget::Battle), 1.0f);
        EXPECT_EQ(set->GetBounds(Meta::Modes::BattleMode::Arena, true), (Platform::Rect{-6, -3, 12, 12}));
        EXPECT_EQ(set->GetBounds(Meta::Modes::BattleMode::Campaign, true), (Platform::Rect{-7, -4, 14, 14}));
    }
    const auto providers = service->BattleTypeCameraSettings();
    const auto arena = (*providers)[Meta::Modes::BattleMode::Arena];
    // The provider only yields a key, so the key must be one that the camera dictionary knows.
    EXPECT_TRUE(cameras->ContainsKey(arena->GetCameraSettings()));
    const auto tutorial = ConfigArmyFieldTutorial::Instance();
    // Guards the call to front() below, which is undefined on an empty list.
    ASSERT_FALSE(tutorial->Entries.empty());
    EXPECT_EQ(tutorial->Entries.front().FromLevel, 1);
    for (const auto& entry : tutorial->Entries) EXPECT_TRUE(cameras->ContainsKey(entry.CameraKey));
}

TEST(ConfigArmyFieldTutorialTest, EntriesAreWalkedFromTheLast) {
    ConfigArmyFieldTutorial tutorial;
    // Entries are added in rising order of FromLevel, which the walk from the end depends on.
    // Pointers to them are taken only after this loop, since growing the list may move them.
    for (int32_t from : {1, 5, 12}) tutorial.Entries.emplace_back().FromLevel = from;
    struct Case {
        int32_t Level;
        const ConfigArmyFieldTutorial::LevelEntry* Expected;
    };
    // Level 4 passes over 12 and 5 and stops at the entry from 1. Level 5 takes the entry from 5,
    // so the bound is inclusive. Level 30 takes the last entry at once, and level 0 lies below
    // them all and gets null.
    for (const auto& c : std::vector<Case>{{4, &tutorial.Entries[0]},
                                           {5, &tutorial.Entries[1]},
                                           {30, &tutorial.Entries[2]},
                                           {0, nullptr}}) {
        EXPECT_EQ(tutorial.GetEntry(c.Level), c.Expected) << c.Level;
    }
    EXPECT_EQ(ConfigArmyFieldTutorial().GetEntry(3), nullptr);
    // The rectangle is the minimum corner plus a size: 10 - (-10) = 20 wide and 15 - (-5) = 20
    // high.
    const CameraSettingsItem::MinMaxVector2 bounds{{-10, -5}, {10, 15}};
    EXPECT_EQ(bounds.ToRect(), (Platform::Rect{-10, -5, 20, 20}));
}

}  // namespace
}  // namespace Client::Tests
