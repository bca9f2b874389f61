#pragma once
// Plays visual effects by template from pools shared by the whole process, optionally placed
// relative to an effects root that follows the battle ground while a war runs. Main thread only.

#include <memory>
#include <unordered_map>
#include <vector>

#include "client/battle/effects/AbstractVFX.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/util/ScenePools.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventWarManagerWarStarted;
class EventWarManagerWarEnded;
}  // namespace Battle

namespace Client {

class EventGameStateChanged;
class LocationManager;

// Taking shows the instance, returning hides it; the effect type is abstract, so every item
// comes from the template.
using VfxPool = ObjectPool<std::shared_ptr<AbstractVFX>>;

class VfxService final : public Meta::Core::ServiceLocation::IServiceLocation, public IServiceLocationLateUpdate {
public:
    VfxService();
    ~VfxService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void LateUpdateService() override;

    std::shared_ptr<AbstractVFX> CallForEffect(const std::shared_ptr<const Platform::NodeTemplate>& original);
    std::shared_ptr<AbstractVFX> CallForEffect(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                               Platform::Vector3 position, Platform::Quaternion rotation, bool align);
    std::shared_ptr<AbstractVFX> CallForEffect(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                               FixMath::F64Vec3 position, FixMath::F64Quat rotation, bool align);
    std::shared_ptr<AbstractVFX> CallForEffect(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                               FixMath::F64Vec3 position, Platform::Quaternion rotation);

    // Every pool of the process returns its instances in use, hidden, without their callbacks.
    static void ResetPools();
    // Forgets every pool (tests only); no pool is destroyed otherwise.
    static void ClearPoolsForTests();
    // The effects root, made when missing or destroyed.
    static Platform::SceneNode& EnsureVfxTransform();

    bool IsAlignAvailable() const { return isAlignAvailable_; }

private:
    struct PoolEntry {
        std::shared_ptr<const Platform::NodeTemplate> Template;
        std::unique_ptr<VfxPool> Pool;
        std::weak_ptr<Platform::IEngine> Engine;
    };
    static std::vector<PoolEntry>& Pools();
    // The pools of the current engine: those of another engine are dropped without releasing
    // or destroying their instances, whose nodes went with that engine.
    static std::vector<PoolEntry>& LivePools();
    static VfxPool& PoolFor(const std::shared_ptr<const Platform::NodeTemplate>& original);

    std::shared_ptr<AbstractVFX> Take(const std::shared_ptr<const Platform::NodeTemplate>& original, VfxPool*& pool);
    static void Start(const std::shared_ptr<AbstractVFX>& effect, VfxPool& pool);

    void OnWarStarted(Battle::EventWarManagerWarStarted& event);
    void OnWarEnded(Battle::EventWarManagerWarEnded& event);
    void OnGameStateChanged(EventGameStateChanged& event);

    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    LocationManager* locationManager_ = nullptr;
    bool isAlignAvailable_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::VfxService, "Client.VfxService")
