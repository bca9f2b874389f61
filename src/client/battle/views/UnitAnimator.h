#pragma once
// Chooses what a unit view plays: requests from many setters, each with a priority; the highest
// plays, the newest wins among equals, and a withdrawal can hand the stage back. Drives the
// vertex-animation shader slice, the legacy clip player or a state-machine animator, and
// evaluates baked pivots in step with the shader. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/IAnimationService.h"
#include "client/battle/views/BakedAnimationPivots.h"
#include "client/battle/views/CharacterAnimation.h"
#include "math/IEngineObject.h"
#include "platform/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/resources/SerializedMembers.h"
#include "services/LazyService.h"

namespace Platform {
class Animator;
class ClipPlayer;
class Renderer;
}  // namespace Platform

namespace Client {

class UnitAnimator final : public Platform::Component, public Battle::Utils::OrderedCollections::IEngineObject {
public:
    // The view's mesh renderer, or null.
    std::shared_ptr<Platform::Renderer> MeshRenderer() const { return meshRenderer_.lock(); }
    using IEngineObject = Battle::Utils::OrderedCollections::IEngineObject;

    enum class AnimatorType : int32_t { TextureSlice = 0, EngineAnimation = 1, EngineAnimator = 2, EngineAnimatorTriggers = 3 };

    struct AnimationData {
        int32_t setterID = 0;
        std::shared_ptr<const CharacterAnimation> animation;
        int32_t animationID = 0;
        float priority = 0.0f;
        float duration = 0.0f;
    };
    using DataPtr = std::shared_ptr<AnimationData>;

    struct PivotPose {
        Platform::Vector3 position;
        Platform::Quaternion rotation;
    };

    UnitAnimator();
    ~UnitAnimator() override;
    int32_t GetInstanceID() const override { return Platform::Component::GetInstanceID(); }

    // A model unit as setter is known by an id of its own range, apart from the scene objects'.
    void SetAnimation(const IEngineObject& setter, CharacterAnimationType type, float priority, float duration);
    void RemoveAnimation(const IEngineObject& setter, CharacterAnimationType type, bool setPrevAnimation);
    void ResetAnimation();
    void ForceResetAnimation();
    void Freeze();

    // Continues the other's animation on this view; afterwards the two share one parameter block
    // and one request list.
    void CopyAnimatorCurrentData(UnitAnimator& other);

    std::shared_ptr<const CharacterAnimation> GetAnimation(CharacterAnimationType type);
    // A model unit as setter: the animation service's length; otherwise the asset's own.
    float GetAnimationDuration(const IEngineObject& setter, CharacterAnimationType type);
    float GetDistancePerAnimationLoop();
    // The local pose of a baked pivot now; an all-zero rotation without a pivot table or a
    // current request.
    PivotPose GetPivotPositionRotation(BakedPivotType pivot);

    const std::vector<DataPtr>& AnimationDatas() const { return *animationDatas_; }
    const DataPtr& CurrentCharacterAnimationData() const { return current_; }
    const DataPtr& PrevCharacterAnimationData() const { return prev_; }
    bool ShaderAnimationStarted() const { return shaderAnimationStarted_; }
    std::function<void(const AnimationData&)> OnAnimationChanged;

    AnimatorType animatorType = AnimatorType::TextureSlice;
    std::vector<std::shared_ptr<const CharacterAnimation>> animations;
    std::vector<std::shared_ptr<const BakedAnimationPivots>> pivots;
    bool forceSetAnimation = false;
    bool IsFrozen = false;

    static int32_t AnimationFramesPropertyID();
    static int32_t BlendTimePropertyID();
    static int32_t AnimationOffsetPropertyID();
    static int32_t AnimationLengthPropertyID();
    static int32_t VertexOffsetPropertyID();
    static int32_t StateParam();

    // "animations": a list of {"type", "startFrameIndex", "frames", "duration", "loop",
    // "blendTime", "distancePerAnimationLoop", "events"}; "animatorType" by name. "events" ({"time",
    // "function"} each) makes the animation a clip of its duration, named after its type, that
    // the node's clip player is given and fires.
    static const Platform::SerializedMembers<UnitAnimator>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override { ResetAnimation(); }
    void OnDisable() override { ResetAnimation(); }
    void OnDestroy() override;

private:
    void Init();
    void Play(const DataPtr& data);
    void SetShaderSlice(const AnimationData& data);
    void UpdateCurrentAnimationDurationTextureSlice(float duration);
    void SetStateMachineSpeed(const AnimationData& data);
    float ShaderClock() const;
    PivotPose EvaluatePivot(const AnimationData* data, BakedPivotType pivot, float start, float frameDuration,
                            float loopLength);
    void LogNull(std::string_view what) const;
    DataPtr NewData();
    void Retire(DataPtr data);
    size_t SparesKept() const;

    bool isInit_ = false;
    std::map<CharacterAnimationType, std::shared_ptr<const CharacterAnimation>> animationsDictionary_;
    std::map<CharacterAnimationType, std::shared_ptr<const BakedAnimationPivots>> pivotsDictionary_;
    bool hasPivotTable_ = false;
    // Shared with an animator that took this one's state over.
    std::shared_ptr<std::vector<DataPtr>> animationDatas_ = std::make_shared<std::vector<DataPtr>>();
    DataPtr current_;
    DataPtr prev_;
    // Spare and withdrawn requests, reused by later ones once nothing else holds them, so that
    // filing requests during a war allocates nothing.
    std::vector<DataPtr> retired_;
    std::shared_ptr<Platform::MaterialPropertyBlock> block_;
    std::weak_ptr<Platform::Renderer> meshRenderer_;
    std::weak_ptr<Platform::Animator> animator_;
    std::weak_ptr<Platform::ClipPlayer> animationComponent_;
    Meta::Core::ServiceLocation::LazyService<Battle::IAnimationService> animationService_;
    bool shaderAnimationStarted_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UnitAnimator, "Client.UnitAnimator")
