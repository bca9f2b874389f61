// The effect service over a real location manager: pool resets on war start and the set-up
// states, and the effects root following the ground while a war runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/kernel/WarManagerEvents.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/locations/LocationFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventGameStateChanged.h"

namespace Client::Tests {
namespace {

// The effect pools are static and outlive a single test, so they are cleared at both ends to keep
// effects from leaking into the next one.
class VfxServiceWarTest : public LocationFixture {
protected:
    void SetUp() override {
        LocationFixture::SetUp();
        VfxService::ClearPoolsForTests();
        infinite_->Name = "Infinite";
        // Components holds factories, so each instance of the template gets an InfiniteVFX of its
        // own.
        infinite_->Components.push_back([] { return std::make_shared<InfiniteVFX>(); });
        service_.Initialize(ServiceLocator::Instance());
    }
    void TearDown() override {
        // Pooled effects sit on engine nodes, so the pools are emptied while the base fixture is
        // still up.
        VfxService::ClearPoolsForTests();
        LocationFixture::TearDown();
    }

    VfxService service_;
    std::shared_ptr<Platform::NodeTemplate> infinite_ = std::make_shared<Platform::NodeTemplate>();
};

void PublishWarStarted() {
    Battle::EventWarManagerWarStarted e;
    ServiceBus::Instance().Publish(e);
}
void PublishWarEnded() {
    Battle::EventWarManagerWarEnded e;
    ServiceBus::Instance().Publish(e);
}
void PublishState(GameState state) {
    EventGameStateChanged e(state);
    ServiceBus::Instance().Publish(e);
}

TEST_F(VfxServiceWarTest, WarStartAndSetUpStatesReturnPlayingEffectsWithoutCallbacks) {
    // One row per event; `resets` tells whether that event should take a playing effect back into
    // its pool.
    struct Row {
        const char* name;
        std::function<void()> publish;
        bool resets;
    };
    const Row rows[] = {
        {"war started", PublishWarStarted, true},
        {"battle setup", [] { PublishState(GameState::BattleSetup); }, true},
        {"battle type menu", [] { PublishState(GameState::BattleTypeMenu); }, true},
        {"battle", [] { PublishState(GameState::Battle); }, false},
        {"war ended", PublishWarEnded, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto effect = service_.CallForEffect(infinite_);
        int calls = 0;
        // Replaced only to watch for a call; a reset must not run it.
        effect->SetOnAnimationCompleted([&calls] { ++calls; });
        row.publish();
        // No frame runs after the event, so the reset has to happen inside the publish call. An
        // inactive node marks an effect that was taken back.
        EXPECT_EQ(effect->Node()->ActiveSelf(), !row.resets);
        EXPECT_EQ(calls, 0);
        if (row.resets) {
            // Getting the same pointer again proves that the effect went back to the pool and was
            // not merely hidden.
            EXPECT_EQ(service_.CallForEffect(infinite_), effect);  // free again
        }
        // The effect is in use at this point in every row, either never returned or just taken
        // again, so it is freed for the next row.
        VfxService::ResetPools();
    }
}

TEST_F(VfxServiceWarTest, RootFollowsTheNormalSurfaceOnlyWhileAWarRuns) {
    manager_->SwitchLocation(Meta::Modes::BattleMode::Campaign);
    // The surface belongs to the current location, so the switch has to come first.
    auto& surface = manager_->GetNavMeshSurface(Battle::NavMeshType::Normal);
    surface.SetPosition(Platform::Vector3(4.0f, 1.5f, -2.0f));
    const auto tilt = Platform::Quaternion::Euler(Platform::Vector3(0.0f, 30.0f, 0.0f));
    surface.SetRotation(tilt);
    auto& root = VfxService::EnsureVfxTransform().GetTransform();
    root.SetPosition(Platform::Vector3(7.0f, 0.0f, 8.0f));

    // No war is running, so the root is not touched and an exact comparison is fine.
    service_.LateUpdateService();
    EXPECT_EQ(root.Position(), Platform::Vector3(7.0f, 0.0f, 8.0f));

    PublishWarStarted();
    EXPECT_TRUE(service_.IsAlignAvailable());
    service_.LateUpdateService();
    // The root keeps its own x and z and takes its height from the surface plus 0.1: 1.5 becomes
    // 1.6. Its rotation is the surface's.
    EXPECT_NEAR(root.Position().x, 7.0f, 1e-5f);
    EXPECT_NEAR(root.Position().y, 1.6f, 1e-5f);
    EXPECT_NEAR(root.Position().z, 8.0f, 1e-5f);
    const auto r = root.Rotation();
    // The dot product of two unit quaternions is 1 or -1 when they describe the same rotation,
    // hence the absolute value.
    EXPECT_NEAR(std::abs(r.x * tilt.x + r.y * tilt.y + r.z * tilt.z + r.w * tilt.w), 1.0f, 1e-5f);

    PublishWarEnded();
    EXPECT_FALSE(service_.IsAlignAvailable());
    // Were the root still following, its height would become 9.1; it stays at 1.6, where the war
    // left it.
    surface.SetPosition(Platform::Vector3(0.0f, 9.0f, 0.0f));
    service_.LateUpdateService();
    EXPECT_NEAR(root.Position().y, 1.6f, 1e-5f);
}

}  // namespace
}  // namespace Client::Tests
