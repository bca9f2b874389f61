#pragma once
// The battle inspector: cards that follow picked units of the running battle with their key and
// level, health, the last four outgoing and incoming amounts and their current modifiers.
// Units are picked by side and unit set or one by one by tapping. It only reads the battle.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/CharacterGroup.h"
#include "math/OrderedDictionary.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/army/Modifier.h"
#include "records/army/ModifierType.h"

namespace Battle {
class BattlefieldService;
class EventUnitDisposed;
class HealthService;
class Unit;
struct Damage;
struct Heal;
}  // namespace Battle
namespace BusEvents::Battle::Modifiers {
class EventModifierAdded;
class EventModifierRemoved;
}  // namespace BusEvents::Battle::Modifiers
namespace BusEvents::Units::HealthAbilities {
class EventUnitDamaged;
class EventUnitHealed;
}  // namespace BusEvents::Units::HealthAbilities
namespace Model::Configs {
class UnitSetConfig;
}
namespace Platform {
class Dropdown;
class Image;
class Label;
class NodeTemplate;
class Slider;
class Sprite;
}  // namespace Platform
namespace Client {
class UIButton;
class UIToggle;
}  // namespace Client

namespace DevTools {

// Per-unit copies of the modifier tables, kept up to date from the modifier events while the
// inspector is shown.
class UICheatsModifierSubscriber {
public:
    using ModifiersByName = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Meta::Army::Modifier>;
    using ModifierTable = Battle::Utils::OrderedCollections::OrderedDictionary<Meta::Army::ModifierType, ModifiersByName>;

    struct ModifierState {
        ModifierTable Modifiers;
        std::function<void()> Changed;
    };

    UICheatsModifierSubscriber();
    ~UICheatsModifierSubscriber();
    UICheatsModifierSubscriber(const UICheatsModifierSubscriber&) = delete;
    UICheatsModifierSubscriber& operator=(const UICheatsModifierSubscriber&) = delete;

    void Dispose();

    // Replaces the unit's callback, copies its table and runs the callback once.
    void AddUnitModifiersChangedCallback(const Battle::Unit& unit, std::function<void()> callback);
    // A card given back stops listening; its unit's copy stays.
    void RemoveUnitModifiersChangedCallback(const Battle::Unit& unit);
    // The copied modifiers of that type, or null.
    const ModifiersByName* GetModifiers(const Battle::Unit& unit, Meta::Army::ModifierType type) const;

    void OnModifierAdded(const BusEvents::Battle::Modifiers::EventModifierAdded& event);
    void OnModifierRemoved(const BusEvents::Battle::Modifiers::EventModifierRemoved& event);

private:
    void Refresh(const Battle::Unit* unit);

    std::map<const Battle::Unit*, ModifierState> state_;
    bool subscribed_ = false;
};

// One modifier row: the type's icon and its value through the type's format.
class UICheatsBattleInfoUnitStatsModifier final : public Platform::Component {
public:
    struct ModifierSettings {
        std::string Format = "{0}";
        std::shared_ptr<const Platform::Sprite> Icon;
        static const Platform::SerializedMembers<ModifierSettings>& Serialized();
    };

    UICheatsBattleInfoUnitStatsModifier();
    ~UICheatsBattleInfoUnitStatsModifier() override;

    void SetContent(const Meta::Army::Modifier& modifier);
    void SetContent(Meta::Army::ModifierType type, float value);
    std::string Text() const;

    static const Platform::SerializedMembers<UICheatsBattleInfoUnitStatsModifier>& Serialized();

private:
    const ModifierSettings& SettingsOf(Meta::Army::ModifierType type) const;

    std::weak_ptr<Platform::Image> icon_;
    std::weak_ptr<Platform::Label> value_;
    // By the type's name.
    std::vector<std::pair<std::string, ModifierSettings>> modifierSettings_;
    ModifierSettings defaultModifierSettings_;
};

// One unit's card.
class UICheatsBattleInfoUnitStats final : public Platform::Component {
public:
    static constexpr size_t ValueListLength = 4;
    static constexpr Platform::Color PlayerColor{0.0f, 0.0f, 1.0f, 0.5f};
    static constexpr Platform::Color EnemyColor{1.0f, 0.0f, 0.0f, 0.5f};

    UICheatsBattleInfoUnitStats();
    ~UICheatsBattleInfoUnitStats() override;

    void SetContent(Battle::Unit& unit, UICheatsModifierSubscriber& subscriber,
                    std::function<void(Battle::Unit&)> closeCallback);
    // Back to the pool: rows returned, the subscriber no longer calls this card.
    void Clear();

    void Attacked(const Battle::Damage& damage);
    void Damaged(const Battle::Damage& damage);
    void Healed(const Battle::Heal& heal);
    void GotHealed(const Battle::Heal& heal);
    // Truncated toward zero and appended; the label shows at most the last four, oldest first.
    static void FormatValues(float value, std::vector<int32_t>& values, Platform::Label* label);

    void OnUnitModifiersChanged();
    void RefreshModifiers();
    void ClearModifiers();
    void AddModifiers(Meta::Army::ModifierType type);
    void OnCloseButtonClick();

    Battle::Unit* Unit() const { return unit_; }
    const std::vector<std::shared_ptr<UICheatsBattleInfoUnitStatsModifier>>& Modifiers() const { return modifiers_; }
    std::string Caption() const;
    std::string AttackText() const;
    std::string DamageText() const;
    std::string HpText() const;
    float HpValue() const;
    Platform::Color Background() const;

    static const Platform::SerializedMembers<UICheatsBattleInfoUnitStats>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::weak_ptr<Platform::Image> background_;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Slider> hpSlider_;
    std::weak_ptr<Platform::Label> hpText_;
    std::shared_ptr<const Platform::NodeTemplate> modifierTemplate_;
    Platform::NodeHandle modifierParent_;
    std::weak_ptr<Platform::Label> attack_;
    std::weak_ptr<Platform::Label> damage_;
    std::weak_ptr<Client::UIButton> closeButton_;

    std::shared_ptr<Battle::HealthService> healthService_;
    std::vector<std::shared_ptr<UICheatsBattleInfoUnitStatsModifier>> modifiers_;
    Battle::Unit* unit_ = nullptr;
    UICheatsModifierSubscriber* modifierSubscriber_ = nullptr;
    std::function<void(Battle::Unit&)> closeCallback_;
    std::vector<int32_t> attackValues_;
    std::vector<int32_t> damageValues_;
    uint64_t closeToken_ = 0;
};

// The inspector panel.
class UICheatsBattleInfo final : public Platform::Component {
public:
    static constexpr const char* NoValue = "-";
    static constexpr float PickUnitSqRadius = 1.0f;

    UICheatsBattleInfo();
    ~UICheatsBattleInfo() override;

    void CreateStats(Battle::Unit& unit);
    void RemoveStats(Battle::Unit& unit);
    bool IsDisplayed(const Battle::Unit& unit) const;
    void CreateAllStats();
    void RemoveAllStats();
    void RefreshAllStats();
    void OnFilterButtonClick();
    void FillDropdowns();
    void OnGroupsValueChanged();
    void OnUnitSetsValueChanged();
    void OnBattlefieldClick();
    // The pick at a world point, as a tap that hit it.
    void PickAt(const Platform::Vector3& hitPoint);
    void OnBattlefieldClickToggleChanged();
    void OnUnitDisposed(const Battle::EventUnitDisposed& event);
    void OnUnitDamaged(const BusEvents::Units::HealthAbilities::EventUnitDamaged& event);
    void OnUnitHealed(const BusEvents::Units::HealthAbilities::EventUnitHealed& event);
    void Close();

    const std::map<const Battle::Unit*, std::shared_ptr<UICheatsBattleInfoUnitStats>>& Stats() const { return stats_; }
    std::optional<Battle::CharacterGroup> SelectedGroup() const { return selectedGroup_; }
    const Model::Configs::UnitSetConfig* SelectedUnitSet() const { return selectedUnitSet_; }

    static const Platform::SerializedMembers<UICheatsBattleInfo>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UICheatsBattleInfoUnitStats* CardOf(const Battle::Unit* unit) const;
    void RemoveCard(const Battle::Unit* unit);

    std::weak_ptr<Client::UIButton> closeButton_;
    std::shared_ptr<const Platform::NodeTemplate> statsTemplate_;
    Platform::NodeHandle statsParent_;
    std::weak_ptr<Platform::Dropdown> groups_;
    std::weak_ptr<Platform::Dropdown> unitSets_;
    std::weak_ptr<Client::UIButton> filterButton_;
    std::weak_ptr<Client::UIButton> battlefieldClickButton_;
    std::weak_ptr<Client::UIToggle> battlefieldClickToggle_;
    int32_t targetLayer_ = -1;

    std::map<const Battle::Unit*, std::shared_ptr<UICheatsBattleInfoUnitStats>> stats_;
    std::shared_ptr<Battle::BattlefieldService> battlefieldService_;
    std::unique_ptr<UICheatsModifierSubscriber> modifierSubscriber_;
    std::optional<Battle::CharacterGroup> selectedGroup_;
    const Model::Configs::UnitSetConfig* selectedUnitSet_ = nullptr;
    bool shown_ = false;
    bool listsWired_ = false;
    // Handler tokens while shown: close, battlefield click, filter, toggle.
    uint64_t tokens_[4] = {0, 0, 0, 0};
};

void RegisterBattleInspectorTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsBattleInfo, "DevTools.UICheatsBattleInfo")
EMBER_TYPE_NAME(DevTools::UICheatsBattleInfoUnitStats, "DevTools.UICheatsBattleInfoUnitStats")
EMBER_TYPE_NAME(DevTools::UICheatsBattleInfoUnitStatsModifier, "DevTools.UICheatsBattleInfoUnitStatsModifier")
EMBER_TYPE_NAME(DevTools::UICheatsBattleInfoUnitStatsModifier::ModifierSettings,
                "DevTools.UICheatsBattleInfoUnitStatsModifier.ModifierSettings")
