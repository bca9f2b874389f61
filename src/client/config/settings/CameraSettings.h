#pragma once
// Where the main camera goes and how far it may pan: camera sets of target poses, move times
// and pan rectangles per battle mode, and the providers that tie a battle mode to a set.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/config/settings/SettingsAssets.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/util/SerializableDictionary.h"
#include "math/OrderedDictionary.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "services/IServiceLocator.h"

namespace Client {

// The identity of one camera set.
class CameraSettingsKey final : public Platform::Resource {
public:
    static const Platform::SerializedMembers<CameraSettingsKey>& Serialized();
};

using CameraKeyPtr = std::shared_ptr<const CameraSettingsKey>;

class CameraSettingsProvider : public Platform::Resource {
public:
    ~CameraSettingsProvider() override;
    virtual CameraKeyPtr GetCameraSettings() const = 0;
};

class FixedCameraSettingsProvider final : public CameraSettingsProvider {
public:
    CameraKeyPtr GetCameraSettings() const override { return key_; }

    CameraKeyPtr key_;
    static const Platform::SerializedMembers<FixedCameraSettingsProvider>& Serialized();
};

// The set of the army field tutorial entry for the player's current campaign level, read on
// every call.
class CampaignCameraSettingsProvider final : public CameraSettingsProvider {
public:
    CameraKeyPtr GetCameraSettings() const override;
    static const Platform::SerializedMembers<CampaignCameraSettingsProvider>& Serialized();
};

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    static const Platform::SerializedMembers<Vector2Int>& Serialized();
};

class ConfigArmyFieldTutorial final : public FixedPathSettingsAssetSingleton<ConfigArmyFieldTutorial> {
public:
    struct LevelEntry {
        int32_t FromLevel = 0;
        Vector2Int Size;
        CameraKeyPtr CameraKey;
        static const Platform::SerializedMembers<LevelEntry>& Serialized();
    };

    // From the last entry back, the first that starts at or below the level; null for none.
    const LevelEntry* GetEntry(int32_t level) const;

    std::vector<LevelEntry> Entries;
    static const Platform::SerializedMembers<ConfigArmyFieldTutorial>& Serialized();
};

// One camera set, on a node of the camera settings template.
class CameraSettingsItem final : public Platform::Component {
public:
    // The corners of a pan area: x bounds the camera's world x, y its world z.
    struct MinMaxVector2 {
        Platform::Vector2 Min;
        Platform::Vector2 Max;
        Platform::Rect ToRect() const;
        static const Platform::SerializedMembers<MinMaxVector2>& Serialized();
    };
    using Bounds = Battle::Utils::OrderedCollections::OrderedDictionary<Meta::Modes::BattleMode, Platform::Rect>;
    using Targets = Battle::Utils::OrderedCollections::OrderedDictionary<CameraTarget, Platform::NodeHandle>;

    ~CameraSettingsItem() override;

    std::shared_ptr<const Targets> CameraTargets() const { return cameraTargets_.Dictionary(); }
    // Seconds of the move to the target; −1 for a target without a time.
    float GetLerpTime(CameraTarget target) const;
    // The mode's own rectangle, else the default one of the same kind.
    Platform::Rect GetBounds(Meta::Modes::BattleMode mode, bool isZoom) const;

    // Builds the rectangles once loaded; a mode listed twice fails the load.
    void AfterRead();

    SerializableDictionary<CameraTarget, Platform::NodeHandle> cameraTargets_;
    SerializableDictionary<CameraTarget, float> cameraLerpTimes_;
    MinMaxVector2 defaultCameraBounds_;
    MinMaxVector2 defaultCameraBoundsZoom_;
    SerializableDictionary<Meta::Modes::BattleMode, MinMaxVector2> cameraBoundsByMode_;
    SerializableDictionary<Meta::Modes::BattleMode, MinMaxVector2> cameraBoundsByModeZoom_;
    static const Platform::SerializedMembers<CameraSettingsItem>& Serialized();

private:
    Bounds cameraBounds_;
    Bounds cameraBoundsZoom_;
    Platform::Rect defaultBoundsRect_;
    Platform::Rect defaultBoundsRectZoom_;
};

class ICameraSettings : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    using CameraTable = Battle::Utils::OrderedCollections::OrderedDictionary<CameraKeyPtr, std::weak_ptr<CameraSettingsItem>>;
    using ProviderTable = Battle::Utils::OrderedCollections::OrderedDictionary<Meta::Modes::BattleMode,
                                                                               std::shared_ptr<const CameraSettingsProvider>>;
    ~ICameraSettings() override;
    virtual std::shared_ptr<const CameraTable> Cameras() const = 0;
    virtual std::shared_ptr<const ProviderTable> BattleTypeCameraSettings() const = 0;
};

class CameraSettings final : public Platform::Component, public ICameraSettings {
public:
    static constexpr const char* ResourcePath = "Configuration/CameraSettings";

    ~CameraSettings() override;
    std::shared_ptr<const CameraTable> Cameras() const override { return cameraSettings_.Dictionary(); }
    std::shared_ptr<const ProviderTable> BattleTypeCameraSettings() const override {
        return battleTypeCameraSettings_.Dictionary();
    }
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    // The service's factory: one copy of the template, kept across scene loads.
    static std::shared_ptr<ICameraSettings> Create();

    SerializableDictionary<Meta::Modes::BattleMode, std::shared_ptr<const CameraSettingsProvider>>
        battleTypeCameraSettings_;
    SerializableDictionary<CameraKeyPtr, std::weak_ptr<CameraSettingsItem>> cameraSettings_;
    static const Platform::SerializedMembers<CameraSettings>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CameraSettingsKey, "Client.CameraSettingsKey")
EMBER_TYPE_NAME(Client::CameraSettingsProvider, "Client.CameraSettingsProvider")
EMBER_TYPE_NAME(Client::FixedCameraSettingsProvider, "Client.FixedCameraSettingsProvider")
EMBER_TYPE_NAME(Client::CampaignCameraSettingsProvider, "Client.CampaignCameraSettingsProvider")
EMBER_TYPE_NAME(Client::Vector2Int, "Client.Vector2Int")
EMBER_TYPE_NAME(Client::ConfigArmyFieldTutorial, "Client.ConfigArmyFieldTutorial")
EMBER_TYPE_NAME(Client::ConfigArmyFieldTutorial::LevelEntry, "Client.ConfigArmyFieldTutorial.LevelEntry")
EMBER_TYPE_NAME(Client::CameraSettingsItem, "Client.CameraSettingsItem")
EMBER_TYPE_NAME(Client::CameraSettingsItem::MinMaxVector2, "Client.CameraSettingsItem.MinMaxVector2")
EMBER_TYPE_NAME(Client::ICameraSettings, "Client.ICameraSettings")
EMBER_TYPE_NAME(Client::CameraSettings, "Client.CameraSettings")
