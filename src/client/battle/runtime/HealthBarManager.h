#pragma once
// A health bar over every living hero, pooled per side, under one root beneath the rest of the
// UI; and the controller that shows the hero points and the bars as the inventory and the game
// state change.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "battle/world/CharacterGroup.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/util/SerializableDictionary.h"
#include "math/OrderedDictionary.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace BusEvents::Units::HealthAbilities {
class EventUnitDamaged;
class EventUnitHealed;
}  // namespace BusEvents::Units::HealthAbilities
namespace BusEvents::Units::Modifiers {
class EventUnitHealthModifier;
}
namespace Battle {
class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class Unit;
}  // namespace Battle
namespace Meta::Managers {
class HeroesManager;
}
namespace Gameplay {
class HeroPointsManager;
}

namespace Client {

class EventGameStateChanged;
class EventInventoryVisibility;
class UIHeroHealthBarView;
class ViewService;

// A hero's bar: bound to its unit, hung at the view's health-bar pivot, filled with the unit's
// health; once the unit is killed it forgets it.
class UIHeroHealthBar final : public Platform::Component {
public:
    static constexpr const char* HealthBarPivotKey = "healthBar";

    UIHeroHealthBar();
    ~UIHeroHealthBar() override;

    // Full, with the unit's level.
    void SetHero(::Battle::Unit* hero);
    ::Battle::Unit* Hero() const { return hero_; }
    // Attaches to the view's health-bar pivot and shows; hidden when the view has none.
    void Show();
    // Moves to the pivot's screen position at once.
    void ForceUpdatePosition();
    static const Platform::SerializedMembers<UIHeroHealthBar>& Serialized();

protected:
    void LateUpdate() override { ForceUpdatePosition(); }
    void OnDestroy() override;

private:
    void Listen(bool listen);
    void UpdateValue(const ::Battle::Unit* unit);
    void OnHealthModifier(const BusEvents::Units::Modifiers::EventUnitHealthModifier& e);
    void OnDamaged(const BusEvents::Units::HealthAbilities::EventUnitDamaged& e);
    void OnHealed(const BusEvents::Units::HealthAbilities::EventUnitHealed& e);
    void OnKilled(const ::Battle::EventUnitKilled& e);

    std::weak_ptr<UIHeroHealthBarView> healthBarView_;
    ::Battle::Unit* hero_ = nullptr;
    Platform::NodeHandle pivot_;
    bool listening_ = false;
};

class HealthBarSettings final : public FixedPathSettingsAssetSingleton<HealthBarSettings> {
public:
    ~HealthBarSettings() override;
    SerializableDictionary<::Battle::CharacterGroup, std::shared_ptr<const Platform::NodeTemplate>> healthBarTemplates_;
    const SerializableDictionary<::Battle::CharacterGroup, std::shared_ptr<const Platform::NodeTemplate>>&
    HealthBarTemplates() const {
        return healthBarTemplates_;
    }
    static const Platform::SerializedMembers<HealthBarSettings>& Serialized();
};

class HealthBarManager final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    HealthBarManager();
    // The templates to use; without them the settings asset is read.
    explicit HealthBarManager(std::shared_ptr<const HealthBarSettings> settings);
    ~HealthBarManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    std::shared_ptr<UIHeroHealthBar> GetBar(const ::Battle::Unit& hero) const;
    void SetVisibility(bool isVisible);
    static bool MustShowHpBar(const ::Battle::Unit& unit);
    Platform::SceneNode* Root() const { return healthBarTransform_.Get(); }

private:
    void OnUnitCreated(const ::Battle::EventUnitCreated& e);
    void OnUnitKilled(const ::Battle::EventUnitKilled& e);
    void OnUnitDisposed(const ::Battle::EventUnitDisposed& e);
    void CreateBar(::Battle::Unit& hero);
    void ReturnBar(::Battle::Unit* hero);
    Platform::SceneNode& EnsureRoot();
    std::shared_ptr<const Platform::NodeTemplate> TemplateOf(::Battle::CharacterGroup group) const;

    std::shared_ptr<const HealthBarSettings> settings_;
    Battle::Utils::OrderedCollections::OrderedDictionary<::Battle::Unit*, std::shared_ptr<UIHeroHealthBar>> bars_;
    Platform::NodeHandle healthBarTransform_;
    bool subscribed_ = false;
};

class HeroPointsVisibilityController final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    ~HeroPointsVisibilityController() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void SetHealthBarVisible(bool isVisible);

private:
    void OnInventoryVisibility(const EventInventoryVisibility& e);
    void OnGameStateChanged(const EventGameStateChanged& e);

    std::shared_ptr<HealthBarManager> healthBarManager_;
    std::shared_ptr<Gameplay::HeroPointsManager> heroPointsManager_;
    std::optional<Meta::Core::ServiceLocation::LazyService<Meta::Managers::HeroesManager>> heroesManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroHealthBar, "Client.UIHeroHealthBar")
EMBER_TYPE_NAME(Client::HealthBarSettings, "Client.HealthBarSettings")
EMBER_TYPE_NAME(Client::HealthBarManager, "Client.HealthBarManager")
EMBER_TYPE_NAME(Client::HeroPointsVisibilityController, "Client.HeroPointsVisibilityController")
