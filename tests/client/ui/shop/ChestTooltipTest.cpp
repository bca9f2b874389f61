// The chest tooltip: chances per rarity column from chest analyses, the rarity lines' names
// and colours, and hiding on a touch outside.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace ShopTests {
namespace {

using Client::UIChestRarityEntry;
using Client::UIChestTooltip;
using Meta::Managers::ChestProbability;
using Meta::Managers::HeroProbability;
using Meta::Managers::RarityProbability;
using Meta::Managers::TroopsProbability;

// Chest analyses are built by hand from weights, given to one tooltip, and the resulting lines are
// read back by column, where column 1 is for troops and column 2 for heroes. Helpers turn table
// rows into analyses and nodes into texts, so a test can state its expected column as a list of
// strings. Further tests look at the lines' order, their layout, colours and reuse, at an analysis
// with nothing in it, and at touches. Since the same tooltip may be filled several times, whatever
// an earlier filling left behind would show up in a later check.
class ChestTooltipTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        meta_ = std::make_unique<ShopMeta>();
        RegisterShopViews();
        canvas_ = &MakeCoreCanvas(Engine());
        tooltip_ =
            Client::UIManager::Instance()->CreateView<UIChestTooltip>("UI/Shop/UIChestTooltip", canvas_);
        // A fatal failure here keeps the test body from running, so the tests can use tooltip_
        // without checking it.
        ASSERT_NE(tooltip_, nullptr);
        RunFrames(1);
    }
    void TearDown() override {
        // The fixture lets go of the view first, then of the meta whose rows it was filled from,
        // and the base teardown comes last.
        tooltip_.reset();
        meta_.reset();
        ShopFixture::TearDown();
    }

    const Model::Configs::RarityConfig* Rarity(const std::string& key) {
        // Starts as null, so a key that is not in the table does not leave an uninitialised
        // pointer to return.
        Model::Configs::RarityConfig* row = nullptr;
        meta_->Configs().RarityTable()->TryGetValue(key, row);
        return row;
    }
    // The bundled troops, in table order.
    std::vector<const Model::Configs::TroopsConfig*> Troops() {
        std::vector<const Model::Configs::TroopsConfig*> rows;
        for (auto&& [key, row] : *meta_->Configs().TroopsTable())
            rows.push_back(row);
        return rows;
    }
    std::vector<const Model::Configs::HeroConfig*> Heroes() {
        std::vector<const Model::Configs::HeroConfig*> rows;
        for (auto&& [key, row] : *meta_->Configs().HeroTable())
            rows.push_back(row);
        return rows;
    }
    // Each troop gets the same fixed values, so what differs between two rarities is the weight
    // passed in. Repeated troops are kept as given, which the test for merged names relies on.
    RarityProbability<TroopsProbability> TroopRarity(
        const std::string& key, int32_t weight, std::vector<const Model::Configs::TroopsConfig*> troops) {
        RarityProbability<TroopsProbability> rarity(Rarity(key), weight);
        for (const auto* troop : troops)
            rarity.Probabilities.emplace_back(troop, 1, 1);
        return rarity;
    }
    // Gives the chance texts in the order of the column's entries. A column without entries gives
    // an empty list, which is how a test states that it has no lines.
    std::vector<std::string> Chances(int32_t column) {
        std::vector<std::string> texts;
        for (const auto& entry : tooltip_->Entries(column))
            texts.push_back(Text(*entry->Node(), "Chance"));
        return texts;
    }
    std::string Text(Platform::SceneNode& root, const std::string& name) {
        auto* node = Child(root, name);
        return node != nullptr ? node->GetComponent<Platform::Label>()->Text() : "<none>";
    }
    static std::string Name(const Model::Configs::IUnit* unit) { return unit->NameRef()->Value(); }

    std::unique_ptr<ShopMeta> meta_;
    Platform::SceneNode* canvas_ = nullptr;
    std::shared_ptr<UIChestTooltip> tooltip_;
};

TEST(ChestRarityEntryTest, ChancesRoundHalvesToTheEvenNeighbourInSinglePrecision) {
    struct Case {
        float Chance;
        const char* Text;
    };
    // All of these are exact in binary. The true halves are 62.5, 12.5 and 37.5, which become 62,
    // 12 and 38; the others round to the nearest, so 15.625 gives 16 and 9.375 gives 9.
    const Case cases[] = {{0.625f, "62%"},   {0.0625f, "6%"},  {0.125f, "12%"}, {0.375f, "38%"},
                          {0.15625f, "16%"}, {0.09375f, "9%"}, {0.75f, "75%"},  {0.5625f, "56%"},
                          {0.1875f, "19%"},  {0.0f, "0%"},     {1.0f, "100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIChestRarityEntry::ChanceText(c.Chance), c.Text) << c.Chance;
}

TEST(ChestRarityEntryTest, TheRarityNameKeyCapitalisesKeysLongerThanOneLetter) {
    EXPECT_EQ(UIChestRarityEntry::RarityNameKey("rare"), "Rare_Name");
    EXPECT_EQ(UIChestRarityEntry::RarityNameKey("legendary"), "Legendary_Name");
    // A key of one letter stays as it is, while a longer one gets a capital first letter.
    EXPECT_EQ(UIChestRarityEntry::RarityNameKey("x"), "x_Name");
}

TEST_F(ChestTooltipTest, ColumnChancesFollowTheWeightsAndTheChestShares) {
    struct Case {
        int32_t TroopWeight, HeroWeight;
        std::vector<std::pair<std::string, int32_t>> TroopRarities;
        std::vector<std::string> TroopChances;
        std::vector<std::string> HeroChances;  // one rarity of weight 1
    };
    // A chance is the column's share of the two weights times the rarity's share within its
    // column. In the first case troops have 1/4, so common gets 1/4 * 5/8 = 0.15625, shown as 16%,
    // rare gets 1/4 * 3/8 = 0.09375, shown as 9%, and heroes get 3/4. In the third the troops have
    // the whole, so 5/8 gives 62% and 3/8 gives 38%.
    const std::vector<Case> cases = {
        {1, 3, {{"common", 5}, {"rare", 3}}, {"16%", "9%"}, {"75%"}},
        {3, 1, {{"common", 6}, {"rare", 2}}, {"56%", "19%"}, {"25%"}},
        {1, 0, {{"common", 5}, {"rare", 3}}, {"62%", "38%"}, {}},
    };
    const auto troops = Troops();
    ASSERT_GE(troops.size(), 2u);
    for (const auto& c : cases) {
        std::vector<RarityProbability<TroopsProbability>> rarities;
        // One troop per rarity is enough, as the chance of a line depends on the rarity weights.
        for (const auto& [key, weight] : c.TroopRarities)
            rarities.push_back(TroopRarity(key, weight, {troops[0]}));
        // The analyses are passed to the tooltip by address, so they stay in scope until this
        // case's checks are done.
        const ChestProbability<TroopsProbability> troopAnalysis(std::move(rarities));
        // Built in the third case too, where the hero weight is 0. The empty hero column there is
        // due to the weight and not to a missing analysis.
        RarityProbability<HeroProbability> heroRarity(Rarity("epic"), 1);
        heroRarity.Probabilities.emplace_back(Heroes().front(), 1);
        const ChestProbability<HeroProbability> heroAnalysis({heroRarity});
        // The cases share one tooltip, so the third also shows that the hero line of the second is
        // gone.
        tooltip_->SetContent(c.TroopWeight, &troopAnalysis, c.HeroWeight, &heroAnalysis);
        EXPECT_EQ(Chances(1), c.TroopChances) << c.TroopWeight << "/" << c.HeroWeight;
        EXPECT_EQ(Chances(2), c.HeroChances) << c.TroopWeight << "/" << c.HeroWeight;
        EXPECT_EQ(Child(*tooltip_->Node(), "Column2")->ActiveSelf(), c.HeroWeight > 0);
        // The dividing line needs a column on both sides, so a weight of 0 on either hides it.
        EXPECT_EQ(Child(*tooltip_->Node(), "Line")->ActiveSelf(), c.HeroWeight > 0 && c.TroopWeight > 0);
    }
}

TEST_F(ChestTooltipTest, RaritiesFollowTheirTableOrderAndNamesAreListedOnceInByteOrder) {
    const auto troops = Troops();
    ASSERT_GE(troops.size(), 3u);
    // The same troop in two entries of one rarity, rarities given out of order.
    std::vector<RarityProbability<TroopsProbability>> rarities;
    // Legendary is given first but must come out last, as the lines follow the rarity table.
    rarities.push_back(TroopRarity("legendary", 1, {troops[2]}));
    rarities.push_back(TroopRarity("common", 2, {troops[1], troops[0]}));
    // Merges with the other common entry: 2 + 1 of a total weight of 4 gives the 75% expected
    // below. Its troop is already in that entry and must be named once.
    rarities.push_back(TroopRarity("common", 1, {troops[0]}));
    const ChestProbability<TroopsProbability> analysis(std::move(rarities));
    // With a hero weight of 0 the hero analysis may be null.
    tooltip_->SetContent(1, &analysis, 0, nullptr);

    const auto entries = tooltip_->Entries(1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(Text(*entries[0]->Node(), "Rarity"), Client::Localization::Get("Common_Name"));
    EXPECT_EQ(Text(*entries[0]->Node(), "Chance"), "75%");
    std::vector<std::string> names{Name(troops[0]), Name(troops[1])};
    // Sorting std::string compares bytes, without regard to language, and that is the order the
    // tooltip must use.
    std::sort(names.begin(), names.end());
    // Two troops could share a display name; the tooltip lists names and not troops, so the
    // expected text then holds just one.
    if (names[0] == names[1])
        names.pop_back();
    std::string joined = names[0];
    for (size_t i = 1; i < names.size(); ++i)
        joined += "/" + names[i];
    EXPECT_EQ(Text(*entries[0]->Node(), "Squads"), joined);
    EXPECT_EQ(Text(*entries[1]->Node(), "Rarity"), Client::Localization::Get("Legendary_Name"));
    EXPECT_EQ(Text(*entries[1]->Node(), "Squads"), Name(troops[2]));

    // Shown again for another chest, the lines are reused.
    tooltip_->SetContent(1, &analysis, 0, nullptr);
    // A second filling with the same analysis must leave two lines; lines added to the old ones
    // would make four.
    EXPECT_EQ(tooltip_->Entries(1).size(), 2u);
}

// The lines of a column stand one under another below its caption: the container lays them out,
// as each is put at its local position 0 (they stood on top of each other in the shop's popups).
TEST_F(ChestTooltipTest, AColumnsLinesStandOneUnderAnotherBelowItsCaption) {
    const auto troops = Troops();
    ASSERT_GE(troops.size(), 3u);
    std::vector<RarityProbability<TroopsProbability>> rarities;
    rarities.push_back(TroopRarity("common", 5, {troops[0]}));
    rarities.push_back(TroopRarity("rare", 3, {troops[1]}));
    rarities.push_back(TroopRarity("epic", 1, {troops[2]}));
    const ChestProbability<TroopsProbability> analysis(std::move(rarities));
    // Filled while hidden, then shown, as an info button shows it.
    Engine().SetActive(*tooltip_->Node(), false);
    // Filling an inactive tooltip must work too, as the layout is then left to the moment it is
    // shown.
    tooltip_->SetContent(1, &analysis, 0, nullptr);
    Engine().SetActive(*tooltip_->Node(), true);
    // The layout needs a frame before the corners below have their final values.
    RunFrames(1);
    const auto entries = tooltip_->Entries(1);
    ASSERT_EQ(entries.size(), 3u);
    // Corner 0 is the bottom left and corner 1 the top left, with y growing upwards, so the height
    // of a node is [1].y minus [0].y.
    const auto rect = [](Platform::SceneNode& node) { return Platform::RectTransform::Of(node)->GetWorldCorners(); };
    const auto caption = rect(*Child(*Child(*tooltip_->Node(), "Column1"), "Caption"));
    float above = caption[0].y;  // the bottom of what stands above the next line
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto line = rect(*entries[i]->Node());
        // The top of a line may not rise above the bottom of the one before it; half a unit is
        // allowed for rounding.
        EXPECT_LE(line[1].y, above + 0.5f) << "line " << i << " reaches into what stands above it";
        // Lines squeezed to no height would pass the check above while being unreadable, so each
        // must have a real height.
        EXPECT_GT(line[1].y - line[0].y, 1.0f) << "line " << i;
        // The bottom of this line becomes the limit for the next. The first limit was the caption,
        // so the whole chain down the column is checked.
        above = line[0].y;
    }
}

TEST_F(ChestTooltipTest, BothLabelsTakeTheRaritysSecondTextColour) {
    const auto troops = Troops();
    const ChestProbability<TroopsProbability> analysis({TroopRarity("rare", 1, {troops[0]})});
    tooltip_->SetContent(1, &analysis, 0, nullptr);
    const auto* info = Client::RarityInfo::Instance()->GetRarity(Rarity("rare"));
    ASSERT_NE(info, nullptr);
    // at() throws on an empty column, where plain indexing would read past the end.
    auto& node = *tooltip_->Entries(1).at(0)->Node();
    EXPECT_EQ(Child(node, "Rarity")->GetComponent<Platform::Label>()->GetColor(), info->TextColor2);
    EXPECT_EQ(Child(node, "Chance")->GetComponent<Platform::Label>()->GetColor(), info->TextColor2);
}

TEST_F(ChestTooltipTest, AnAnalysisWithoutRaritiesLogsAndHidesTheTooltip) {
    const ChestProbability<TroopsProbability> empty({});
    // Counted beforehand, so that a line logged earlier, for instance during SetUp, cannot pass
    // for the one expected here.
    const auto before = Console().size();
    tooltip_->SetContent(1, &empty, 0, nullptr);
    const auto lines = Console();
    // Proves that the call logged something, and also that back() below has a line to read.
    ASSERT_GT(lines.size(), before);
    EXPECT_NE(lines.back().find("There are no rarities to show."), std::string::npos);
    EXPECT_FALSE(tooltip_->IsVisible());
}

TEST_F(ChestTooltipTest, ABundledRewardChestShowsItsTroopAndHeroColumns) {
    const auto* chest = meta_->Configs().RewardChestTable()->Item("chest_troops_large");
    ASSERT_NE(chest, nullptr);
    // This overload takes the chest's config alone and works out the weights and both analyses
    // from it, so the test needs no probabilities of its own.
    tooltip_->SetContent(*chest);
    EXPECT_TRUE(tooltip_->IsVisible());
    EXPECT_FALSE(tooltip_->Entries(1).empty());
    EXPECT_FALSE(tooltip_->Entries(2).empty());
    EXPECT_EQ(Text(*Child(*tooltip_->Node(), "Column1"), "Caption"),
              Client::Localization::Get("Troops_Page_Name"));
    EXPECT_EQ(Text(*Child(*tooltip_->Node(), "Column2"), "Caption"),
              Client::Localization::Get("Heroes_Page_Name"));
    EXPECT_FALSE(Child(*tooltip_->Node(), "Header")->ActiveSelf());
}

TEST_F(ChestTooltipTest, ATouchThatBeginsOutsideHidesTheTooltipAndOneInsideKeepsIt) {
    // Each event gets a frame of its own, so the tooltip handles a touch down before the matching
    // touch up arrives.
    const auto send = [this](Platform::InputEvent::Kind kind, Platform::Vector2 at) {
        Platform::Input::Current()->Inject({kind, at, 0, {}, {}});
        RunFrames(1);
    };
    // A complete touch inside the tooltip, down and up, has to leave it open.
    send(Platform::InputEvent::Kind::TouchDown, {540, 960});
    send(Platform::InputEvent::Kind::TouchUp, {540, 960});
    EXPECT_TRUE(tooltip_->IsVisible());
    // The tooltip goes as soon as the touch begins outside; no touch up is sent before the check.
    send(Platform::InputEvent::Kind::TouchDown, {5, 5});
    EXPECT_FALSE(tooltip_->IsVisible());
}

}  // namespace
}  // namespace ShopTests
