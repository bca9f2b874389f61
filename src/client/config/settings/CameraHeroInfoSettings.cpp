/*
 * Finds the camera pose for a hero key by scanning the configured elements in order, with one
 * shared default behind them, and lists each type's fields by name for serialization. No index is
 * kept, so a lookup sees the elements as they are at that moment.
 */
#include "client/config/settings/CameraHeroInfoSettings.h"

#include <algorithm>

namespace Client {

CameraHeroInfoSettings::~CameraHeroInfoSettings() = default;

// The reference points into this object, so it holds only while the settings live and elements_ is
// unchanged.
const CameraTransformInfo& CameraHeroInfoSettings::Get(const std::string& heroKey) const {
    for (const auto& element : elements_) {
        // One element may serve several heroes. With key lists {a, b} and {b, c}, b gets the first
        // element's pose; an empty list matches nothing.
        if (std::find(element.Key.begin(), element.Key.end(), heroKey) != element.Key.end())
            return element.CameraTransform;
    }
    return defaultValue_;
}

const Platform::SerializedMembers<CameraTransformInfo>& CameraTransformInfo::Serialized() {
    using M = Platform::SerializedMembers<CameraTransformInfo>;
    // A local static is built on the first call, so the returned reference stays valid afterwards.
    static const M members{M::Member<&CameraTransformInfo::Position>("Position"),
                           M::Member<&CameraTransformInfo::Rotation>("Rotation"),
                           M::Member<&CameraTransformInfo::Fov>("Fov")};
    return members;
}

const Platform::SerializedMembers<CameraHeroInfoSettings::Elements>& CameraHeroInfoSettings::Elements::Serialized() {
    using M = Platform::SerializedMembers<Elements>;
    static const M members{M::Member<&Elements::Key>("Key"), M::Member<&Elements::CameraTransform>("CameraTransform")};
    return members;
}

const Platform::SerializedMembers<CameraHeroInfoSettings>& CameraHeroInfoSettings::Serialized() {
    using M = Platform::SerializedMembers<CameraHeroInfoSettings>;
    static const M members{M::Member<&CameraHeroInfoSettings::elements_>("_elements"),
                           M::Member<&CameraHeroInfoSettings::defaultValue_>("_defaultValue"),
                           M::Member<&CameraHeroInfoSettings::LerpTimeSec>("LerpTimeSec")};
    return members;
}

}  // namespace Client
