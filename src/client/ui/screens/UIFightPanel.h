/*
 * Declares four UIBase widgets and the state each keeps between the framework's Activate,
 * Subscribe, Unsubscribe and Update calls. UIFightPanel creates UIBossAbility icons from a
 * template and feeds them through SetContent, while UIBattleSettings and UIAbilityInfoTentacle
 * work on their own. Scene parts are held as node handles or weak pointers, so a widget does not
 * keep them alive and must check them before use.
 */
#pragma once
// The battle screen's bars: during setup the settings bar with the back and start buttons,
// during the fight the fight panel with pause, settings, the ability buttons and, in a boss
// fight, one cooldown icon per boss ability marked for the battle UI; and the kraken's
// tentacle counter. They only read the battle.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace BusEvents::Abilities {
// The battle and event types appear below only as pointers and references, so declarations are
// enough and their headers stay out of whatever includes this one.
class EventUnitBattleLevelUp;
}
namespace BusEvents::Abilities::Kraken {
class EventKrakenGrabbedUnitsEaten;
class EventKrakenUnitsFreed;
}  // namespace BusEvents::Abilities::Kraken
namespace Battle {
class AttackMachineState;
class EventUnitCreated;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class TentacleMachineState;
class Unit;
}  // namespace Battle
namespace Platform {
class Image;
class Label;
class Material;
}  // namespace Platform

namespace Client {

class UIBossAbility;
class UIButton;
class UIButtonPause;
class UIOverlayBase;
class UIPlayerAbility;
class UIPlayerAbilityBossBattle;

// Hides the back and start buttons while one of the card popups is visible, by checking again
// whenever any popup opens or closes.
class UIBattleSettings final : public UIBase {
public:
    // The card popups under which the bar's buttons hide, by registered name.
    static constexpr const char* CardPopupNames[] = {"Client.UICardBought", "Client.UIPopupLuckyCard",
                                                     "Client.UIPopupBuyCards"};

    UIBattleSettings();
    ~UIBattleSettings() override;
    void Refresh();
    static const Platform::SerializedMembers<UIBattleSettings>& Serialized();

protected:
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Platform::NodeHandle buttonBack_;
    Platform::NodeHandle buttonStartBattle_;
    // Ids of the two popup subscriptions, meaningful only while subscribed_ is true.
    uint64_t popupActivated_ = 0;
    uint64_t popupDeactivated_ = 0;
    bool subscribed_ = false;
};

class UIFightPanel final : public UIBase {
public:
    UIFightPanel();
    ~UIFightPanel() override;
    static bool IsAutoTest();
    static const Platform::SerializedMembers<UIFightPanel>& Serialized();

protected:
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void RefreshAll();
    // Accepts null, which shows the boss node with no icons.
    void InitializeBossMode(Battle::Unit* bossUnit);
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& e);
    void OnUnitCreated(const Battle::EventUnitCreated& e);
    void OnUnitBattleLevelUp(const BusEvents::Abilities::EventUnitBattleLevelUp& e);

    // Expired or unset widgets are skipped one by one in RefreshAll, so a layout may leave some of
    // them out.
    std::weak_ptr<UIButtonPause> buttonPause_;
    Platform::NodeHandle objectInGameSetting_;
    Platform::NodeHandle abilitiesRoot_;
    std::weak_ptr<UIPlayerAbility> flagAbility_;
    std::weak_ptr<UIPlayerAbility> heroAbility_;
    std::weak_ptr<UIPlayerAbilityBossBattle> bossPlayerAbility_;
    Platform::NodeHandle bossMode_;
    Platform::NodeHandle abilityCooldownsParent_;
    // Without this template no boss icons are created.
    std::shared_ptr<const Platform::NodeTemplate> bossAbilityTemplate_;
};

// One icon showing an ability's cooldown and flashing while the ability is being used. It draws
// nothing itself but sets shader properties on its private material.
class UIBossAbility final : public UIBase {
public:
    // Subtracted from 1 to get the fill of a ready ability, so 0 here means a full icon.
    static constexpr float NoCooldownFillAmount = 0.0f;
    static int32_t CooldownID();
    static int32_t CooldownBorderDarknessID();
    static int32_t DesaturateID();
    static int32_t FlashEmissiveID();

    UIBossAbility();
    ~UIBossAbility() override;
    // The state is borrowed, not owned. It is read on every Update, so it has to stay alive until
    // the icon is destroyed or given another state.
    void SetContent(Battle::AttackMachineState* state);
    // The icon's own copy of its material.
    const std::shared_ptr<Platform::Material>& Material() const { return material_; }
    const Battle::AttackMachineState* MachineState() const { return machineState_; }
    static const Platform::SerializedMembers<UIBossAbility>& Serialized();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetCooldown();
    void SetSwing();
    void Flash(float to, float duration);

    std::weak_ptr<Platform::Image> abilityImage_;
    // The Cooldown value of each pair applies while the fill is below 1 and the Normal value at 1.
    // These are defaults for the serialized fields.
    float borderDarknessCooldown_ = 0.05f;
    float borderDarknessNormal_ = 1.0f;
    float desaturateCooldown_ = 1.0f;
    float desaturateNormal_ = 0.0f;
    // The flash rises to this emissive value over flashDurationIn_ and falls back to 0 over
    // flashDurationOut_.
    float flashEndValueIn_ = 30.0f;
    float flashDurationIn_ = 0.2f;
    float flashDurationOut_ = 0.8f;
    Battle::AttackMachineState* machineState_ = nullptr;
    std::shared_ptr<Platform::Material> material_;
    Platform::TweenHandle flashTween_;
    // True from the first frame seen in PreAttack or PostAttack until the first frame outside
    // both, so each flash starts and ends once.
    bool isSwing_ = false;
};

// Shows how many units the boss's tentacle ability holds as eaten, and hides its view when the
// boss has no such ability.
class UIAbilityInfoTentacle final : public UIBase {
public:
    UIAbilityInfoTentacle();
    ~UIAbilityInfoTentacle() override;
    static const Platform::SerializedMembers<UIAbilityInfoTentacle>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Battle::TentacleMachineState* TentacleState() const;
    void UpdateCount();
    void OnEaten(const BusEvents::Abilities::Kraken::EventKrakenGrabbedUnitsEaten& e);
    void OnFreed(const BusEvents::Abilities::Kraken::EventKrakenUnitsFreed& e);

    Platform::NodeHandle objectView_;
    std::weak_ptr<Platform::Image> icon_;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<UIButton> button_;
    Platform::NodeHandle tooltip_;
};

}  // namespace Client

// Placed outside the namespace, so each type is written in full and paired with the same name as a
// string.
EMBER_TYPE_NAME(Client::UIBattleSettings, "Client.UIBattleSettings")
EMBER_TYPE_NAME(Client::UIFightPanel, "Client.UIFightPanel")
EMBER_TYPE_NAME(Client::UIBossAbility, "Client.UIBossAbility")
EMBER_TYPE_NAME(Client::UIAbilityInfoTentacle, "Client.UIAbilityInfoTentacle")
