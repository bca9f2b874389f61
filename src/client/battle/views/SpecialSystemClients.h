/*
 * Declares the client services that turn battle bus events into views and effects which must be
 * remembered between events. Puddles and clouds are held by area id, and the fire golem's views by
 * unit, so a later hit, stop or reset event can find what an earlier one stored. Constructors take
 * no arguments and the locator arrives in Initialize, so the service pointers start out empty.
 * Handlers are private and run from the bus, while the few public queries read the stored state
 * without changing it.
 */
#pragma once
// The client partners of the special battle systems: they answer the battle events that no
// unit view takes (water puddles, storm clouds, the fire golem's view swap, the darkness mage's
// skulls, the undead area attack's flying mark). Each lives as long as the client's locator
// and subscribes on the client bus, which keeps a failing handler away from the model.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "services/IServiceLocator.h"

namespace Battle {
// Names are enough here because the events appear only as reference parameters. A source file that
// looks inside an event has to include that event's own header.
class EventBattleSetup;
class EventWarManagerWarEnded;
class MindControlSystem;
class Unit;
// The underlying type is part of this declaration so that SideOf can return the enum by value
// without its definition. It must stay the same as in the defining header, or the two declarations
// conflict.
enum class CharacterGroup : int32_t;
}  // namespace Battle
namespace BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles {
class EventWaterPuddlesCreated;
class EventWaterPuddlesHitCall;
}  // namespace BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles
namespace BusEvents::Gameplay::Battle::Model::Connection::StormCloud {
class EventStormCloudAoeSystemStop;
}
namespace BusEvents::Gameplay::Battle::Model::Connection::FireGolem {
class EventFireGolemKilled;
class EventFireGolemServiceApplyEffect;
class EventFireGolemServiceReset;
}  // namespace BusEvents::Gameplay::Battle::Model::Connection::FireGolem
namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness {
class EventDarknessRangeAttackServiceChargeDarknessOnDeath;
class EventDarknessRangeAttackServiceSkullFinishedMove;
}  // namespace BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness
namespace BusEvents::Units::StatusEffects {
class EventUnitStatusHex;
}

namespace Client {

class EventVFXCallSatisfied;
class StormCloudView;
class UnitView;
class VfxService;
class ViewService;
class WaterMagePuddleVFX;

// Tracks puddle effects by area. Creation, the satisfied effect call and the hit arrive as
// separate events, and the area id is the link between them.
class WaterPuddlesSystemClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    WaterPuddlesSystemClient();
    ~WaterPuddlesSystemClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // The pointer is borrowed from the shared entry in waterPuddlesInfos_. A caller that keeps it
    // past the entry's removal may be left with a dangling pointer.
    WaterMagePuddleVFX* Registered(int32_t areaId) const;
    int32_t Count() const { return waterPuddlesInfos_.Count(); }

private:
    void OnBattleSetup(const Battle::EventBattleSetup& e);
    void OnPuddlesCreated(const BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesCreated& e);
    void OnVfxCallSatisfied(const EventVFXCallSatisfied& e);
    void OnHitCall(const BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesHitCall& e);

    // Shared ownership keeps a puddle's effect object in memory for as long as its entry stays,
    // even if other owners have let go of it.
    Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<WaterMagePuddleVFX>> waterPuddlesInfos_;
    std::shared_ptr<VfxService> vfxService_;
    // Starts false and belongs to this object, so each client can tell whether it has handlers on
    // the bus to take off again.
    bool subscribed_ = false;
};

// Tracks storm clouds by area. It holds no effect service, unlike the puddle client: its views
// come in through the satisfied effect call and stay in cloudStates_ for the stop event.
class StormCloudAoeSystemClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    StormCloudAoeSystemClient();
    ~StormCloudAoeSystemClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Borrowed like the puddle lookup: the cloud belongs to cloudStates_ and to whoever else
    // shares it.
    StormCloudView* Registered(int32_t areaId) const;
    int32_t Count() const { return cloudStates_.Count(); }

private:
    void OnVfxCallSatisfied(const EventVFXCallSatisfied& e);
    void OnStop(const BusEvents::Gameplay::Battle::Model::Connection::StormCloud::EventStormCloudAoeSystemStop& e);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& e);

    Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<StormCloudView>> cloudStates_;
    bool subscribed_ = false;
};

class FireGolemServiceClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    struct ViewInfo {
        std::shared_ptr<UnitView> Prev;
        std::shared_ptr<UnitView> Current;
    };

    FireGolemServiceClient();
    ~FireGolemServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Points into views_, so the result should be used at once and not kept across a call that may
    // add or remove entries.
    const ViewInfo* Find(const Battle::Unit& unit) const;
    // Its side, inverted while mind controlled.
    Battle::CharacterGroup SideOf(const Battle::Unit& unit) const;

private:
    void OnApplyEffect(const BusEvents::Gameplay::Battle::Model::Connection::FireGolem::EventFireGolemServiceApplyEffect& e);
    void OnUnitStatusHex(const BusEvents::Units::StatusEffects::EventUnitStatusHex& e);
    void OnReset(const BusEvents::Gameplay::Battle::Model::Connection::FireGolem::EventFireGolemServiceReset& e);
    void OnKilled(const BusEvents::Gameplay::Battle::Model::Connection::FireGolem::EventFireGolemKilled& e);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& e);
    // Takes the unit by mutable reference because the key type of views_ is a non-const pointer.
    void Reset(Battle::Unit& unit);

    // Keyed by the unit's address, which means identity and not equal content. The map does not
    // own the unit, so an entry must be gone before that address can be reused by another one.
    Battle::Utils::OrderedCollections::OrderedDictionary<Battle::Unit*, ViewInfo> views_;
    std::shared_ptr<Battle::MindControlSystem> mindControlSystem_;
    std::shared_ptr<ViewService> viewService_;
    std::shared_ptr<VfxService> vfxService_;
    bool subscribed_ = false;
};

// Keeps no map of its own: the two events are handled with the help of the effect and view
// services alone.
class DarknessRangeAttackServiceClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    DarknessRangeAttackServiceClient();
    ~DarknessRangeAttackServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

private:
    void OnChargeDarknessOnDeath(
        const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath&
            e);
    void OnSkullFinishedMove(
        const BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness::EventDarknessRangeAttackServiceSkullFinishedMove&
            e);

    std::shared_ptr<VfxService> vfxService_;
    std::shared_ptr<ViewService> viewService_;
    bool subscribed_ = false;
};

// Needs neither services nor a map as members. Its single handler works from the event it is
// given.
class UndeadAoeAttackServiceClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    UndeadAoeAttackServiceClient();
    ~UndeadAoeAttackServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

private:
    void OnVfxCallSatisfied(const EventVFXCallSatisfied& e);
    bool subscribed_ = false;
};

// Registered with the others and never created.
class PullClawsSystemClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    // This class has no handlers, no fields and no subscription flag, so it carries no state
    // between calls.
    ~PullClawsSystemClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
};

}  // namespace Client

// The names are written out as strings, so renaming a class in C++ does not change its registered
// name by itself. The macros stand outside the namespace and therefore take fully qualified types.
EMBER_TYPE_NAME(Client::WaterPuddlesSystemClient, "Client.WaterPuddlesSystemClient")
EMBER_TYPE_NAME(Client::StormCloudAoeSystemClient, "Client.StormCloudAoeSystemClient")
EMBER_TYPE_NAME(Client::FireGolemServiceClient, "Client.FireGolemServiceClient")
EMBER_TYPE_NAME(Client::DarknessRangeAttackServiceClient, "Client.DarknessRangeAttackServiceClient")
EMBER_TYPE_NAME(Client::UndeadAoeAttackServiceClient, "Client.UndeadAoeAttackServiceClient")
EMBER_TYPE_NAME(Client::PullClawsSystemClient, "Client.PullClawsSystemClient")
