/*
 * Declares a bus-driven service and the record it keeps for each affected unit. Initialize
 * connects the private handlers to the bus and the destructor disconnects them; in between, the
 * handlers share two tables keyed by unit pointer, one of records and one of overridden view keys.
 * The object must stay at one address while subscribed.
 */
#pragma once
// Units standing in an extra-gold area wear a golden rim material until the area resets; the
// material they had before is restored then.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventUnitDisposed;
class Unit;
}  // namespace Battle
namespace BusEvents::Abilities {
class EventUnitViewChanged;
}
namespace BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem {
class EventExtraGoldApplyEffect;
class EventExtraGoldResetAll;
}  // namespace BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem
namespace Platform {
class Material;
class Renderer;
}

namespace Client {

class MaterialsForSquadInfos;
class ViewService;

struct ExtraGoldCharacter {
    ::Battle::Unit* Unit = nullptr;
    // Null once the unit has been disposed; the record itself may still be in the table.
    std::shared_ptr<Platform::Renderer> MeshRenderer;
    // Shared ownership keeps the earlier material alive while the renderer wears gold.
    std::shared_ptr<Platform::Material> OriginalMaterial;
};

class UnitExtraGoldAreaSystemClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static int32_t FresnelColor();
    static int32_t FresnelColorInner();
    static int32_t FresnelAlpha();

    UnitExtraGoldAreaSystemClient();
    // The gold materials to use; without them the bundled asset is read.
    explicit UnitExtraGoldAreaSystemClient(std::shared_ptr<const MaterialsForSquadInfos> materials);
    ~UnitExtraGoldAreaSystemClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Null when the unit has no record. The result points into the table, so use it before the
    // next event changes that.
    const ExtraGoldCharacter* Affected(const ::Battle::Unit& unit) const;

private:
    using Events = BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldApplyEffect;
    void OnApply(const Events& e);
    void OnResetAll(const BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem::EventExtraGoldResetAll& e);
    void OnViewChanged(const BusEvents::Abilities::EventUnitViewChanged& e);
    void OnUnitDisposed(const ::Battle::EventUnitDisposed& e);
    void ApplyGoldEffect(::Battle::Unit& unit);
    // Const because it changes the renderer and the material, not the tables.
    void SetEffectMaterial(const std::string& key, const std::shared_ptr<Platform::Renderer>& renderer,
                           const std::shared_ptr<Platform::Material>& originalMaterial, int32_t value) const;
    const MaterialsForSquadInfos* Materials() const;

    Battle::Utils::OrderedCollections::OrderedDictionary<::Battle::Unit*, ExtraGoldCharacter> affectedCharacters_;
    // An empty optional is a valid entry and makes the key fall back to the unit's config.
    Battle::Utils::OrderedCollections::OrderedDictionary<::Battle::Unit*, std::optional<std::string>> overriddenViews_;
    std::shared_ptr<ViewService> viewService_;
    // Mutable so that the const accessor can fill it on first use.
    mutable std::shared_ptr<const MaterialsForSquadInfos> materials_;
    // Tells the destructor whether there are handlers to remove.
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UnitExtraGoldAreaSystemClient, "Client.UnitExtraGoldAreaSystemClient")
