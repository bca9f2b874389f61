/*
 * Decides which of several competing requests a unit's model shows and plays it through one of
 * four animation backends. SetAnimation and RemoveAnimation keep a list sorted by rising priority
 * and hand its last entry to Play, which records the current and previous animation. For texture
 * slices nothing is advanced per frame: start times, frame ranges and frame durations go into the
 * renderer's property block, and GetPivotPositionRotation reads the same numbers back to compute
 * matching pivot poses. Init builds the lookup tables on first use and is called by the entry
 * points that need them. Request objects are recycled through a small pool of spares.
 */
#include "client/battle/views/UnitAnimator.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "battle/world/Unit.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/NameHash.h"
#include "platform/SceneNode.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/math/FloatMath.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

using Type = CharacterAnimationType;

// Depth first, starting with the node itself and then its children in order. The first match wins,
// so a component on the root hides those further down; null means the whole subtree has none.
template <typename C>
std::shared_ptr<C> FindInChildren(const Platform::SceneNode& node) {
    if (auto found = node.GetComponent<C>()) return found;
    for (const auto& child : node.Children()) {
        if (auto found = FindInChildren<C>(*child)) return found;
    }
    return nullptr;
}

std::string_view TypeName(Type type) {
    // The cast to an unsigned type also turns a negative value into a huge index, so the bounds
    // check covers both ends. Play uses these names as trigger names, so for that backend the
    // table has to agree with the triggers in the animator.
    const auto index = static_cast<size_t>(type);
    return index < Model::Configs::CharacterAnimationTypeNames.size() ? Model::Configs::CharacterAnimationTypeNames[index]
                                                                       : std::string_view("Unknown");
}

// A slice carries two frame ranges, and playFromAtlas selects one. FrameCount must make the same
// choice, or start and length would describe different ranges.
float StartFrame(const CharacterAnimation::AnimationTextureSlice& s) {
    return s.playFromAtlas ? s.atlasStartFrameIndex : s.startFrameIndex;
}
float FrameCount(const CharacterAnimation::AnimationTextureSlice& s) { return s.playFromAtlas ? s.atlasFrames : s.frames; }
float LoopLength(const CharacterAnimation::AnimationTextureSlice& s) {
    // A looping slice of 31 frames wraps after 30, so its last frame is only approached and never
    // held. The other value is 2 to the power 31, too long to wrap in practice: a slice that does
    // not loop runs past its end and is held there by clamping.
    return s.loop ? FrameCount(s) - 1.0f : 2147483648.0f;
}
float FrameDuration(const CharacterAnimation::AnimationTextureSlice& s, float duration) {
    // Follows the same counting as LoopLength. A 3 second loop of 31 frames gives 3 / 30 = 0.1 per
    // frame; without looping, 30 frames over 3 seconds also give 0.1.
    return s.loop ? duration / (FrameCount(s) - 1.0f) : duration / FrameCount(s);
}

// Model units take ids from the bottom of the range, where neither scene objects (counting up
// from 1) nor assets (counting down from -1) reach; a unit's registry index is stable for its life.
int32_t SetterId(const Battle::Utils::OrderedCollections::IEngineObject& setter) {
    if (const auto* unit = dynamic_cast<const Battle::Unit*>(&setter)) {
        // The mask keeps 30 bits, so unit ids map to 0x80000000 through 0xBFFFFFFF, all negative
        // as signed numbers. Unit 5 becomes 0x80000005, which is -2147483643. Ids that differ by a
        // multiple of 2 to the power 30 would share a value.
        return static_cast<int32_t>(0x80000000u + (static_cast<uint32_t>(unit->Id()) & 0x3FFFFFFFu));
    }
    return setter.GetInstanceID();
}

std::string DuplicateKey(Type type) {
    return "An item with the same key has already been added. Key: " + std::string(TypeName(type));
}

}  // namespace

UnitAnimator::UnitAnimator() : animationService_(ServiceLocator::Instance()) {}
UnitAnimator::~UnitAnimator() = default;

// The function-local static puts off the name lookup until the first call and then keeps the id.
// The property ids that follow work the same way.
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
    // This id comes from the animator's own hash and not from NameToId, so it is not
    // interchangeable with the shader property ids above.
    static const int32_t id = Platform::Animator::StringToHash("State");
    return id;
}

// Runs its body once, so entries added to the animation or pivot lists afterwards are not picked
// up. Calling it lazily lets the lookups work even before OnCreate.
void UnitAnimator::Init() {
    if (isInit_) return;
    isInit_ = true;
    block_ = std::make_shared<Platform::MaterialPropertyBlock>();
    animationsDictionary_.clear();
    for (const auto& animation : animations) {
        // Null entries are skipped, but two entries of one type are an error, since requests look
        // animations up by type alone.
        if (animation && !animationsDictionary_.emplace(animation->type, animation).second) {
            throw Ember::ArgumentException(DuplicateKey(animation->type));
        }
    }
    // One spare request per animation, made with the view, so that a unit's first request of
    // each kind in a war allocates nothing.
    retired_.reserve(SparesKept());
    while (retired_.size() < animationsDictionary_.size()) retired_.push_back(std::make_shared<AnimationData>());
    // One slot per animation is a starting size and no limit: several setters may request the same
    // animation, each with an entry of its own.
    animationDatas_->reserve(animationsDictionary_.size());
    pivotsDictionary_.clear();
    // An empty list means a model without pivots, which GetPivotPositionRotation answers quietly.
    // Once the list has entries, a missing pose is logged as an error.
    hasPivotTable_ = !pivots.empty();
    for (const auto& pivot : pivots) {
        if (pivot && !pivotsDictionary_.emplace(pivot->type, pivot).second) {
            throw Ember::ArgumentException(DuplicateKey(pivot->type));
        }
    }
}

void UnitAnimator::OnCreate() {
    Init();
    // Init comes before this check, so the tables exist even for an animator without a node; only
    // the component lookups are skipped.
    if (Node() == nullptr) return;
    meshRenderer_ = FindInChildren<Platform::Renderer>(*Node());
    animator_ = FindInChildren<Platform::Animator>(*Node());
    animationComponent_ = FindInChildren<Platform::ClipPlayer>(*Node());
    if (auto player = animationComponent_.lock()) {
        for (const auto& animation : animations) {
            // Clips are addressed by name later, so a clip whose name the player already knows is
            // not added again and the one already there is played.
            if (animation && animation->clip && !player->GetClip(animation->clip->Name)) player->AddClip(animation->clip);
        }
    }
}

void UnitAnimator::OnDestroy() {
    animationDatas_->clear();
    current_.reset();
    prev_.reset();
    retired_.clear();
}

// Returns null for a type this model does not have; callers use that to ignore the request.
std::shared_ptr<const CharacterAnimation> UnitAnimator::GetAnimation(Type type) {
    Init();
    const auto it = animationsDictionary_.find(type);
    return it == animationsDictionary_.end() ? nullptr : it->second;
}

float UnitAnimator::GetDistancePerAnimationLoop() {
    const auto run = GetAnimation(Type::Run);
    return run ? run->distancePerAnimationLoop : 0.0f;
}

// A unit's duration comes from the animation service, and any other setter gets the length stored
// with the animation for the active backend. A missing animation gives a warning and 0, but
// SetAnimation returns before it gets here in that case.
float UnitAnimator::GetAnimationDuration(const IEngineObject& setter, Type type) {
    const auto animation = GetAnimation(type);
    if (!animation) {
        Platform::Engine::Current()->LogWarning(
            "Couldn't find " + std::string(TypeName(type)) + " animation on " + (Node() ? Node()->Name() : std::string()));
        return 0.0f;
    }
    if (auto* unit = dynamic_cast<const Battle::Unit*>(&setter)) {
        // The service reads only the unit's key.
        return animationService_.Instance()->GetAnimationDuration(const_cast<Battle::Unit&>(*unit), type).Float();
    }
    switch (animatorType) {
        case AnimatorType::TextureSlice:
            return animation->slice.duration;
        case AnimatorType::EngineAnimation:
            return animation->ClipLength();
        case AnimatorType::EngineAnimator:
        case AnimatorType::EngineAnimatorTriggers: return animation->NominalLength();
    }
    // Reached only when animatorType holds a value outside the four cases.
    throw Ember::ArgumentOutOfRangeException("animatorType", "Unknown animator type.");
}

// Returns to a single base request. Clearing current_ first matters twice: Play cannot mistake the
// new request for the one already showing, and the objects released here can be reused by NewData,
// which takes only those nobody else holds.
void UnitAnimator::ResetAnimation() {
    Init();
    current_.reset();
    prev_.reset();
    // The requests of the last binding become the spares of the next.
    for (DataPtr& data : *animationDatas_) Retire(std::move(data));
    animationDatas_->clear();
    std::shared_ptr<const CharacterAnimation> chosen;
    // The first type the model has wins: with Spawn and Idle but no WaitBattle it starts in Spawn.
    // With none of the three, the first listed animation is used.
    for (Type type : {Type::WaitBattle, Type::Spawn, Type::Idle}) {
        if ((chosen = GetAnimation(type))) break;
    }
    if (!chosen && !animations.empty()) chosen = animations.front();
    // The animator itself is the setter, so the entry never collides with a unit's. Duration 0
    // asks for the animation's own length, and priority 0 lets later requests of 0 or more land
    // above it, leaving it as the one to fall back to.
    if (chosen) SetAnimation(*this, chosen->type, 0.0f, 0.0f);
}

void UnitAnimator::ForceResetAnimation() {
    Init();
    ResetAnimation();
}

// Adds or refreshes a request. Setter and animation together form its identity, so the same setter
// asking again updates its entry, while two setters asking for one animation get two entries and
// can remove them independently.
void UnitAnimator::SetAnimation(const IEngineObject& setter, Type type, float priority, float duration) {
    const auto animation = GetAnimation(type);
    if (!animation) return;
    auto& list = *animationDatas_;
    const int32_t setterId = SetterId(setter);
    DataPtr data;
    const auto found = std::find_if(list.begin(), list.end(), [&](const DataPtr& d) {
        return d->setterID == setterId && d->animationID == animation->GetInstanceID();
    });
    if (found != list.end()) {
        data = *found;
        // Taken out even when it is only being refreshed, because a new priority may belong at
        // another place in the list. The shared pointer in data keeps the object alive meanwhile.
        list.erase(found);
    } else {
        data = NewData();
        data->setterID = setterId;
        data->animation = animation;
        data->animationID = animation->GetInstanceID();
    }
    // Zero or a negative duration means the default for this setter, which is why callers may pass
    // 0.
    if (duration <= 0.0f) duration = GetAnimationDuration(setter, type);
    // Play ignores a request that is already showing, so a new running speed has to be applied
    // here, without restarting the cycle. The check needs the old duration and must stay before
    // the assignment below. Differences up to 0.01 are only stored, and other types get a changed
    // duration the next time they are played.
    if (type == Type::Run && data == current_ && std::abs(data->duration - duration) > 0.01f) {
        switch (animatorType) {
            case AnimatorType::EngineAnimator:
            case AnimatorType::EngineAnimatorTriggers:
                if (auto animator = animator_.lock()) {
                    animator->SetSpeed(data->duration > 0.0f ? animation->NominalLength() / duration : 1.0f);
                }
                break;
            case AnimatorType::TextureSlice:
                UpdateCurrentAnimationDurationTextureSlice(duration);
                break;
            case AnimatorType::EngineAnimation:
                if (auto player = animationComponent_.lock(); player && animation->clip) {
                    // Speed is length over wanted duration: a clip of length 1 that should last
                    // 0.5 plays at 2.
                    player->SetClipSpeed(animation->clip->Name, animation->ClipLength() / duration);
                }
                break;
        }
    }
    data->priority = priority;
    data->duration = duration;
    // Finds the first entry of strictly higher priority. With 0, 1, 2 in the list, a new 1 goes in
    // before the 2 and waits there unplayed, while a new 2 goes to the end and plays, so among
    // equals the latest wins.
    const auto greater = std::find_if(list.begin(), list.end(), [&](const DataPtr& d) { return d->priority > priority; });
    if (greater != list.end()) {
        list.insert(greater, data);
        return;
    }
    list.push_back(data);
    Play(data);
}

// Withdraws the request that the same setter made for this type; an unknown pair is ignored. When
// the list becomes empty, or setPrevAnimation is false, nothing new is played and the model stays
// as it is.
void UnitAnimator::RemoveAnimation(const IEngineObject& setter, Type type, bool setPrevAnimation) {
    const auto animation = GetAnimation(type);
    if (!animation) return;
    auto& list = *animationDatas_;
    const int32_t setterId = SetterId(setter);
    const auto found = std::find_if(list.begin(), list.end(), [&](const DataPtr& d) {
        return d->setterID == setterId && d->animationID == animation->GetInstanceID();
    });
    if (found == list.end()) return;
    DataPtr removed = std::move(*found);
    list.erase(found);
    // The retired object may still be current_ or prev_. Its contents stay intact, because NewData
    // passes over objects that are held elsewhere.
    Retire(std::move(removed));
    // If the removed entry was not on top, the last one is normally already showing and Play
    // returns at once.
    if (!list.empty() && setPrevAnimation) Play(list.back());
}

namespace {
constexpr size_t RetiredKept = 8;
}

// The pool holds at least 8 spares and grows with the model: 5 animations keep 8, 12 keep 12.
size_t UnitAnimator::SparesKept() const { return std::max(RetiredKept, animationsDictionary_.size()); }

UnitAnimator::DataPtr UnitAnimator::NewData() {
    for (auto it = retired_.begin(); it != retired_.end(); ++it) {
        // A count of 1 means that only the pool holds the object. Resetting one that an animator
        // still shows as current or previous would change the data under it.
        if (it->use_count() != 1) continue;
        DataPtr data = std::move(*it);
        // The pointer was moved out first, since erasing destroys the slot. The iterator is
        // invalid from here on, and the function returns without using it again.
        retired_.erase(it);
        *data = AnimationData{};
        return data;
    }
    return std::make_shared<AnimationData>();
}

void UnitAnimator::Retire(DataPtr data) {
    const size_t kept = SparesKept();
    if (retired_.capacity() < kept) retired_.reserve(kept);
    // With the pool full the reference is simply dropped, and the object is freed once its last
    // holder lets go.
    if (retired_.size() < kept) retired_.push_back(std::move(data));
}

void UnitAnimator::Play(const DataPtr& data) {
    // A frozen animator keeps its pose, and the request already showing is not restarted;
    // forceSetAnimation overrides both. Skipped requests remain in the list.
    if (!forceSetAnimation && (IsFrozen || data == current_)) return;
    switch (animatorType) {
        case AnimatorType::TextureSlice: SetShaderSlice(*data); break;
        case AnimatorType::EngineAnimator:
            if (auto animator = animator_.lock()) {
                // The enum's numeric value is what the state machine receives, so renumbering the
                // types would select other states.
                animator->SetInteger(StateParam(), static_cast<int32_t>(data->animation->type));
                SetStateMachineSpeed(*data);
            }
            break;
        case AnimatorType::EngineAnimatorTriggers:
            if (auto animator = animator_.lock()) {
                // Clears the outgoing animation's trigger first, so that one not yet consumed
                // cannot pull the state machine back later.
                if (current_) animator->ResetTrigger(TypeName(current_->animation->type));
                animator->SetTrigger(TypeName(data->animation->type));
                SetStateMachineSpeed(*data);
            }
            break;
        case AnimatorType::EngineAnimation:
            if (auto player = animationComponent_.lock(); player && data->animation->clip) {
                const auto& clip = *data->animation->clip;
                player->CrossFade(clip.Name, 0.2f);
                player->SetClipSpeed(clip.Name, clip.Length / data->duration);
            }
            break;
        default: throw Ember::ArgumentOutOfRangeException("animatorType", "Unknown animator type.");
    }
    // Recorded even if the renderer, animator or player is gone, so the bookkeeping still follows
    // the requests. The callback comes last and therefore sees the new current animation.
    prev_ = current_;
    current_ = data;
    if (OnAnimationChanged) OnAnimationChanged(*data);
}

void UnitAnimator::SetStateMachineSpeed(const AnimationData& data) {
    if (auto animator = animator_.lock()) {
        // Stretches the nominal length to the wanted duration; without a positive duration the
        // state runs at normal speed and the division is avoided.
        animator->SetSpeed(data.duration > 0.0f ? data.animation->NominalLength() / data.duration : 1.0f);
    }
}

// Time is read back from a shader global and not from the frame timer, so start times written to
// the block and poses computed on this side use one clock.
float UnitAnimator::ShaderClock() const { return Platform::Shader::GetGlobalFloat(Platform::NameToId("_GTime")); }

// Each vector pairs the outgoing animation with the incoming one. The frames vector is old start,
// old count, new start, new count; the offset vector is old start time, new start time, old loop,
// new loop; the length vector begins with the old and new frame durations. EvaluatePivot's callers
// depend on this layout.
void UnitAnimator::SetShaderSlice(const AnimationData& data) {
    auto renderer = meshRenderer_.lock();
    if (!data.animation || !block_ || !renderer) return;
    // Reading the block replaces it whole; copying over the last frame's values reuses their storage.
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
    // The incoming half of the last write becomes the outgoing half. After a slice with start 0
    // and count 31, one with start 40 and count 20 gives 0, 31, 40, 20. The first write has
    // nothing to blend from, so it fills both halves with the same slice.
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
    renderer->GetPropertyBlock(*block_);
    const float t = ShaderClock();
    const float frameDuration = FrameDuration(current_->animation->slice, duration);
    Platform::Vector4 dt = block_->GetVector(AnimationOffsetPropertyID());
    Platform::Vector4 length = block_->GetVector(AnimationLengthPropertyID());
    // Moves the start time so that the number of frames already played stays the same. At time 10
    // with start 8 and 0.1 per frame, 20 frames have passed; at 0.05 per frame the start becomes
    // 9, which again gives 20. Without this the pose would jump whenever the speed changes.
    dt.y = t - frameDuration * ((t - dt.y) / length.y);
    length.y = frameDuration;
    block_->SetVector(AnimationOffsetPropertyID(), dt);
    block_->SetVector(AnimationLengthPropertyID(), length);
    renderer->SetPropertyBlock(*block_);
}

// Continues another animator's playback on this renderer. Afterwards both share one request list
// and one property block, so a change made through either is seen by both. This animator's earlier
// requests are dropped.
void UnitAnimator::CopyAnimatorCurrentData(UnitAnimator& other) {
    Init();
    other.Init();
    current_ = other.current_;
    prev_ = other.prev_;
    if (auto otherRenderer = other.meshRenderer_.lock()) {
        // The block is refilled from the other renderer, so what gets copied is what that renderer
        // currently uses.
        other.block_->Clear();
        otherRenderer->GetPropertyBlock(*other.block_);
    }
    block_ = other.block_;
    if (auto renderer = meshRenderer_.lock()) renderer->SetPropertyBlock(*block_);
    animationDatas_ = other.animationDatas_;
    // Taken over with the block, so the next slice here blends out of the copied animation instead
    // of starting afresh.
    shaderAnimationStarted_ = other.shaderAnimationStarted_;
}

// Holds a slice in place by pushing both start times along with the clock. At clock 5 with start
// 3, a frame of 0.02 gives 5.02 and 3.02, still 2 elapsed. It has to run once per frame: skipped
// frames let the animation creep on, and repeated calls turn it back.
void UnitAnimator::Freeze() {
    // Every view asks every frame; only a frozen one needs its renderer.
    if (!IsFrozen) return;
    auto renderer = meshRenderer_.lock();
    if (!renderer) return;
    Platform::MaterialPropertyBlock fresh;
    // The local block stands in when Init has not created one; the result reaches the renderer
    // either way.
    Platform::MaterialPropertyBlock& block = block_ ? *block_ : fresh;
    renderer->GetPropertyBlock(block);
    Platform::Vector4 dt = block.GetVector(AnimationOffsetPropertyID());
    const float delta = Platform::Time::DeltaTime();
    dt.x += delta;
    dt.y += delta;
    block.SetVector(AnimationOffsetPropertyID(), dt);
    renderer->SetPropertyBlock(block);
}

void UnitAnimator::LogNull(std::string_view what) const {
    Platform::Engine::Current()->LogError("[" + (Node() ? Node()->Name() : std::string()) + "] " +
                                          std::string(what) + " is null");
}

// Computes the pose of one pivot for one animation from baked per-frame lists. Anything missing is
// logged and yields the rest pose, zero position and identity rotation, so callers can blend the
// result without checking it.
UnitAnimator::PivotPose UnitAnimator::EvaluatePivot(const AnimationData* data, BakedPivotType pivot,
                                                    float start, float frameDuration, float loopLength) {
    const PivotPose rest{Platform::Vector3::Zero(), Platform::Quaternion::Identity()};
    if (!data) {
        LogNull("animationData");
        return rest;
    }
    if (!data->animation) {
        LogNull("animationData.animation");
        return rest;
    }
    // Elapsed time becomes a fractional frame: 3.55 at 0.1 per frame is 35.5, and with a loop of
    // 30 that is 5.5, halfway between frames 5 and 6. A looping slice with a single frame has loop
    // length 0, and the remainder is not a number.
    float frame = std::fmod((ShaderClock() - start) / frameDuration, loopLength);
    // A zero frame duration or loop would give no frame at all: hold the first.
    if (!std::isfinite(frame))
        frame = 0.0f;
    const auto found = pivotsDictionary_.find(data->animation->type);
    if (found == pivotsDictionary_.end() || !found->second) {
        LogNull("pivotData");
        return rest;
    }
    const auto positions = found->second->pivots.find(pivot);
    if (positions == found->second->pivots.end() || positions->second.empty()) {
        LogNull("positions");
        return rest;
    }
    const auto rotations = found->second->pivotsRotations.find(pivot);
    if (rotations == found->second->pivotsRotations.end() || rotations->second.empty()) {
        LogNull("rotations");
        return rest;
    }
    const float u = frame - std::trunc(frame);
    // Each list is indexed within its own length, in case the baker wrote them unevenly.
    const auto at = [frame](const auto& list, bool up) {
        // Holds a finished animation on its last pose: frame 40 in a list of 31 clamps to 30, and
        // rounding up or down gives the same entry. Empty lists were rejected above, so the size
        // minus one cannot wrap.
        const float i = Platform::FloatMath::Clamp(frame, 0.0f, static_cast<float>(list.size() - 1));
        return list[static_cast<size_t>(up ? std::ceil(i) : std::floor(i))];
    };
    return {Platform::Vector3::Lerp(at(positions->second, false), at(positions->second, true), u),
            Platform::Quaternion::Lerp(at(rotations->second, false), at(rotations->second, true), u)};
}

// Blends the outgoing and incoming poses with the start times, frame durations and loops stored in
// the block, so changes made by Freeze or a new running duration carry over to the pivots.
UnitAnimator::PivotPose UnitAnimator::GetPivotPositionRotation(BakedPivotType pivot) {
    Init();
    // The rotation returned here is all zeros and not the identity that EvaluatePivot falls back
    // to, so the two cases can be told apart.
    if (!hasPivotTable_ || !current_)
        return {Platform::Vector3::Zero(), Platform::Quaternion(0.0f, 0.0f, 0.0f, 0.0f)};
    const Platform::Vector4 dt = block_->GetVector(AnimationOffsetPropertyID());
    const Platform::Vector4 length = block_->GetVector(AnimationLengthPropertyID());
    const PivotPose now = EvaluatePivot(current_.get(), pivot, dt.y, length.y, dt.w);
    // Before there is a previous animation the current one stands in for it.
    const PivotPose before = EvaluatePivot(prev_ ? prev_.get() : current_.get(), pivot, dt.x, length.x, dt.z);
    // The incoming slice sets the blend time: 0.1 after its start, a blend time of 0.2 gives a
    // factor of 0.5, and from 0.2 on only the current pose counts.
    const float blendTime = current_->animation ? current_->animation->slice.blendTime : 0.0f;
    // Without a blend time the current pose holds at once.
    const float blend =
        blendTime > 0.0f ? Platform::FloatMath::Clamp01((ShaderClock() - dt.y) / blendTime) : 1.0f;
    return {Platform::Vector3::Lerp(before.position, now.position, blend),
            Platform::Quaternion::Lerp(before.rotation, now.rotation, blend)};
}

}  // namespace Client
