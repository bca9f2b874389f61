// The map over a fresh player with expeditions unlocked: what each showing and refresh
// journals, the captions, a run that ends while the map is open, the claim, the element
// button's answers, the faction elements and the missing rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExpeditionsFixture.h"
#include "base/Exceptions.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UILobbyElements.h"
#include "platform/ui/Graphic.h"
#include "client/ui/framework/UIManager.h"
#include "config/IConfigManager.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/ExpeditionMapSlotConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "client/ui/modes/expeditions/UIPopupExpeditionFaction.h"
#include "meta/modes/ExpeditionService.h"
#include "platform/ui/Label.h"
#include "records/modes/ExpeditionSaveData.h"

namespace ExpeditionTests {
namespace {

using Meta::Managers::SaveData::Expeditions::ExpeditionSaveData;

// Each test starts from the fixture's fresh player and opens the window itself, so a hero or a
// save entry the first drawing should see has to be in place before OpenWindow.
class UIWindowExpeditionsTest : public ExpeditionsFixture {
protected:
    // The names run from one mark, journalBefore_, which a second OpenWindow doesn't move. Counts
    // therefore add up over a whole test: one command on each of two showings counts 2.
    std::vector<std::string> Journal() const { return JournalNames(journalBefore_); }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    Platform::SceneNode& Root() { return *Window()->Node(); }
    // The first expedition on the map sent with the hero for that many seconds, the map refreshed.
    std::shared_ptr<Client::Expeditions::UIWindowExpeditionsElementExpedition> StartFirst(const std::string& hero,
                                                                                          int64_t seconds) {
        // The key is copied out before the refresh, and the element is looked up by it again
        // afterwards, so the caller gets the one standing on the refreshed map.
        const std::string key = Window()->ExpeditionElements().front()->ExpeditionKey();
        // Run takes the moment of the end, not a length: 600 seconds become Now() + 600. A test
        // then passes the end by advancing 601.
        Run(key, "task_scout_short", hero, Now() + seconds);
        Window()->RefreshContent();
        return Element(key);
    }
    bool HintShown(const std::string& text) {
        // A hint needs a few frames to appear after the click. The text has to match a shown hint
        // in full, since a part of it isn't enough.
        RunFrames(3);
        const auto hints = Hints();
        return std::find(hints.begin(), hints.end(), text) != hints.end();
    }
};

TEST_F(UIWindowExpeditionsTest, EachShowingMarksTheResetSeenAndEachRefreshAsksForTheListing) {
    OpenWindow();
    auto names = Journal();
    EXPECT_EQ(Count(names, "ExpeditionMarkResetViewedCommand"), 1);
    EXPECT_EQ(Count(names, "ExpeditionGenerateGetCommand"), 1);
    Window()->RefreshContent();
    // Still counted from the first mark: one listing request from the opening and one from this
    // refresh.
    EXPECT_EQ(Count(Journal(), "ExpeditionGenerateGetCommand"), 2);

    Window()->Close();
    RunFrames(2);
    OpenWindow();
    names = Journal();
    // The second showing adds one of each. The reset mark goes from 1 to 2 because the refresh in
    // between added none, while the listing goes from 2 to 3.
    EXPECT_EQ(Count(names, "ExpeditionMarkResetViewedCommand"), 2);
    EXPECT_EQ(Count(names, "ExpeditionGenerateGetCommand"), 3);
}

TEST_F(UIWindowExpeditionsTest, TheCaptionsShowTheResetTheLimitAndHideLevelZero) {
    OpenWindow();
    EXPECT_EQ(TextAt(Root(), "Simultaneous"), "Expeditions 0/1");
    EXPECT_EQ(TextAt(Root(), "ResetTimer/Prefix"), "Refresh in");
    // The reset has to lie ahead for the countdown to have something to show. Its exact text
    // depends on the clock, so the test asks only that there is one.
    const int64_t left = Service().GetResetTs() - Now();
    EXPECT_GT(left, 0);
    EXPECT_FALSE(TextAt(Root(), "ResetTimer/Time").empty());
    EXPECT_FALSE(ActiveAt(Root(), "GlobalLevel")) << "level 0";

    // This writes the save directly and no command announces it, so the caption changes only with
    // the refresh below.
    Section<ExpeditionSaveData>().CurrentGlobalLevel = 1;
    Window()->RefreshContent();
    EXPECT_TRUE(ActiveAt(Root(), "GlobalLevel"));
    EXPECT_EQ(TextAt(Root(), "GlobalLevel/Caption"), "1");
}

TEST_F(UIWindowExpeditionsTest, TheElementsSitAtTheirMapSlotsWithTheirState) {
    OpenWindow();
    const auto elements = Window()->ExpeditionElements();
    ASSERT_EQ(elements.size(), Service().GetExpeditions().Count());
    // Without this an empty map would pass, as the loop below would check nothing.
    ASSERT_FALSE(elements.empty());
    for (const auto& element : elements) {
        const auto* slot = element->Expedition()->MapSlotIdRef();
        const auto position = Platform::RectTransform::Of(*element->Node())->AnchoredPosition();
        // The slot's coordinates go through the same cast to float as the expected value, so the
        // positions can be compared exactly. The element's anchored position is the slot's own,
        // with no offset added.
        EXPECT_EQ(position, (Platform::Vector2{static_cast<float>(slot->CoordX()), static_cast<float>(slot->CoordY())}));
        EXPECT_FALSE(element->IsInProgress());
        EXPECT_FALSE(element->IsCompleted());
        EXPECT_TRUE(ActiveAt(*element->Node(), "Faction")) << "an offered expedition shows its faction";
        EXPECT_FALSE(ActiveAt(*element->Node(), "Timer"));
        EXPECT_FALSE(ActiveAt(*element->Node(), "Completed"));
    }
}

TEST_F(UIWindowExpeditionsTest, ARunThatEndsWhileTheMapIsOpenTurnsCompletedAndItsClaimFliesTheCoins) {
    // The hero has to be owned before the run, and the run is what fills the only place, turning
    // 0/1 into 1/1 below.
    FindHero("ember_knight");
    OpenWindow();
    auto element = StartFirst("ember_knight", 600);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->IsInProgress());
    EXPECT_TRUE(ActiveAt(*element->Node(), "Timer"));
    EXPECT_TRUE(ActiveAt(*element->Node(), "Hero")) << "the hero's picture once started";
    EXPECT_EQ(TextAt(Root(), "Simultaneous"), "Expeditions 1/1");
    // The count is kept to tell two paths apart: the end of the run must leave it as it is, and
    // the claim must raise it by exactly one.
    const size_t refreshes = static_cast<size_t>(Count(Journal(), "ExpeditionGenerateGetCommand"));

    // One second past the 600 of the run. The test holds on to the same element, so the change to
    // completed happens in place, through its own countdown.
    Advance(601);
    EXPECT_TRUE(element->IsCompleted());
    EXPECT_FALSE(ActiveAt(*element->Node(), "Timer"));
    EXPECT_TRUE(ActiveAt(*element->Node(), "Completed"));
    EXPECT_EQ(static_cast<size_t>(Count(Journal(), "ExpeditionGenerateGetCommand")), refreshes) << "no refresh";

    // The source is taken before the click because the claim rebuilds the map. The fly-in has to
    // start from the element that was tapped, so the two pointers are compared afterwards.
    const auto* source = element->EmitSource();
    element->ButtonExpeditionClicked();
    Flush();
    RunFrames(1);
    EXPECT_EQ(Count(Journal(), "ExpeditionCompleteCommand"), 1);
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, source);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Meta::Managers::ExpeditionService::ExpeditionsRewardPlacement());
    EXPECT_EQ(static_cast<size_t>(Count(Journal(), "ExpeditionGenerateGetCommand")), refreshes + 1) << "rebuilt";
}

TEST_F(UIWindowExpeditionsTest, TheElementButtonAnswersInItsOrder) {
    OpenWindow();
    auto first = Window()->ExpeditionElements().front();
    const std::string key = first->ExpeditionKey();

    // No hero has been found yet, which is the first answer in the order. Each later step removes
    // the reason for the answer before it, so the steps can't be swapped.
    first->ButtonExpeditionClicked();
    EXPECT_TRUE(HintShown("Find a hero to send on expeditions"));

    FindHero("ember_knight");
    first->ButtonExpeditionClicked();
    RunFrames(2);
    ASSERT_NE(SelectPopup(), nullptr) << "a free hero below the limit";
    // The selection popup is closed and given its frames to go, so the next click is answered on
    // the map alone.
    SelectPopup()->Close();
    RunFrames(2);

    // The only hero is away on another expedition: busy, even below the limit.
    Run("expedition_ash_ridge", "task_hunt", "ember_knight", Now() + 5000);
    // One run already fills the limit of 1, as the next step shows, so both refusals apply here.
    // The hint about busy heroes wins, which means the heroes are looked at before the limit.
    first->ButtonExpeditionClicked();
    EXPECT_TRUE(HintShown("All your heroes are already away"));

    // A second hero takes away the busy answer, and only now does the limit come to light.
    FindHero("ash_mage");
    first->ButtonExpeditionClicked();
    EXPECT_TRUE(HintShown("No more expeditions can set out at once")) << "a free hero at the limit of 1";

    // The fixture's Run puts a second expedition under way although the limit is 1. The tap is
    // then answered by the expedition's own state, ahead of the checks on heroes and limit.
    Run(key, "task_scout_short", "ash_mage", Now() + 100);
    Window()->RefreshContent();
    auto running = Element(key);
    running->ButtonExpeditionClicked();
    EXPECT_TRUE(HintShown("Your heroes are still on this expedition"));

    // This ends the run of 100 seconds but not the other one, which has 5000, so the single
    // completion below belongs to the tapped element.
    Advance(101);
    running->ButtonExpeditionClicked();
    Flush();
    EXPECT_EQ(Count(Journal(), "ExpeditionCompleteCommand"), 1) << "completed: claimed";
}

TEST_F(UIWindowExpeditionsTest, FactionsShowLockedProgressAndClaim) {
    OpenWindow();
    auto ash = Faction("ash");
    auto ember = Faction("ember");
    ASSERT_NE(ash, nullptr);
    ASSERT_NE(ember, nullptr);
    EXPECT_TRUE(ActiveAt(*ash->Node(), "Lock")) << "availability 0 at level 0";
    EXPECT_FALSE(ActiveAt(*ash->Node(), "Progress"));
    EXPECT_FALSE(ActiveAt(*ash->Node(), "Claim"));
    ash->ButtonLockedClicked();
    EXPECT_TRUE(HintShown("Reach expedition level 1 to explore these lands"));

    EXPECT_FALSE(ActiveAt(*ember->Node(), "Lock"));
    EXPECT_TRUE(ActiveAt(*ember->Node(), "Progress"));
    EXPECT_EQ(TextAt(*ember->Node(), "Progress/Caption"), "0/5");
    EXPECT_FALSE(ActiveAt(*ember->Node(), "Claim"));
    // A locked faction's tap is its lock's, the element's button shows only unlocked; both keep
    // the faction's colour.
    EXPECT_FALSE(ActiveAt(*ash->Node(), "Button"));
    EXPECT_TRUE(ActiveAt(*ember->Node(), "Button"));
    EXPECT_TRUE(ActiveAt(*ash->Node(), "Colored"));
    const auto coords = Platform::RectTransform::Of(*ember->Node())->AnchoredPosition();
    EXPECT_EQ(coords, (Platform::Vector2{-320, 20}));

    // The reward asks for 5, so a progress of 5 is exactly enough: the caption of 0/5 gives way to
    // the claim.
    Section<ExpeditionSaveData>().CurrentFactionProgress.SetItem("ember", 5);
    Window()->RefreshContent();
    // The element is looked up again after the refresh, as the one held from before needn't be the
    // one now on the map.
    ember = Faction("ember");
    EXPECT_FALSE(ActiveAt(*ember->Node(), "Progress"));
    EXPECT_TRUE(ActiveAt(*ember->Node(), "Claim"));
    // The same button has two answers: at 5 of 5 it opens the chest, and below that it opens the
    // faction's popup, as the next test shows.
    ember->ButtonElementClicked();
    Flush();
    EXPECT_EQ(Count(Journal(), "ExpeditionChestOpenLuckyCommand"), 1);
}

TEST_F(UIWindowExpeditionsTest, AFactionBelowItsRewardOpensItsPopup) {
    OpenWindow();
    Faction("ember")->ButtonElementClicked();
    RunFrames(2);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::Expeditions::UIPopupExpeditionFaction>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Faction()->Key(), "ember");
    EXPECT_EQ(TextAt(*popup->Node(), "Progress/Amount"), "0/5");
    // The faction's Color (255, 128, 0), not its ColorRibbon, in channels of 0..1.
    const Platform::Color ember{1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
    EXPECT_EQ(UiTests::NodeAt(*popup->Node(), "Ribbon/Left").GetComponent<Platform::Image>()->GetColor(), ember);
    EXPECT_EQ(UiTests::NodeAt(*popup->Node(), "Ribbon/Right").GetComponent<Platform::Image>()->GetColor(), ember);
    // This relies on the first expedition of the draw belonging to ember. Its faction picture has
    // to carry the same colour as the popup's ribbon.
    auto element = Window()->ExpeditionElements().front();
    EXPECT_EQ(UiTests::NodeAt(*element->Node(), "Faction").GetComponent<Platform::Image>()->GetColor(), ember);
}

TEST_F(UIWindowExpeditionsTest, TheInfoAndGlobalLevelButtonsOpenTheirPopups) {
    OpenWindow();
    Window()->OpenInfo();
    RunFrames(2);
    EXPECT_NE(Client::UIManager::Instance()->FindPopup<Client::UIPopupLongText>(), nullptr);
    // The long text is closed first, so the global progress popup opens over the bare map.
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(2);
    Window()->OpenGlobalProgress();
    RunFrames(2);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::Expeditions::UIPopupExpeditionGlobalProgress>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ActiveAt(*popup->Node(), "Progress")) << "level 0 has a next level";
    ASSERT_EQ(popup->Rows().size(), 1u);
    EXPECT_EQ(TextAt(*popup->Rows()[0]->Node(), "Slider/Progress"), "0/3");
}

TEST_F(UIWindowExpeditionsTest, AFactionTheLevelNamesWithoutARowFails) {
    OpenWindow();
    // The config is read-only to the game, so the test casts the const away and edits the very row
    // the service hands out. That row then promises one expedition of a faction that has no row of
    // its own.
    auto& level = const_cast<Model::Configs::ExpeditionGlobalLevelConfig&>(Service().GetCurrentGlobalLevel());
    const_cast<Model::Configs::ExpeditionCountMap&>(level.ExpeditionAvailability()).SetItem("nomads", 1);
    // The error is caught by hand so that its text can be compared too. If the refresh returns
    // normally the failure is added, and an error of another type would escape and fail the test.
    try {
        Window()->RefreshContent();
        ADD_FAILURE() << "no error";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_STREQ(error.what(), "No faction with id [ nomads ] found");
    }
}

TEST_F(UIWindowExpeditionsTest, ATutorialExpeditionPointsThePointerAtItsElementThenAtItsClaim) {
    FindHero("ember_knight");
    OpenWindow();
    auto tutorial = Element("expedition_ember_first");
    // The offer is drawn per day and needn't hold the tutorial expedition, so its absence skips
    // the test instead of failing it.
    if (tutorial == nullptr) GTEST_SKIP() << "the day's draw holds no tutorial expedition";
    auto* overlay = Client::TutorialUIManager::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->IsCreated()) << "other elements leave it where it points";
    EXPECT_EQ(overlay->Cursor()->Parent(), tutorial->Node());

    Run("expedition_ember_first", "task_scout_short", "ember_knight", Now() + 60);
    Window()->RefreshContent();
    EXPECT_FALSE(overlay->IsCreated()) << "under way: no pointer";
    // One second past the run of 60. The pointer comes back with no refresh, from the element
    // noticing its own end.
    Advance(61);
    EXPECT_TRUE(overlay->IsCreated());
    // The pointer gets a frame to settle on its new target before the two positions are compared.
    RunFrames(1);
    auto& claim = UiTests::NodeAt(*tutorial->Node(), "Completed/Claim");
    EXPECT_EQ(overlay->Cursor()->GetTransform().Position(), claim.GetTransform().Position());
}

TEST_F(UIWindowExpeditionsTest, AnyPopupClosingRefreshesTheElements) {
    FindHero("ember_knight");
    OpenWindow();
    auto element = StartFirst("ember_knight", 600);
    ASSERT_NE(element, nullptr);
    Faction("ember")->ButtonElementClicked();
    RunFrames(2);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::Expeditions::UIPopupExpeditionFaction>();
    ASSERT_NE(popup, nullptr);
    // Time moves by one long frame of 601 seconds and the clock is brought up to date after it.
    // The run of 600 is then over, but no further frame has let the element's countdown see it.
    RunFrames(1, 601.0);
    cloud_->UpdateManager();
    ASSERT_TRUE(ActiveAt(*element->Node(), "Timer")) << "its countdown has not looked yet";
    // No frame runs between the close and the checks, so the switch to completed can come only
    // from the popup's closing.
    popup->Close();
    EXPECT_FALSE(ActiveAt(*element->Node(), "Timer"));
    EXPECT_TRUE(ActiveAt(*element->Node(), "Completed"));
}

}  // namespace
}  // namespace ExpeditionTests
