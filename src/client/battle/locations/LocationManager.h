#pragma once
// Chooses each battle mode's location template, keeps one instance per mode, and switches the
// visible one. Choosing a template also makes the battle model load the location document of
// the same key. Main thread only; loading is synchronous.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "battle/content/NavMeshType.h"
#include "client/battle/locations/AbstractBattleTypeLocation.h"
#include "client/core/events/BusEvents.h"
#include "client/util/IVurevadTemplateCacheSource.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/Transform.h"
#include "platform/math/Vector3.h"
#include "records/modes/BattleMode.h"
#include "services/IServiceLocator.h"

namespace Battle {
class IBattleService;
class IBossManager;
class ILocationSkinService;
class LocationWrap;
}  // namespace Battle

namespace Client {

struct LocationCacheEntry {
    // The key of the template config last loaded for the mode; kept when the instance goes.
    std::string CurrentSkinKey;
    std::weak_ptr<AbstractBattleTypeLocation> BattleTypeLocation;
    // Real seconds since start-up at the last switch to this entry.
    float LastAccessTs = 0.0f;

    // Holds a live instance.
    bool IsLoaded() const;
};

class LocationManager final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    using BattleMode = Meta::Modes::BattleMode;
    using TemplateConfig = Model::Configs::ResourceBundleTemplateConfig;

    static constexpr float UnloadTime = 60.0f;

    // Templates come from the BundlesTemplateService of the locator.
    LocationManager();
    // Templates come from the given source (tools and tests).
    explicit LocationManager(std::shared_ptr<IVurevadTemplateCacheSource> templates);
    ~LocationManager() override;
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The location shown now, or null.
    AbstractBattleTypeLocation* CurrentLocation() const;

    // Deactivates the current location, then takes the mode's entry (loading as needed), makes it
    // current, activates it and calls back before returning.
    void SwitchLocation(BattleMode mode, const std::function<void()>& onLocationChanged = nullptr);
    // The mode's location, loaded if needed, neither shown nor made current.
    AbstractBattleTypeLocation& GetCachedLocation(BattleMode mode);
    // Loads the template at the world origin into the mode's entry; an instance the entry
    // already holds stays (callers unload first).
    void LoadToCache(BattleMode mode, const TemplateConfig& config);
    // The mode's template config; the model loads the location data of its key.
    const TemplateConfig& GetSkin(BattleMode mode);

    // Geometry of the current location's flag bounds and surfaces; a current location is needed.
    Platform::Vector3 GetClosestPointToFlagBounds(Platform::Vector3 point) const;
    bool IsPointWithinBounds(Platform::Vector3 point) const;
    Platform::Transform& GetNavMeshSurface(Battle::NavMeshType type) const;

    // Unloads what was not used for UnloadTime seconds of real time and is not current. Nothing
    // calls it.
    void UpdateCacheLifetime();

    // The mode's entry, or null before the mode was first asked for.
    const LocationCacheEntry* GetEntry(BattleMode mode) const;
    LocationCacheEntry* GetEntry(BattleMode mode);

private:
    LocationCacheEntry& Lookup(BattleMode mode);
    static void Unload(LocationCacheEntry& entry);
    AbstractBattleTypeLocation& Current() const;
    void OnScreenSwitched(EventScreenSwitched& event);

    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<IVurevadTemplateCacheSource> templates_;
    std::shared_ptr<Battle::ILocationSkinService> locationSkinService_;
    std::shared_ptr<Battle::LocationWrap> locationWrap_;
    std::weak_ptr<AbstractBattleTypeLocation> currentLocation_;
    std::map<BattleMode, LocationCacheEntry> cache_;
    bool subscribed_ = false;
};

// Registers the location manager and the location component types; the composition root
// calls it.
void RegisterBattleLocations(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);

}  // namespace Client

EMBER_TYPE_NAME(Client::LocationManager, "Client.LocationManager")
