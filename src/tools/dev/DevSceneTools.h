#pragma once
// Small developer-scene tools: the dragon test's pull trigger, a movement test, the win/lose
// timeline tester and the editor's drawing aids. They play timelines and visuals only and
// change no player state.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "math/IEngineObject.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/Color.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/resources/SerializedMembers.h"

namespace DevTools {

class DragonBossTestController final : public Platform::Component,
                                       public Battle::Utils::OrderedCollections::IEngineObject {
public:
    // The basic attack radius the pull announces.
    static constexpr float PullRadius = 18.0f;

    DragonBossTestController();
    ~DragonBossTestController() override;
    int32_t GetInstanceID() const override { return Platform::Component::GetInstanceID(); }

    // The platform button: the pull on, then off after the pull duration of game time.
    void OnPlatformButton();
    // The other buttons do nothing.
    void OnAnimationButton(int32_t index);

    float pullDuration_ = 1.0f;

    static const Platform::SerializedMembers<DragonBossTestController>& Serialized();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Moves a transform along its forward axis at a fixed speed.
class DevMoveTest final : public Platform::Component {
public:
    DevMoveTest();
    ~DevMoveTest() override;

    float moveSpeedMetersPerSecond_ = 6.0f;
    Platform::NodeHandle transform_;

    static const Platform::SerializedMembers<DevMoveTest>& Serialized();

protected:
    void Update() override;
};

// Replays the win or the lose timeline, stopping the other.
class DevWinWindowMain final : public Platform::Component {
public:
    DevWinWindowMain();
    ~DevWinWindowMain() override;

    void OnWin();
    void OnLose();

    std::weak_ptr<Platform::PlayableDirector> winTimeline_;
    std::weak_ptr<Platform::PlayableDirector> loseTimeline_;

    static const Platform::SerializedMembers<DevWinWindowMain>& Serialized();
};

// Draws random directions on a cone ring, for tuning throws.
class TestControlRandomOnSphere final : public Platform::Component {
public:
    static constexpr int32_t LineCount = 100;
    static constexpr float LineLength = 10.0f;

    TestControlRandomOnSphere();
    ~TestControlRandomOnSphere() override;

    // The editor's drawing pass: (from, to) of each line; none unless drawing is on.
    std::vector<std::pair<Platform::Vector3, Platform::Vector3>> DrawLines() const;

    bool isDraw_ = false;
    float forceAmount_ = 10.0f;
    float innerAngle_ = 45.0f;
    float outerAngle_ = 90.0f;
    Platform::Vector3 orientation_;
    Platform::Vector3 Vector() const { return vector_; }

    static const Platform::SerializedMembers<TestControlRandomOnSphere>& Serialized();

protected:
    void OnCreate() override;

private:
    Platform::Vector3 vector_;
};

// Draws the world box of the first renderer at or below its node, as that box was when the
// drawer was created.
class BoundingBoxDrawer final : public Platform::Component {
public:
    static constexpr Platform::Color WireColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    struct WireBox {
        Platform::Bounds Box;
        Platform::Color Color;
        bool operator==(const WireBox&) const = default;
    };

    BoundingBoxDrawer();
    ~BoundingBoxDrawer() override;

    // The editor's drawing pass: a yellow wire box, none without a renderer.
    std::optional<WireBox> DrawWireBox() const;

    std::weak_ptr<Platform::Renderer> renderer_;
    Platform::Bounds bounds_;

    static const Platform::SerializedMembers<BoundingBoxDrawer>& Serialized();

protected:
    void OnCreate() override;
};

// Its conversion is an editor action; in the client it does nothing.
class TextureAssetToPNGConverter final : public Platform::Component {
public:
    TextureAssetToPNGConverter();
    ~TextureAssetToPNGConverter() override;

    static const Platform::SerializedMembers<TextureAssetToPNGConverter>& Serialized();
};

// The developer scenes' component types for templates.
void RegisterDevToolTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::DragonBossTestController, "DevTools.DragonBossTestController")
EMBER_TYPE_NAME(DevTools::DevMoveTest, "DevTools.DevMoveTest")
EMBER_TYPE_NAME(DevTools::DevWinWindowMain, "DevTools.DevWinWindowMain")
EMBER_TYPE_NAME(DevTools::TestControlRandomOnSphere, "DevTools.TestControlRandomOnSphere")
EMBER_TYPE_NAME(DevTools::BoundingBoxDrawer, "DevTools.BoundingBoxDrawer")
EMBER_TYPE_NAME(DevTools::TextureAssetToPNGConverter, "DevTools.TextureAssetToPNGConverter")
