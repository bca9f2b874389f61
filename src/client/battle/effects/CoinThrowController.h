#pragma once
// A burst of physical coins: each is thrown from the spawn point in a random direction of a
// cone, spins, and after a delay of real time flies to the target (scattered in a sphere) and
// goes back to the pool; an object shows once the whole burst has arrived. Visual only: the
// engine's random source, never the battle's.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/util/ScenePools.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Client {

class CoinThrowElement final : public Platform::Component {
public:
    CoinThrowElement();
    ~CoinThrowElement() override;

    // Arms the coin: its flight starts waitTime seconds of real time from now.
    void SetContent(float waitTime, std::function<void()> deactivationCallback, Platform::NodeHandle targetPoint,
                    float randomSphereRadius, float animationTime, std::optional<Platform::Ease> animationEase);
    // Real time at which the flight starts; -1 while idle or flying.
    float WaitTs() const { return waitTs_; }

    static const Platform::SerializedMembers<CoinThrowElement>& Serialized();

protected:
    void Update() override;

private:
    void StartFlight();

    float waitTs_ = -1.0f;
    std::function<void()> deactivationCallback_;
    Platform::NodeHandle targetPoint_;
    float randomSphereRadius_ = 0.0f;
    float animationTime_ = 0.0f;
    std::optional<Platform::Ease> animationEase_;
};

class CoinThrowController final : public Platform::Component {
public:
    CoinThrowController();
    ~CoinThrowController() override;

    // One burst. Bound to an editor event (an animation or a control); nothing in code calls it.
    void ThrowCoins();
    void ActivateObject();

    // Control
    int32_t burstCount_ = 1;
    // Settings
    std::shared_ptr<const Platform::NodeTemplate> template_;
    Platform::NodeHandle root_;
    Platform::NodeHandle spawnPoint_;
    Platform::NodeHandle targetPoint_;
    // Force
    float coneInnerAngle_ = 10.0f;
    float coneOuterAngle_ = 20.0f;
    Platform::Vector3 throwOrientation_{0.0f, 1.0f, 0.0f};
    float forceAmountMin_ = 0.0f;
    float forceAmountMax_ = 0.0f;
    float torqueAmountMin_ = 0.0f;
    float torqueAmountMax_ = 0.0f;
    // Animation
    float timeDelay_ = 0.0f;
    float randomSphereRadius_ = 0.0f;
    float animationTime_ = 0.0f;
    std::optional<Platform::Ease> animationEase_;
    // Effect on Complete
    Platform::NodeHandle objectToActivate_;

    // Coins taken and not yet back.
    int32_t CoinsOut() const { return coinsOut_; }

    static const Platform::SerializedMembers<CoinThrowController>& Serialized();

protected:
    void OnCreate() override;

private:
    std::unique_ptr<ComponentObjectPoolSceneNode<CoinThrowElement>> pool_;
    int32_t coinsOut_ = 0;
    // Callbacks of flights and of the burst's end outlive nothing: they hold this weakly.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CoinThrowElement, "Client.CoinThrowElement")
EMBER_TYPE_NAME(Client::CoinThrowController, "Client.CoinThrowController")
