#pragma once
// Where the hero window's camera stands for each hero, and how long it takes to get there.

#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Resource.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

struct CameraTransformInfo {
    Platform::Vector3 Position;
    // Euler angles in degrees.
    Platform::Vector3 Rotation;
    float Fov = 60.0f;
    static const Platform::SerializedMembers<CameraTransformInfo>& Serialized();
};

class CameraHeroInfoSettings final : public Platform::Resource {
public:
    struct Elements {
        std::vector<std::string> Key;
        CameraTransformInfo CameraTransform;
        static const Platform::SerializedMembers<Elements>& Serialized();
    };

    ~CameraHeroInfoSettings() override;

    // The first element listing the key (exact match); the default value otherwise.
    const CameraTransformInfo& Get(const std::string& heroKey) const;

    std::vector<Elements> elements_;
    CameraTransformInfo defaultValue_;
    float LerpTimeSec = 0.5f;
    static const Platform::SerializedMembers<CameraHeroInfoSettings>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CameraTransformInfo, "Client.CameraTransformInfo")
EMBER_TYPE_NAME(Client::CameraHeroInfoSettings::Elements, "Client.CameraHeroInfoSettings.Elements")
EMBER_TYPE_NAME(Client::CameraHeroInfoSettings, "Client.CameraHeroInfoSettings")
