/*
 * Keeps the inputs and the result of a field-of-view calculation that depends on battle mode and
 * screen size. The inputs are a reference angle, a reference aspect and a table of angle bounds
 * per mode; screen size, current mode and last angle are stored beside them. The calculation can
 * be started for a given mode or for the stored one, while CalculatedFov just reads the stored
 * angle. The manual variant takes mode and size from its caller and has an empty frame step.
 */
#pragma once
// The battle camera widens its vertical angle on tall, narrow phones and narrows it on wide
// tablets, within bounds set for each kind of battle.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Component.h"
#include "platform/camera/Camera.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/BattleMode.h"

namespace Battle {
class EventBattleSetup;
}  // namespace Battle

namespace Client {

struct CameraFovInfo {
    // Bounds of an entry that sets none of its own; the default referenceFov_ of 50 lies inside 35
    // to 55.
    float MinFov = 35.0f;
    float MaxFov = 55.0f;
    static const Platform::SerializedMembers<CameraFovInfo>& Serialized();
};

class ProportionalAspectCalculator {
public:
    static float GetFov(int32_t screenWidth, int32_t screenHeight, float referenceFov, float referenceAspect);
};

class CameraProportionalAspectFov : public Platform::Component {
public:
    CameraProportionalAspectFov();
    ~CameraProportionalAspectFov() override;

    void CalculateFov() { CalculateFov(currentBattleMode_); }
    void CalculateFov(Meta::Modes::BattleMode mode);

    float CalculatedFov() const { return calculatedFov_; }
    Meta::Modes::BattleMode CurrentBattleMode() const { return currentBattleMode_; }

    float referenceFov_ = 50.0f;
    // 0.5625 is 9 / 16, as on a portrait screen of 1080 by 1920.
    float referenceAspect_ = 0.5625f;
    SerializableDictionary<Meta::Modes::BattleMode, CameraFovInfo> fovInfos_;
    bool isOn_ = true;
    // Held weakly, so this component does not keep the camera alive.
    std::weak_ptr<Platform::Camera> targetCamera_;
    static const Platform::SerializedMembers<CameraProportionalAspectFov>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    // Just stores the size: calculatedFov_ stays as it was until the angle is calculated again.
    void SetScreenSize(int32_t width, int32_t height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

private:
    void OnBattleSetup(Battle::EventBattleSetup& event);
    void Unsubscribe();

    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    float calculatedFov_ = 0.0f;
    Meta::Modes::BattleMode currentBattleMode_ = Meta::Modes::BattleMode::None;
    bool subscribed_ = false;
};

// Sized by its caller rather than by the screen it runs on.
class CameraProportionalAspectFovManual final : public CameraProportionalAspectFov {
public:
    ~CameraProportionalAspectFovManual() override;
    void SetManually(Meta::Modes::BattleMode mode, int32_t screenWidth, int32_t screenHeight);
    static const Platform::SerializedMembers<CameraProportionalAspectFovManual>& Serialized();

protected:
    // Replaces the inherited frame step, so the base Update does not run for this variant.
    void Update() override {}
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CameraFovInfo, "Client.CameraFovInfo")
EMBER_TYPE_NAME(Client::CameraProportionalAspectFov, "Client.CameraProportionalAspectFov")
EMBER_TYPE_NAME(Client::CameraProportionalAspectFovManual, "Client.CameraProportionalAspectFovManual")
