// The chat's retry popup while offline: its caption, and a retry that finds no network asks
// again (a retry online restarts the session, as ChatListeningServiceTest shows).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../ui/framework/UiFrameworkFixture.h"
#include "ClanFixture.h"
#include "client/config/Globals.h"
#include "client/core/CloudTimeManager.h"
#include "client/features/clans/chat/ChatListeningService.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/Application.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "services/ServiceLocatorCore.h"
#include "support/SceneSearch.h"

namespace {

using Platform::Application;

// Forces the network to unreachable and drives the chat service into its retry popup: restarting
// the session opens one, and clicking its Retry button closes it and opens another. The fixture
// owns the clock, locator and texts the service and popup work from, and TearDown undoes the
// process-wide settings. Popup asks the UI manager for whichever popup is open now, and the test
// tells the new one from the old by comparing pointers.
class ChatRetryPopupUiTest : public UiTests::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        Client::RegisterFrameworkComponentTypes();
        Client::RegisterSharedControlTypes();
        Platform::ResourceTypes::Register<Client::UIPopupNetworkError>();
        clock_->Initialize(1'800'000'000);
        locator_.Register<Client::CloudTimeManager>(clock_);
        chat_ = std::make_shared<Client::ChatListeningService>(Client::Net::ServiceAddressPolicy({}, ""));
        chat_->Initialize(locator_);
        Application::SetInternetReachability(Application::NetworkReachability::NotReachable);
        // Made first, since its first use makes it the texts' source.
        Client::Globals::Instance();
        // The source is handed over as a pointer to a fixture member, so TearDown sets it back to
        // null before that member is destroyed.
        Client::Localization::SetProcessSource(&texts_);
    }
    void TearDown() override {
        // Every popup a retry opened has finished loading, so no load resumes in a later test.
        RunFrames(10);
        Manager().CloseAllPopups();
        RunFrames(1);
        chat_->TearDown();
        chat_.reset();
        // Reachability is shared by the whole process, so a later test would start offline if this
        // were left out.
        Application::SetInternetReachability(Application::NetworkReachability::ReachableViaLocalAreaNetwork);
        Client::Localization::SetProcessSource(nullptr);
        UiFrameworkFixture::TearDown();
    }
    std::shared_ptr<Client::UIPopupNetworkError> Popup() {
        return Manager().FindPopup<Client::UIPopupNetworkError>();
    }
    void Retry() {
        // Holding the old popup keeps its address from being reused, so the wait below can only
        // end early on a different object. The wait gives up after 50 frames without failing, and
        // a failed assertion here leaves only this helper, so the caller has to check the popup
        // again.
        auto popup = Popup();
        ASSERT_NE(popup, nullptr);
        TestSupport::FindDescendant(*popup->Node(), "Retry")->GetComponent<Client::UIButton>()->PerformNormalClick();
        // The retry closes this popup and, offline, opens a new one.
        for (int i = 0; i < 50 && (Popup() == nullptr || Popup() == popup); ++i) RunFrames(1);
    }

    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    // Built from config_, so it must stay declared after it.
    ClanTesting::FixtureTexts texts_{config_.Manager()};
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<Client::CloudTimeManager> clock_ = std::make_shared<Client::CloudTimeManager>();
    std::shared_ptr<Client::ChatListeningService> chat_;
};

TEST_F(ChatRetryPopupUiTest, OfflineTheRetryAsksAgainUntilTheNetworkIsBack) {
    chat_->RestartSession();
    RunFrames(3);
    auto popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Keeps the first popup alive to the end of the test, which makes the final pointer comparison
    // meaningful.
    const auto first = popup;
    auto* caption = TestSupport::FindDescendant(*popup->Node(), "Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Platform::Label>()->Text(),
              Client::Localization::Get("description_network_error_arena"));
    EXPECT_EQ(chat_->CacheTill(), -1);
    Retry();
    EXPECT_NE(Popup(), nullptr) << "still offline: asked again";
    EXPECT_NE(Popup(), first) << "a new popup";
    // The value is the same before and after the retry: asking again while offline does not move
    // it.
    EXPECT_EQ(chat_->CacheTill(), -1);
}

}  // namespace
