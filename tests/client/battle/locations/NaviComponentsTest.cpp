// The obstacle's shape check and the probe that rides with its parent, read from templates as a
// location would carry them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "client/battle/locations/NaviComponents.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

using Platform::HeadlessEngine;
using Platform::Vector3;

void ExpectAt(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class NaviComponentsTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        RegisterNaviComponentTypes();
        FreshEngine();
    }

    // An engine with an empty console, reading the test's resources.
    void FreshEngine() {
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = (TempDir() / "res").string();
        InstallEngine(settings);
    }

    Platform::SceneNode& Instantiate(const std::string& name, const std::string& json) {
        const auto path = TempDir() / "res" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
        auto loaded = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource(name));
        EXPECT_NE(loaded, nullptr);
        return Engine().Instantiate(*loaded);
    }

    int Errors(const std::string& text) const {
        int count = 0;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Kind == HeadlessEngine::ConsoleKind::Error && line.Text == text) ++count;
        }
        return count;
    }
};

TEST_F(NaviComponentsTest, AnObstacleOtherThanACapsuleIsReportedEachTimeItIsEnabled) {
    struct Case {
        const char* Shape;
        NaviObstacleShape Expected;
        int ErrorsPerEnable;
    };
    for (const Case& c : {Case{"Capsule", NaviObstacleShape::Capsule, 0}, Case{"Box", NaviObstacleShape::Box, 1}}) {
        SCOPED_TRACE(c.Shape);
        FreshEngine();
        auto& node = Instantiate(std::string("Obstacle") + c.Shape,
                                 std::string(R"({"type": "Platform.NodeTemplate", "root": {"components": [
            {"type": "Client.NaviObstacle", "members": {"_shape": ")") +
                                     c.Shape + R"(", "_size": [2, 3, 4]}}]}})");
        auto obstacle = node.GetComponent<NaviObstacle>();
        ASSERT_NE(obstacle, nullptr);
        EXPECT_EQ(obstacle->Shape(), c.Expected);
        ExpectAt(obstacle->Size(), {2.0f, 3.0f, 4.0f});
        RunFrames(1);
        EXPECT_EQ(Errors("Supported only Sphere obstacles"), c.ErrorsPerEnable);
        Engine().SetActive(node, false);
        Engine().SetActive(node, true);
        EXPECT_EQ(Errors("Supported only Sphere obstacles"), 2 * c.ErrorsPerEnable);
    }
}

TEST_F(NaviComponentsTest, TheProbeKeepsItsEnabledPointInItsParentsFrame) {
    auto& scene = Instantiate("ProbeScene", R"({"type": "Platform.NodeTemplate", "root": {"children": [
        {"name": "Parent"},
        {"name": "Probe", "position": [1, 0, 2], "components": [{"type": "Client.NaviTest", "members": {"Parent": "Parent"}}]}
    ]}})");
    ASSERT_EQ(scene.Children().size(), 2u);
    auto* parent = scene.Children()[0].get();
    auto* probeNode = scene.Children()[1].get();
    auto probe = probeNode->GetComponent<NaviTest>();
    ASSERT_NE(probe, nullptr);
    ExpectAt(probe->RememberedPosition(), {1.0f, 0.0f, 2.0f});

    // A quarter turn about up takes x to -z and z to x, then the parent's offset is added.
    parent->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    parent->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    RunFrames(1);
    ExpectAt(probeNode->GetTransform().Position(), {7.0f, 0.0f, -1.0f});
    // The remembered point stays the one of the enabling, not the last placed one.
    RunFrames(1);
    ExpectAt(probeNode->GetTransform().Position(), {7.0f, 0.0f, -1.0f});

    // Enabled again, it remembers where it stands then.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    ExpectAt(probe->RememberedPosition(), {7.0f, 0.0f, -1.0f});

    // Without a parent it stays where it is.
    probe->Parent = {};
    probeNode->GetTransform().SetPosition({-3.0f, 1.0f, 0.0f});
    RunFrames(1);
    ExpectAt(probeNode->GetTransform().Position(), {-3.0f, 1.0f, 0.0f});
}

}  // namespace
}  // namespace Client::Tests
