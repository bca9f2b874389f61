/*
 * Plays banners through the notification manager and measures the game time at which each step
 * happens. A test publishes a call event carrying a probe; the manager queues it, asks whether it
 * may show, and then drives it through appearing, holding and disappearing while the probe notes
 * the times. The tests run frames until a step is reached and compare the differences with the
 * expected durations. The queue count and the state of the layer are checked along the way.
 */
#include "client/features/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include "BannersFixture.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/UiParts.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace Client::Testing {
namespace {

// A banner that notes when each step came.
struct Probe final : IUINotification {
    // A time of -1 means the step has not happened, which is why tests compare with zero. The node
    // is built on the first appearance, so rect stays null for a banner that was never shown.
    explicit Probe(std::string name) : name(std::move(name)) {}
    std::shared_ptr<Platform::RectTransform> OnBeforeAppear() override {
        if (!rect) rect = UiParts::RectNode(name, nullptr, {100.0f, 100.0f}).GetComponent<Platform::RectTransform>();
        appear = Now();
        return rect;
    }
    void OnDidAppear() override { didAppear = Now(); }
    void OnBeforeDisappear() override { beforeDisappear = Now(); }
    void OnDidDisappear() override { didDisappear = Now(); }
    bool CanBeShownNow() override { return allowed; }
    static float Now() { return Platform::Time::GameTime(); }

    std::string name;
    bool allowed = true;
    std::shared_ptr<Platform::RectTransform> rect;
    float appear = -1.0f;
    float didAppear = -1.0f;
    float beforeDisappear = -1.0f;
    float didDisappear = -1.0f;
};

class NotificationManagerTest : public BannersFixture {
protected:
    // Without an id the probe's own address is the identity, so separate calls never count as
    // duplicates. Passing the same id twice makes two banners compete for one place in the queue.
    std::shared_ptr<Probe> Call(const std::string& name, const void* id = nullptr) {
        auto probe = std::make_shared<Probe>(name);
        EventNotificationCall call(id != nullptr ? id : probe.get(), probe);
        ServiceBus::Instance().Publish(call);
        return probe;
    }
    // Steps fall on whole frames, so measured durations need some slack.
    static constexpr float Tolerance = 0.03f;
};

// The layer goes on with the call itself, before any frame. The pivot is on the banner's bottom
// edge and the anchor on the root's top edge, so the final y of 0 leaves the banner just outside
// the root.
TEST_F(NotificationManagerTest, ABannerSlidesInHoldsAndSlidesOutUnderTheRoot) {
    EXPECT_FALSE(LayerOn());
    auto probe = Call("A");
    EXPECT_TRUE(LayerOn());
    RunFrames(1, Dt);
    ASSERT_GE(probe->appear, 0.0f);
    EXPECT_EQ(probe->rect->Node()->Parent(), root_->Node());
    EXPECT_EQ(probe->rect->Pivot(), (Platform::Vector2{0.5f, 0.0f}));
    EXPECT_EQ(probe->rect->AnchorMin(), (Platform::Vector2{0.5f, 1.0f}));
    RunUntil([&] { return probe->didDisappear >= 0.0f; });
    EXPECT_NEAR(probe->didAppear - probe->appear, 0.5f, Tolerance);
    EXPECT_NEAR(probe->beforeDisappear - probe->didAppear, 2.0f, Tolerance);
    EXPECT_NEAR(probe->didDisappear - probe->beforeDisappear, 0.5f, Tolerance);
    EXPECT_EQ(probe->rect->AnchoredPosition().y, 0.0f);
}

// The probes are held by their own allowed flag: battle_ stays true to the end, and they still
// appear once the flag is set.
TEST_F(NotificationManagerTest, BannersQueuedInABattleWaitAndThenFollowEachOther) {
    battle_ = true;
    auto first = Call("First");
    auto second = Call("Second");
    first->allowed = false;
    second->allowed = false;
    RunSeconds(3.0f);
    EXPECT_LT(first->appear, 0.0f);
    EXPECT_EQ(manager_->QueuedCount(), 2u);
    EXPECT_TRUE(LayerOn());  // a banner that may not show keeps the layer on
    first->allowed = true;
    second->allowed = true;
    RunUntil([&] { return second->appear >= 0.0f; });
    ASSERT_GE(first->appear, 0.0f);
    // The slide-out takes 0.5 s, so the next banner starts about 0.1 s before the previous one is
    // gone.
    EXPECT_NEAR(second->appear - first->beforeDisappear, 0.4f, Tolerance);
}

TEST_F(NotificationManagerTest, ABannerThatMayNotShowIsOvertakenByLaterOnes) {
    auto blocked = Call("Blocked");
    blocked->allowed = false;
    auto free = Call("Free");
    RunFrames(2, Dt);
    EXPECT_GE(free->appear, 0.0f);
    EXPECT_LT(blocked->appear, 0.0f);
    RunSeconds(8.0f);
    EXPECT_EQ(manager_->QueuedCount(), 1u);
    EXPECT_TRUE(LayerOn());
}

// Of two waiting banners with one identity the earlier is kept and the later never appears. The
// speed-up comes after First has started, so only the timings of Second and Third are checked.
TEST_F(NotificationManagerTest, OneIdentityWaitsOnceAndASpeedUpLastsUntilTheQueueEmpties) {
    int token = 0;
    auto first = Call("First");
    auto second = Call("Second", &token);
    auto duplicate = Call("Duplicate", &token);
    auto third = Call("Third");
    EXPECT_EQ(manager_->QueuedCount(), 3u);
    RunFrames(1, Dt);
    ServiceBus::Instance().Publish(EventNotificationCallSpeedup::Instance());
    RunUntil([&] { return third->didDisappear >= 0.0f; });
    EXPECT_LT(duplicate->appear, 0.0f);
    const float k = manager_->speedupCoefficient;
    EXPECT_NEAR(second->didAppear - second->appear, 0.5f * k, Tolerance);
    EXPECT_NEAR(third->beforeDisappear - third->didAppear, 2.0f * k, Tolerance);
    EXPECT_NEAR(third->appear - second->beforeDisappear, 0.4f * k, Tolerance);
    // The layer goes off 1 s after the last banner's scheduled end, and the speed with it.
    const float scheduledEnd = third->appear + (2.0f * 0.5f + 2.0f) * k;
    RunUntil([&] { return !LayerOn(); });
    EXPECT_NEAR(Platform::Time::GameTime() - scheduledEnd, 1.0f, Tolerance);
    EXPECT_EQ(manager_->CurrentCoeff(), 1.0f);
    auto fourth = Call("Fourth");
    RunUntil([&] { return fourth->didAppear >= 0.0f; });
    EXPECT_NEAR(fourth->didAppear - fourth->appear, 0.5f, Tolerance);
}

}  // namespace
}  // namespace Client::Testing
