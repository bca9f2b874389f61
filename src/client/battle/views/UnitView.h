#pragma once
// The scene object of one model unit. It only follows the model: the follower places it each
// frame, the animator plays what the animation and move services ask for, the view elements
// hang on it, and a killed unit's body sinks after the model's dispose delay. Pooled and
// re-bound, never made one by one during play. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/content/NavMeshType.h"
#include "battle/kernel/Event.h"
#include "client/battle/locations/BattleLocation.h"
#include "client/battle/views/NavigationAgentView.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/ViewElement.h"
#include "client/battle/views/ViewPivotSource.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
class Unit;
}

namespace Client {

class UnitView : public Platform::Component {
public:
    struct PivotPose {
        Platform::Vector3 position;
        Platform::Quaternion rotation;
    };

    UnitView();
    ~UnitView() override;

    void SetModel(Battle::Unit& unit);
    virtual void Dispose();
    void Deregister();
    void SetVisible(bool visible);
    void SetShadowVisible(bool visible);
    bool IsShadowVisible() const;
    bool IsValid() const;
    float CurrentSpeed() const;
    virtual void LookAt(Platform::Vector3 point);
    Platform::Vector3 InverseTransformPoint(Platform::Vector3 point) const;
    virtual void FinishTeleport();
    void UpdateFromModel();

    void ResetPosition();
    void SetTransformSyncEnabled(bool enabled);
    void SetAvoidanceType(ObstacleAvoidanceType type);
    void UpdateNavigationAgentXZ();
    void UpdateNavigationAgentXYZ();
    Platform::Vector3 GetInterpolatedViewPosition();
    Platform::Quaternion GetInterpolatedViewRotation();

    Platform::Transform& GetPivot(const std::string& key) const;
    bool TryGetPivot(const std::string& key, Platform::Transform*& pivot) const;
    const IRangeAttackParameters& GetRangeParameters(const std::string& key) const;
    const IRangeAttackParameters* TryGetRangeAttackParameters(const std::string& key) const;
    PivotPose GetPivotPositionAndRotation(const PivotInfo& pivot) const;

    void UpdateAnimatorFreeze();
    // Sinks the body after the model's dispose delay plus delay seconds.
    void HideBody(float delay);
    void UpdateIsStunned();

    // The unit bound last; it stays after unbinding and must then not be read.
    Battle::Unit* Unit() const { return unit_; }
    bool IsBound() const { return bound_; }
    Platform::Transform* NavmeshSurface() const { return navmeshSurface_; }
    std::shared_ptr<UnitAnimator> Animator() const { return animator_.lock(); }
    std::shared_ptr<NavigationAgentView> NavigationAgent() const { return navigationAgent_.lock(); }
    std::shared_ptr<ViewPivotSource> PivotSource() const { return pivotSource_.lock(); }
    bool UseViewSpeed() const { return useViewSpeed_; }
    bool IsSinking() const { return dyingSequence_.IsActive(); }

    bool isStay = true;
    Battle::Event<> Teleported;

    // Set in the template.
    std::weak_ptr<NavigationAgentView> navigationAgent_;
    Platform::NodeHandle shadow_;
    std::weak_ptr<ViewPivotSource> pivotSource_;
    std::vector<std::weak_ptr<ViewElement>> effects_;
    Battle::NavMeshType navMeshType_ = Battle::NavMeshType::Normal;
    bool useViewSpeed_ = true;
    float minViewSpeed_ = 2.0f;
    bool overrideDyingPosition_ = false;
    float dyingAnimationPositionOverride_ = -1.0f;
    bool overrideDyingPositionEnd_ = false;
    float dyingAnimationPositionEndOverride_ = -1.0f;
    std::weak_ptr<UnitAnimator> animator_;
    // Played by the sound service when the unit is killed.
    std::shared_ptr<const Platform::Clip> deathSfx;

    static const Platform::SerializedMembers<UnitView>& Serialized();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void KillDyingSequence();
    void SubscribeEffects(Battle::Unit& unit);

    Battle::Unit* unit_ = nullptr;
    bool bound_ = false;
    Platform::Transform* navmeshSurface_ = nullptr;
    Platform::SequenceHandle dyingSequence_;
    Battle::Subscription effectApplied_;
    Battle::Subscription effectRemoved_;
};

// A boss stands where the model puts it: it never turns and never teleports.
class UnitViewBoss final : public UnitView {
public:
    ~UnitViewBoss() override;
    void LookAt(Platform::Vector3 point) override { (void)point; }
    void FinishTeleport() override {}

    static const Platform::SerializedMembers<UnitViewBoss>& Serialized();
};

// The view, animator and effect-object types for templates.
void RegisterViewTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UnitView, "Client.UnitView")
EMBER_TYPE_NAME(Client::UnitViewBoss, "Client.UnitViewBoss")
