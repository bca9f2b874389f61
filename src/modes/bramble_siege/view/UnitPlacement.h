#pragma once
// One unit group on screen: follows the model unit along its road in its lane and carries
// the animated model; a group killed on the road leaves its model behind to play its death.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "math/IEngineObject.h"
#include "modes/bramble_siege/model/Notification.h"
#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class BundlesTemplateService;
}
namespace BrambleSiege::Gameplay::Data {
class BrambleSiegeUnit;
}

namespace BrambleSiege {

class BsUnitView;

class UnitPlacement : public Platform::Component, public Battle::Utils::OrderedCollections::IEngineObject {
public:
    UnitPlacement();
    ~UnitPlacement() override;
    int32_t GetInstanceID() const override { return Platform::Component::GetInstanceID(); }

    // The unit is shared with the battlefield; it outlives this placement's use of it.
    void SetUnit(const std::shared_ptr<Gameplay::Data::BrambleSiegeUnit>& unit);
    // Detaches the model to play its death, then destroys this placement.
    void PlayDeathAnimation();

    const std::shared_ptr<BsUnitView>& View() const { return view_; }
    Platform::Vector3 LaneOffset() const { return laneOffset_; }

    static const Platform::SerializedMembers<UnitPlacement>& Serialized();

protected:
    void OnDestroy() override;

private:
    void StopListening();
    void Place(const Gameplay::Data::BrambleSiegeUnit& unit);

    Platform::Vector3 leftOffset_;
    Platform::Vector3 middleOffset_;
    Platform::Vector3 rightOffset_;
    std::shared_ptr<Gameplay::Data::BrambleSiegeUnit> unit_;
    Gameplay::Data::Notification<Gameplay::Data::BrambleSiegeUnit&>::Token movedToken_ = 0;
    Platform::Vector3 laneOffset_;
    std::shared_ptr<BsUnitView> view_;
    std::shared_ptr<Client::BundlesTemplateService> templates_;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::UnitPlacement, "BrambleSiege.UnitPlacement")
