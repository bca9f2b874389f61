// The letter popup: header, buttons and reward list of a letter, the claim of currencies and
// of letters that wait for the card-draw scene, delete, the expiry, and the clan chat share.

#include "client/ui/clans/mail/UIPopupMailMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MailScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/MailEvents.h"
#include "client/ui/clans/mail/UIPopupMailMessageContent.h"
#include "client/ui/clans/mail/UIRewardCheck.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/util/Localization.h"
#include "meta/modes/MailEvents.h"
#include "meta/modes/MailService.h"
#include "client/ui/clans/mail/MailShareUIHelper.h"
#include "platform/Resource.h"
#include "platform/ui/Label.h"

namespace {

using namespace Client;
using namespace MailScreenTests;

// Counts the share events published for letter a1. The null test comes first because an event may
// carry no letter. The bus is handed this object's address, so a subscribed counter has to be
// unsubscribed before it goes out of scope.
struct SharedCounter {
    void On(const EventMailShared& e) {
        if (e.MailData && e.MailData->DataMailId() == "a1") ++Count;
    }
    int Count = 0;
};

// The tests look the timer up through the class's own constant, so they keep finding it if the
// key's text changes.
constexpr const char* GachaTimer = AbstractUIPopupMailMessageContent::CheckGachaSceneIsClosedKey;

class UIPopupMailMessageTest : public MailScreensFixture {
protected:
    // Collects the reward cells a panel shows right now, in child order, which the order checks
    // rely on. The pointers belong to the popup's nodes, so use them only while that popup is
    // open.
    std::vector<UIRewardCheck*> Cells(const std::string& panel) {
        std::vector<UIRewardCheck*> cells;
        auto& root = UiTests::NodeAt(LetterRoot(), panel + "/Scroll/Content/Rewards");
        for (const auto& owned : root.Children()) {
        auto* child = owned.get();
            // Inactive cells are left out, so the size of the result is the number of rewards
            // shown.
            if (!child->ActiveSelf()) continue;
            if (auto cell = child->GetComponent<UIRewardCheck>()) cells.push_back(cell.get());
        }
        return cells;
    }
    // The reward cell of the letter popup's layout.
    std::shared_ptr<const Platform::NodeTemplate> CellTemplate() {
        // A letter has to be open because the template is read from a component inside the popup's
        // layout. A boss letter will do: its ContentDefault panel is inactive, but the component
        // is still found there. The letter stays open after the return.
        Letters(R"("BossLetters":[)" + Boss("cell", "") + "]");
        OpenLetter("cell");
        auto cell = UiTests::NodeAt(LetterRoot(), "ContentDefault").GetComponent<UIPopupMailMessageContentDefault>()
                        ->RewardTemplate();
        EXPECT_NE(cell, nullptr);
        return cell;
    }
    // The remaining time is thrown away; the result only tells whether a timer is registered under
    // the key.
    bool TimerAlive() {
        float left = 0;
        return CentralizedTimerService::Instance()->TryGetRemaining(GachaTimer, left);
    }
    std::vector<std::string> Journal() { return JournalNames(); }
    bool Journalled(const std::string& name) {
        // Kept in a local so that both iterators come from the same vector.
        const auto names = JournalNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(UIPopupMailMessageTest, ABossLetterShowsItsBossHeaderAndTheButtonsOfItsState) {
    // b1 is not gathered and uses the fixture's default boss, which has the AshGolem header. b2 is
    // gathered and names a boss that has no header node, so the two letters cover both button
    // states and both header cases.
    Letters(R"("BossLetters":[)" + Boss("b1", R"(,"rewardCurrency":{"gold":9})") + "," +
            Boss("b2", R"(,"rewardCurrency":{"gold":9})", true, 10, 4000000000, "cinder_colossus") + "]");
    OpenLetter("b1");
    ASSERT_NE(Letter(), nullptr);
    EXPECT_TRUE(ActiveAt(LetterRoot(), "Header/Boss"));
    EXPECT_TRUE(ActiveAt(LetterRoot(), "Header/Boss/AshGolem"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "Header/Boss/Kraken"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "Header/Arena"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "Header/Standard"));
    EXPECT_TRUE(ActiveAt(LetterRoot(), "ContentBoss"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "ContentDefault"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "ContentArena"));
    EXPECT_EQ(TextAt(LetterRoot(), "Title"), Mail().GetMailHeader(*Letter("b1")));
    EXPECT_EQ(TextAt(LetterRoot(), "ContentBoss/Scroll/Content/Text"), Mail().GetMailText(*Letter("b1")).front());
    EXPECT_TRUE(ActiveAt(LetterRoot(), "Share"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "Delete"));
    EXPECT_TRUE(ActiveAt(LetterRoot(), "ContentBoss/Claim"));
    EXPECT_EQ(TextAt(LetterRoot(), "ContentBoss/Claim/Caption"), Localization::Get("claim"));
    // b1's popup is closed and a frame pumped before b2 opens, so the lookups that follow read
    // b2's popup.
    UIManager::Instance()->CloseAllPopups();
    Pump(1);

    // A boss without a header of its own shows only the common one; gathered: delete, no claim.
    OpenLetter("b2");
    EXPECT_TRUE(ActiveAt(LetterRoot(), "Header/Boss"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "Header/Boss/AshGolem"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "Header/Boss/Kraken"));
    EXPECT_TRUE(ActiveAt(LetterRoot(), "Share"));
    EXPECT_TRUE(ActiveAt(LetterRoot(), "Delete"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), "ContentBoss/Claim"));
    EXPECT_TRUE(ActiveAt(LetterRoot(), "ContentBoss/Scroll/Content/Claimed"));
    for (auto* cell : Cells("ContentBoss")) EXPECT_TRUE(cell->IsChecked());
}

TEST_F(UIPopupMailMessageTest, TheRewardListShowsEachKindInOrderAndHidesWithoutRewards) {
    // One reward list per kind, plus a zero amount. gold 9, archer_1, ash_mage and chest_heroes
    // give four cells; gems 0 gives none.
    Letters(R"("BossLetters":[)" +
            Boss("b1", R"(,"rewardCurrency":{"gold":9,"gems":0},"rewardSquad":{"archer_1":2},)"
                       R"("rewardHero":{"ash_mage":1},"rewardChest":{"chest_heroes":3})") +
            "," + Boss("b2", "", false, 5) + "]");
    OpenLetter("b1");
    const auto cells = Cells("ContentBoss");
    // This has to be an ASSERT, since the lines below index cells 0 to 3.
    ASSERT_EQ(cells.size(), 4u) << "the currency of amount 0 is left out";
    EXPECT_TRUE(ActiveAt(*cells[0]->Node(), "Currency"));
    EXPECT_EQ(TextAt(*cells[0]->Node(), "Currency/Amount"), "9");
    EXPECT_TRUE(ActiveAt(*cells[1]->Node(), "Squad"));
    // The hero cell is drawn with the same Squad node as the troop cell before it, so only the
    // position tells them apart here.
    EXPECT_TRUE(ActiveAt(*cells[2]->Node(), "Squad"));
    EXPECT_TRUE(ActiveAt(*cells[3]->Node(), "ChestMode"));
    for (auto* cell : cells) EXPECT_FALSE(cell->IsChecked());
    UIManager::Instance()->CloseAllPopups();
    Pump(1);

    // b2 carries no reward map at all, so the whole Rewards node is hidden, not just left without
    // cells.
    OpenLetter("b2");
    EXPECT_FALSE(ActiveAt(LetterRoot(), "ContentBoss/Scroll/Content/Rewards"));
}

TEST_F(UIPopupMailMessageTest, AKeyMissingFromItsTableIsAnArgumentErrorNamingIt) {
    // The messages stand in the order of the helper's map parameters: currency, troops, hero,
    // chest. The loop uses the index for both, so the two orders must stay the same.
    const std::vector<std::string> messages{"Unknown currency: nope", "Unknown troops level: nope",
                                            "Unknown hero: nope", "Unknown reward chest: nope"};
    UIRewardCheckPool pool(CellTemplate(), lobby_);
    const Meta::Modes::MailRewardMap bad{{"nope", 1}};
    for (size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(messages[i]);
        const Meta::Modes::MailRewardMap* maps[4] = {nullptr, nullptr, nullptr, nullptr};
        // Only one map is set per round and the others stay null, which means no rewards of that
        // kind. With i = 2 the hero map holds "nope", so the error must be "Unknown hero: nope".
        maps[i] = &bad;
        try {
            UIPopupMailMessageRewardsHelper::SetRewardsOnRoot(pool, false, maps[0], maps[1], maps[2], maps[3]);
            // Reached only when the helper returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentException& e) {
            EXPECT_EQ(e.Message(), messages[i]);
        }
    }
}

TEST_F(UIPopupMailMessageTest, ClaimingCurrenciesGathersFliesTheBossPlacementAndCloses) {
    Letters(R"("BossLetters":[)" + Boss("b1", R"(,"rewardCurrency":{"gold":9})") + "]");
    OpenLetter("b1");
    // Taken before the click, because the claim closes the popup and its nodes can't be looked up
    // afterwards.
    const IDelayedRewardEmitSource* source =
        UiTests::NodeAt(LetterRoot(), "ContentBoss/Emit").GetComponent<UIDelayedRewardEmitSource>().get();
    ASSERT_NE(source, nullptr);
    Click(LetterRoot(), "ContentBoss/Claim");
    Pump(2);
    // The claim is checked in three places: the command in the journal, the gathered state in the
    // mail client, and the flight of the currencies from the boss placement.
    EXPECT_TRUE(Journalled("MailGatherRewardCommand"));
    EXPECT_TRUE(Mail().IsRewardGathered("b1"));
    EXPECT_EQ(Flown(), (std::vector<std::string>{"boss"}));
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, source) << "from the panel's emit source";
    EXPECT_EQ(Letter(), nullptr) << "the popup closed";
}

TEST_F(UIPopupMailMessageTest, AClaimWithUnitsWaitsForTheCardDrawSceneWithTapOutsideOff) {
    // The chest is what makes this claim wait. The letter in the test above has only gold and
    // closes at once.
    Letters(R"("BossLetters":[)" + Boss("b1", R"(,"rewardCurrency":{"gold":9},"rewardChest":{"chest_heroes":1})") + "]");
    auto* letter = OpenLetter("b1");
    // Set before the click, so that the scene already counts as running when the claim is handled.
    gacha_->Visible = true;
    Click(LetterRoot(), "ContentBoss/Claim");
    Pump(2);
    ASSERT_EQ(Letter(), letter) << "still open while the scene runs";
    // While the claim waits, a tap beside the popup must not close it. The Claimed mark already
    // shows, but no currency has flown yet.
    EXPECT_TRUE(letter->IsCloseMissclickDisabled());
    EXPECT_TRUE(ActiveAt(LetterRoot(), "ContentBoss/Scroll/Content/Claimed"));
    EXPECT_TRUE(Flown().empty());

    // Any delayed mail reward starts the check; a second one is refused while it runs.
    ServiceBus::Instance().Publish(Meta::BusEvents::EventMailRewardCurrencyDelayed("other", nullptr));
    ServiceBus::Instance().Publish(Meta::BusEvents::EventMailRewardCurrencyDelayed("b1", nullptr));
    EXPECT_TRUE(TimerAlive());
    float left = 0;
    ASSERT_TRUE(CentralizedTimerService::Instance()->TryGetRemaining(GachaTimer, left));
    // No frame is pumped between the events and this read, so about one full interval must still
    // be left.
    EXPECT_NEAR(left, AbstractUIPopupMailMessageContent::CheckGachaSceneInterval, 0.021f);
    // Gives the check time to run with the scene still visible. If it ended the wait too early,
    // the letter would be gone or a flight recorded.
    for (int i = 0; i < 40; ++i) Pump(1);
    EXPECT_EQ(Letter(), letter) << "nothing happens while the scene is visible";
    EXPECT_TRUE(Flown().empty());

    gacha_->Visible = false;
    // Stops as soon as the popup has closed. The limit of 40 frames turns a popup that never
    // closes into a failed check instead of an endless loop.
    for (int i = 0; i < 40 && Letter() != nullptr; ++i) Pump(1);
    EXPECT_EQ(Letter(), nullptr);
    // Two delayed events were published, but exactly one flight is expected, so the refused event
    // must not add a second one.
    EXPECT_EQ(Flown(), (std::vector<std::string>{"boss"}));
    EXPECT_FALSE(TimerAlive());
}

TEST_F(UIPopupMailMessageTest, ClosingWhileTheClaimWaitsStillFliesTheGrantedCurrencies) {
    Letters(R"("BossLetters":[)" + Boss("b1", R"(,"rewardCurrency":{"gold":9},"rewardChest":{"chest_heroes":1})") + "]");
    auto* letter = OpenLetter("b1");
    gacha_->Visible = true;
    Click(LetterRoot(), "ContentBoss/Claim");
    ServiceBus::Instance().Publish(Meta::BusEvents::EventMailRewardCurrencyDelayed("b1", nullptr));
    Pump(3);
    ASSERT_EQ(Letter(), letter);
    // Closed from code, since tapping outside is switched off while the claim waits. Closing has
    // to do what the check would have done: fly the currencies and remove the timer.
    letter->Close();
    Pump(2);
    EXPECT_EQ(Flown(), (std::vector<std::string>{"boss"}));
    EXPECT_FALSE(TimerAlive());
}

TEST_F(UIPopupMailMessageTest, DeleteRemovesTheLetterAndTheExpiryClosesThePopup) {
    // b1 is already gathered, the state in which the Delete button shows. b2 is still unclaimed
    // and expires two seconds after the fixture's server time.
    Letters(R"("BossLetters":[)" + Boss("b1", R"(,"rewardCurrency":{"gold":9})", true) + "," +
            Boss("b2", R"(,"rewardCurrency":{"gold":9})", false, 5, FeatureTesting::ServerNow + 2) + "]");
    OpenLetter("b1");
    Click(LetterRoot(), "Delete");
    Pump(2);
    EXPECT_TRUE(Journalled("MailRemoveCommand"));
    EXPECT_EQ(Letter(), nullptr);
    // The letter must leave the mail client's cache too; a journalled command alone would not
    // prove that.
    EXPECT_EQ(Mail().GetMailFromCache("b1"), nullptr);

    OpenLetter("b2");
    ASSERT_NE(Letter(), nullptr);
    // Moves the server clock to one second past b2's expiry, so the test needn't wait for the
    // countdown in real time.
    cloud_->Initialize(FeatureTesting::ServerNow + 3);
    for (int i = 0; i < 120 && Letter() != nullptr; ++i) Pump(1);
    EXPECT_EQ(Letter(), nullptr) << "the countdown's end closes the popup";
}

TEST_F(UIPopupMailMessageTest, EveryShareAttemptEndsWithAHintAndClosesThePopup) {
    Letters(R"("ArenaLetters":[)" + Arena("a1", "{}") + "]");
    // One clan answer and what it must lead to: the key of the hint text, and whether the share
    // event is published.
    struct Case {
        std::string Name;
        std::string Answer;
        std::string Hint;
        bool Shared;
    };
    const std::vector<Case> cases{
        {"shared", R"({"ResponseMailArenaSeasonShare":{"MessageId":"m-1"}})", "caption_mail_shared", true},
        {"outside a clan", R"({"ResponseNotInClan":{}})", "caption_join_clan_to_share", false},
        {"posting too often", R"({"ResponseChatSpam":{"RetryAt":5000000000}})", "caption_chat_cooldown", false},
    };
    SharedCounter counter;
    ServiceBus::Instance().Subscribe<EventMailShared>(&counter, &SharedCounter::On);
    // A reference to the counter's own field, so setting it to 0 in the loop resets the count for
    // each case while the subscription stays in place.
    int& shared = counter.Count;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        shared = 0;
        // The answer has to be in place before the click that sends the request.
        ReplyClan(c.Answer);
        auto* letter = OpenLetter("a1");
        ASSERT_NE(letter, nullptr);
        Click(LetterRoot(), "Share");
        // The popup closes only after the answer has been handled, which takes a number of frames
        // that the test does not fix.
        for (int i = 0; i < 200 && Letter() != nullptr; ++i) Pump(1);
        EXPECT_EQ(Letter(), nullptr);
        Pump(3);  // the hint's layout loads
        // The event belongs to a successful share only. The two refusals still close the popup and
        // show a hint, but must not announce anything.
        EXPECT_EQ(shared, c.Shared ? 1 : 0);
        const auto hints = Hints();
        EXPECT_NE(std::find(hints.begin(), hints.end(), Localization::Get(c.Hint)), hints.end());
    }
    // Must name the same object and handler as the subscription. The counter is a local, so the
    // bus may not keep its address after the test.
    ServiceBus::Instance().Unsubscribe<EventMailShared>(&counter, &SharedCounter::On);
}

TEST_F(UIPopupMailMessageTest, SharingWithoutALetterIsAnArgumentError) {
    MailShareUIHelper helper(Locator(), nullptr);
    // The helper accepts a null letter when it is built; the error appears only here. It is
    // carried by the task, so the task is run to its end and its failure read from it.
    auto task = helper.ButtonShareClicked();
    RunUntilDone(task);
    EXPECT_EQ(Seen(Failure(task)),
              "ArgumentException: MailData is null! Consider set valid MailData for share before calling");
}

TEST_F(UIPopupMailMessageTest, SetAmountWritesSpacedIntoTheFirstVisibleAmount) {
    UIRewardCheckPool pool(CellTemplate(), lobby_);
    auto cell = pool.Get();
    auto reward = cell->Reward();
    ASSERT_NE(reward, nullptr);
    // The mode decides which amount label is visible, so it is set before the amount. In Chest
    // mode 12345 goes to ChestMode/Amount, with a space between the thousands.
    reward->SetMode(UIReward::UIRewardMode::Chest);
    cell->SetAmount(12345);
    EXPECT_EQ(TextAt(*cell->Node(), "ChestMode/Amount"), "12 345");
    reward->SetMode(UIReward::UIRewardMode::Squad);
    // Squad mode shows neither amount label, so the 7 goes nowhere: the chest label keeps its old
    // text and the currency label stays empty.
    cell->SetAmount(7);
    EXPECT_EQ(TextAt(*cell->Node(), "ChestMode/Amount"), "12 345") << "no amount shows: nothing written";
    EXPECT_EQ(TextAt(*cell->Node(), "Currency/Amount"), "");
}

}  // namespace
