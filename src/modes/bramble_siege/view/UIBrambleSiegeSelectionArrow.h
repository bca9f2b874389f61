#pragma once
// The arrow drawn from a selected tower to the point under the finger: a stretched body, an
// end marker that comes down over a middle point, and an effect whose material follows the
// arrow's length. Each arrow draws with its own copy of that material.

#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Renderer;
class Transform;
}  // namespace Platform

namespace BrambleSiege {

class TowerPlacement;

class UIBrambleSiegeSelectionArrow : public Platform::Component {
public:
    UIBrambleSiegeSelectionArrow();
    ~UIBrambleSiegeSelectionArrow() override;

    void SetSource(TowerPlacement* placement);
    void SetSource(const Platform::Transform& transform);
    void SetEndPosition(Platform::Vector3 worldPoint);

    TowerPlacement* Source() const { return placement_; }
    Platform::Vector3 EndPosition() const { return endPosition_; }
    Platform::Vector3 MiddlePoint() const { return middlePoint_; }
    const std::shared_ptr<Platform::Material>& OwnMaterial() const { return material_; }

    static int32_t NoiseTexId();
    static int32_t SpeedId();
    static const Platform::SerializedMembers<UIBrambleSiegeSelectionArrow>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Platform::NodeHandle scaleTarget_;
    Platform::NodeHandle endTarget_;
    std::weak_ptr<Platform::Renderer> renderer_;
    float scaleMagnitudeCoeff_ = 0.495f;
    float scaleTextureCoeff_ = 0.73f;
    float scaleMaterialCoeff_ = -0.143f;
    float scaleMaterialMin_ = -6.0f;
    float scaleMaterialMax_ = -3.0f;
    float middlePointHeight_ = 6.0f;

    std::shared_ptr<Platform::Material> material_;
    Platform::Vector3 endPosition_;
    Platform::Vector3 middlePoint_;
    TowerPlacement* placement_ = nullptr;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::UIBrambleSiegeSelectionArrow, "BrambleSiege.UIBrambleSiegeSelectionArrow")
