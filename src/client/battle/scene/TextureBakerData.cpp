/*
 * Describes the bake components to the serializer and enters the scene folder's component types in
 * the resource type registry. Both components are constructed with no update callbacks, so here
 * they only carry data. Each Serialized table pairs a quoted name with a member pointer, and
 * RegisterSceneEffectTypes makes the component types known to the registry.
 */
#include "client/battle/scene/TextureBakerData.h"

#include <mutex>

#include "client/battle/scene/BakedLightmaps.h"
#include "client/battle/scene/DruidAttackView.h"
#include "client/battle/scene/SceneEffectComponents.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

TextureBakerPivot::TextureBakerPivot() : Platform::Component(Platform::ComponentUpdates::None) {}

TextureBakerPivot::~TextureBakerPivot() = default;

const Platform::SerializedMembers<TextureBakerPivot>& TextureBakerPivot::Serialized() {
    using M = Platform::SerializedMembers<TextureBakerPivot>;
    static const M members{};
    return members;
}

const Platform::SerializedMembers<AnimationClipInfo>& AnimationClipInfo::Serialized() {
    using M = Platform::SerializedMembers<AnimationClipInfo>;
    // The quoted names are kept apart from the C++ identifiers: renaming a field leaves its name
    // in the table as it was. The table is a local static, built on the first call, so the
    // returned reference stays valid for later callers.
    static const M members{M::Member<&AnimationClipInfo::Clip>("Clip"),
                           M::Member<&AnimationClipInfo::BlendTime>("BlendTime"),
                           M::Member<&AnimationClipInfo::SwingDuration>("SwingDuration"),
                           M::Member<&AnimationClipInfo::DistancePerAnimationLoop>("DistancePerAnimationLoop")};
    return members;
}

AnimationClipTextureBaker::AnimationClipTextureBaker() : Platform::Component(Platform::ComponentUpdates::None) {}

AnimationClipTextureBaker::~AnimationClipTextureBaker() = default;

const Platform::SerializedMembers<AnimationClipTextureBaker>& AnimationClipTextureBaker::Serialized() {
    using M = Platform::SerializedMembers<AnimationClipTextureBaker>;
    static const M members{M::Member<&AnimationClipTextureBaker::Clips>("Clips")};
    return members;
}

void RegisterSceneEffectTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls run the list once. If a registration throws, the flag stays
    // unset and the next call starts again from the first type. AnimationClipInfo has no entry
    // because it is a plain struct held by value in Clips.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<AutoDeactivator>();
        Platform::ResourceTypes::Register<AnimatorEventsHandler>();
        Platform::ResourceTypes::Register<FogColorChanger>();
        Platform::ResourceTypes::Register<CharacterVFXRestorer>();
        Platform::ResourceTypes::Register<LookAtCameraZ>();
        Platform::ResourceTypes::Register<BakedLightmapParams>();
        Platform::ResourceTypes::Register<BakedLightmapManager>();
        Platform::ResourceTypes::Register<LightmapBaker>();
        Platform::ResourceTypes::Register<TextureBakerPivot>();
        Platform::ResourceTypes::Register<AnimationClipTextureBaker>();
        Platform::ResourceTypes::Register<DruidDefaultAttackView>();
    });
}

}  // namespace Client
