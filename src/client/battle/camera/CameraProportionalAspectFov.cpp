/*
 * Adapts a camera's field of view to the screen's shape and to limits set for each battle mode.
 * Two triggers lead to a recalculation: Update notices a new screen size, and the battle setup
 * event brings a new mode. The mode overload of CalculateFov combines the stored size with the
 * reference values and writes the result to the camera. The manual variant takes mode and size
 * from its caller instead.
 */
#include "client/battle/camera/CameraProportionalAspectFov.h"

#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/math/FloatMath.h"
#include "platform/render/Screen.h"

namespace Client {

const Platform::SerializedMembers<CameraFovInfo>& CameraFovInfo::Serialized() {
    using M = Platform::SerializedMembers<CameraFovInfo>;
    static const M members{M::Member<&CameraFovInfo::MinFov>("MinFov"),
                           M::Member<&CameraFovInfo::MaxFov>("MaxFov")};
    return members;
}

float ProportionalAspectCalculator::GetFov(int32_t screenWidth, int32_t screenHeight, float referenceFov,
                                           float referenceAspect) {
    // The casts matter, since integer division would cut the aspect down to a whole number.
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // A wider screen gets a smaller angle: a reference of 60 at aspect 1.5 becomes 60 * 1.5 / 2 =
    // 45 on a 2000 by 1000 screen.
    return referenceFov * referenceAspect / aspect;
}

CameraProportionalAspectFov::CameraProportionalAspectFov()
    : Platform::Component(Platform::ComponentUpdates::Update) {}
CameraProportionalAspectFov::~CameraProportionalAspectFov() {
    // OnDisable, OnDestroy and this destructor may all run for one object; the flag inside
    // Unsubscribe lets just the first of them reach the bus.
    Unsubscribe();
}
CameraProportionalAspectFovManual::~CameraProportionalAspectFovManual() = default;

const Platform::SerializedMembers<CameraProportionalAspectFov>& CameraProportionalAspectFov::Serialized() {
    using M = Platform::SerializedMembers<CameraProportionalAspectFov>;
    static const M members{
        M::Member<&CameraProportionalAspectFov::referenceFov_>("_referenceFov"),
        M::Member<&CameraProportionalAspectFov::referenceAspect_>("_referenceAspect"),
        M::Member<&CameraProportionalAspectFov::fovInfos_>("_fovInfos"),
        M::Member<&CameraProportionalAspectFov::isOn_>("_isOn"),
        M::Member<&CameraProportionalAspectFov::targetCamera_>("_targetCamera"),
    };
    return members;
}

const Platform::SerializedMembers<CameraProportionalAspectFovManual>&
CameraProportionalAspectFovManual::Serialized() {
    using M = Platform::SerializedMembers<CameraProportionalAspectFovManual>;
    // Uses the same five keys as CameraProportionalAspectFov, bound through this type.
    static const M members{
        M::Member<&CameraProportionalAspectFovManual::referenceFov_>("_referenceFov"),
        M::Member<&CameraProportionalAspectFovManual::referenceAspect_>("_referenceAspect"),
        M::Member<&CameraProportionalAspectFovManual::fovInfos_>("_fovInfos"),
        M::Member<&CameraProportionalAspectFovManual::isOn_>("_isOn"),
        M::Member<&CameraProportionalAspectFovManual::targetCamera_>("_targetCamera"),
    };
    return members;
}

void CameraProportionalAspectFov::OnEnable() {
    if (subscribed_)
        return;
    ServiceBus::Instance().Subscribe<Battle::EventBattleSetup>(this,
                                                               &CameraProportionalAspectFov::OnBattleSetup);
    subscribed_ = true;
}

void CameraProportionalAspectFov::OnDisable() {
    Unsubscribe();
}
void CameraProportionalAspectFov::OnDestroy() {
    Unsubscribe();
}

void CameraProportionalAspectFov::Unsubscribe() {
    if (!subscribed_)
        return;
    ServiceBus::Instance().Unsubscribe<Battle::EventBattleSetup>(this,
                                                                 &CameraProportionalAspectFov::OnBattleSetup);
    subscribed_ = false;
}

void CameraProportionalAspectFov::Update() {
    // Leaving before the size is stored means a change seen while switched off or without a camera
    // is still picked up later.
    if (!isOn_ || targetCamera_.expired())
        return;
    const int32_t width = Platform::Screen::Width();
    const int32_t height = Platform::Screen::Height();
    if (width == screenWidth_ && height == screenHeight_)
        return;
    // The size has to be set before the calculation, which reads the stored width and height.
    SetScreenSize(width, height);
    CalculateFov();
}

void CameraProportionalAspectFov::OnBattleSetup(Battle::EventBattleSetup&) {
    const auto mode = ServiceLocator::Instance().GetInstance<Battle::IBattleService>()->CurrentBattleMode();
    // Another setup in the same mode changes nothing here, as size changes are left to Update.
    if (mode != currentBattleMode_)
        CalculateFov(mode);
}

void CameraProportionalAspectFov::CalculateFov(Meta::Modes::BattleMode mode) {
    currentBattleMode_ = mode;
    auto camera = targetCamera_.lock();
    if (!camera)
        return;
    CameraFovInfo info;
    // A mode without an entry gets the plain reference angle, with neither aspect correction nor
    // limits, and calculatedFov_ keeps its earlier value.
    if (!fovInfos_.Dictionary()->TryGetValue(mode, info)) {
        camera->SetFieldOfView(referenceFov_);
        return;
    }
    calculatedFov_ = ProportionalAspectCalculator::GetFov(screenWidth_, screenHeight_, referenceFov_, referenceAspect_);
    // calculatedFov_ stays unclamped and only the camera receives the limited angle: 45 with
    // limits 50 and 70 is applied as 50.
    camera->SetFieldOfView(Platform::FloatMath::Clamp(calculatedFov_, info.MinFov, info.MaxFov));
}

void CameraProportionalAspectFovManual::SetManually(Meta::Modes::BattleMode mode, int32_t screenWidth,
                                                    int32_t screenHeight) {
    SetScreenSize(screenWidth, screenHeight);
    // Goes straight to the calculation, so neither isOn_ nor an unchanged mode holds it back.
    CalculateFov(mode);
}

}  // namespace Client
