/*
 * Picks, loads, caches and switches the locations that battles take place in, with one cache entry
 * per battle mode. SwitchLocation goes through Lookup, which asks GetSkin for the wanted template
 * and either reuses the entry or unloads it and loads again. The result becomes the current
 * location, held weakly, and the bounds and surface queries read from it. Initialize has to run
 * before any lookup, because it fetches the services that lookups dereference. UpdateCacheLifetime
 * drops locations left idle too long, while a return to the menu only deactivates the current one
 * and leaves it cached.
 */
#include "client/battle/locations/LocationManager.h"

#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "battle/navigation/ILocationSkinService.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/world/IBattleService.h"
#include "battle/world/IBossManager.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/core/ServiceBus.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "records/modes/AnalyticsBattleTypes.h"

namespace Client {

namespace {

// Turns a missing template into an exception that names the battle mode, so GetSkin can hand out a
// reference.
const Model::Configs::ResourceBundleTemplateConfig& Required(
    const Model::Configs::ResourceBundleTemplateConfig* config, Meta::Modes::BattleMode mode) {
    if (config == nullptr) {
        throw Ember::NullReferenceException("No location template for battle type " +
                                            Meta::Modes::AnalyticsBattleTypes::GetAnalyticsValue(mode));
    }
    return *config;
}

}  // namespace

// A live pointer is not enough: the component or its node may already be destroyed in the engine
// while something still holds the object.
bool LocationCacheEntry::IsLoaded() const {
    auto location = BattleTypeLocation.lock();
    return location && !location->IsDestroyed() && location->Node() != nullptr &&
           !location->Node()->IsDestroyed();
}

LocationManager::LocationManager() = default;

LocationManager::LocationManager(std::shared_ptr<IVurevadTemplateCacheSource> templates)
    : templates_(std::move(templates)) {}

LocationManager::~LocationManager() {
    // The flag is set only by Initialize, so a manager that was never initialized has nothing to
    // remove. Otherwise the bus would keep a handler to a dead object.
    if (subscribed_)
        ServiceBus::Instance().Unsubscribe<EventScreenSwitched>(this, &LocationManager::OnScreenSwitched);
}

void LocationManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Kept because GetSkin asks it later for the boss and battle services, so the locator has to
    // outlive this manager.
    serviceLocator_ = &serviceLocator;
    // A template source given to the constructor takes precedence over the service.
    if (!templates_)
        templates_ = serviceLocator.GetInstance<BundlesTemplateService>();
    locationSkinService_ = serviceLocator.GetInstance<Battle::ILocationSkinService>();
    locationWrap_ = serviceLocator.GetInstance<Battle::LocationWrap>();
    RegisterLocationTypes();
    ServiceBus::Instance().Subscribe<EventScreenSwitched>(this, &LocationManager::OnScreenSwitched);
    subscribed_ = true;
}

// The returned pointer does not keep the location alive. Use it at once and do not store it.
AbstractBattleTypeLocation* LocationManager::CurrentLocation() const {
    auto current = currentLocation_.lock();
    return current && !current->IsDestroyed() ? current.get() : nullptr;
}

AbstractBattleTypeLocation& LocationManager::Current() const {
    auto* current = CurrentLocation();
    if (current == nullptr)
        throw Ember::InvalidOperationException("No battle location is current");
    return *current;
}

void LocationManager::SwitchLocation(BattleMode mode, const std::function<void()>& onLocationChanged) {
    // The old location is deactivated before the lookup, since the lookup destroys it when the
    // same mode now wants another skin. With an unchanged skin, the same location is simply
    // deactivated and activated again.
    if (auto* current = CurrentLocation())
        current->DeactivateBattleLocation();
    auto& entry = Lookup(mode);
    entry.LastAccessTs = Platform::Time::RealtimeSinceStartup();
    currentLocation_ = entry.BattleTypeLocation;
    Current().ActivateBattleLocation();
    // Called last, so the callback already finds the new location current and active.
    if (onLocationChanged)
        onLocationChanged();
}

// Loads the location if it is missing or its skin has changed, but does not make it current. The
// reference is good only while the scene node lives, so it should not be held across
// UpdateCacheLifetime.
AbstractBattleTypeLocation& LocationManager::GetCachedLocation(BattleMode mode) {
    auto location = Lookup(mode).BattleTypeLocation.lock();
    return *location;
}

LocationCacheEntry& LocationManager::Lookup(BattleMode mode) {
    // Creates an empty entry for a new mode, which LoadToCache then finds and fills, so this
    // reference sees the result. If GetSkin throws, the empty entry remains until
    // UpdateCacheLifetime erases it.
    auto& entry = cache_[mode];
    const auto& config = GetSkin(mode);
    // The key test catches a skin chosen since the last load: an entry built from skin A is
    // returned while A is selected, and is rebuilt once B is.
    if (entry.IsLoaded() && entry.CurrentSkinKey == config.Key())
        return entry;
    Unload(entry);
    LoadToCache(mode, config);
    return entry;
}

void LocationManager::Unload(LocationCacheEntry& entry) {
    if (auto location = entry.BattleTypeLocation.lock();
        location && location->Node() != nullptr && !location->Node()->IsDestroyed()) {
        Platform::Engine::Current()->Destroy(*location->Node());
    }
    // Reset even when the node was already gone, so IsLoaded turns false at once.
    entry.BattleTypeLocation.reset();
}

void LocationManager::LoadToCache(BattleMode mode, const TemplateConfig& config) {
    auto& entry = cache_[mode];
    if (entry.IsLoaded())
        return;
    auto nodeTemplate = templates_->LoadSceneNode(&config);
    if (!nodeTemplate) {
        throw Ember::NullReferenceException("Location template `" + config.Key() + "` is not in its bundle");
    }
    auto& node = Platform::Engine::Current()->Instantiate(*nodeTemplate);
    node.GetTransform().SetPosition(Platform::Vector3{});
    node.GetTransform().SetRotation(Platform::Quaternion::Identity());
    auto location = node.GetComponent<AbstractBattleTypeLocation>();
    if (!location) {
        // The instance is already in the scene and no entry refers to it yet, so it has to be
        // removed before the throw.
        Platform::Engine::Current()->Destroy(node);
        throw Ember::NullReferenceException("Location template `" + config.Key() +
                                            "` has no battle type location");
    }
    // The entry is filled before Init, so a lookup of this mode made from within Init finds this
    // location instead of loading a second.
    entry.BattleTypeLocation = location;
    entry.CurrentSkinKey = config.Key();
    location->Init();
}

// Choosing a skin also loads its location data into locationWrap_, so each successful call has
// that effect, even when the cached location is then reused.
const LocationManager::TemplateConfig& LocationManager::GetSkin(BattleMode mode) {
    const TemplateConfig* config = nullptr;
    switch (mode) {
        case BattleMode::Campaign:
        case BattleMode::EditorSimulation:
        case BattleMode::Replay:
        case BattleMode::TestBattle:
        case BattleMode::AutoTest: {
            // These modes share the selected campaign skin, yet each keeps its own cached
            // instance. No selected skin and a skin without a template end in the same exception.
            const auto* skin = locationSkinService_->GetSelectedCampaignSkin();
            config = &Required(skin != nullptr ? skin->LocationTemplateIdRef() : nullptr, mode);
            break;
        }
        case BattleMode::Arena:
            config = &Required(locationSkinService_->GetArenaSkin(), mode);
            break;
        case BattleMode::Library:
            config = &Required(locationSkinService_->GetLibrarySkin(), mode);
            break;
        case BattleMode::HonorHunt: {
            const auto bossId = serviceLocator_->GetInstance<Battle::IBossManager>()->BossId();
            config = &Required(locationSkinService_->GetHonorHuntSkin(bossId), mode);
            break;
        }
        case BattleMode::AutoTestBoss: {
            const auto* info = serviceLocator_->GetInstance<Battle::IBattleService>()->GetBattleInfo();
            // Missing battle info and a missing boss id both become an empty id; if no skin is
            // found for it, Required throws.
            const std::string bossId = info != nullptr ? info->BossId.value_or(std::string()) : std::string();
            config = &Required(locationSkinService_->GetHonorHuntSkin(bossId), mode);
            break;
        }
        default:
            if (Meta::Modes::BattleModeExtensions::IsMissions(mode)) {
                // A missions mode other than Missions itself gets the hard skin.
                config = &Required(mode == BattleMode::Missions ? locationSkinService_->GetMissionsSkin()
                                                                : locationSkinService_->GetMissionsSkinHard(),
                                   mode);
                break;
            }
            throw Ember::NotImplementedException("Battle type " +
                                                 Meta::Modes::AnalyticsBattleTypes::GetAnalyticsValue(mode) +
                                                 " is unsupported");
    }
    locationWrap_->LoadLocationData(config->Key());
    return *config;
}

// This query and the two after it go through Current, so they throw when no location is current.
Platform::Vector3 LocationManager::GetClosestPointToFlagBounds(Platform::Vector3 point) const {
    return Current().FlagBounds()->ClosestPoint(point);
}

bool LocationManager::IsPointWithinBounds(Platform::Vector3 point) const {
    return Current().FlagBounds()->GetBounds().Contains(point);
}

Platform::Transform& LocationManager::GetNavMeshSurface(Battle::NavMeshType type) const {
    return Current().GetNavMeshSurface(type);
}

void LocationManager::UpdateCacheLifetime() {
    const float now = Platform::Time::RealtimeSinceStartup();
    auto* current = CurrentLocation();
    for (auto& [mode, entry] : cache_) {
        // Restamping the current location makes its idle time start when it stops being current.
        // Without the null test, an empty entry would match a missing current location and be
        // restamped too.
        if (current != nullptr && entry.BattleTypeLocation.lock().get() == current) {
            entry.LastAccessTs = now;
        } else if (now - entry.LastAccessTs > UnloadTime) {
            Unload(entry);
        }
    }
    // Erasing is a separate pass because it would break the loop above. It also clears entries
    // that never loaded or whose node was destroyed elsewhere.
    std::erase_if(cache_, [](const auto& item) { return !item.second.IsLoaded(); });
}

// Searches without inserting, so asking about a mode never creates an entry. The pointer dies when
// UpdateCacheLifetime erases that entry.
const LocationCacheEntry* LocationManager::GetEntry(BattleMode mode) const {
    auto it = cache_.find(mode);
    return it == cache_.end() ? nullptr : &it->second;
}

LocationCacheEntry* LocationManager::GetEntry(BattleMode mode) {
    auto it = cache_.find(mode);
    return it == cache_.end() ? nullptr : &it->second;
}

void LocationManager::OnScreenSwitched(EventScreenSwitched& event) {
    if (event.ScreenIdentifier() != ScreenIdentifier::Menu)
        return;
    if (auto* current = CurrentLocation())
        current->DeactivateBattleLocation();
    // Only the current reference is dropped. The cached location can be reused if a battle starts
    // before its lifetime runs out.
    currentLocation_.reset();
}

void RegisterBattleLocations(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Initialize calls this as well, so the registration has to tolerate being repeated.
    RegisterLocationTypes();
    serviceLocator.Register<LocationManager>();
}

}  // namespace Client
