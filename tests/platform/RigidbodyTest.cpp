// Rigid bodies stepped once a frame: impulses, forces, spin and gravity on game time.

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using namespace Platform;

// Drives a single rigid body through frames of a chosen length and compares its velocity, position
// and rotation with values worked out by hand. An impulse shows in the velocity at once, while
// gravity, plain forces and movement need a frame to run. Tests therefore set up the body first,
// run frames and then read the node's transform.
class RigidbodyTest : public TestSupport::HeadlessEngineFixture {
protected:
    std::shared_ptr<Rigidbody> Body() {
        auto& node = Engine().CreateNode("Body");
        auto body = std::make_shared<Rigidbody>();
        Engine().AddComponent(node, body);
        return body;
    }
};

TEST_F(RigidbodyTest, ImpulsesChangeVelocityByMassAndGravityPullsEachStep) {
    auto body = Body();
    body->SetMass(2.0f);
    body->AddForce({4.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(body->Velocity().x, 2.0f);
    body->AddForce({0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(body->Velocity().z, 1.0f);
    RunFrames(1, 0.5);
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.5f, 1e-4f);
    const Vector3 position = body->Node()->GetTransform().Position();
    EXPECT_NEAR(position.x, 1.0f, 1e-4f);
    // The step updates velocity first and moves by the new value: -4.905 times 0.5 s gives
    // -2.4525. Moving first would leave y at 0.
    EXPECT_NEAR(position.y, -9.81f * 0.25f, 1e-4f);
    EXPECT_NEAR(position.z, 0.5f, 1e-4f);
    EXPECT_EQ(body->ForcesAdded(), (std::vector<RigidbodyForce>{{{4.0f, 0.0f, 0.0f}, ForceMode::Impulse},
                                                               {{0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange}}));
}

TEST_F(RigidbodyTest, ForcesActOverOneStepAndKinematicOrPausedBodiesHold) {
    auto body = Body();
    body->SetUseGravity(false);
    body->AddForce({2.0f, 0.0f, 0.0f});
    RunFrames(1, 0.5);
    // A force of 2 over 0.5 s gives a velocity of 1, so a body with no mass set counts as mass 1.
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);
    RunFrames(1, 0.5);
    // The force was spent in the first step.
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);

    body->AddTorque({0.0f, 90.0f, 0.0f}, ForceMode::VelocityChange);
    RunFrames(1, 1.0);
    EXPECT_NEAR(body->Node()->GetTransform().Rotation().EulerAngles().y, 90.0f, 1e-2f);

    const Vector3 before = body->Node()->GetTransform().Position();
    Time::SetTimeScale(0.0f);
    RunFrames(3, 0.5);
    // The body was last seen moving at 1 along x, so standing still here is not mere rest.
    EXPECT_EQ(body->Node()->GetTransform().Position(), before);
    Time::SetTimeScale(1.0f);
    body->SetIsKinematic(true);
    RunFrames(3, 0.5);
    EXPECT_EQ(body->Node()->GetTransform().Position(), before);
}

}  // namespace
}  // namespace PlatformTests
