// The UI style assets: lookups over authored values built in code.

#include "client/config/settings/UIStyleSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "config/battle/FactionConfig.h"
#include "platform/EngineRandom.h"
#include "platform/ui/Graphic.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// Checks the lookup rules of the style assets on small values filled in directly, so the results
// do not depend on shipped data. Sprites made here carry only a name, which is how a test tells
// which entry was chosen. Most tests set the fields, ask once per case and compare, with attention
// to what a missing entry gives: null, a fallback or a fixed text. The two fixtures at the end
// bring up a headless engine, one for an image component and one for random draws.
std::shared_ptr<const Platform::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = name;
    return sprite;
}

TEST(UIStyleSwitcherTest, TheEarlierEntryOfAStyleWinsAndAnUnlistedStyleGivesNone) {
    UIBannerStyleSwitcherContents banners;
    for (auto style : {UIBannerStyle::Rose, UIBannerStyle::Blue, UIBannerStyle::Rose}) banners.entries_.emplace_back().StyleId = style;
    ASSERT_NE(banners.GetStyle(UIBannerStyle::Rose), nullptr);
    // Compares addresses, because the two Rose entries hold equal values and could not be told
    // apart otherwise.
    EXPECT_EQ(banners.GetStyle(UIBannerStyle::Rose), &banners.entries_[0]);
    EXPECT_EQ(banners.GetStyle(UIBannerStyle::Red), nullptr);

    UIButtonStyleSwitcherContents buttons;
    for (const char* name : {"first", "second"}) {
        auto& entry = buttons.entries_.emplace_back();
        entry.StyleId = UIButtonStyle::GraySmall;
        entry.Background = NamedSprite(name);
    }
    EXPECT_EQ(buttons.GetStyle(UIButtonStyle::GraySmall)->Background->Name, "first");
    EXPECT_EQ(buttons.GetStyle(UIButtonStyle::Gold), nullptr);
}

TEST(UIStyleSwitcherTest, ButtonStyleNumbersKeepTheirGaps) {
    std::set<int32_t> stored;
    for (const auto& [name, value] : SerializedEnumNames(UIButtonStyle{})) stored.insert(static_cast<int32_t>(value));
    // The numbers 6, 8, 9 and 10 are unused. Closing a gap or renumbering a style changes this set
    // and fails the test.
    EXPECT_EQ(stored, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 7, 11, 12}));
    EXPECT_EQ(static_cast<int32_t>(UIButtonStyle::GrayRedText), 11);
}

TEST(UIBattleReportStylesTest, PercentColoursTakeTheFirstRangeWithInclusiveBounds) {
    const Platform::Color low{1, 0, 0, 1}, high{0, 0, 1, 1};
    UIBattleReportStyles styles;
    // Both ranges contain 50, so the result at that value depends on their order.
    styles.colors_ = {{0.0f, 50.0f, low}, {50.0f, 100.0f, high}};
    struct Case {
        float Percent;
        Platform::Color Expected;
    };
    // 50 fits both ranges and takes the first, low, while 50.5 fits only the second. 120 and -1
    // fall outside and give white, as does NaN, for which every comparison with a bound is false.
    for (const auto& c : std::vector<Case>{{0.0f, low},
                                           {50.0f, low},
                                           {50.5f, high},
                                           {100.0f, high},
                                           {120.0f, OpaqueWhite},
                                           {-1.0f, OpaqueWhite},
                                           {std::numeric_limits<float>::quiet_NaN(), OpaqueWhite}}) {
        EXPECT_EQ(styles.GetPercentColor(c.Percent), c.Expected) << c.Percent;
    }
    EXPECT_EQ(UIBattleReportStyles().GetPercentColor(10.0f), OpaqueWhite);
}

TEST(UIBattleReportStylesTest, AMissingRecordTypeGivesNoSpriteAndTheNullText) {
    UIBattleReportStyles styles;
    styles.sprites_.Set(BattleReportRecordType::DamageDealt, NamedSprite("dealt"));
    styles.localizations_.Set(BattleReportRecordType::DamageDealt, "report_dealt");
    EXPECT_EQ(styles.GetSprite(BattleReportRecordType::DamageDealt)->Name, "dealt");
    EXPECT_EQ(styles.GetLocalization(BattleReportRecordType::DamageDealt), "report_dealt");
    EXPECT_EQ(styles.GetSprite(BattleReportRecordType::Lifetime), nullptr);
    EXPECT_EQ(styles.GetLocalization(BattleReportRecordType::Lifetime), "[null]");
}

TEST(UIFactionContentsTest, TheRowKeyLowerCasedChoosesTheFactionAndHumanIsTheFallback) {
    UIFactionContents contents;
    contents.factionSettings_.Set(Meta::Extensions::FactionType::human, {NamedSprite("human")});
    contents.factionSettings_.Set(Meta::Extensions::FactionType::mage, {NamedSprite("mage")});
    Model::Configs::FactionConfig human, mage, undead, unknown;
    human.SetKey("Human");
    mage.SetKey("mage");
    undead.SetKey("undead");
    unknown.SetKey("elves");
    EXPECT_EQ(contents.GetSettings(&human)->Icon->Name, "human");
    EXPECT_EQ(contents.GetSettings(&mage)->Icon->Name, "mage");
    // A known faction without settings gives null. The human fallback is kept for a key such as
    // "elves" that names no faction, and for a null row.
    EXPECT_EQ(contents.GetSettings(&undead), nullptr);
    EXPECT_EQ(contents.GetSettings(&unknown)->Icon->Name, "human");
    EXPECT_EQ(contents.GetSettings(nullptr)->Icon->Name, "human");
}

TEST(UIInventoryContentsSoundsTest, KeysAreComparedExactly) {
    UIInventoryContentsSounds sounds;
    // Each field gets a clip of its own, so comparing pointers shows which one was returned.
    for (auto* clip : {&sounds.takeSquad_, &sounds.putSquad_, &sounds.removeSquad_, &sounds.upgradeSquad_}) {
        *clip = std::make_shared<Platform::Clip>();
    }
    EXPECT_EQ(sounds.GetSound("take"), sounds.takeSquad_);
    EXPECT_EQ(sounds.GetSound("put"), sounds.putSquad_);
    EXPECT_EQ(sounds.GetSound("remove"), sounds.removeSquad_);
    EXPECT_EQ(sounds.GetSound("upgrade"), sounds.upgradeSquad_);
    EXPECT_EQ(sounds.GetSound("Take"), nullptr);
    EXPECT_EQ(sounds.GetSound(""), nullptr);
}

class UISquadFoundContentsTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(UISquadFoundContentsTest, FoundImagesAreWhiteAndPlainOthersDimmedAndGrey) {
    auto grey = std::make_shared<Platform::MaterialAsset>();
    grey->Name = "UIGrayscaleClean";
    UISquadFoundContents contents;
    // Differs from the full alpha of 1 so that the found case shows the field is used. The 0.6
    // expected for the other case is not set here and comes from the contents' own default.
    contents.foundAlpha_ = 0.9f;
    contents.uiGrayscaleClean_ = grey;
    auto& node = Engine().CreateNode("Card");
    auto image = std::make_shared<Platform::Image>();
    Engine().AddComponent(node, image);
    // Starts with a grey colour and the grey material, so the found case has to change both to
    // pass.
    image->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    image->SetMaterial("UIGrayscaleClean");

    contents.ApplyToImage(*image, true);
    EXPECT_EQ(image->GetColor(), (Platform::Color{1, 1, 1, 0.9f}));
    EXPECT_EQ(image->Material(), "");
    contents.ApplyToImage(*image, false);
    EXPECT_EQ(image->GetColor(), (Platform::Color{1, 1, 1, 0.6f}));
    EXPECT_EQ(image->Material(), "UIGrayscaleClean");
}

class BattleResultHintContentsTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Distinct Order values identify the entries, which is how repeats in a draw are noticed.
        for (int32_t i = 1; i <= 5; ++i) hints.entries_.emplace_back().Order = i;
    }
    BattleResultHintContents hints;
};

TEST_F(BattleResultHintContentsTest, ACountReachingTheEntriesGivesTheAuthoredArrayAndBelowOneNone) {
    for (int32_t count : {5, 7}) {
        const auto all = hints.GetRandomEntries(count);
        // Equal data pointers show that the authored list itself is handed out, in its own order
        // and without a draw. Asking for 7 of 5 entries gives the 5 there are.
        EXPECT_EQ(all.data(), hints.entries_.data()) << count;
        EXPECT_EQ(all.size(), 5u);
    }
    EXPECT_TRUE(hints.GetRandomEntries(0).empty());
    EXPECT_TRUE(hints.GetRandomEntries(-1).empty());
}

TEST_F(BattleResultHintContentsTest, DrawsAreDistinctAndFollowTheEngineRandom) {
    Platform::EngineRandom::InitState(42);
    const auto first = hints.GetRandomEntries(3);
    ASSERT_EQ(first.size(), 3u);
    std::set<int32_t> orders;
    for (const auto& entry : first) orders.insert(entry.Order);
    EXPECT_EQ(orders.size(), 3u);
    // A real draw is held in separate storage, so the authored entries are not what the caller
    // receives.
    EXPECT_NE(first.data(), hints.entries_.data());

    // Going back to the same seed must repeat the draw in the same order, which holds only if the
    // choice depends on nothing but the engine's generator.
    Platform::EngineRandom::InitState(42);
    const auto again = hints.GetRandomEntries(3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(again[i].Order, first[i].Order);
}

}  // namespace
}  // namespace Client::Tests
