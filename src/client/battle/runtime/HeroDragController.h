#pragma once
// Drags the placed hero between the hero points before a battle: a press on the active point
// becomes a drag after a long enough move; the drop picks the point under the pointer.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "services/LazyService.h"

namespace Battle {
class IBattleService;
}
namespace Meta::Managers {
class HeroesManager;
}
namespace Platform {
class Collider;
}
namespace Gameplay {
class HeroPoint;
class HeroPointsManager;
}  // namespace Gameplay

namespace Client {

class UnitView;
class ViewService;

class HeroDragController final : public Platform::Component {
public:
    static constexpr float SmoothTime = 0.05f;
    static constexpr float MinDragSqrDistance = 2000.0f;
    static constexpr float DisableMouseClickSqrDistance = 15.0f;

    HeroDragController();
    ~HeroDragController() override;

    // Stops waiting for a drag; a running drag ends as if released.
    void CancelDrag();
    void StartCheckForDrag();
    bool IsCheckDrag() const { return isCheckDrag_; }
    bool IsDragging() const { return isDragging_; }

    std::weak_ptr<Platform::Collider> collider_;
    static const Platform::SerializedMembers<HeroDragController>& Serialized();

protected:
    void OnCreate() override;
    void OnDisable() override { CancelDrag(); }
    void Update() override;

private:
    void EndDrag();
    bool PressHitsCollider() const;

    Platform::Vector2 startClickPosition_;
    Platform::Vector3 startViewPosition_;
    Platform::Vector3 refVelocity_;
    bool isCheckDrag_ = false;
    bool isDragging_ = false;
    UnitView* dragObject_ = nullptr;
    std::weak_ptr<Gameplay::HeroPoint> heroPoint_;
    std::shared_ptr<ViewService> viewService_;
    std::optional<Meta::Core::ServiceLocation::LazyService<Meta::Managers::HeroesManager>> heroesManager_;
    std::weak_ptr<Gameplay::HeroPointsManager> heroPointsManager_;
    std::shared_ptr<Battle::IBattleService> battleService_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::HeroDragController, "Client.HeroDragController")
