/*
 * Stretches an arrow from a source position to a world point and adapts its material to the
 * length. A SetSource call moves the arrow's own node, and SetEndPosition then measures from that
 * node, so the source must be set first and the end set again whenever the source moves. OnCreate
 * gives the renderer a private material, which SetEndPosition writes to and OnDestroy releases.
 */
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionArrow.h"

#include <algorithm>

#include "modes/bramble_siege/view/TowerPlacement.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace BrambleSiege {

UIBrambleSiegeSelectionArrow::UIBrambleSiegeSelectionArrow() = default;
UIBrambleSiegeSelectionArrow::~UIBrambleSiegeSelectionArrow() = default;

int32_t UIBrambleSiegeSelectionArrow::NoiseTexId() {
    // Looked up once and kept, since SetEndPosition may run often while the arrow is being moved.
    static const int32_t id = Platform::Shader::PropertyToID("_NoiseTex");
    return id;
}

int32_t UIBrambleSiegeSelectionArrow::SpeedId() {
    static const int32_t id = Platform::Shader::PropertyToID("_Speed");
    return id;
}

void UIBrambleSiegeSelectionArrow::OnCreate() {
    auto renderer = renderer_.lock();
    if (!renderer) {
        return;
    }
    if (Platform::Material* shared = renderer->SharedMaterial().Get()) {
        // A copy, because texture scale and speed are written to it later; writing to the shared
        // material would change every renderer that uses it.
        material_ = Platform::Material::InstanceOf(*shared);
        renderer->SetSharedMaterial(material_);
    }
}

void UIBrambleSiegeSelectionArrow::OnDestroy() {
    if (auto renderer = renderer_.lock(); renderer && material_) {
        // Detaches the copy before the arrow drops its own reference. The check on material_
        // leaves the renderer alone if no copy was made.
        renderer->SetSharedMaterial(nullptr);
    }
    material_.reset();
}

void UIBrambleSiegeSelectionArrow::SetSource(TowerPlacement* placement) {
    // Remembered even when null, but a null placement does not move the arrow: it stays at its
    // last source.
    placement_ = placement;
    if (placement != nullptr && placement->Node() != nullptr && Node() != nullptr) {
        Node()->GetTransform().SetPosition(placement->Node()->GetTransform().Position());
    }
}

// Moves the start without touching the remembered placement.
void UIBrambleSiegeSelectionArrow::SetSource(const Platform::Transform& transform) {
    if (Node() != nullptr) {
        Node()->GetTransform().SetPosition(transform.Position());
    }
}

// With the source at (0, 0, 0) and the point at (3, 0, 4) the length is 5; a magnitude coefficient
// of 0.5 then scales the body to 2.5 along its z axis.
void UIBrambleSiegeSelectionArrow::SetEndPosition(Platform::Vector3 worldPoint) {
    if (Node() == nullptr) {
        return;
    }
    endPosition_ = worldPoint;
    const Platform::Vector3 origin = Node()->GetTransform().Position();
    const Platform::Vector3 v = worldPoint - origin;
    const float length = v.Magnitude();
    if (Platform::SceneNode* body = scaleTarget_.Get()) {
        // A zero vector has no direction to look along, so the body keeps its rotation while its
        // length shrinks to 0.
        if (v.SqrMagnitude() > 0.0f) {
            body->GetTransform().SetRotation(Platform::Quaternion::LookRotation(v, Platform::Vector3::Up()));
        }
        body->GetTransform().SetLocalScale({1.0f, 1.0f, length * scaleMagnitudeCoeff_});
    }
    // Halfway in x and z, but the height is a fixed world y and not an offset from either end. For
    // the points above and a height of 2 it is (1.5, 2, 2).
    middlePoint_ = {(worldPoint.x + origin.x) / 2.0f, middlePointHeight_, (worldPoint.z + origin.z) / 2.0f};
    if (Platform::SceneNode* end = endTarget_.Get()) {
        end->GetTransform().SetPosition(worldPoint);
        // Aims the tip from the raised middle down to the end point, here (1.5, -2, 2), so it
        // tilts as if finishing an arc while the body stays straight.
        const Platform::Vector3 down = worldPoint - middlePoint_;
        if (down.SqrMagnitude() > 0.0f) {
            end->GetTransform().SetRotation(Platform::Quaternion::LookRotation(down, Platform::Vector3::Up()));
        }
    }
    if (material_) {
        // The texture repeats in proportion to the length, so the noise keeps its density as the
        // body is stretched.
        material_->SetTextureScale(NoiseTexId(), {length * scaleTextureCoeff_, 1.0f});
        // The speed grows with length within bounds: 5 times 0.2 is 1, which a maximum of 0.8 cuts
        // to 0.8. std::clamp requires the minimum not to exceed the maximum.
        material_->SetFloat(SpeedId(), std::clamp(length * scaleMaterialCoeff_, scaleMaterialMin_, scaleMaterialMax_));
    }
}

const Platform::SerializedMembers<UIBrambleSiegeSelectionArrow>& UIBrambleSiegeSelectionArrow::Serialized() {
    using M = Platform::SerializedMembers<UIBrambleSiegeSelectionArrow>;
    // The coefficients and bounds are serialized with the node references, so the arrow is tuned
    // in its layout data.
    static const M members{M::Member<&UIBrambleSiegeSelectionArrow::scaleTarget_>("_scaleTarget"),
                           M::Member<&UIBrambleSiegeSelectionArrow::endTarget_>("_endTarget"),
                           M::Member<&UIBrambleSiegeSelectionArrow::renderer_>("_renderer"),
                           M::Member<&UIBrambleSiegeSelectionArrow::scaleMagnitudeCoeff_>("_scaleMagnitudeCoeff"),
                           M::Member<&UIBrambleSiegeSelectionArrow::scaleTextureCoeff_>("_scaleTextureCoeff"),
                           M::Member<&UIBrambleSiegeSelectionArrow::scaleMaterialCoeff_>("_scaleMaterialCoeff"),
                           M::Member<&UIBrambleSiegeSelectionArrow::scaleMaterialMin_>("_scaleMaterialMin"),
                           M::Member<&UIBrambleSiegeSelectionArrow::scaleMaterialMax_>("_scaleMaterialMax"),
                           M::Member<&UIBrambleSiegeSelectionArrow::middlePointHeight_>("_middlePointHeight")};
    return members;
}

}  // namespace BrambleSiege
