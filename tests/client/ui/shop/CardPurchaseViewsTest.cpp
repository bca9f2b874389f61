// The card purchase popup's small views: a rarity's chance line and the lucky points bar.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/shop/UICardPurchaseViews.h"
#include "client/ui/shop/UICardViews.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "platform/ui/Label.h"

namespace ShopTests {
namespace {

// The small views are made by type through the UI manager, filled with content and then read back
// through their child nodes. The chance and points texts are checked with values that lie exactly
// between two whole numbers, and the bar is also followed over time by running frames. Views need
// the meta, the component types and the shop views registered before they are created, which SetUp
// does in that order. Tests further down for the card's closed side and front share this fixture.
class CardPurchaseViewsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        meta_ = std::make_unique<ShopMeta>();
        Client::RegisterFrameworkComponentTypes();
        RegisterShopViews();
        canvas_ = &MakeCoreCanvas(Engine());
    }
    void TearDown() override {
        // The meta goes before the base fixture's teardown, the reverse of the order in SetUp.
        meta_.reset();
        ShopFixture::TearDown();
    }
    // The template path is made from the class's short name, so UIRarityEntry is looked for at
    // "UI/Shop/UIRarityEntry" and a renamed class needs a renamed template. One frame runs before
    // the view is handed back.
    template <class T>
    std::shared_ptr<T> View() {
        auto view = Client::UIManager::Instance()->CreateView<T>(
            "UI/Shop/" + std::string(Ember::ShortTypeName<T>()), canvas_);
        RunFrames(1);
        return view;
    }
    std::string Text(Platform::Component& view, const std::string& name) {
        return Child(*view.Node(), name)->GetComponent<Platform::Label>()->Text();
    }

    std::unique_ptr<ShopMeta> meta_;
    Platform::SceneNode* canvas_ = nullptr;
};

TEST(LuckyPointsSliderTest, TheTextRoundsHalvesToEvenAndPrintsTheMaximumShort) {
    // A progress of 12.5 gives 12 and 13.5 gives 14, since a half goes to the even neighbour. The
    // maximum is not rounded: 150.5 keeps its fraction, and whole maxima print without one.
    const struct {
        float Progress, Max;
        const char* Text;
    } cases[] = {{120, 300, "120/300"},
                 {300, 300, "300/300"},
                 {12.5f, 100, "12/100"},
                 {13.5f, 100, "14/100"},
                 {0, 150.5f, "0/150.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(Client::UILuckyPointsSlider::ProgressText(c.Progress, c.Max), c.Text);
}

TEST_F(CardPurchaseViewsTest, TheRarityLineNamesTheRarityWithAColonAndItsChance) {
    auto entry = View<Client::UIRarityEntry>();
    ASSERT_NE(entry, nullptr);
    const auto* legendary = meta_->Configs().RarityTable()->Item("legendary");
    // These fractions are exact in binary, so the halves are real: 0.125 is 12.5 and goes down to
    // 12, 0.375 is 37.5 and goes up to 38, 0.625 is 62.5 and goes down to 62.
    for (const auto& [chance, text] :
         {std::pair{0.125f, "12%"}, {0.75f, "75%"}, {0.375f, "38%"}, {0.625f, "62%"}}) {
        entry->SetContent(*legendary, chance);
        EXPECT_EQ(Text(*entry, "Chance"), text);
    }
    EXPECT_EQ(Text(*entry, "Rarity"), Client::Localization::Get("Legendary_Name") + ":");
    // The colour is compared only if the settings have an entry for this rarity.
    if (const auto* info = Client::RarityInfo::Instance()->GetRarity(legendary)) {
        EXPECT_EQ(Child(*entry->Node(), "Rarity")->GetComponent<Platform::Label>()->GetColor(), info->Color);
    }
}

TEST_F(CardPurchaseViewsTest, TheBarRunsToItsValueAfterTheDelayInTheColoursOfItsSide) {
    auto bar = View<Client::UILuckyPointsSlider>();
    ASSERT_NE(bar, nullptr);
    auto fill = Child(*bar->Node(), "Fill")->GetComponent<Client::SimpleGradient>();
    // Runs from 120 to 300 with a maximum of 300. The text must show the start value until the run
    // begins.
    bar->SetContent(120, 300, 300);
    EXPECT_EQ(Text(*bar, "Text"), "120/300");
    EXPECT_EQ(fill->StartColor(), (Platform::Color{0.3f, 0.8f, 1, 1}));  // "completed", below the maximum
    RunFrames(45);                                                       // 0.9 s: still waiting
    EXPECT_EQ(Text(*bar, "Text"), "120/300");
    // At 0.02 s a frame, 45 and 60 frames make 2.1 s in all.
    RunFrames(60);  // past the delay and the run
    EXPECT_EQ(Text(*bar, "Text"), "300/300");
    // The target was 300 from the beginning, yet the colour changes only now, so it follows the
    // value shown and not the target.
    EXPECT_EQ(fill->StartColor(), (Platform::Color{1, 0.85f, 0.2f, 1}));  // "normal", at the maximum

    // The two values differ as floats, but by less than the bar cares to animate. After 2.2 s,
    // longer than the full run above took, it must still stand at exactly 200.
    bar->SetContent(200, 200.0005f, 300);  // too close to run
    RunFrames(110);
    EXPECT_EQ(bar->Shown(), 200.0f);
}

}  // namespace
}  // namespace ShopTests

namespace ShopTests {
namespace {

TEST_F(CardPurchaseViewsTest, TheCardsShowTheirStarsAndTheFrontRefusesFiveStars) {
    auto closed = View<Client::UICardClosed>();
    ASSERT_NE(closed, nullptr);
    closed->SetStarsVisible(3);
    // All five star nodes are visited: with 3 stars, Star0 to Star2 are on and Star3 and Star4
    // must be off.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Child(*closed->Node(), "Star" + std::to_string(i))->ActiveSelf(), i < 3) << i;
    }

    auto front = View<Client::UICardShop>();
    ASSERT_NE(front, nullptr);
    const Model::Configs::TroopsConfig* troop = nullptr;
    // Takes the first row that has an icon; the assertion after the loop stops the test if the
    // table has none.
    for (auto&& [key, row] : *meta_->Configs().TroopsTable()) {
        if (row->IconRef() != nullptr) {
            troop = row;
            break;
        }
    }
    ASSERT_NE(troop, nullptr);
    front->SetContent(*troop, 2);
    // A troop may have no name reference, in which case the label is expected to be empty.
    EXPECT_EQ(Text(*front, "Name"), troop->NameRef() != nullptr ? troop->NameRef()->Value() : "");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Child(*front->Node(), "Star" + std::to_string(i))->ActiveSelf(), i < 2) << i;
    }
    try {
        // Five is out of range for the front although it has five star nodes. The error names the
        // troop by its key and ends in a space, which the comparison includes.
        front->SetContent(*troop, 5);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(std::string(error.what()), "troop (" + troop->Key() + ") ");
    }
}

}  // namespace
}  // namespace ShopTests
