#pragma once
// Gives every shot of the model a projectile view: an instance from the pool of the template
// the shooter's view names for the shot (or that a settings asset names), placed at the
// flight's pose and bound to the model projectile. The muzzle flash replays on each shot.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "platform/Resource.h"
#include "services/IServiceLocator.h"

namespace Battle {
class RangeProjectile;
class Unit;
}  // namespace Battle
namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack {
class EventRangeAttackServiceShoot;
class EventRangeFlameAttackServiceShoot;
class EventRayPoisonAttackServiceShoot;
class EventUndeadMarkVfxShoot;
class EventUnitRootsSystemShoot;
class EventMultiShotDebuffStateMachineShoot;
class EventSummonProjectileStateMachine;
class EventTeleportProjectileStateMachineShoot;
class EventPiercingShipStateMachineShoot;
class EventPiercingSummonProjectileSystemShoot;
namespace Darkness {
class EventDarknessRangeAttackServiceShoot;
}
}  // namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack

namespace Client {

class RangeProjectileClient;
class ViewService;

using ProjectileTemplate = std::shared_ptr<const Platform::NodeTemplate>;

class DefaultPoolProjectileHelper final {
public:
    explicit DefaultPoolProjectileHelper(std::shared_ptr<ViewService> viewService);
    ~DefaultPoolProjectileHelper();

    // Null when the shooter's view has no template for the key.
    std::shared_ptr<RangeProjectileClient> GetProjectileFromPool(Battle::Unit& source, Battle::RangeProjectile& projectile,
                                                                 const std::string& parametersKey) const;
    std::shared_ptr<RangeProjectileClient> GetProjectileFromPool(const ProjectileTemplate& original,
                                                                 Battle::RangeProjectile& projectile) const;
    // A pool of one for the template when it has none; an unset template is ignored.
    static void InitializePool(const ProjectileTemplate& original);

private:
    std::shared_ptr<ViewService> viewService_;
};

class RangeAttackServiceClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    RangeAttackServiceClient();
    ~RangeAttackServiceClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    void CreateProjectile(Battle::Unit& source, Battle::RangeProjectile& projectile, const std::string& parametersKey);
    void CreateProjectile(const ProjectileTemplate& original, Battle::RangeProjectile& projectile);
    // The keyed take as a T; fails when there is none or it is another kind.
    template <typename T>
    std::shared_ptr<T> CreateProjectile(Battle::Unit& source, Battle::RangeProjectile& projectile,
                                        const std::string& parametersKey) {
        auto typed = std::dynamic_pointer_cast<T>(Take(source, projectile, parametersKey));
        if (!typed) ThrowInvalidType(Ember::TypeName<T>(), source);
        return typed;
    }
    static void InitializeProjectilePool(const ProjectileTemplate& original);

private:
    std::shared_ptr<RangeProjectileClient> Take(Battle::Unit& source, Battle::RangeProjectile& projectile,
                                                const std::string& parametersKey);
    [[noreturn]] static void ThrowInvalidType(const std::string& typeName, const Battle::Unit& source);

    void OnShoot(const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot& e);
    void OnDarknessShoot(
        const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness::EventDarknessRangeAttackServiceShoot& e);
    void OnMultiShotDebuffShoot(
        const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventMultiShotDebuffStateMachineShoot& e);
    void OnPiercingShipShoot(
        const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventPiercingShipStateMachineShoot& e);
    void OnPiercingSummonShoot(
        const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventPiercingSummonProjectileSystemShoot& e);
    void OnFlameShoot(const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeFlameAttackServiceShoot& e);
    void OnRayPoisonShoot(
        const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRayPoisonAttackServiceShoot& e);
    void OnSummonShoot(const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventSummonProjectileStateMachine& e);
    void OnTeleportShoot(
        const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventTeleportProjectileStateMachineShoot& e);
    void OnRootsShoot(const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUnitRootsSystemShoot& e);
    void OnUndeadMarkShoot(const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUndeadMarkVfxShoot& e);

    std::unique_ptr<DefaultPoolProjectileHelper> helperPool_;
    std::shared_ptr<ViewService> viewService_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RangeAttackServiceClient, "Client.RangeAttackServiceClient")
