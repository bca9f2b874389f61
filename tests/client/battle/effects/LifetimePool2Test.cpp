/*
 * Drives the pool through a bare headless engine and reads the results from the scene tree: how
 * many copies hang under the pool's holder node, whether a copy is active, and where it stood when
 * it was shown. SetUp puts an initialized pool on a node and prepares one template, but leaves
 * registration to the tests, so each picks its own starting count. Copies stay under the holder
 * while they are handed out, which lets one child count cover free and taken ones together. Time
 * is moved by running frames with a chosen length, so delays and expiry are plain arithmetic.
 */
#include "client/battle/effects/LifetimePool2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// Remembers where it was each time it was shown.
class Marker : public Platform::Component {
public:
    // Grows by one with each enable, so back() is the place of the latest showing and earlier
    // entries don't disturb the checks.
    std::vector<Platform::Vector3> EnabledAt;

protected:
    // The position is read inside the enable call itself. A pool that activated the node first and
    // moved it afterwards would leave the old place here.
    void OnEnable() override { EnabledAt.push_back(Node()->GetTransform().Position()); }
};

// Not part of the Marker template, so asking a Marker pool for it must fail on the element type
// although the template is known.
class Other : public Platform::Component {};

class LifetimePool2Test : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        auto& node = Engine().CreateNode("LifetimePool2");
        pool_ = std::make_shared<LifetimePool2>();
        Engine().AddComponent(node, pool_);
        pool_->Initialize();
        // The name matters: it ends up in the holder's node name, in the refusal line and in the
        // exception text that the tests compare.
        marker_->Name = "Marker";
        marker_->Components.push_back([] { return std::make_shared<Marker>(); });
    }

    // Counts free and taken copies alike. The result -1 means that no holder exists, which keeps
    // "no pool" apart from 0, an existing pool without copies.
    int ChildrenOfHolder() const {
        for (const auto& child : pool_->Node()->Children()) {
            if (child->Name() == "Pool of Marker") return static_cast<int>(child->Children().size());
        }
        return -1;
    }

    std::shared_ptr<LifetimePool2> pool_;
    std::shared_ptr<Platform::NodeTemplate> marker_ = std::make_shared<Platform::NodeTemplate>();
};

TEST_F(LifetimePool2Test, RegisteringTwiceKeepsTheFirstPool) {
    pool_->AddPool<Marker>(marker_, 2);
    pool_->AddPool<Marker>(marker_, 5);
    EXPECT_TRUE(pool_->ContainsPool(*marker_));
    EXPECT_EQ(ChildrenOfHolder(), 2);
    const auto lines = Engine().ConsoleLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().Text, "Pool is already registered for template Marker. Refused.");

    // A start count of 0 still registers the pool; being known doesn't depend on having copies.
    auto empty = std::make_shared<Platform::NodeTemplate>();
    empty->Name = "Empty";
    pool_->AddPool<Marker>(empty, 0);
    EXPECT_TRUE(pool_->ContainsPool(*empty));
}

TEST_F(LifetimePool2Test, UnknownTemplatesAndElementTypes) {
    try {
        pool_->GetInstance<Marker>(*marker_, Platform::Vector3(), Platform::Quaternion::Identity());
        FAIL();
    } catch (const LifetimePool2NotFoundException& e) {
        EXPECT_STREQ(e.what(), "Pool is not found for template Marker");
    }
    pool_->RestoreInstance<Marker>(*marker_, std::make_shared<Marker>());  // ignored

    pool_->AddPool<Marker>(marker_, 1);
    EXPECT_THROW(pool_->GetInstance<Other>(*marker_), LifetimePool2NotFoundException);
    EXPECT_THROW(pool_->RestoreInstance<Other>(*marker_, std::make_shared<Other>()), LifetimePool2NotFoundException);

    // Not handed out, or already free: nothing happens.
    auto stranger = std::make_shared<Marker>();
    pool_->RestoreInstance<Marker>(*marker_, stranger);
    auto taken = pool_->GetInstance<Marker>(*marker_);
    pool_->RestoreInstance<Marker>(*marker_, taken);
    // The second return must not list the copy as free twice. If it did, the two calls below would
    // give the same instance to two owners; instead the first gets it back and the second gets
    // another.
    pool_->RestoreInstance<Marker>(*marker_, taken);
    EXPECT_EQ(pool_->GetInstance<Marker>(*marker_), taken);
    EXPECT_NE(pool_->GetInstance<Marker>(*marker_), taken);
}

TEST_F(LifetimePool2Test, TakenInstancesAreShownAgainAtTheirNewPlace) {
    pool_->AddPool<Marker>(marker_, 0);
    const Platform::Vector3 first(2.0f, 0.0f, 3.0f);
    auto fresh = pool_->GetInstance<Marker>(*marker_, first, Platform::Quaternion::Identity());
    // The last entry is compared, not the first, so an enable during creation at some other place
    // would not matter.
    ASSERT_FALSE(fresh->EnabledAt.empty());
    EXPECT_EQ(fresh->EnabledAt.back(), first);
    EXPECT_TRUE(fresh->Node()->ActiveSelf());

    pool_->RestoreInstance<Marker>(*marker_, fresh);
    EXPECT_FALSE(fresh->Node()->ActiveSelf());
    // The free copy is now active already, so merely activating it again would fire no enable. The
    // pool has to hide it, move it and show it for the last entry to become the second place.
    Engine().SetActive(*fresh->Node(), true);  // other code showed the free one
    const Platform::Vector3 second(-1.0f, 4.0f, 0.5f);
    auto again = pool_->GetInstance<Marker>(*marker_, second, Platform::Quaternion::Identity());
    ASSERT_EQ(again, fresh);
    EXPECT_EQ(again->EnabledAt.back(), second);

    // The overload without a place puts the copy at (1, 1, 1), not at the origin.
    auto deprecated = pool_->GetInstance<Marker>(*marker_);
    EXPECT_EQ(deprecated->Node()->GetTransform().Position(), Platform::Vector3(1.0f, 1.0f, 1.0f));
}

// Warmed to a count, a pool holds that many free copies whoever took some before, and hands
// them out without making more; a template without a pool warms nothing.
TEST_F(LifetimePool2Test, AWarmedPoolHoldsThatManyFreeCopiesAndHandsThemOut) {
    pool_->AddPool<Marker>(marker_, 0);
    const auto taken = pool_->GetInstance<Marker>(*marker_, Platform::Vector3(), Platform::Quaternion::Identity());
    struct Case {
        int32_t Count;
        int Copies;  // made so far, the taken one included
    };
    // One copy is taken throughout. Warming to 2 makes two free ones, 3 in all; 1 is already
    // covered; 4 needs two more, giving 5; 0 removes nothing.
    for (const Case& c : {Case{2, 3}, Case{1, 3}, Case{4, 5}, Case{0, 5}}) {
        SCOPED_TRACE(c.Count);
        pool_->Warm<Marker>(*marker_, c.Count);
        EXPECT_EQ(ChildrenOfHolder(), c.Copies);
    }
    std::vector<std::shared_ptr<Marker>> out;
    // Four requests use up exactly the four free copies, so the total stays 5 and the copy taken
    // at the start is not among them.
    for (int i = 0; i < 4; ++i) {
        out.push_back(pool_->GetInstance<Marker>(*marker_, Platform::Vector3(), Platform::Quaternion::Identity()));
    }
    EXPECT_EQ(ChildrenOfHolder(), 5);
    EXPECT_EQ(std::count(out.begin(), out.end(), taken), 0);

    auto unpooled = std::make_shared<Platform::NodeTemplate>();
    unpooled->Name = "Unpooled";
    pool_->Warm<Marker>(*unpooled, 3);
    EXPECT_FALSE(pool_->ContainsPool(*unpooled));
}

TEST_F(LifetimePool2Test, DelayedReturnsCountRealTime) {
    pool_->AddPool<Marker>(marker_, 0);
    auto now = pool_->GetInstance<Marker>(*marker_);
    auto later = pool_->GetInstance<Marker>(*marker_);
    pool_->RestoreInstance<Marker>(*marker_, now, 0.0f);
    pool_->RestoreInstance<Marker>(*marker_, later, 1.0f);
    // Game time stands still from here on, so a return that counted scaled time would never come
    // due.
    Platform::Time::SetTimeScale(0.0f);
    RunFrames(1, 0.1);
    EXPECT_FALSE(now->Node()->ActiveSelf());
    EXPECT_TRUE(later->Node()->ActiveSelf());
    // Nine frames make 0.9 s, just short of the 1 s delay; the two frames after that bring it to
    // 1.1 s.
    RunFrames(8, 0.1);
    EXPECT_TRUE(later->Node()->ActiveSelf());
    RunFrames(2, 0.1);
    EXPECT_FALSE(later->Node()->ActiveSelf());
}

TEST_F(LifetimePool2Test, ExpiredFreeInstancesGoOnePerPoolEvery30thFrame) {
    pool_->AddPool<Marker>(marker_, 3);
    ASSERT_EQ(ChildrenOfHolder(), 3);
    RunFrames(29, 10.0);  // 290 s
    // The 30th frame is a sweep, but at this age the copies still stay, so the count remains 3.
    // The sweep at frame 60 takes one and the one at frame 90 the next, though all three were made
    // together.
    RunFrames(1, 10.0);
    Engine().EndFrame();
    EXPECT_EQ(ChildrenOfHolder(), 3);
    RunFrames(30, 10.0);
    // Ends the frame once more before counting, so that nodes destroyed in the sweep have left the
    // holder.
    Engine().EndFrame();
    EXPECT_EQ(ChildrenOfHolder(), 2);
    RunFrames(29, 10.0);
    EXPECT_EQ(ChildrenOfHolder(), 2);
    RunFrames(1, 10.0);
    Engine().EndFrame();
    EXPECT_EQ(ChildrenOfHolder(), 1);
    // Sixty frames span two sweeps, enough for the one copy left. The count then is 0 and not -1.
    RunFrames(60, 10.0);
    Engine().EndFrame();
    EXPECT_EQ(ChildrenOfHolder(), 0);  // the holder node stays
}

}  // namespace
}  // namespace Client::Tests
