// The inbox: which letters it lists and in what order, its loading, empty and error states,
// following the mail client's cache, the rows, and the letter kind icon.

#include "client/ui/clans/mail/UIPopupMail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MailScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/net/responses/MailResponses.h"
#include "client/ui/clans/mail/UIMailTypeIcon.h"
#include "client/ui/clans/mail/UIPopupMailMessage.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/Localization.h"
#include "meta/modes/MailEvents.h"
#include "records/modes/MailData.h"

namespace {

using namespace Client;
using namespace MailScreenTests;
using Meta::Modes::MailDataType;

// A letter of a kind with the listing fields a test sets.
std::shared_ptr<const Meta::Modes::IMailData> Make(MailDataType kind, const std::string& id, int64_t expire,
                                                   int64_t created, int64_t order) {
    // The constructors take the creation time before the expiry, the reverse of this function's
    // own parameters. Both are int64_t, so the compiler won't notice a swap.
    switch (kind) {
        case MailDataType::Arena:
            return std::make_shared<Meta::Modes::MailArena>(id, created, expire, false, nullptr, nullptr, order, 0, 1,
                                                            "league_bronze", 1, "s", 0, 0);
        case MailDataType::Boss:
            return std::make_shared<Meta::Modes::MailBoss>(id, created, expire, false, nullptr, nullptr, nullptr,
                                                           nullptr, order, 0, 1, 1, "ash_golem");
        case MailDataType::Race:
            // A race letter has no order parameter, so the order passed in is dropped.
            return std::make_shared<Meta::Modes::MailRace>(id, created, expire, false, 1, 1, "race_temple", "r", "",
                                                           "");
        // Other kinds, None among them, become a standard letter. That is what lets the "none" row
        // below stand for a letter the inbox does not list.
        default:
            return std::make_shared<Meta::Modes::MailStandard>(id, created, expire, false, nullptr, nullptr, nullptr,
                                                               nullptr, "", "", "");
    }
}

// Calls the static listing function directly, without the fixture or an open popup. The current
// time and the gathered state are passed in, so the whole order follows from the table below.
TEST(UIPopupMailListing, KeepsSupportedUnexpiredLettersUngatheredFirstThenNewestThenLatestOrder) {
    constexpr int64_t now = 1000;
    struct Row {
        MailDataType Kind;
        std::string Id;
        int64_t Expire;
        bool Gathered;
        int64_t Created;
        int64_t Order;
    };
    // Ungathered letters come first, by creation: new (800), the two ties (500), old (100). Order
    // 20 goes before order 10 in the tie. gathered-new was created at 950, later than all of
    // those, yet follows them because it is gathered; gathered-old (50) ends the list.
    const std::vector<Row> rows{
        {MailDataType::None, "none", 5000, false, 900, 0},       // not a season letter
        {MailDataType::Arena, "expired", 1000, false, 900, 0},   // expires now: gone
        {MailDataType::Arena, "old", 5000, false, 100, 0},
        {MailDataType::Boss, "gathered-new", 5000, true, 950, 0},
        {MailDataType::Race, "new", 5000, false, 800, 0},
        {MailDataType::Arena, "tie-early", 5000, false, 500, 10},
        {MailDataType::Boss, "tie-late", 5000, false, 500, 20},
        {MailDataType::Arena, "gathered-old", 5000, true, 50, 0},
    };
    std::vector<std::shared_ptr<const Meta::Modes::IMailData>> mails;
    std::vector<std::string> gathered;
    for (const auto& row : rows) {
        mails.push_back(Make(row.Kind, row.Id, row.Expire, row.Created, row.Order));
        // The gathered flag is not given to Make. It reaches the listing only through the
        // predicate, which looks letters up by id.
        if (row.Gathered) gathered.push_back(row.Id);
    }
    const auto listed = UIPopupMail::Listed(mails, now, [&gathered](const std::string& id) {
        return std::find(gathered.begin(), gathered.end(), id) != gathered.end();
    });
    std::vector<std::string> ids;
    for (const auto& mail : listed) ids.push_back(mail->DataMailId());
    // Race letters order by creation only (their order key is 0).
    EXPECT_EQ(ids, (std::vector<std::string>{"new", "tie-late", "tie-early", "old", "gathered-new", "gathered-old"}));
}

class UIPopupMailTest : public MailScreensFixture {
protected:
    // Reads the inbox from top to bottom as letter ids, adding " claimed" where the row shows its
    // mark, so one comparison checks content, order and mark together. It looks at Row0 to Row5
    // only; a test with more letters needs a higher limit.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> ids;
        for (int i = 0; i < 6; ++i) {
            const std::string row = "Content/List/Content/Row" + std::to_string(i);
            // Inactive rows are skipped before their element is read, because such a row need not
            // hold a letter.
            if (!ActiveAt(InboxRoot(), row)) continue;
            auto element = UiTests::NodeAt(InboxRoot(), row).GetComponent<UIPopupMailInboxElement>();
            ids.push_back(element->Mail()->DataMailId() +
                          (ActiveAt(InboxRoot(), row + "/Claimed") ? " claimed" : ""));
        }
        return ids;
    }
};

TEST_F(UIPopupMailTest, ListsTheCachedLettersAndFollowsTheCacheWhenOneIsGathered) {
    // The creation times 300, 100 and 200 differ from the order in the answer, so the expected a1,
    // b1, a2 can only come from sorting across both kinds.
    Letters(R"("ArenaLetters":[)" + Arena("a1", R"({"gems":0})", false, 300) + "," +
            Arena("a2", R"({"gems":0})", false, 100) + R"(],"BossLetters":[)" +
            Boss("b1", R"(,"rewardCurrency":{"gold":9})", false, 200) + "]");
    auto* inbox = OpenInbox();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->CurrentMode(), UIPopupMail::Mode::Content);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"a1", "b1", "a2"}));
    // The row: title from the mail client, time left to the expiry, kind icon.
    const std::string row = "Content/List/Content/Row0/";
    EXPECT_EQ(TextAt(InboxRoot(), row + "Title"), Mail().GetMailHeader(*Letter("a1")));
    EXPECT_EQ(TextAt(InboxRoot(), row + "Timer/Prefix"), Localization::Get("caption_mail_expires_in"));
    EXPECT_FALSE(TextAt(InboxRoot(), row + "Timer/Time").empty());
    EXPECT_TRUE(ActiveAt(InboxRoot(), row + "Icon/League"));
    EXPECT_FALSE(ActiveAt(InboxRoot(), row + "Icon/Boss"));

    // Gathered elsewhere: the cache change moves it to the end with its claimed mark.
    ServiceBus::Instance().Publish(Meta::BusEvents::EventMailRewardGathered("a1"));
    Pump(4);
    // a1 is still the newest letter, but being gathered outweighs that, so b1 (200) and a2 (100)
    // move up.
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"b1", "a2", "a1 claimed"}));

    // The row's button opens the letter.
    Click(InboxRoot(), "Content/List/Content/Row0/Open");
    Pump(3);
    auto* letter = Letter();
    ASSERT_NE(letter, nullptr);
    // Row0 showed a1 before the change. Opening b1 proves that the button follows the row's new
    // letter as well as its texts.
    EXPECT_EQ(letter->MailData()->DataMailId(), "b1");
}

TEST_F(UIPopupMailTest, WithoutListableLettersShowsEmptyAndAFailedLoadShowsError) {
    // The letter expires exactly at the server's current time, which already counts as expired.
    // The load itself succeeds, so the inbox must show Empty and not Error.
    Letters(R"("ArenaLetters":[)" + Arena("gone", R"({})", false, 1, FeatureTesting::ServerNow) + "]");
    auto* inbox = OpenInbox();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->CurrentMode(), UIPopupMail::Mode::Empty);
    EXPECT_TRUE(ActiveAt(InboxRoot(), "Empty"));
    EXPECT_FALSE(ActiveAt(InboxRoot(), "Content"));
    UIManager::Instance()->CloseAllPopups();
    Pump(1);

    // New letters announced: the next read asks the server, which is down.
    ServiceBus::Instance().Publish(Net::NetNewMailResponse{1});
    // Set only now, because the first opening needed a working server to reach the Empty state.
    server_.Route("POST", "/game", {.Status = 500, .Body = "down"});
    inbox = OpenInbox();
    // Waits only while the inbox is loading, so any other final mode ends the loop and is reported
    // by the check below.
    for (int i = 0; i < 200 && inbox->CurrentMode() == UIPopupMail::Mode::Loading; ++i) Pump(1);
    EXPECT_EQ(inbox->CurrentMode(), UIPopupMail::Mode::Error);
    EXPECT_TRUE(ActiveAt(InboxRoot(), "Error"));
    const auto lines = LogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Both parts must be in the same line: the error prefix and the HTTP status that caused
        // the failure.
        return line.starts_with("Error:>") && line.find("HTTP status 500") != std::string::npos;
    })) << "the failure is logged";
}

// Tests the kind icon inside a real letter popup, with a sprite source that records what is
// requested.
class UIMailTypeIconTest : public MailScreensFixture {
protected:
    void SetUp() override {
        MailScreensFixture::SetUp();
        // Installed before any letter opens, so that every sprite request of the test is recorded.
        // Install returns the source it replaces, which TearDown needs.
        previousSprites_ = IBundleSprites::Install(sprites_);
        Letters(R"("ArenaLetters":[)" + Arena("a1", "{}") + R"(],"BossLetters":[)" +
                Boss("b1", R"(,"rewardCurrency":{"gold":1})") + "," +
                Boss("b2", R"(,"rewardCurrency":{"gold":1})", false, 5) + R"(],"RaceLetters":[)" +
                Race("r1", "G", "W") + "]");
        // An arena letter is opened, so the popup's own icon starts as League and no boss sprite
        // has been requested when a test begins.
        OpenLetter("a1");
    }
    void TearDown() override {
        // The sprite source is shared beyond this test, so the earlier one is put back before the
        // base fixture is torn down.
        IBundleSprites::Install(previousSprites_);
        MailScreensFixture::TearDown();
    }
    UIMailTypeIcon& Icon() { return *UiTests::NodeAt(LetterRoot(), "Icon").GetComponent<UIMailTypeIcon>(); }
    // The flags stand for League, Boss, Race, Default and Tournament, in that order. Comparing all
    // five also catches an earlier kind that was not switched off.
    std::vector<bool> Shown() {
        return {ActiveAt(LetterRoot(), "Icon/League"), ActiveAt(LetterRoot(), "Icon/Boss"),
                ActiveAt(LetterRoot(), "Icon/Race"), ActiveAt(LetterRoot(), "Icon/Default"),
                ActiveAt(LetterRoot(), "Icon/Tournament")};
    }

    std::shared_ptr<SettableBundleSprites> sprites_ = std::make_shared<SettableBundleSprites>();
    std::shared_ptr<IBundleSprites> previousSprites_;
};

TEST_F(UIMailTypeIconTest, DrawsEachKindAndRefusesOthers) {
    // This is the state left by SetUp, which opened the arena letter.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
    auto* badge = UiTests::NodeAt(LetterRoot(), "Icon/League").GetComponent<UILeaguePlacement>()->CurrentBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->ActiveSelf());

    Icon().SetContent(*Letter("r1"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false, false}));
    Icon().SetContent(*Letter("b1"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, false}));

    const Meta::Modes::MailStandard standard("s1", 1, 4000000000, false, nullptr, nullptr, nullptr, nullptr, "", "",
                                             "");
    // A standard letter is refused although the layout has an Icon/Default node. The next line
    // checks the same refusal in the overload that takes the fields one by one.
    EXPECT_THROW(Icon().SetContent(standard), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(Icon().SetContent(MailDataType::None, "", "", 0, ""), Ember::ArgumentOutOfRangeException);
}

TEST_F(UIMailTypeIconTest, ABossIconIsReadOnceFromTheBossTable) {
    // b1 and b2 both use the fixture's default boss, and mire_kraken is a second one. Three icons
    // are drawn, so three sprites are requested, but only two bosses are cached.
    Icon().SetContent(*Letter("b1"));
    Icon().SetContent(*Letter("b2"));
    Icon().SetBoss("mire_kraken");
    EXPECT_EQ(Icon().CachedBossCount(), 2u);
    ASSERT_EQ(sprites_->Requested.size(), 3u);
    EXPECT_EQ(sprites_->Requested[0], sprites_->Requested[1]);
    // Without this check, two null requests would also pass as equal.
    EXPECT_NE(sprites_->Requested[0], nullptr);
}

}  // namespace
