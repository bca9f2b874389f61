// The chat mode page over the real chat message service and a loopback clan server: the
// header and the list it binds, sending through keyboard events, the cool-down gate, the lift
// above the keyboard, the back key and the button handlers across showing and hiding.

#include "client/ui/clans/chat/PageClanChat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ClanChatRowsFixture.h"
#include "UiTestViews.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/VirtualKeyboardEvents.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/features/clans/ClanChestService.h"
#include "client/ui/clans/UIClanChest.h"
#include "client/ui/clans/UIPopupClanInfo.h"
#include "client/ui/clans/chat/PageClanChatRequester.h"
#include "client/ui/clans/chat/UIPageClanChatElement.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/VirtualKeyboardService.h"
#include "meta/modes/PvpRewardManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace {

using namespace Client;

// Fixture that loads the real page prefab under the test canvas and gives it a two-member roster.
// A test first calls Show to bind clan "A" with a history, then drives the page through events on
// the ServiceBus or direct calls, and reads the result back from node paths and from the requests
// the loopback server recorded. The page, the roster and the fly-in recorder are made anew for
// each test, while the installed fly-in is global and has to be put back.
class PageClanChatTest : public ClanChatTesting::ClanChatRowsFixture {
protected:
    void SetUp() override {
        ClanChatRowsFixture::SetUp();
        meta_->Register<VirtualKeyboardService>();
        // Install hands back the fly-in that was active, which TearDown needs to restore it. The
        // recorder goes in before the page exists, so nothing the page does on showing can reach
        // the earlier one.
        previousFlyIn_ = ICurrencyFlyIn::Install(flyIn_);
        // Names cached up front, so no row lookup outlives a test.
        AnswerUsers({R"({"UserInfoResponse":{"UserId":"mate","Avatar":"Infantry","Nickname":"Mara"}})",
                     R"({"UserInfoResponse":{"UserId":"u-4242","Avatar":"Infantry","Nickname":"Me"}})"});
        CacheUsers({"mate", PlayerId});
        auto engine = Platform::Engine::Current();
        auto resource = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            engine->LoadResource("UI/Clans/PageClanChat"));
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown. That is
        // fine at this point, since TearDown does not touch page_ and previousFlyIn_ is already
        // set.
        ASSERT_NE(resource, nullptr);
        auto& node = engine->Instantiate(*resource, canvas_);
        page_ = node.GetComponent<PageClanChat>();
        ASSERT_NE(page_, nullptr);
        std::vector<Net::ClanMembersResponseEntry> entries(2);
        entries[0].UserId = "mate";
        entries[0].RoleId = "member";
        entries[1].UserId = PlayerId;
        entries[1].RoleId = "owner";
        members_ = std::make_shared<ClanMembersDto>(entries, "A");
        // The points are chosen so that their sum, 1200 + 345 = 1545, can be told apart from
        // either member's own value in the header.
        Entry("mate")->ArenaPoints = 1200;
        Entry(PlayerId)->ArenaPoints = 345;
        RunFrames(1);
    }
    // The roster hands out its entries as const, so the cast is what lets SetUp change the points
    // inside the object that the page will read. Call it only with the ids SetUp put in, "mate"
    // and PlayerId.
    std::shared_ptr<ClanMembersEntry> Entry(const std::string& id) {
        return std::const_pointer_cast<ClanMembersEntry>(members_->ClanMembers()[id]);
    }
    // Builds rows whose senders alternate, even rows from "mate" and odd rows from the player, so
    // neighbours never share a sender. Times start ten minutes back and go up by 90 seconds: row 6
    // is at Now() - 60 and row 7 at Now() + 30, so long histories run past the current time.
    PageClanChat::Messages History(int count) {
        PageClanChat::Messages history;
        for (int i = 0; i < count; ++i)
            history.push_back(TextOf("m" + std::to_string(i), i % 2 == 0 ? "mate" : PlayerId, Now() - 600 + i * 90));
        return history;
    }
    // Binds the page as the clans page would, then runs two frames so that the list has laid out
    // its rows before a test looks at them.
    void Show(int messages) {
        Net::NetGetClanInfoResponse info;
        info.ClanId = "A";
        info.Name = "Ashen Watch";
        page_->SetContent("A", info, History(messages), members_, nullptr);
        RunFrames(2);
    }
    Platform::SceneNode& Part(const std::string& path) { return Child(*page_->Node(), path); }
    std::string PageText(const std::string& path) { return Part(path).GetComponent<Platform::Label>()->Text(); }
    std::shared_ptr<UIButton> Button(const std::string& path) { return Part(path).GetComponent<UIButton>(); }
    std::shared_ptr<UIClanChat> List() { return Part("Chat/List").GetComponent<UIClanChat>(); }
    // Stands in for the keyboard's confirm key. The tests read page state straight after such a
    // publish, without running a frame, so they rely on handlers having run by the time Publish
    // returns.
    static void Done(const std::string& text) {
        EventVirtualKeyboardDone event(text);
        ServiceBus::Instance().Publish(event);
    }
    static void Cancelled(const std::string& text) {
        EventVirtualKeyboardClosed event(text);
        ServiceBus::Instance().Publish(event);
    }
    // The height is in screen pixels, not canvas units; the page converts it when it works out the
    // lift.
    static void Height(float pixels) {
        EventVirtualKeyboardHeightChanged event(pixels);
        ServiceBus::Instance().Publish(event);
    }
    // Keeps just the chat posts, text or emoji, out of everything the clan server received, in the
    // order they arrived. Other clan requests therefore don't disturb the counts.
    std::vector<std::string> Posts() const {
        std::vector<std::string> out;
        for (const auto& request : ClanRequests()) {
            if (request.find("ClanChatMessage") != std::string::npos || request.find("ClanChatEmoji") != std::string::npos)
                out.push_back(request);
        }
        return out;
    }
    // Finds hints by the node path, as they live outside the page's own subtree. Tests take back()
    // as the latest hint, so they depend on the dump listing newer hints after older ones.
    std::vector<std::string> Hints() {
        std::vector<std::string> out;
        for (auto* node : Platform::UiDump::VisibleNodes()) {
            auto label = node->GetComponent<Platform::Label>();
            if (label && !label->Text().empty() && Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos)
                out.push_back(label->Text());
        }
        return out;
    }
    // The rows the list shows, in order.
    std::vector<int32_t> Shown() {
        // Entries that are not displayed are left out, and sorting makes front() the first visible
        // row and back() the last, whatever order the list keeps its entries in.
        std::vector<int32_t> rows;
        for (const auto& entry : List()->Entries()) {
            if (entry.IsDisplayed) rows.push_back(entry.RowIndex);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The vertical offset of the chat area; 0 is its resting place with the keyboard closed.
    float Lift() { return Part("Chat").GetComponent<Platform::RectTransform>()->AnchoredPosition().y; }

    void TearDown() override {
        // The rows' name lookups are not awaited; let them end while their services live.
        Settle(10);
        // Restored before the base teardown, so the next test does not start with this test's
        // recorder installed.
        ICurrencyFlyIn::Install(previousFlyIn_);
        ClanChatRowsFixture::TearDown();
    }

    std::shared_ptr<PageClanChat> page_;
    std::shared_ptr<ClanMembersDto> members_;
    std::shared_ptr<RecordingCurrencyFlyIn> flyIn_ = std::make_shared<RecordingCurrencyFlyIn>();
    std::shared_ptr<ICurrencyFlyIn> previousFlyIn_;
};

TEST_F(PageClanChatTest, TheHeaderShowsTheClanAndTheListBindsAtTheNewestMessage) {
    Show(1);
    EXPECT_EQ(PageText("Header/ClanName"), "Ashen Watch");
    // Showing flies the arena rewards from the page's emit source.
    ASSERT_EQ(flyIn_->Calls.size(), 1U);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Get<Meta::Managers::PvpRewardManager>().PvpRewardPlacement);
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, Part("Header/EmitSource").GetComponent<UIDelayedRewardEmitSource>().get());
    EXPECT_EQ(PageText("Header/Members"), ": 2/20");
    // The sum of the two members' arena points, 1200 + 345.
    EXPECT_EQ(PageText("Header/Points"), "1545");
    EXPECT_EQ(page_->Requester()->TotalCount(), 1);
    // The last content index is the row count minus one: 0 for one message here, 29 for the thirty
    // below.
    EXPECT_EQ(page_->LastContentIndex(), 0);
    EXPECT_TRUE(Part("Chat/List").ActiveSelf());
    EXPECT_FALSE(Part("Chat/Empty").ActiveSelf());
    EXPECT_EQ(Shown(), std::vector<int32_t>{0});

    // A longer history rebinds at its last row; the first rows are no longer shown.
    page_->UpdateChatMessages(History(30), members_);
    RunFrames(2);
    EXPECT_EQ(page_->LastContentIndex(), 29);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), 29);
    EXPECT_GT(Shown().front(), 0);

    // No frame runs between this call and the checks, so swapping the list for the empty notice
    // must happen within the update itself.
    page_->UpdateChatMessages({}, members_);
    EXPECT_TRUE(Part("Chat/Empty").ActiveSelf());
    EXPECT_FALSE(Part("Chat/List").ActiveSelf());
}

TEST_F(PageClanChatTest, EveryChestStateTheClansPageHandsInRedrawsTheChestWidget) {
    Show(1);
    auto chest = Part("Header/Chest").GetComponent<UIClanChest>();
    ASSERT_NE(chest, nullptr);
    Net::NetGetClanChestResponse response;
    response.ChestId = 4;
    response.StartPoints = 300;
    response.EndPoints = 700;
    response.ConfigChestKey = "chest_troops_small";
    page_->UpdateChestInformation(std::make_shared<const ClanChestDto>(350, response, 0, false));
    EXPECT_EQ(chest->CurrentState(), UIClanChest::ChestButtonState::InProgress);
    // Progress is measured inside the chest's own span, not from zero: (350 - 300) / (700 - 300) =
    // 50 / 400 = 12.5 %.
    EXPECT_EQ(PageText("Header/Chest/Slider/Caption"), "12.50 %");
    // Reaching EndPoints exactly is enough to make the chest ready.
    page_->UpdateChestInformation(std::make_shared<const ClanChestDto>(700, response, 0, false));
    EXPECT_EQ(chest->CurrentState(), UIClanChest::ChestButtonState::Ready);
}

TEST_F(PageClanChatTest, KeyboardDoneSendsTheCleanedTextAndCancelKeepsTheTextForNextTime) {
    Show(1);
    Answer(R"({"ClanChatMessageResponse":{}})");
    // Cleaning trims both ends and folds each inner run of spaces into one, as the exact request
    // below shows.
    Done("  hello    there ");
    Settle(5);
    EXPECT_EQ(Posts(), std::vector<std::string>{R"({"ClanChatMessage":{"ClanId":"A","Message":"hello there"}})"});
    // A text of nothing but spaces cleans down to nothing and must not reach the server, so the
    // count stays at one.
    Done("   ");
    Settle(5);
    EXPECT_EQ(Posts().size(), 1U);

    Cancelled("half a thought");
    EXPECT_EQ(page_->PrevMessage(), "half a thought");
    // Sending a finished message leaves the stored draft alone; just the cancel event above has
    // written it.
    Done("half a thought, finished");
    Settle(5);
    EXPECT_EQ(page_->PrevMessage(), "half a thought");
    EXPECT_EQ(Posts().size(), 2U);
    EXPECT_FALSE(page_->IsKeyboardActive());
}

TEST_F(PageClanChatTest, ACooldownRejectionBlocksTextsAndEmojiUntilTheServerTimePassesIt) {
    Show(1);
    // The rejection names a moment ten seconds ahead. The steps below add 5 and then 6 seconds, so
    // the first retry falls before that moment and the second, at 11, after it.
    const int64_t retryAt = Now() + 10;
    Answer(R"({"ClanChatMessageErrorResponse":{"Code":30,"RetryAt":)" + std::to_string(retryAt) + "}}");
    Done("first");
    Settle(5);
    ASSERT_EQ(Posts().size(), 1U);
    // The counter is pushed to its maximum so that the gate counts as used up, while the timer
    // holds the server's RetryAt as the moment it opens again.
    EXPECT_EQ(page_->MessageCounter(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(page_->MessageTimer(), retryAt);
    const std::string cooldown = Localization::Get("caption_chat_cooldown");
    // The hint for a server rejection ends in a space and the page's own block further down prints
    // the bare caption. That difference tells which of the two paths produced the hint.
    EXPECT_EQ(Hints().back(), cooldown + " ");

    // The server would accept a message from here on, so an unchanged post count proves that the
    // page held the text and the emoji back itself.
    Answer(R"({"ClanChatMessageResponse":{}})");
    Step(5);
    Done("blocked");
    page_->SelectEmoji(1);
    Settle(5);
    EXPECT_EQ(Posts().size(), 1U);
    EXPECT_EQ(Hints().back(), cooldown);
    EXPECT_FALSE(page_->IsEmojiSelectionShown());

    Step(6);
    Done("open again");
    Settle(5);
    ASSERT_EQ(Posts().size(), 2U);
    EXPECT_EQ(Posts().back(), R"({"ClanChatMessage":{"ClanId":"A","Message":"open again"}})");
}

TEST_F(PageClanChatTest, AnotherRejectionPrintsTheHandlersTextWithItsCodes) {
    Show(1);
    Answer(R"({"ClanChatMessageErrorResponse":{"Code":20,"RetryAt":0}})");
    Done("far too long");
    Settle(5);
    ASSERT_FALSE(Hints().empty());
    // rfind with position 0 is a prefix test: the caption must come first, and the codes after it
    // are left open but printed on failure.
    EXPECT_EQ(Hints().back().rfind(Localization::Get("caption_clans_message_long") + " ", 0), 0U) << Hints().back();
    // Unlike the cool-down, this rejection leaves the counter at 0, so the next message is not
    // blocked.
    EXPECT_EQ(page_->MessageCounter(), 0);
}

// Report times (seconds after the first) → when the lift starts and how long it takes.
TEST_F(PageClanChatTest, KeyboardReportsSetWhenTheLiftStartsAndHowLongItTakes) {
    struct Case {
        std::vector<double> reports;
        double start, duration;
    };
    // A report restarts a half-second wait while the lift has not begun: the last of three at 0.4
    // gives a start at 0.9. Once it is moving, a report restarts the half second of movement
    // instead: one at 0.9 moves the end to 1.4, which is 0.9 after the start at 0.5.
    const std::vector<Case> cases = {
        {{0.0}, 0.5, 0.5},
        {{0.0, 0.2, 0.4}, 0.9, 0.5},
        {{0.0, 0.9}, 0.5, 0.9},
    };
    Show(1);
    for (const auto& c : cases) {
        // Gives each case its own number in failure output: 15, 39 and 25.
        SCOPED_TRACE(c.reports.size() * 10 + static_cast<size_t>(c.start * 10));
        // The cases share one page, so the animation and the offset left by the previous case are
        // cleared first.
        page_->StopAnimation();
        page_->VirtualKeyboardDefaultPosition();
        const double dt = 0.05;
        double t = 0.0;
        size_t next = 0;
        double started = -1.0, finished = -1.0;
        // Eighty frames of 0.05 s end the loop after 4 s, far beyond the 1.4 s the longest case
        // needs. The small tolerance on report times absorbs the rounding of the summed steps,
        // which could otherwise delay a report by a frame.
        for (int frame = 0; frame < 80 && finished < 0; ++frame) {
            while (next < c.reports.size() && c.reports[next] <= t + 1e-6) Height(1000.0f), ++next;
            RunFrames(1, dt);
            t += dt;
            if (started < 0 && page_->KeyboardAnimationTime() > 0.0f) started = t;
            if (started >= 0 && !page_->IsAnimationStarted()) finished = t;
        }
        // Times are noted at the end of a frame, so the tolerance of 0.11 allows two frames of
        // 0.05 s and a little rounding. A lift that does not start leaves -1 here and fails.
        EXPECT_NEAR(started, c.start, 0.11);
        EXPECT_NEAR(finished - started, c.duration, 0.11);
    }
}

TEST_F(PageClanChatTest, TheLiftFollowsTheCanvasScaleAndDoneOrCancelPutsTheListBack) {
    Show(1);
    page_->VirtualKeyboardOffset(1000.0f);
    const auto canvas = UIManager::Instance()->CoreCanvas();
    const float ratio = Platform::RectTransform::Of(*canvas->Node())->GetRect().height /
                        static_cast<float>(Platform::Screen::Height());
    // Pixels become canvas units through the ratio of canvas height to screen height, and 250
    // units are then taken off. With a ratio of 0.5, for example, 1000 pixels would lift the chat
    // by 500 - 250 = 250.
    EXPECT_FLOAT_EQ(Lift(), ratio * 1000.0f - 250.0f);
    Height(900.0f);
    // The animation counts as started as soon as a height is reported, even though the movement
    // itself waits half a second.
    EXPECT_TRUE(page_->IsAnimationStarted());
    Cancelled("");
    EXPECT_FALSE(page_->IsAnimationStarted());
    EXPECT_FLOAT_EQ(Lift(), 0.0f);
}

TEST_F(PageClanChatTest, BackClosesOpenInputsOnlyAndHandlersStayOneAcrossShowing) {
    Show(1);
    // The return value says whether the page used the key. False lets the caller treat back as
    // leaving the page, so it must be false when no input is open.
    EXPECT_FALSE(page_->HandleBack());
    page_->ShowEmojiSelection();
    EXPECT_TRUE(page_->IsEmojiSelectionShown());
    EXPECT_TRUE(page_->HandleBack());
    EXPECT_FALSE(page_->IsEmojiSelectionShown());
    EXPECT_FALSE(page_->HandleBack());

    // Repeated hiding and showing would pile up handlers if showing added them without hiding
    // removing them; one click would then act several times. The count must end at exactly one.
    for (int i = 0; i < 5; ++i) {
        page_->SetVisibility(false);
        page_->SetVisibility(true);
    }
    for (const char* path : {"Buttons/ButtonEmoji", "Buttons/ButtonMessage", "EmojiSelection/ButtonClose",
                             "Chat/ButtonScrollToEnd", "Chat/ButtonScrollToRevengeUp", "Header/ButtonSettings"}) {
        EXPECT_EQ(Button(path)->OnClick.Count(), 1U) << path;
    }
    EXPECT_EQ(Button("Chat/ButtonScrollToRevengeDown")->OnClick.Count(), 0U);
}

}  // namespace

namespace {

TEST_F(PageClanChatTest, TheSettingsButtonOpensTheClanInfoWithThePagesClan) {
    Show(1);
    Button("Header/ButtonSettings")->PerformNormalClick();
    const auto& activations = UIManager::Instance()->Activations();
    ASSERT_FALSE(activations.empty());
    // The popup is checked through the setup it was activated with, so the test does not depend on
    // the popup's own layout.
    const auto* setup = activations.back().SetupAs<UISetupPopupClanInfo>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->ClanInfo.Name, std::optional<std::string>("Ashen Watch"));
    EXPECT_EQ(setup->PlayerClanId, "A");
}

TEST_F(PageClanChatTest, ScrollToEndShowsWhileMuchHistoryLiesBelowTheView) {
    Show(1);
    // One short message fits the view: nothing to scroll, no button.
    page_->ButtonScrollToEnd();
    page_->UpdateButtonScrollToEnd();
    EXPECT_FALSE(Part("Chat/ButtonScrollToEnd").ActiveSelf());

    page_->UpdateChatMessages(History(40), members_);
    RunFrames(2);
    // The longer history binds at its newest row, so there is nothing below the view yet and the
    // button stays hidden.
    page_->UpdateButtonScrollToEnd();
    EXPECT_FALSE(Part("Chat/ButtonScrollToEnd").ActiveSelf());
    // Scrolled to the top, the whole history lies below.
    List()->Position()->SetPosition({0.0f, 0.0f});
    RunFrames(1);
    page_->UpdateButtonScrollToEnd();
    EXPECT_TRUE(Part("Chat/ButtonScrollToEnd").ActiveSelf());
    page_->ButtonScrollToEnd();
    // The scroll is given twenty frames to reach the end before the button is judged again.
    RunFrames(20);
    page_->UpdateButtonScrollToEnd();
    EXPECT_FALSE(Part("Chat/ButtonScrollToEnd").ActiveSelf());
}

}  // namespace

namespace {

TEST_F(PageClanChatTest, TheEmojiPanelListsTheSendableEmojisOnceAndAPickClosesIt) {
    Show(1);
    page_->ShowEmojiSelection();
    auto& emojis = Part("EmojiSelection/Emojis");
    std::vector<int32_t> keys;
    for (const auto& child : emojis.Children()) keys.push_back(child->GetComponent<UIPageClanChatEmojiElement>()->EmojiKey());
    // Key 6 is missing between 5 and 7, so the keys cannot be worked out from a child's position.
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 2, 3, 4, 5, 7, 8}));
    page_->HideInputControls();
    page_->ShowEmojiSelection();
    // Showing the panel again must reuse the seven buttons; filling it anew would give fourteen.
    EXPECT_EQ(emojis.Children().size(), keys.size());

    Answer(R"({"ClanChatEmojiResponse":{}})");
    // The child at index 1 carries key 2, which is the EmojiId expected in the request.
    Child(*emojis.Children()[1], "Button").GetComponent<UIButton>()->PerformNormalClick();
    Settle(5);
    EXPECT_EQ(Posts(), std::vector<std::string>{R"({"ClanChatEmoji":{"ClanId":"A","EmojiId":2}})"});
    EXPECT_FALSE(page_->IsEmojiSelectionShown());
    EXPECT_FLOAT_EQ(Lift(), 0.0f);
}

// A fresh button draws the emoji with id 0 too.
TEST_F(PageClanChatTest, AFreshEmojiButtonDrawsTheEmojiWithIdZero) {
    auto engine = Platform::Engine::Current();
    auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        engine->LoadResource("UI/Clans/UIPageClanChatEmojiElement"));
    auto picture = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource("UI/Tests/ClanChatEmoji"));
    ASSERT_NE(picture, nullptr);
    auto& node = engine->Instantiate(*tmpl, canvas_);
    auto element = node.GetComponent<UIPageClanChatEmojiElement>();
    element->SetContent(0, picture);
    EXPECT_EQ(element->EmojiKey(), 0);
    EXPECT_EQ(Child(node, "Picture").Children().size(), 1U);
    // Starts at a value that is not the expected id, so reading 0 afterwards proves that the
    // callback ran.
    int32_t selected = -5;
    element->Selected.Subscribe([&](int32_t id) { selected = id; });
    Child(node, "Button").GetComponent<UIButton>()->PerformNormalClick();
    EXPECT_EQ(selected, 0);
}

}  // namespace

namespace {

// The nearest revenge request at or above the first shown row: a clanmate's shows the button,
// the player's own or none hides it.
TEST_F(PageClanChatTest, TheRevengeButtonShowsOnlyForAClanmatesRequestAboveTheView) {
    struct Case {
        const char* asker;
        bool shown;
    };
    Show(1);
    for (const Case& c : {Case{"mate", true}, Case{PlayerId, false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.asker != nullptr ? c.asker : "none");
        auto history = History(40);
        if (c.asker != nullptr) {
            ClanChatRevengeMessage message;
            message.Type = "SystemClanRevenge";
            message.MessageId = "r";
            message.UserId = c.asker;
            message.EnemyId = "enemy";
            message.MatchToken = "token";
            // Row 1 is replaced, near the top of forty, so that the request lies above the view
            // once the list has bound at its end.
            history[1] = std::make_shared<StatusWrapperClanChatRevenge>(message, true);
        }
        page_->UpdateChatMessages(history, members_);
        RunFrames(2);
        // Guards the set-up: if row 1 were still visible, the request would not be above the view
        // and the cases would prove nothing.
        ASSERT_GT(List()->StartIndex(), 1);
        page_->UpdateButtonScrollToRevenge();
        EXPECT_EQ(Part("Chat/ButtonScrollToRevengeUp").ActiveSelf(), c.shown);
    }
}

}  // namespace
