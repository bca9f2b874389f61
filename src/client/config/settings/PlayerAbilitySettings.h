#pragma once
// The player abilities' settings assets that the battle HUD's ability buttons own, and the flag's
// tap input: a tap on the battlefield moves the flag and schedules its two battle commands; the
// position is process-wide and journalled lazily, right before the next meta command.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/math/Vector3.h"
#include "records/serialization/Vector3.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class PlayerManager;
}
namespace Platform {
class Sprite;
class Transform;
}

namespace Client {

// What the flag's tap reads of the world above the settings: the game state, the UI under the
// pointer, the battle camera's ray and the location's flag bounds. The composition root
// registers the implementation.
class IFlagPlacementWorld : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IFlagPlacementWorld() override;
    virtual bool IsBattleState() const = 0;
    virtual bool IsPointerOverUIObject() const = 0;
    // The nearest hit of the battle camera's ray through the pointer against the layers, or none.
    virtual std::optional<Platform::Vector3> RaycastPointer(int32_t layerMask) const = 0;
    virtual Platform::Vector3 GetClosestPointToFlagBounds(Platform::Vector3 point) const = 0;
};

class AbstractPlayerAbilitySettings : public Platform::Resource {
public:
    ~AbstractPlayerAbilitySettings() override;
    virtual float ReloadTime() const { return reloadTime_; }
    virtual std::string AbilityName() const = 0;
    virtual void Update() {}
    virtual void Initialize() = 0;
    virtual void TearDown() = 0;

    bool IsBlocked = false;
    float reloadTime_ = 0.0f;
};

class PlayerAbilityUseHeroSettings final : public AbstractPlayerAbilitySettings {
public:
    ~PlayerAbilityUseHeroSettings() override;
    std::string AbilityName() const override { return "hero"; }
    void Initialize() override {}
    void TearDown() override {}

    static const Platform::SerializedMembers<PlayerAbilityUseHeroSettings>& Serialized();
};

class PlayerAbilityFlagSettings final : public AbstractPlayerAbilitySettings {
public:
    ~PlayerAbilityFlagSettings() override;
    std::string AbilityName() const override { return "flag"; }
    void Initialize() override;
    void Update() override;
    void TearDown() override;
    // Shown above the enable level, or once the flag has been placed.
    bool IsUICondition() const;
    std::shared_ptr<const Platform::Sprite> GetUnitImage() const;

    // The flag position of the process, read from the player record on first use.
    static Platform::Vector3 FlagPosition();
    // Journals a changed flag position through the locator's command processor.
    static void EnsureFlagCommandScheduled(Meta::Core::ServiceLocation::IServiceLocator& locator);
    // Stores a new flag position and marks it for the journal.
    static void SetFlagPosition(Platform::Vector3 position);
    // Forgets the process-wide position, as a new process would, so the next read takes the
    // player record's again.
    static void Reset();

    std::shared_ptr<const Platform::NodeTemplate> templateFlag_;
    std::shared_ptr<const Platform::Sprite> spriteDefault_;
    std::shared_ptr<const Platform::Sprite> spriteVip_;
    int32_t targetLayer_ = -1;
    int32_t enableLevel_ = 2;
    float clickDelay_ = 0.175f;

    static const Platform::SerializedMembers<PlayerAbilityFlagSettings>& Serialized();

private:
    struct Statics {
        Platform::Vector3 flagPosition;
        bool flagPositionChanged = false;
        bool loaded = false;
    };
    static Statics& Shared();
    static void Load();
    void PlaceFlag();

    Platform::NodeHandle flagNode_;
    bool isDown_ = false;
    double tapDelayCheck_ = 0.0;
    std::shared_ptr<Meta::Managers::PlayerManager> playerData_;
    bool isFlagPlacedOnce_ = false;
};

class PlayerAbilityAutoUse final : public SettingsAssetSingleton<PlayerAbilityAutoUse> {
public:
    ~PlayerAbilityAutoUse() override;
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/Abilities/PlayerAbilityAutoUse"; }
    // The campaign level is at least the enable level.
    bool IsEnabled() const;

    int32_t enableLevel_ = 0;
    static const Platform::SerializedMembers<PlayerAbilityAutoUse>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IFlagPlacementWorld, "Client.IFlagPlacementWorld")
EMBER_TYPE_NAME(Client::PlayerAbilityUseHeroSettings, "Client.PlayerAbilityUseHeroSettings")
EMBER_TYPE_NAME(Client::PlayerAbilityFlagSettings, "Client.PlayerAbilityFlagSettings")
EMBER_TYPE_NAME(Client::PlayerAbilityAutoUse, "Client.PlayerAbilityAutoUse")
