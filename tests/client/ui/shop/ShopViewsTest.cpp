// The input blocker over running purchases, the network error popup and the waiting popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "base/TypeName.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/ui/framework/UIPopupWithCancellationToken.h"
#include "client/ui/shop/UITransactionHandler.h"
#include "client/ui/shop/services/TransactionQueue.h"
#include "client/ui/shop/services/TransactionService.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/SerializedMembers.h"

namespace ShopTests {

// Runs the shop's blocking views against a TransactionService that the fixture places in the
// client service locator. Scripted purchases go into the service's queue, and Frame() runs an
// engine frame, then a service update, and reads the blocker that results. The popup tests go
// through UIManager instead: they activate a popup with its setup object, run frames until it can
// be found, then click a button or cancel the source. A closed popup is looked for one frame
// later, not in the frame of the click or cancel.
class UISetupWaitTest final : public Client::UICancellationTokenSourceUISetup {
public:
    using UICancellationTokenSourceUISetup::UICancellationTokenSourceUISetup;
    ~UISetupWaitTest() override;
    std::string_view TypeName() const override { return "UISetupWaitTest"; }
};

class UIPopupWaitTest final : public Client::UIPopupWithCancellationToken<UISetupWaitTest> {
public:
    ~UIPopupWaitTest() override;
    // Ties two inherited fields to their serialized names. The table is a function-local static,
    // built on the first call, so the returned reference stays valid afterwards.
    static const Platform::SerializedMembers<UIPopupWaitTest>& Serialized() {
        using M = Platform::SerializedMembers<UIPopupWaitTest>;
        static const M members{M::Member<&UIPopupWaitTest::buttonCancel_>("_buttonCancel"),
                               M::Member<&UIPopupWaitTest::disableCloseMissclick_>("_disableCloseMissclick")};
        return members;
    }
};

UISetupWaitTest::~UISetupWaitTest() = default;
UIPopupWaitTest::~UIPopupWaitTest() = default;

}  // namespace ShopTests

// The macro stands at global scope with qualified names, which is why ShopTests is closed before
// it and reopened after it.
EMBER_TYPE_NAME(ShopTests::UISetupWaitTest, "Tests.UISetupWaitTest")
EMBER_TYPE_NAME(ShopTests::UIPopupWaitTest, "Tests.UIPopupWaitTest")

namespace ShopTests {
namespace {

using Client::Shop::TransactionQueue;
using Client::Shop::TransactionService;
using Client::Shop::TransactionSettings;

class ShopViewsTest : public ShopFixture {
protected:
    // The service must be in the locator before a test creates the handler view. The console is
    // measured last, so lines written during setup don't count as new.
    void SetUp() override {
        ShopFixture::SetUp();
        RegisterShopViews();
        Platform::ResourceTypes::Register<UIPopupWaitTest>();
        canvas_ = &MakeCoreCanvas(Engine());
        service_ = std::make_shared<TransactionService>();
        Client::ServiceLocator::Instance().Register<TransactionService>(service_);
        consoleBefore_ = Console().size();
    }
    // The locator and the timer service are process-wide, so both are wiped here to keep one
    // test's state out of the next.
    void TearDown() override {
        Client::ServiceLocator::Instance().Wipe();
        Client::CentralizedTimerService::Wipe();
        service_.reset();
        ShopFixture::TearDown();
    }
    std::shared_ptr<Client::UITransactionHandler> Handler() {
        auto handler = Client::UIManager::Instance()->CreateView<Client::UITransactionHandler>("UI/UITransactionHandler", canvas_);
        RunFrames(1);
        return handler;
    }
    // Queues one purchase with a step per script. With disableBlackCap set, the purchase runs
    // without asking for the blocker.
    Client::Shop::TransactionPtr Queued(std::vector<StepScript> scripts, bool disableBlackCap = false) {
        std::vector<TransactionQueue::StepPtr> steps;
        for (const auto& script : scripts) steps.push_back(std::make_shared<ScriptedStep>("s", script, stepLog_));
        auto transaction = std::make_shared<TransactionQueue>(
            std::move(steps), TransactionSettings(Client::Shop::TransactionAnalyticsContents(), disableBlackCap, false));
        service_->AddTransaction(transaction);
        return transaction;
    }
    // The lobby frame; the blocker as the frame left it.
    bool Frame() {
        // The engine frame comes first and the service update second, so the value returned
        // already reflects purchase events raised in this frame.
        RunFrames(1);
        service_->UpdateService();
        return handler_->IsBlockerShown();
    }
    // Copies the console once so that both iterators belong to the same vector, then skips the
    // lines counted in SetUp. The console must not have been shortened since then.
    std::vector<std::string> NewConsole() const {
        auto all = Console();
        return {all.begin() + static_cast<std::ptrdiff_t>(consoleBefore_), all.end()};
    }

    Platform::SceneNode* canvas_ = nullptr;
    std::shared_ptr<TransactionService> service_;
    std::shared_ptr<Client::UITransactionHandler> handler_;
    std::vector<std::string> stepLog_;
    size_t consoleBefore_ = 0;
};

TEST_F(ShopViewsTest, TheBlockerFollowsThePendingPurchases) {
    handler_ = Handler();
    ASSERT_NE(handler_, nullptr);
    EXPECT_FALSE(handler_->IsBlockerShown());
    // Completes on its second Process. Begin and the first Process share a frame, so a purchase
    // with this one step spans two frames.
    const StepScript wait{.CompleteAfter = 2};
    Queued({wait});
    Queued({wait});
    std::vector<bool> shown;
    // Frame 2 still shows the blocker because the second purchase is pending, and frame 4 hides
    // it. The last three frames check that it stays hidden.
    for (int i = 0; i < 7; ++i) shown.push_back(Frame());
    // first: started 1, ended 2 with the second pending; second: started 3, ended 4
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false, false}));
}

TEST_F(ShopViewsTest, APurchaseThatDisablesTheBlockerLeavesItAsItWas) {
    handler_ = Handler();
    // The second argument is disableBlackCap. This purchase runs alone over the next two frames,
    // so nothing else could show the blocker.
    Queued({{.CompleteAfter = 2}}, true);
    EXPECT_FALSE(Frame());  // pending, yet not shown
    EXPECT_FALSE(Frame());
    Queued({{.CompleteAfter = 2}});
    Queued({{.CompleteAfter = 2}}, true);
    std::vector<bool> shown;
    // The second purchase takes frames 1 and 2, the third takes 3 and 4. Frame 3 is the telling
    // one: the running purchase has the blocker disabled, yet it remains from before.
    for (int i = 0; i < 6; ++i) shown.push_back(Frame());
    // The second shows it; the third starts with it shown and leaves it so until it ends.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(ShopViewsTest, AFailureIsLoggedAndTheEndedEventSetsTheBlockerFromThePendingList) {
    handler_ = Handler();
    Queued({{.FailInBegin = true}});
    Queued({{.CompleteAfter = 3}});
    EXPECT_TRUE(Frame());  // the failed one hid it, its ended event saw the second pending
    bool logged = false;
    for (const auto& line : NewConsole()) {
        logged = logged || line.find("Transaction exception: ") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    // The second purchase starts on frame 2 and needs three Process calls, so it ends on frame 4.
    // The loop runs frames 2 to 5, one more than needed.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FALSE(handler_->IsBlockerShown());
}

TEST_F(ShopViewsTest, ADelayedNetworkErrorPopupShowsOnlyRetryAfterThreeSeconds) {
    Client::CentralizedTimerService::Instance();
    int retries = 0;
    // The null second argument gives the popup no cancel action, so Cancel stays hidden even after
    // the delay. The final true asks for the delayed form.
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupNetworkError>(
        std::make_shared<Client::UISetupPopupNetworkError>([&] { ++retries; }, nullptr, "Sending failed", true));
    RunFrames(2, 0.1);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupNetworkError>();
    ASSERT_NE(popup, nullptr);
    auto* retry = Child(*popup->Node(), "Retry");
    auto* cancel = Child(*popup->Node(), "Cancel");
    ASSERT_TRUE(retry != nullptr && cancel != nullptr);
    EXPECT_FALSE(retry->ActiveSelf());
    EXPECT_FALSE(cancel->ActiveSelf());
    RunFrames(26, 0.1);  // 2.8 s in
    EXPECT_FALSE(retry->ActiveSelf());
    // Eight more frames bring the total to 3.6 s, well past the limit, so rounding in the summed
    // 0.1 s steps can't matter.
    RunFrames(8, 0.1);
    EXPECT_TRUE(retry->ActiveSelf());
    EXPECT_FALSE(cancel->ActiveSelf());
    auto button = retry->GetComponent<Client::UIButton>();
    // Two clicks land in the same frame, before the popup is gone. The retry action must still run
    // once.
    button->PerformNormalClick();
    button->PerformNormalClick();
    EXPECT_EQ(retries, 1);
    RunFrames(1);
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<Client::UIPopupNetworkError>(), nullptr);
}

TEST_F(ShopViewsTest, AWaitingPopupClosesOnTheFrameAfterItsSourceIsCancelledElsewhere) {
    Client::Tasks::CancellationTokenSource source;
    Client::UIManager::Instance()->ActivatePopup<UIPopupWaitTest>(std::make_shared<UISetupWaitTest>(source));
    RunFrames(2);
    ASSERT_NE(Client::UIManager::Instance()->FindPopup<UIPopupWaitTest>(), nullptr);
    // Nothing touches the popup itself here; it has to notice the cancelled source on its next
    // frame.
    source.Cancel();
    RunFrames(1);
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<UIPopupWaitTest>(), nullptr);
}

TEST_F(ShopViewsTest, TheWaitingPopupsCancelButtonCancelsItsSource) {
    Client::Tasks::CancellationTokenSource source;
    Client::UIManager::Instance()->ActivatePopup<UIPopupWaitTest>(std::make_shared<UISetupWaitTest>(source));
    RunFrames(2);
    auto popup = Client::UIManager::Instance()->FindPopup<UIPopupWaitTest>();
    ASSERT_NE(popup, nullptr);
    Child(*popup->Node(), "Cancel")->GetComponent<Client::UIButton>()->PerformNormalClick();
    // The source is cancelled within the click itself, before any frame runs. Only the closing
    // waits for the next frame.
    EXPECT_TRUE(source.IsCancellationRequested());
    RunFrames(1);
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<UIPopupWaitTest>(), nullptr);
}

}  // namespace
}  // namespace ShopTests
