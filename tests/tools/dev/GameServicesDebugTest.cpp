// The game-services panel: the masked token, and the fake start-up each failure button runs
// beside the game, one at a time, ending with the panel.

#include "tools/dev/GameServicesDebug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevMenuFixture.h"
#include "client/core/GameServicesManager.h"
#include "client/core/ServiceLocator.h"
#include "client/net/AuthManager.h"
#include "client/net/AuthRecords.h"
#include "client/startup/EntryPoint.h"
#include "client/startup/UIPopupMessageSeparated.h"
#include "client/ui/framework/UIButton.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/IEngine.h"
#include "platform/ui/Canvas.h"

namespace DevTools::Tests {
namespace {

using Kind = Platform::HeadlessEngine::ConsoleKind;

// Checks the token mask, the artificial failures and the label of the game-services panel in a
// headless engine. The first two tests call the panel's static functions and need no scene. The
// others use a fixture that opens the developer menu and activates the panel; a click then starts
// a fake start-up at once, but its failure appears only when frames are run, so the order is
// click, run frames, read the console or the entry. For the label, a scripted service goes into
// the service locator and the test itself completes the token requests.
TEST(GameServicesDebugMaskTest, OnlyTheLastFourOfALongerTokenShow) {
    struct Case {
        std::string token;
        std::string shown;
    };
    // The mask keeps the length: eight characters give four stars and the last four, five give one
    // star and the last four. At four or fewer nothing is left readable, so "abcd" becomes four
    // stars, and an empty token stays empty.
    const std::vector<Case> cases = {
        {"abcdefgh", "****efgh"}, {"abcde", "*bcde"}, {"abcd", "****"}, {"ab", "**"}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(UICheatsGameServicesDebug::MaskToken(c.token), c.shown) << c.token;
    }
}

TEST(GameServicesDebugFailuresTest, TheTwoLinkSignatureButtonsMakeOneFailureAndOnlyLinkOnesReport) {
    auto text = [](UICheatsGameServicesDebug::Failure failure) {
        try {
            std::rethrow_exception(UICheatsGameServicesDebug::MakeFailure(failure));
        } catch (const Client::Net::InvalidLinkSignatureResponse& error) {
            return error.Reason.value_or("<none>");
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    };
    using F = UICheatsGameServicesDebug::Failure;
    // The two link buttons are told apart by their enumerators but give the same text, while the
    // authorization failure with the similar name has a text of its own.
    EXPECT_EQ(text(F::LinkInvalidSignature), text(F::LinkInvalidLinkSignature));
    EXPECT_NE(text(F::AuthInvalidLinkSignature), text(F::LinkInvalidLinkSignature));
    // Walks the failures by number, which relies on the enumerators running from 0 without gaps
    // and on the link failures standing together at the end, from LinkInvalidSignature on. A
    // failure of another kind added after that point would break the second check.
    for (int32_t i = 0; i < UICheatsGameServicesDebug::FailureCount; ++i) {
        const auto failure = static_cast<F>(i);
        EXPECT_TRUE(UICheatsGameServicesDebug::MakeFailure(failure)) << i;
        EXPECT_EQ(UICheatsGameServicesDebug::ReportsLinkFailure(failure), i >= static_cast<int32_t>(F::LinkInvalidSignature))
            << i;
    }
}

// Token answers that come when the test says.
class ScriptedGameServices final : public Client::GameServicesManager {
public:
    // Notes the flag, then adds a fresh completion source and returns its task. The task stays
    // pending until the test sets a result on that source, so entry n of asks belongs to entry n
    // of sources.
    Client::Tasks::Task<Client::ServerTokenResponse> GetServerToken(bool forceRefreshToken) override {
        asks.push_back(forceRefreshToken);
        sources.emplace_back();
        return sources.back().GetTask();
    }
    std::vector<bool> asks;
    std::vector<Client::Tasks::TaskCompletionSource<Client::ServerTokenResponse>> sources;
};

class GameServicesDebugTest : public DevMenuFixture {
protected:
    // The panel node is looked up only after the menu is open and a frame has run. Activating it
    // shows the panel before a test body starts, so a test that needs its own service at that
    // moment has to hide and show it again.
    void SetUp() override {
        DevMenuFixture::SetUp();
        menu_ = &OpenMenu(8);
        RunFrames(1);
        panelNode_ = &At(*menu_, "Content/Panels/GameServices");
        Engine().SetActive(*panelNode_, true);
        panel_ = panelNode_->GetComponent<UICheatsGameServicesDebug>();
        ASSERT_TRUE(panel_);
    }
    void Click(const std::string& name) {
        At(*panelNode_, name).GetComponent<Client::UIButton>()->PerformNormalClick();
    }
    // Searches the engine's components rather than the panel's children, so a fake entry left
    // behind elsewhere in the scene would be counted too.
    size_t FakeEntries() {
        return Engine()
            .FindComponents([](const Platform::Component& c) { return dynamic_cast<const FakeEntryPoint*>(&c) != nullptr; })
            .size();
    }
    // Filters the console by kind and by the start of the text. Lines pile up over a test, so
    // counts taken later include the earlier failures. The cast only lets this const helper call
    // Engine(); the lines are read and copied.
    std::vector<std::string> Lines(Kind kind, const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const auto& line : const_cast<GameServicesDebugTest*>(this)->Engine().ConsoleLines()) {
            if (line.Kind == kind && line.Text.starts_with(prefix)) lines.push_back(line.Text);
        }
        return lines;
    }

    // The two node pointers do not own their nodes, which belong to the scene; SetUp fills them
    // for each test.
    Platform::SceneNode* menu_ = nullptr;
    Platform::SceneNode* panelNode_ = nullptr;
    std::shared_ptr<UICheatsGameServicesDebug> panel_;
};

TEST_F(GameServicesDebugTest, AFailureButtonRunsOneFakeStartupThatRaisesItOnTheNextFrame) {
    Click("AuthNetworkError");
    EXPECT_EQ(FakeEntries(), 1u);
    // Before any frame has run the loader has already logged its start but not its failure.
    // Checking both here pins the failure to the following frame.
    EXPECT_EQ(Lines(Kind::Log, "Loader 'FakeAuthorizationLoader' started").size(), 1u);
    EXPECT_TRUE(Lines(Kind::Error, "Loader 'FakeAuthorizationLoader throw exception: ").empty());
    RunFrames(1);
    const auto failures = Lines(Kind::Error, "Loader 'FakeAuthorizationLoader throw exception: ");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures.front().find("Artificial Web Exception"), std::string::npos) << failures.front();

    // A second button replaces the first fake start-up.
    Click("ServerTokenException");
    EXPECT_EQ(FakeEntries(), 1u);
    RunFrames(1);
    const auto second = Lines(Kind::Error, "Loader 'FakeAuthorizationLoader throw exception: ");
    // Two lines in total: one from the first button and one from its replacement, which is the
    // last. Had the first start-up kept running, it could have added more.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(second.back().find("Artificial Google Token Exception"), std::string::npos) << second.back();

    // Hiding the panel ends it.
    Engine().SetActive(*panelNode_, false);
    // The entry is gone as soon as the panel is hidden, before another frame. The two frames after
    // that would expose a start-up still at work, yet the count stays at two.
    EXPECT_EQ(FakeEntries(), 0u);
    RunFrames(2);
    EXPECT_EQ(Lines(Kind::Error, "Loader 'FakeAuthorizationLoader throw exception: ").size(), 2u);
}

TEST_F(GameServicesDebugTest, AnInvalidAccessTokenEmptiesTheStoredTokenAndFailsEveryFrameUntilDropped) {
    // A token is stored first, so that the empty read further down proves it was cleared and not
    // merely absent.
    Client::Net::AuthManager::WriteAccessToken("stored-access-token");
    Click("AuthInvalidSignatureAccessToken");
    RunFrames(3);
    EXPECT_TRUE(Client::Net::AuthManager::ReadAccessToken().empty());
    const size_t failures = Lines(Kind::Error, "Loader 'FakeAuthorizationLoader throw exception: ").size();
    // Three frames bring at least three failures, one or more per frame. The exact number is kept
    // and compared after the drop, when two further frames must add nothing.
    EXPECT_GE(failures, 3u);
    Click("DropFakeEntry");
    EXPECT_EQ(FakeEntries(), 0u);
    RunFrames(2);
    EXPECT_EQ(Lines(Kind::Error, "Loader 'FakeAuthorizationLoader throw exception: ").size(), failures);
}

TEST_F(GameServicesDebugTest, EachFailureGetsTheStartupsHandlingInsideTheFakeEntry) {
    auto services = std::make_shared<ScriptedGameServices>();
    Client::ServiceLocator::Instance().Register<Client::GameServicesManager>(services);
    struct Case {
        std::string button;
        std::string caption;
        std::string signInError;
    };
    // With no table of handled failures only the kinds the start-up knows by type get their own
    // popup; the rest end as internal errors.
    const std::vector<Case> cases = {
        {"AuthNetworkError", "caption_internal_error", ""},
        {"AuthInvalidSignatureGooglePlay", "caption_google_error", ""},
        {"AuthInvalidSignatureLocalHash", "caption_internal_error", ""},
        {"AuthInvalidLinkSignature", "caption_internal_error", "InvalidLinkSignature"},
        {"LinkAlreadyLinked", "caption_internal_error", ""},
    };
    for (const auto& c : cases) {
        // Starts each case from a successful sign-in without an error. Otherwise the
        // "InvalidLinkSignature" written by the fourth case could still be there when the fifth
        // expects an empty error.
        services->InitializeWithGameServicesStatus({Client::GameServicesStatus::Success, ""});
        Click(c.button);
        RunFrames(1);
        // Fetched anew for each case, because the click above replaces the previous entry and an
        // older pointer would no longer be valid.
        const FakeEntryPoint* entry = panel_->CurrentFakeEntry();
        ASSERT_NE(entry, nullptr) << c.button;
        EXPECT_EQ(entry->ShownCaptionKey(), c.caption) << c.button;
        // The popup is drawn from the entry's own template and goes with it.
        const auto popup = entry->MessagePopup();
        ASSERT_TRUE(popup) << c.button;
        EXPECT_TRUE(popup->IsShown()) << c.button;
        EXPECT_EQ(popup->CaptionText(), Client::Startup::EntryPoint::Translate(c.caption)) << c.button;
        EXPECT_EQ(popup->Node()->Parent(), entry->Node()) << c.button;
        EXPECT_NE(entry->Node()->GetComponent<Platform::Canvas>(), nullptr) << c.button;
        ASSERT_TRUE(services->SignInResult()) << c.button;
        EXPECT_EQ(services->SignInResult()->Error, c.signInError) << c.button;
    }
}

TEST_F(GameServicesDebugTest, WithoutASignInResultTheLabelKeepsItsLaidOutText) {
    // This manager is registered without being initialized, so it has no sign-in result to show.
    // Even a refresh followed by two frames must then leave the caption alone.
    Client::ServiceLocator::Instance().Register<Client::GameServicesManager>(
        std::make_shared<Client::GameServicesManager>());
    const std::string laidOut = panel_->Caption();
    Click("RefreshToken");
    RunFrames(2);
    EXPECT_EQ(panel_->Caption(), laidOut);
}

TEST_F(GameServicesDebugTest, TheLabelShowsTheSignInAndOnlyTheMaskedTokenOnceItArrives) {
    auto services = std::make_shared<ScriptedGameServices>();
    Client::ServiceLocator::Instance().Register<Client::GameServicesManager>(services);
    services->InitializeWithGameServicesStatus({Client::GameServicesStatus::Success, ""});
    // Shown again: the panel finds the sign-in result and asks for the token.
    Engine().SetActive(*panelNode_, false);
    Engine().SetActive(*panelNode_, true);
    // Showing the panel asks once and without forcing a refresh. The refresh button below adds a
    // second request with the flag set, giving false, then true.
    ASSERT_EQ(services->asks, (std::vector<bool>{false}));
    EXPECT_EQ(panel_->Caption(), "Sign in status : Success\nServer token : processing\nUser ID : \nUser Name : ");
    RunFrames(1);
    EXPECT_EQ(panel_->Caption(), "Sign in status : Success\nServer token : processing\nUser ID : \nUser Name : ");

    // Completing the task changes the label by the next frame. The token has 21 characters, so 17
    // stars stand before "efgh", and the status line now ends in a colon.
    services->sources.back().SetResult(
        Client::ServerTokenResponse{"secret-token-abcdefgh", Client::ServerTokenResponseCode::Success, ""});
    RunFrames(1);
    EXPECT_EQ(panel_->Caption(),
              "Sign in status : Success:\nServer token : *****************efgh\nUser ID : \nUser Name : ");
    // Looks through the whole console for the start of the token, so that a log line printing it
    // unmasked fails the test even when the label is right.
    for (const auto& line : Engine().ConsoleLines()) {
        EXPECT_EQ(line.Text.find("secret-token"), std::string::npos) << line.Text;
    }

    Click("RefreshToken");
    EXPECT_EQ(services->asks, (std::vector<bool>{false, true}));
    // The refresh click has added a second source, so back() is now the one for the forced
    // request. Its four-character token is masked completely.
    services->sources.back().SetResult(Client::ServerTokenResponse{"wxyz", Client::ServerTokenResponseCode::Success, ""});
    RunFrames(1);
    EXPECT_EQ(panel_->Caption(), "Sign in status : Success:\nServer token : ****\nUser ID : \nUser Name : ");
}

}  // namespace
}  // namespace DevTools::Tests
