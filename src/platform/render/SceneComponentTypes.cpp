// The serialised members of the platform's scene components, so templates and scenes can
// hold lights, cameras, colliders, particles, trails and audio sources.

#include <span>
#include <string_view>
#include <utility>

#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Audio.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/ResourceTypes.h"

namespace Platform {

// The unnamed parameter only picks the overload for LightType; its value is not read. The table is
// static, so the returned span stays valid after the call.
std::span<const std::pair<std::string_view, LightType>> SerializedEnumNames(LightType) {
    static constexpr std::pair<std::string_view, LightType> names[]{{"Spot", LightType::Spot},
                                                                    {"Directional", LightType::Directional},
                                                                    {"Point", LightType::Point},
                                                                    {"Area", LightType::Area}};
    return names;
}

// The list is built on the first call and shared by all later ones, so the returned reference can
// be kept. Being a member function, it can name the private fields.
const SerializedMembers<Light>& Light::Serialized() {
    using M = SerializedMembers<Light>;
    static const M members{M::Member<&Light::type_>("type"), M::Member<&Light::color_>("color"),
                           M::Member<&Light::intensity_>("intensity")};
    return members;
}

// The keys are texts of their own and need not match the fields: near_ goes by "nearClipPlane" and
// main_ by "main". Renaming a field leaves existing data readable; changing a key does not.
const SerializedMembers<Camera>& Camera::Serialized() {
    using M = SerializedMembers<Camera>;
    static const M members{M::Member<&Camera::fieldOfView_>("fieldOfView"),
                           M::Member<&Camera::near_>("nearClipPlane"), M::Member<&Camera::far_>("farClipPlane"),
                           M::Member<&Camera::orthographic_>("orthographic"),
                           M::Member<&Camera::orthographicSize_>("orthographicSize"),
                           M::Member<&Camera::main_>("main"), M::Member<&Camera::cullingMask_>("cullingMask"),
                           M::Member<&Camera::depth_>("depth")};
    return members;
}

const SerializedMembers<BoxCollider>& BoxCollider::Serialized() {
    using M = SerializedMembers<BoxCollider>;
    static const M members{M::Member<&BoxCollider::center_>("center"), M::Member<&BoxCollider::size_>("size")};
    return members;
}

// Uses the same "center" key as the box, with one "radius" in place of "size".
const SerializedMembers<SphereCollider>& SphereCollider::Serialized() {
    using M = SerializedMembers<SphereCollider>;
    static const M members{M::Member<&SphereCollider::center_>("center"),
                           M::Member<&SphereCollider::radius_>("radius")};
    return members;
}

// A field added to the class takes no part in this list until it gets an entry here.
const SerializedMembers<ParticleSystem>& ParticleSystem::Serialized() {
    using M = SerializedMembers<ParticleSystem>;
    static const M members{M::Member<&ParticleSystem::duration_>("duration"),
                           M::Member<&ParticleSystem::loop_>("loop"),
                           M::Member<&ParticleSystem::startLifetime_>("startLifetime")};
    return members;
}

const SerializedMembers<TrailRenderer>& TrailRenderer::Serialized() {
    using M = SerializedMembers<TrailRenderer>;
    static const M members{M::Member<&TrailRenderer::time_>("time"), M::Member<&TrailRenderer::emitting_>("emitting")};
    return members;
}

// "loop" is also a key of ParticleSystem. That is no clash, as each type has a list of its own.
const SerializedMembers<AudioSource>& AudioSource::Serialized() {
    using M = SerializedMembers<AudioSource>;
    static const M members{M::Member<&AudioSource::clip_>("clip"), M::Member<&AudioSource::volume_>("volume"),
                           M::Member<&AudioSource::pitch_>("pitch"), M::Member<&AudioSource::loop_>("loop")};
    return members;
}

// Having a Serialized list does not register a type; it also needs a line here. SpriteRenderer has
// its own line although it derives from Renderer, because each registration is made for one exact
// type. RegisterPlatformAssetTypes calls this function, so these types are registered along with
// the assets.
void RegisterPlatformSceneComponentTypes() {
    ResourceTypes::Register<Light>();
    ResourceTypes::Register<Camera>();
    ResourceTypes::Register<BoxCollider>();
    ResourceTypes::Register<SphereCollider>();
    ResourceTypes::Register<ParticleSystem>();
    ResourceTypes::Register<TrailRenderer>();
    ResourceTypes::Register<Renderer>();
    ResourceTypes::Register<SpriteRenderer>();
    ResourceTypes::Register<AudioSource>();
    ResourceTypes::Register<AudioMixerAsset>();
    ResourceTypes::Register<Rigidbody>();
}

}  // namespace Platform
