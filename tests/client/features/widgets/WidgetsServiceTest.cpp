/*
 * Runs the widget service on the project's own config tables, with a boss row patched in and
 * feature availability under test control. The fixture replaces the content and alias tables, runs
 * the base set-up, registers the settable sources and then initializes the service from the
 * locator. Tests keep a handle on those sources, so a flag changed after initialization shows up
 * in the next answer of a widget already fetched. The cases cover default order, adding and
 * removing by object identity, lookup by type, and the rules deciding when a widget is available.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/features/widgets/Widget.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "meta/progression/ContentManager.h"

namespace {

using Client::WidgetSeasonState;

// Starts with both features off and the season unknown, so a test that sets nothing sees the
// community and roulette widgets as unavailable. The fields are public so that a test can flip
// them between two calls.
class SettableSources final : public Client::IWidgetFeatureSources {
public:
    ~SettableSources() override = default;
    bool IsCommunityAvailable() const override { return Community; }
    bool IsRouletteAvailable() const override { return Roulette; }
    WidgetSeasonState BossSeasonState() const override { return Season; }
    bool Community = false;
    bool Roulette = false;
    WidgetSeasonState Season = WidgetSeasonState::Unknown;
};

// A missing file leaves the text empty, and parsing that throws, so a wrong table name fails the
// test instead of yielding an empty table.
boost::json::object Table(const std::string& name) {
    std::ifstream file(EMBER_SOURCE_DIR "/data/configs/common/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return boost::json::parse(text.str()).as_object();
}

class WidgetsServiceTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        auto content = Table("content");
        // The row repeats its own name as "key", and the alias below points at that same name; the
        // three strings must agree for SetBossContent to find the row.
        content["boss_widget"] = boost::json::object{{"key", "boss_widget"}};
        config_.SetTable("content", boost::json::serialize(content));
        auto alias = Table("alias");
        alias["ContentBossWidgetId"] = "boss_widget";
        config_.SetTable("alias", boost::json::serialize(alias));
        ClientMetaFixture::SetUp();
        // Registered before Initialize, which receives the locator. Ownership is shared with the
        // fixture, so later writes through sources_ reach the registered object.
        meta_->Register<Client::IWidgetFeatureSources>(sources_);
        widgets_.Initialize(Locator());
    }

    // A widget without an analytics key becomes "?", which keeps the result as long as the input
    // and in the same order.
    std::vector<std::string> Keys(const std::vector<std::shared_ptr<Client::Widget>>& list) const {
        std::vector<std::string> keys;
        for (const auto& widget : list) keys.push_back(widget->AnalyticsKey().value_or("?"));
        return keys;
    }

    // Reaches the row through the alias patched in SetUp and dereferences it unchecked, so it
    // depends on that set-up. Unlocking takes the row, revoking takes its key.
    void SetBossContent(bool unlocked) {
        auto& content = Get<Meta::Managers::ContentManager>();
        const auto* row = config_.Manager()->Alias()->ContentBossWidgetIdRef();
        if (unlocked) {
            content.Unlock(*row);
        } else {
            content.RevokeUnlock(row->Key());
        }
    }

    std::shared_ptr<SettableSources> sources_ = std::make_shared<SettableSources>();
    Client::WidgetsService widgets_;
};

TEST_F(WidgetsServiceTest, TheDefaultsComeInTheirOrderAndAddingChangesOnlyTheLiveList) {
    const std::vector<std::string> defaults{"discord_community", "daily_quests", "chests", "roulette", "boss"};
    EXPECT_EQ(Keys(widgets_.Widgets()), defaults);
    EXPECT_EQ(Keys(widgets_.DefaultWidgets()), defaults);
    const auto& community = *widgets_.DefaultWidgets().front();
    EXPECT_EQ(community.TemplateKey(), "UIWidgetCommunity");
    EXPECT_TRUE(community.IsAutoOpen());
    EXPECT_TRUE(community.IsLeftSide());
    EXPECT_EQ(community.AnalyticsCategory(), "non_offer");
    // The first two defaults share position 0, so positions alone do not fix the order; the key
    // lists above do.
    std::vector<int32_t> positions;
    for (const auto& widget : widgets_.DefaultWidgets()) positions.push_back(widget->Position());
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 0, 1, 2, 3}));

    widgets_.AddWidget(std::make_shared<Client::WidgetRace>(-1, true, true));
    EXPECT_EQ(widgets_.Widgets().size(), 6u);
    EXPECT_EQ(Keys(widgets_.DefaultWidgets()), defaults);
}

// After the three additions the list holds five defaults, then race at 5, offer at 6 and race at
// 7. Removal drops index 7, leaving seven entries. Dropping the first match instead would put
// offer at 5 and race at 6.
TEST_F(WidgetsServiceTest, RemovingAWidgetAddedTwiceRemovesTheLaterEntry) {
    auto race = std::make_shared<Client::WidgetRace>(-1, true, true);
    auto offer = std::make_shared<Client::WidgetOfferOfPlacement>(-1, true, true);
    widgets_.AddWidget(race);
    widgets_.AddWidget(offer);
    widgets_.AddWidget(race);
    widgets_.RemoveWidget(race.get());
    ASSERT_EQ(widgets_.Widgets().size(), 7u);
    EXPECT_EQ(widgets_.Widgets()[5], race);
    EXPECT_EQ(widgets_.Widgets()[6], offer);
    // Built with the same arguments as race but a different object: removal goes by address, so
    // nothing is dropped.
    Client::WidgetRace stranger(-1, true, true);
    widgets_.RemoveWidget(&stranger);
    EXPECT_EQ(widgets_.Widgets().size(), 7u);
}

TEST_F(WidgetsServiceTest, TheRaceWidgetIsFoundOnlyOnceItsViewAddedIt) {
    EXPECT_EQ(widgets_.GetWidget<Client::WidgetRace>(), nullptr);
    auto race = std::make_shared<Client::WidgetRace>(-1, true, true);
    widgets_.AddWidget(race);
    EXPECT_EQ(widgets_.GetWidget<Client::WidgetRace>(), race.get());
    // Asking for the base class matches derived widgets too, so the lookup accepts any object
    // convertible to the requested type.
    EXPECT_NE(widgets_.GetWidget<Client::Widget>(), nullptr);
}

TEST_F(WidgetsServiceTest, TheCommunityAndRouletteWidgetsFollowTheirFeatures) {
    // Both pointers are fetched before the flags change, which shows that availability is worked
    // out at the time of the call and not stored at initialization.
    auto* community = widgets_.GetWidget<Client::WidgetCommunity>();
    auto* roulette = widgets_.GetWidget<Client::WidgetRoulette>();
    EXPECT_FALSE(community->IsAvailable());
    EXPECT_FALSE(roulette->IsAvailable());
    sources_->Community = true;
    sources_->Roulette = true;
    EXPECT_TRUE(community->IsAvailable());
    EXPECT_TRUE(roulette->IsAvailable());
}

// The widget remembers having been available while its content was unlocked, and a locked check
// wipes that memory. The steps share one widget and build on each other: step 0 sees an available
// season but is locked, so step 1 still answers false; step 2 sets the memory and step 5 clears it
// for step 6. Reordering them changes the expected values.
TEST_F(WidgetsServiceTest, TheBossWidgetStaysOnceSeenAvailableUntilItsContentLocks) {
    auto* boss = widgets_.GetWidget<Client::WidgetBoss>();
    struct Step {
        bool unlocked;
        WidgetSeasonState season;
        bool expected;
    };
    const std::vector<Step> steps{
        {false, WidgetSeasonState::Available, false},   // locked, whatever the season
        {true, WidgetSeasonState::Unknown, false},      // never seen available yet
        {true, WidgetSeasonState::Available, true},
        {true, WidgetSeasonState::Unknown, true},       // a pending request keeps it
        {true, WidgetSeasonState::NotAvailable, true},
        {false, WidgetSeasonState::Unknown, false},     // locked once...
        {true, WidgetSeasonState::Unknown, false},      // ...and a pending request afterwards
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        SetBossContent(steps[i].unlocked);
        sources_->Season = steps[i].season;
        EXPECT_EQ(boss->IsAvailable(), steps[i].expected);
    }
}

TEST_F(WidgetsServiceTest, APlacementOfferWidgetHasNoTemplateAndIsNoDefault) {
    Client::WidgetOfferOfPlacement offer(-1, true, true);
    EXPECT_EQ(offer.TemplateKey(), std::nullopt);
    for (const auto& widget : widgets_.DefaultWidgets()) {
        EXPECT_EQ(dynamic_cast<Client::WidgetOfferOfPlacement*>(widget.get()), nullptr);
    }
}

}  // namespace
