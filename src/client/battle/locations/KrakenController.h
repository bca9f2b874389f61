#pragma once
// The rest of the kraken scene: the boss's damage animations on a cannon hit, the tentacle
// objects restarted when their attacks begin, the sea's shader time and the hit-area gizmo.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/render/ObjectHandle.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class EventUnitCreated;
class Unit;
}  // namespace Battle

namespace BusEvents::Abilities::Kraken {
class EventKrakenCannonHit;
class EventKrakenDropTentacle;
class EventKrakenTentacleMove;
class EventKrakenTentacles;
}  // namespace BusEvents::Abilities::Kraken

namespace Platform {
class Animator;
class Material;
class PlayableDirector;
}  // namespace Platform

namespace Client {

class AnimationEventsReceiver;
class TentacleController;

// Registers the kraken scene's components with the template reader.
void RegisterKrakenSceneTypes();

class KrakenController : public Platform::Component {
public:
    static constexpr const char* ThrowUnitsAnimation = "Ulta4";
    static constexpr const char* BreakAnimationName = "Ulta5";

    KrakenController();
    ~KrakenController() override;

    void BreakAnimation(bool mustThrowEatenUnits);
    // Whether the controller's current base-layer state is one of DamageAnimations.
    bool IsCurrentDamageAnimation(const Platform::Animator& animator) const;
    const Battle::Unit* BossUnit() const { return bossUnit_; }

    // Set in the scene.
    std::vector<std::weak_ptr<Platform::Animator>> AnimatorControllers;
    std::vector<std::weak_ptr<AnimationEventsReceiver>> AnimationEventsReceivers;
    std::vector<std::string> DamageAnimations;
    static const Platform::SerializedMembers<KrakenController>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUnitCreated(Battle::EventUnitCreated& event);
    void OnCannonHit(BusEvents::Abilities::Kraken::EventKrakenCannonHit& event);

    Battle::Unit* bossUnit_ = nullptr;
    bool subscribed_ = false;
};

class KrakenTentaclesSceneView : public Platform::Component {
public:
    KrakenTentaclesSceneView();
    ~KrakenTentaclesSceneView() override;

    // Set in the scene.
    Platform::NodeHandle tentaclesObject_;
    Platform::NodeHandle dropTentacleObject_;
    std::weak_ptr<TentacleController> tentacleController_;
    static const Platform::SerializedMembers<KrakenTentaclesSceneView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTentacles(BusEvents::Abilities::Kraken::EventKrakenTentacles& event);
    void OnDropTentacle(BusEvents::Abilities::Kraken::EventKrakenDropTentacle& event);
    void OnTentacleMove(BusEvents::Abilities::Kraken::EventKrakenTentacleMove& event);

    bool subscribed_ = false;
};

// The sea material's "_TimeCounter": game time in play, the timeline's time outside it.
class OceanTime : public Platform::Component {
public:
    static constexpr const char* TimeCounter = "_TimeCounter";

    OceanTime();
    ~OceanTime() override;

    // Set in the scene.
    std::weak_ptr<Platform::PlayableDirector> timeline_;
    static const Platform::SerializedMembers<OceanTime>& Serialized();

protected:
    void OnEnable() override;
    void Update() override;

private:
    Platform::ObjectHandle<Platform::Material> waterMaterial_;
};

// Draws an ability's hit area in the editor; nothing in the game.
class HitAreaVisualTest : public Platform::Component {
public:
    HitAreaVisualTest();
    ~HitAreaVisualTest() override;
    void SetRectSize(float x, float z) {
        RectSizeX = x;
        RectSizeZ = z;
    }

    float Radius = 0.0f;
    float RectSizeX = 0.0f;
    float RectSizeZ = 0.0f;
    static const Platform::SerializedMembers<HitAreaVisualTest>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::KrakenController, "Client.KrakenController")
EMBER_TYPE_NAME(Client::KrakenTentaclesSceneView, "Client.KrakenTentaclesSceneView")
EMBER_TYPE_NAME(Client::OceanTime, "Client.OceanTime")
EMBER_TYPE_NAME(Client::HitAreaVisualTest, "Client.HitAreaVisualTest")
