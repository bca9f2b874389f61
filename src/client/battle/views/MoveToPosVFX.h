#pragma once
// An effect that flies from a unit to a named pivot of another unit's view, hits it, and ends
// a while after the hit. It follows the target's view, so it sits with the views rather than
// with the other effect variants.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/effects/AbstractVFX.h"
#include "math/F64.h"
#include "platform/SceneNode.h"
#include "platform/render/Particles.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Unit;
}

namespace Client {

class UnitView;
class ViewService;

class MoveToPosVFX final : public AbstractVFX {
public:
    using HitCallback = std::function<void(MoveToPosVFX&)>;

    MoveToPosVFX();
    ~MoveToPosVFX() override;

    // Starts at the source's model position toward the target view's pivot.
    void Init(Battle::Unit& source, Battle::Unit& target, std::string pivotKey, FixMath::F64 speed, HitCallback onHit);
    void Restart() override;
    bool IsHitHappened() const { return isHitHappened_; }

    std::vector<std::weak_ptr<Platform::ParticleSystem>> systems_;
    float lifetimeAfterHit_ = 3.0f;
    std::vector<Platform::NodeHandle> turnOffObjectsOnHit_;
    float speed_ = 10.0f;

    static const Platform::SerializedMembers<MoveToPosVFX>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Hit();
    void SetTurnOffObjectsActive(bool active) const;

    std::shared_ptr<ViewService> viewService_;
    float timestamp_ = 0.0f;
    bool isHitHappened_ = false;
    HitCallback onHitCallback_;
    UnitView* targetUnitView_ = nullptr;
    std::string pivotKey_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MoveToPosVFX, "Client.MoveToPosVFX")
