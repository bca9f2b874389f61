// The heroes page over the device's meta: the start tab, the found-first rows with the
// divider, the captions, the cycling of the page's own button, the rebuild on a found hero, and
// the card-draw summary's troop card with its appear sound.

#include <gtest/gtest.h>

#include "TroopScreensFixture.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "meta/army/HeroEvents.h"
#include "client/ui/army/PageHeroes.h"
#include "client/ui/army/UITroopCard.h"
#include "config/IConfigManager.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/util/Localization.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/SquadsManager.h"
#include "platform/Engine.h"
#include "platform/render/Audio.h"

namespace ArmyTests {
namespace {

using Client::Localization;
using Tab = Client::PageHeroes::Tab;

// Every helper here except Keys reads through page_, which is null until Open has run, so a test
// calls Open before At or TabShown.
class HeroesPageTest : public TroopScreensFixture {
protected:
    // The page gets one frame between its creation and RefreshContent, and two more before a test
    // looks at it. RefreshContent is what picks the start tab, so heroes must be found before this
    // call if they are to influence that choice.
    Client::PageHeroes& Open() {
        page_ = Make<Client::PageHeroes>("UI/Heroes/PageHeroes");
        RunFrames(1);
        page_->RefreshContent();
        RunFrames(2);
        return *page_;
    }
    Platform::SceneNode& At(const std::string& path) { return PopupAt(*page_->Node(), path); }
    bool TabShown(const std::string& name) { return At(name).ActiveSelf(); }
    // Flattens the tab's rows to text so that a whole layout compares in one assertion. A row
    // without a value is the divider and becomes "|"; a null hero is a blank place and becomes
    // "-". A line with one card therefore reads "ember_knight - -".
    static std::vector<std::string> Keys(const Client::HeroesPageTabHeroes& tab) {
        std::vector<std::string> out;
        for (const auto& row : tab.Content()) {
            if (!row) {
                out.push_back("|");
                continue;
            }
            std::string line;
            // The parentheses around both conditionals matter: + binds tighter than ?:, so without
            // them the pieces would be joined in the wrong way.
            for (const auto* hero : *row) line += (line.empty() ? "" : " ") + (hero ? hero->Key() : std::string("-"));
            out.push_back(line);
        }
        return out;
    }
    std::shared_ptr<Client::PageHeroes> page_;
};

// With nothing found there is no found block, so the divider is row 0. The five displayed heroes
// then fill one row of three and one of two, padded with a blank.
TEST_F(HeroesPageTest, APlayerWithoutHeroesOpensOnTroopsAndTheHeroesTabStartsWithTheDivider) {
    ASSERT_TRUE(Heroes().FoundHeroes().empty());
    auto& page = Open();
    EXPECT_TRUE(TabShown("TabTroops"));
    EXPECT_FALSE(TabShown("TabHeroes"));
    page.ShowTab(Tab::Heroes, false);
    auto heroes = page.heroesPageTabHeroes_.lock();
    EXPECT_EQ(Keys(*heroes), (std::vector<std::string>{"|", "ember_knight ash_mage tide_caller", "cinder_warden gust_dervish -"}))
        << "stable by order; rows that are not displayed are left out";
}

TEST_F(HeroesPageTest, FoundHeroesFillFullLinesThenTheDividerThenTheRest) {
    // The heroes are found in an order that differs from the expected rows, so the check fails if
    // the tab lists them as they were found.
    for (const char* key : {"cinder_warden", "ember_knight", "tide_caller", "ash_mage"}) Find(key);
    auto& page = Open();
    EXPECT_TRUE(TabShown("TabHeroes"));
    auto heroes = page.heroesPageTabHeroes_.lock();
    // Four found heroes make a full row and a row of one. The unfound hero does not fill the two
    // blanks beside cinder_warden; it starts a new row after the divider.
    EXPECT_EQ(Keys(*heroes),
              (std::vector<std::string>{"ember_knight ash_mage tide_caller", "cinder_warden - -", "|", "gust_dervish - -"}));
    // The second line shows one card and hides two; the third is the divider look.
    EXPECT_TRUE(At("TabHeroes/Content/L1/Items/C0").ActiveSelf());
    EXPECT_FALSE(At("TabHeroes/Content/L1/Items/C1").ActiveSelf());
    EXPECT_FALSE(At("TabHeroes/Content/L1/Items/C2").ActiveSelf());
    EXPECT_TRUE(At("TabHeroes/Content/L2/Stub").ActiveSelf());
    EXPECT_FALSE(At("TabHeroes/Content/L2/Items").ActiveSelf());
}

TEST_F(HeroesPageTest, CaptionsCountFoundUnitsOverDisplayedRows) {
    Find("ember_knight");
    Find("marsh_toad");  // found but not displayed: counted in the opened number only
    Get<Meta::Managers::SquadsManager>().FoundNewSquad("footman");
    Open();
    // Both finds count on the left, giving 2, while the right side counts the five displayed
    // heroes only.
    EXPECT_EQ(Text(At("Tabs/E0/Text")), Ember::Format("{0} {1}/{2}", Localization::Get("Heroes_Button_Name"), 2, 5));
    const auto found = Get<Meta::Managers::SquadsManager>().FoundSquads().size();
    size_t displayed = 0;
    // The total is counted from the troops table instead of being written as a number, so added or
    // hidden troops do not break the test. A row counts when its order is not negative and it is
    // displayed.
    for (auto&& [key, row] : *Locator().GetInstance<Model::Configs::IConfigManager>()->TroopsTable())
        if (row->Order() >= 0 && row->IsDisplayed()) ++displayed;
    EXPECT_EQ(Text(At("Tabs/E1/Text")),
              Ember::Format("{0} {1}/{2}", Localization::Get("Troops_Page_Name"), found, displayed));
}

TEST_F(HeroesPageTest, ThePagesOwnButtonCyclesTheUnitTabsWithoutTheCollectionFeature) {
    // One found hero makes the heroes tab the start tab, at index 0. From there the button goes 0,
    // 1 and back to 0, which shows that it wraps after the second tab.
    Find("ember_knight");
    auto& page = Open();
    auto buttons = page.tabButtons_.lock();
    ASSERT_EQ(buttons->CurrentIndex(), 0);
    page.RefreshOpenedContent();
    EXPECT_EQ(buttons->CurrentIndex(), 1);
    EXPECT_TRUE(TabShown("TabTroops"));
    EXPECT_FALSE(TabShown("TabHeroes"));
    page.RefreshOpenedContent();
    EXPECT_EQ(buttons->CurrentIndex(), 0);
    EXPECT_TRUE(TabShown("TabHeroes"));
    buttons->SliderButtonClicked(0);
    EXPECT_TRUE(TabShown("TabHeroes")) << "the selected tab does nothing";
    // This press moves to index 1 first. Without it the page would already be on the start tab and
    // the next check would prove nothing about RefreshContent.
    page.RefreshOpenedContent();
    page.RefreshContent();
    EXPECT_EQ(buttons->CurrentIndex(), 0) << "coming back selects the start tab";
    EXPECT_TRUE(TabShown("TabHeroes"));
}

TEST_F(HeroesPageTest, AHeroFoundWhileShownRebuildsTheHeroesTabAndCaption) {
    Find("ember_knight");
    auto& page = Open();
    auto heroes = page.heroesPageTabHeroes_.lock();
    ASSERT_EQ(Keys(*heroes).front(), "ember_knight - -");
    Find("ash_mage");
    // No frame runs after the event, so the rows and the caption have to be up to date by the time
    // Publish returns.
    Client::ServiceBus::Instance().Publish(Meta::Managers::EventHeroFound(&Hero("ash_mage")));
    EXPECT_EQ(Keys(*heroes).front(), "ember_knight ash_mage -");
    EXPECT_EQ(Text(At("Tabs/E0/Text")), Ember::Format("{0} {1}/{2}", Localization::Get("Heroes_Button_Name"), 2, 5));
}

TEST_F(HeroesPageTest, ATroopCardOpensTheTroopPopup) {
    auto& page = Open();
    auto troops = page.heroesPageTabTroops_.lock();
    ASSERT_TRUE(TabShown("TabTroops"));
    ASSERT_FALSE(troops->Content().front().has_value()) << "nothing found: the divider first";
    // Row 0 is the divider, so the first card sits in line L1, which matches Content()[1] below.
    auto card = At("TabTroops/Content/L1/Items/C0").GetComponent<Client::UITroopCard>();
    ASSERT_NE(card->TroopsConfig(), nullptr);
    EXPECT_EQ(card->TroopsConfig(), troops->Content()[1]->front());
    card->Open();
    // The popup is looked up after two frames, not straight after the click.
    RunFrames(2);
    ASSERT_NE(TroopPopup(), nullptr);
    EXPECT_EQ(TroopPopup()->Troop(), card->TroopsConfig());
}

TEST_F(HeroesPageTest, TheSummaryTroopCardPlaysItsAppearSoundOnceOnTheGivenSource) {
    auto card = Make<Client::UITroopCardForSummary>("UI/GachaSummaryTroopCard");
    ASSERT_NE(card, nullptr);
    // The source belongs to a node made by the test, because the card plays on whatever source its
    // caller hands over.
    auto& node = Platform::Engine::Current()->CreateNode("SummarySource");
    auto source = std::make_shared<Platform::AudioSource>();
    Platform::Engine::Current()->AddComponent(node, source);
    card->PlayApperSound(*source);
    ASSERT_EQ(source->Calls().size(), 1u);
    EXPECT_EQ(source->Calls()[0].Kind, Platform::AudioCallKind::PlayOneShot);
    EXPECT_EQ(source->Calls()[0].Clip, "CardAppear");
    EXPECT_FALSE(source->IsPlaying()) << "a one-shot leaves the source's own clip alone";
    // The node lives in the current engine and not in the fixture's page, so the test removes it
    // itself.
    Platform::Engine::Current()->Destroy(node);
}

}  // namespace
}  // namespace ArmyTests
