#include "client/battle/views/UnitAnimator.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/NameHash.h"
#include "platform/SceneNode.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

using Type = CharacterAnimationType;

template <typename C>
std::shared_ptr<C> FindInChildren(const Platform::SceneNode& node) {
    if (auto found = node.GetComponent<C>()) return found;
    for (const auto& child : node.Children()) {
        if (auto found = FindInChildren<C>(*child)) return found;
    }
    return nullptr;
}

std::string_view TypeName(Type type) {
    const auto index = static_cast<size_t>(type);
    return index < Model::Configs::CharacterAnimationTypeNames.size() ? Model::Configs::CharacterAnimationTypeNames[index]
                                                                       : std::string_view("Unknown");
}

float StartFrame(const CharacterAnimation::AnimationTextureSlice& s) {
    return s.playFromAtlas ? s.atlasStartFrameIndex : s.startFrameIndex;
}
float FrameCount(const CharacterAnimation::AnimationTextureSlice& s) { return s.playFromAtlas ? s.atlasFrames : s.frames; }
float LoopLength(const CharacterAnimation::AnimationTextureSlice& s) {
    return s.loop ? FrameCount(s) - 1.0f : 2147483648.0f;
}
float FrameDuration(const CharacterAnimation::AnimationTextureSlice& s, float duration) {
    return s.loop ? duration / (FrameCount(s) - 1.0f) : duration / FrameCount(s);
}

}  // namespace

UnitAnimator::UnitAnimator() = default;
UnitAnimator::~UnitAnimator() = default;

int32_t UnitAnimator::AnimationFramesPropertyID() {
    static const int32_t id = Platform::NameToId("_AnimationFrames");
    return id;
}
int32_t UnitAnimator::BlendTimePropertyID() {
    static const int32_t id = Platform::NameToId("_BlendTime");
    return id;
}
int32_t UnitAnimator::AnimationOffsetPropertyID() {
    static const int32_t id = Platform::NameToId("_DT");
    return id;
}
int32_t UnitAnimator::AnimationLengthPropertyID() {
    static const int32_t id = Platform::NameToId("_Length");
    return id;
}
int32_t UnitAnimator::VertexOffsetPropertyID() {
    static const int32_t id = Platform::NameToId("_VertexOffset");
    return id;
}
int32_t UnitAnimator::StateParam() {
    static const int32_t id = Platform::Animator::StringToHash("State");
    return id;
}

void UnitAnimator::Init() {
    if (isInit_) return;
    isInit_ = true;
    block_ = std::make_shared<Platform::MaterialPropertyBlock>();
    animationsDictionary_.clear();
    for (const auto& animation : animations) {
        if (animation) animationsDictionary_.emplace(animation->type, animation);
    }
}

void UnitAnimator::OnCreate() {
    Init();
    if (Node() == nullptr) return;
    meshRenderer_ = FindInChildren<Platform::Renderer>(*Node());
    animator_ = FindInChildren<Platform::Animator>(*Node());
}

void UnitAnimator::OnDestroy() {
    animationDatas_->clear();
    current_.reset();
    prev_.reset();
}

std::shared_ptr<const CharacterAnimation> UnitAnimator::GetAnimation(Type type) {
    Init();
    const auto it = animationsDictionary_.find(type);
    return it == animationsDictionary_.end() ? nullptr : it->second;
}

float UnitAnimator::GetDistancePerAnimationLoop() {
    const auto run = GetAnimation(Type::Run);
    return run ? run->distancePerAnimationLoop : 0.0f;
}

float UnitAnimator::GetAnimationDuration(const IEngineObject&, Type type) {
    const auto animation = GetAnimation(type);
    if (!animation) {
        Platform::Engine::Current()->LogWarning(
            "Couldn't find " + std::string(TypeName(type)) + " animation on " + (Node() ? Node()->Name() : std::string()));
        return 0.0f;
    }
    switch (animatorType) {
        case AnimatorType::TextureSlice: return animation->slice.duration;
        case AnimatorType::EngineAnimation: return animation->clipLength;
        case AnimatorType::EngineAnimator:
        case AnimatorType::EngineAnimatorTriggers: return animation->NominalLength();
    }
    throw Ember::ArgumentOutOfRangeException("animatorType", "Unknown animator type.");
}

void UnitAnimator::ResetAnimation() {
    Init();
    animationDatas_->clear();
    current_.reset();
    prev_.reset();
    std::shared_ptr<const CharacterAnimation> chosen;
    for (Type type : {Type::WaitBattle, Type::Spawn, Type::Idle}) {
        if ((chosen = GetAnimation(type))) break;
    }
    if (!chosen && !animations.empty()) chosen = animations.front();
    if (chosen) SetAnimation(*this, chosen->type, 0.0f, 0.0f);
}

void UnitAnimator::ForceResetAnimation() {
    Init();
    ResetAnimation();
}

void UnitAnimator::SetAnimation(const IEngineObject& setter, Type type, float priority, float duration) {
    const auto animation = GetAnimation(type);
    if (!animation) return;
    auto& list = *animationDatas_;
    const int32_t setterId = setter.GetInstanceID();
    DataPtr data;
    const auto found = std::find_if(list.begin(), list.end(), [&](const DataPtr& d) {
        return d->setterID == setterId && d->animationID == animation->GetInstanceID();
    });
    if (found != list.end()) {
        data = *found;
        list.erase(found);
    } else {
        data = std::make_shared<AnimationData>();
        data->setterID = setterId;
        data->animation = animation;
        data->animationID = animation->GetInstanceID();
    }
    if (duration <= 0.0f) duration = GetAnimationDuration(setter, type);
    if (type == Type::Run && data == current_ && std::abs(data->duration - duration) > 0.01f) {
        switch (animatorType) {
            case AnimatorType::EngineAnimator:
            case AnimatorType::EngineAnimatorTriggers:
                if (auto animator = animator_.lock()) {
                    animator->SetSpeed(data->duration > 0.0f ? animation->NominalLength() / duration : 1.0f);
                }
                break;
            case AnimatorType::TextureSlice: UpdateCurrentAnimationDurationTextureSlice(duration); break;
            case AnimatorType::EngineAnimation: break;
        }
    }
    data->priority = priority;
    data->duration = duration;
    const auto greater = std::find_if(list.begin(), list.end(), [&](const DataPtr& d) { return d->priority > priority; });
    if (greater != list.end()) {
        list.insert(greater, data);
        return;
    }
    list.push_back(data);
    Play(data);
}

void UnitAnimator::RemoveAnimation(const IEngineObject& setter, Type type, bool setPrevAnimation) {
    const auto animation = GetAnimation(type);
    if (!animation) return;
    auto& list = *animationDatas_;
    const int32_t setterId = setter.GetInstanceID();
    const auto found = std::find_if(list.begin(), list.end(), [&](const DataPtr& d) {
        return d->setterID == setterId && d->animationID == animation->GetInstanceID();
    });
    if (found == list.end()) return;
    list.erase(found);
    if (!list.empty() && setPrevAnimation) Play(list.back());
}

void UnitAnimator::Play(const DataPtr& data) {
    if (!forceSetAnimation && (IsFrozen || data == current_)) return;
    switch (animatorType) {
        case AnimatorType::TextureSlice: SetShaderSlice(*data); break;
        case AnimatorType::EngineAnimator:
            if (auto animator = animator_.lock()) {
                animator->SetInteger(StateParam(), static_cast<int32_t>(data->animation->type));
                SetStateMachineSpeed(*data);
            }
            break;
        case AnimatorType::EngineAnimatorTriggers:
            if (auto animator = animator_.lock()) {
                if (current_) animator->ResetTrigger(TypeName(current_->animation->type));
                animator->SetTrigger(TypeName(data->animation->type));
                SetStateMachineSpeed(*data);
            }
            break;
        case AnimatorType::EngineAnimation:
            // The legacy clip player is not built yet.
            break;
        default: throw Ember::ArgumentOutOfRangeException("animatorType", "Unknown animator type.");
    }
    prev_ = current_;
    current_ = data;
    if (OnAnimationChanged) OnAnimationChanged(*data);
}

void UnitAnimator::SetStateMachineSpeed(const AnimationData& data) {
    if (auto animator = animator_.lock()) {
        animator->SetSpeed(data.duration > 0.0f ? data.animation->NominalLength() / data.duration : 1.0f);
    }
}

float UnitAnimator::ShaderClock() const { return Platform::Shader::GetGlobalFloat(Platform::NameToId("_GTime")); }

void UnitAnimator::SetShaderSlice(const AnimationData& data) {
    auto renderer = meshRenderer_.lock();
    if (!data.animation || !block_ || !renderer) return;
    block_->Clear();
    renderer->GetPropertyBlock(*block_);
    const auto& slice = data.animation->slice;
    block_->SetFloat(VertexOffsetPropertyID(), slice.atlasVertexOffset);
    block_->SetFloat(BlendTimePropertyID(), slice.blendTime);
    const float t = ShaderClock();
    const float start = StartFrame(slice);
    const float count = FrameCount(slice);
    const float loop = LoopLength(slice);
    const float frameDuration = FrameDuration(slice, data.duration);
    const Platform::Vector4 oldFrames = block_->GetVector(AnimationFramesPropertyID());
    const Platform::Vector4 oldDt = block_->GetVector(AnimationOffsetPropertyID());
    const Platform::Vector4 oldLength = block_->GetVector(AnimationLengthPropertyID());
    if (shaderAnimationStarted_) {
        block_->SetVector(AnimationFramesPropertyID(), Platform::Vector4(oldFrames.z, oldFrames.w, start, count));
        block_->SetVector(AnimationOffsetPropertyID(), Platform::Vector4(oldDt.y, t, oldDt.w, loop));
        block_->SetVector(AnimationLengthPropertyID(), Platform::Vector4(oldLength.y, frameDuration, oldFrames.z, oldFrames.w));
    } else {
        block_->SetVector(AnimationFramesPropertyID(), Platform::Vector4(start, count, start, count));
        block_->SetVector(AnimationOffsetPropertyID(), Platform::Vector4(t, t, loop, loop));
        block_->SetVector(AnimationLengthPropertyID(), Platform::Vector4(frameDuration, frameDuration, oldFrames.z, oldFrames.w));
    }
    renderer->SetPropertyBlock(*block_);
    shaderAnimationStarted_ = true;
}

void UnitAnimator::UpdateCurrentAnimationDurationTextureSlice(float duration) {
    auto renderer = meshRenderer_.lock();
    if (!current_ || !current_->animation || !block_ || !renderer) return;
    block_->Clear();
    renderer->GetPropertyBlock(*block_);
    const float t = ShaderClock();
    const float frameDuration = FrameDuration(current_->animation->slice, duration);
    Platform::Vector4 dt = block_->GetVector(AnimationOffsetPropertyID());
    Platform::Vector4 length = block_->GetVector(AnimationLengthPropertyID());
    dt.y = t - frameDuration * ((t - dt.y) / length.y);
    length.y = frameDuration;
    block_->SetVector(AnimationOffsetPropertyID(), dt);
    block_->SetVector(AnimationLengthPropertyID(), length);
    renderer->SetPropertyBlock(*block_);
}

void UnitAnimator::CopyAnimatorCurrentData(UnitAnimator& other) {
    Init();
    other.Init();
    current_ = other.current_;
    prev_ = other.prev_;
    if (auto otherRenderer = other.meshRenderer_.lock()) {
        other.block_->Clear();
        otherRenderer->GetPropertyBlock(*other.block_);
    }
    block_ = other.block_;
    if (auto renderer = meshRenderer_.lock()) renderer->SetPropertyBlock(*block_);
    animationDatas_ = other.animationDatas_;
    shaderAnimationStarted_ = other.shaderAnimationStarted_;
}

void UnitAnimator::Freeze() {
    auto renderer = meshRenderer_.lock();
    if (!IsFrozen || !renderer) return;
    Platform::MaterialPropertyBlock fresh;
    renderer->GetPropertyBlock(fresh);
    Platform::Vector4 dt = fresh.GetVector(AnimationOffsetPropertyID());
    const float delta = Platform::Time::DeltaTime();
    dt.x += delta;
    dt.y += delta;
    fresh.SetVector(AnimationOffsetPropertyID(), dt);
    renderer->SetPropertyBlock(fresh);
}

}  // namespace Client
