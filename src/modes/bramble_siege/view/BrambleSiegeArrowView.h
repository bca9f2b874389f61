#pragma once
// A pooled arrow of an archer tower: an arc from the pivot to the target unit, landing when
// the model's record says the flight is over, then handed back.

#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "modes/bramble_siege/model/TowerAbilities.h"
#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege {

class BrambleSiegeArrowView : public Platform::Component {
public:
    using ArrowInfo = Gameplay::Data::ArcherTowerAbility::Arrow;
    using ReleaseAction = std::function<void(const std::shared_ptr<BrambleSiegeArrowView>&)>;

    static constexpr float Y1 = 1.0f;
    static constexpr float YMax = 10.0f;

    BrambleSiegeArrowView();
    ~BrambleSiegeArrowView() override;

    void Init(Platform::Vector3 sourcePosition, ArrowInfo arrow, ReleaseAction release);

    static const Platform::SerializedMembers<BrambleSiegeArrowView>& Serialized();

protected:
    void Update() override;

private:
    void Step();

    Platform::Vector3 source_;
    ArrowInfo arrow_;
    ReleaseAction release_;
    float n_ = -1.0f;
    float d_ = 2.0f;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::BrambleSiegeArrowView, "BrambleSiege.BrambleSiegeArrowView")
