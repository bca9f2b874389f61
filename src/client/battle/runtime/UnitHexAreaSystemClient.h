#pragma once
// A hexed unit is shown as a sheep while the hex lasts: its own view hides, a sheep view takes
// its place, and the hex effect plays when the hex begins and when it ends during the war.

#include <memory>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "platform/Resource.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventBattleSetup;
class IBattleService;
class Unit;
}  // namespace Battle
namespace BusEvents::Units::StatusEffects {
class EventUnitStatusHex;
}
namespace Model::Configs {
class ResourceBundleTemplateConfig;
}

namespace Client {

class EventFireGolemViewChanged;
class UnitView;
class VfxService;
class ViewService;

struct HexParameters {
    ::Battle::Unit* Target = nullptr;
    std::shared_ptr<UnitView> PrevTargetView;
    std::shared_ptr<UnitView> NewTargetView;
};

class UnitHexAreaSystemClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    using TemplateConfig = Model::Configs::ResourceBundleTemplateConfig;

    // The sheep's template row and the hex effect.
    UnitHexAreaSystemClient(const TemplateConfig* summonResource, std::shared_ptr<const Platform::NodeTemplate> effectTemplate);
    ~UnitHexAreaSystemClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    const HexParameters* Hexed(const ::Battle::Unit& unit) const;

private:
    void OnBattleSetup(const ::Battle::EventBattleSetup& e);
    void OnUnitStatusHex(const BusEvents::Units::StatusEffects::EventUnitStatusHex& e);
    void OnFireGolemViewChanged(const EventFireGolemViewChanged& e);
    void AddHexEffectView(::Battle::Unit& target);
    void RemoveHexEffectView(::Battle::Unit& unit);
    void PlayEffect(const ::Battle::Unit& unit);

    const TemplateConfig* summonResource_;
    std::shared_ptr<const Platform::NodeTemplate> effectTemplate_;
    Battle::Utils::OrderedCollections::OrderedDictionary<::Battle::Unit*, HexParameters> unitsWithHexEffect_;
    std::shared_ptr<::Battle::IBattleService> battleService_;
    std::shared_ptr<ViewService> viewService_;
    std::shared_ptr<VfxService> vfxService_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UnitHexAreaSystemClient, "Client.UnitHexAreaSystemClient")
