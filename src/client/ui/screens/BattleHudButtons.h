#pragma once
// The buttons of battle setup and the battle HUD: speed-up for VIP subscribers, auto battles
// paid with tickets, auto use of the player abilities, start, restart, pause and the inventory
// switch. Each wires its click when created, refreshes when shown and listens while shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/BattleMode.h"

namespace Battle {
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
}  // namespace Battle
namespace Meta::Managers {
class EventHeroActivated;
class EventSquadsChangedBattlefield;
class VipService;
}  // namespace Meta::Managers
namespace Platform {
class Label;
}

namespace Client {

class IAutoBattle;
class UIButton;
class UIButtonStyleSwitcher;

// What the HUD reaches of the managers above the screens; the composition root fills these,
// and an empty door leaves its step out.
struct BattleHudDoors {
    std::function<IAutoBattle*()> AutoBattle;
    // The campaign client's SetupArmies.
    std::function<void()> SetupCampaignArmies;
    // The arena manager's SetupLastContext.
    std::function<void()> SetupLastArenaContext;

    static BattleHudDoors& Current();
};

// Fills the battle screen's back-key seams with the leave and pause actions.
void InstallBattleHudSeams();

class UIButtonGameSpeed final : public UIComponentBase {
public:
    static constexpr const char* VipTimerId = "UIButtonGameSpeed_vip";
    static constexpr float VipPanelSeconds = 3.0f;

    UIButtonGameSpeed();
    ~UIButtonGameSpeed() override;

    static bool IsSpeedingUp();
    static void SetIsSpeedingUp(bool value);
    static const Platform::SerializedMembers<UIButtonGameSpeed>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    bool HasSubscription() const;
    float VipTimeScale() const;
    void ApplyTimeScale();
    void RemoveTimeScale();
    void RefreshView();
    void OnClickHandler();
    void Toggle();
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& e);

    std::weak_ptr<Platform::Label> captionSpeedFactor_;
    Platform::NodeHandle modeOn_;
    Platform::NodeHandle modeOff_;
    Platform::NodeHandle objectEnabled_;
    Platform::NodeHandle objectDisabled_;
    Platform::NodeHandle objectParticles_;
    Platform::NodeHandle panelVipDescription_;
    std::weak_ptr<UIButton> buttonOpenVipPanel_;
    std::shared_ptr<Meta::Managers::VipService> vipService_;
};

// Shows or hides the VIP description panel; a shown one hides itself after 3 s of unscaled
// time under the timer id.
void ToggleVipDescriptionPanel(const Platform::NodeHandle& panel, const std::string& timerId);
// Hides the panel and opens the VIP window.
void OpenVipWindow(const Platform::NodeHandle& panel);

class UIButtonAutoBattle final : public UIComponentBase {
public:
    static constexpr const char* VipTimerId = "UIButtonAutoBattle";

    UIButtonAutoBattle();
    ~UIButtonAutoBattle() override;
    static const Platform::SerializedMembers<UIButtonAutoBattle>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void Refresh();
    void OnClickHandler();
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);

    Platform::NodeHandle modeOn_;
    Platform::NodeHandle modeOff_;
    std::weak_ptr<Platform::Label> autoBattleCount_;
    Platform::NodeHandle objectEnabled_;
    Platform::NodeHandle objectDisabled_;
    Platform::NodeHandle panelVipDescription_;
    std::weak_ptr<UIButton> buttonOpenVipPanel_;
    std::optional<int32_t> enabledChanged_;
    IAutoBattle* subscribedTo_ = nullptr;
};

class UIButtonAutoUseAbility final : public UIComponentBase {
public:
    UIButtonAutoUseAbility();
    ~UIButtonAutoUseAbility() override;

    static bool IsAutoUseEnabled();
    static bool IsAutoUse();
    // Stores the value and schedules the battle's auto-use command for the next step.
    static void SetIsAutoUse(bool value);
    static const Platform::SerializedMembers<UIButtonAutoUseAbility>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    void RefreshView();
    void OnClickHandler();

    Platform::NodeHandle modeOn_;
    Platform::NodeHandle modeOff_;
    Platform::NodeHandle objectEnabled_;
    Platform::NodeHandle objectFirstTime_;
};

class UIButtonStartBattle final : public UIComponentBase {
public:
    UIButtonStartBattle();
    ~UIButtonStartBattle() override;
    static const Platform::SerializedMembers<UIButtonStartBattle>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void UpdateAvailability();
    void OnClickHandler();
    void OnHeroActivated(const Meta::Managers::EventHeroActivated& e);
    void OnSquadsChanged(const Meta::Managers::EventSquadsChangedBattlefield& e);

    std::weak_ptr<Platform::Label> captionButtonStart_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonStyleSwitcher_;
    Meta::Modes::BattleMode battleType_ = Meta::Modes::BattleMode::None;
};

// Sets the same battle up again.
class UIButtonReturnToBattleSettings {
public:
    static void Return();
};

class UIButtonPause final : public UIComponentBase {
public:
    UIButtonPause();
    ~UIButtonPause() override;
    // Opens the pause popup while enemies remain.
    static void PauseBattle();
    static const Platform::SerializedMembers<UIButtonPause>& Serialized();

protected:
    void Initialize() override;
};

class UIButtonInventory final : public UIComponentBase {
public:
    UIButtonInventory();
    ~UIButtonInventory() override;
    // A spreading pinch wider than the threshold's size switches; no pinch (0) never does.
    static bool IsSwitchingZoom(float zoom, float threshold);
    static const Platform::SerializedMembers<UIButtonInventory>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnZoom(float zoom);

    float zoomThreshold_ = -0.1f;
    Platform::HookHandle onZoom_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIButtonGameSpeed, "Client.UIButtonGameSpeed")
EMBER_TYPE_NAME(Client::UIButtonAutoBattle, "Client.UIButtonAutoBattle")
EMBER_TYPE_NAME(Client::UIButtonAutoUseAbility, "Client.UIButtonAutoUseAbility")
EMBER_TYPE_NAME(Client::UIButtonStartBattle, "Client.UIButtonStartBattle")
EMBER_TYPE_NAME(Client::UIButtonPause, "Client.UIButtonPause")
EMBER_TYPE_NAME(Client::UIButtonInventory, "Client.UIButtonInventory")
