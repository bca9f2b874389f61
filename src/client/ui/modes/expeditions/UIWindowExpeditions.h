/*
 * Declares the expedition map window, its setup type and the two kinds of element that it takes
 * from pools. The window keeps the elements in use in two lists and can refresh a single
 * expedition by its string key; its handlers accept separate events for updated, started and
 * completed expeditions. Elements refer to their configs through bare pointers, so the configs
 * must outlive them. Scene parts are held weakly or as node handles, so the scene owns them and
 * they have to be checked before use.
 */
#pragma once
// The day's expedition map: faction elements (progress, chest claim, lock) and expedition
// elements (offered, under way with a countdown on the server clock, completed with a claim),
// the reset countdown, the simultaneous count and the global level button.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// The header names these types only through pointers, references and smart pointers, so incomplete
// declarations are enough; a source file that reads their members has to include the full
// definitions.
class ExpeditionConfig;
class ExpeditionFactionConfig;
class ExpeditionGlobalLevelConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class EventExpeditionCompleted;
class EventExpeditionStarted;
class EventExpeditionsUpdated;
class ExpeditionService;
class HeroesManager;
}  // namespace Meta::Managers
namespace Platform {
class Image;
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class UIButton;
class UICloudTimer;
class UIManager;

namespace Expeditions {

// The tint of a colour row, each channel of 0..255 divided by 255.
Platform::Color FactionColor(const Model::Configs::ExpeditionFactionConfig& faction);

// Binds one expedition config and its end time to a map element. Before the first SetContent there
// is no config and Expedition() returns null, so code that walks the elements has to allow for
// that.
class UIWindowExpeditionsElementExpedition final : public UIBase {
public:
    UIWindowExpeditionsElementExpedition();
    ~UIWindowExpeditionsElementExpedition() override;

    // The element keeps a non-owning pointer to its config, so pass an object that outlives the
    // element's use of it, not a temporary.
    void SetContent(const Model::Configs::ExpeditionConfig& expedition, int64_t endTime);
    // Stores the end time and restarts the countdown.
    void SetContentDuration(int64_t endTime);
    // This is a reference and not a copy; copy the key if it has to survive the element being
    // given another expedition.
    const std::string& ExpeditionKey() const;
    const Model::Configs::ExpeditionConfig* Expedition() const { return expedition_; }
    bool IsInProgress() const;
    bool IsCompleted() const;
    // Returns a bare pointer, while the field behind it is weak, so holding the result keeps
    // nothing alive: test it and use it at once.
    IDelayedRewardEmitSource* EmitSource() const;
    void ButtonExpeditionClicked();
    void ButtonClaimClicked();
    static const Platform::SerializedMembers<UIWindowExpeditionsElementExpedition>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void TearDown() override;

private:
    void RefreshState();
    void RefreshIcon();

    const Model::Configs::ExpeditionConfig* expedition_ = nullptr;
    // Stays 0 until an end time is given.
    int64_t completionTime_ = 0;
    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;
    std::shared_ptr<Meta::Managers::HeroesManager> heroesManager_;
    // The manager the token belongs to: a token means nothing to another one.
    std::weak_ptr<UIManager> popupManager_;
    // Has a value only while a popup subscription is held. Read it together with popupManager_:
    // give the token back to that manager, not to whichever one is current by then.
    std::optional<UIEvent<UIOverlayBase&>::Token> popupClosedToken_;
    bool pointerPlaced_ = false;

    Platform::NodeHandle objectFaction_;
    std::weak_ptr<Platform::Image> imageColored_;
    std::weak_ptr<Platform::Image> imageFactionIcon_;
    Platform::NodeHandle objectHero_;
    std::weak_ptr<Platform::Image> imageHero_;
    std::weak_ptr<UICloudTimer> timer_;
    Platform::NodeHandle objectCompleted_;
    std::weak_ptr<UIButton> buttonExpedition_;
    std::weak_ptr<UIButton> buttonClaim_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
};

// Binds one faction config and its lock state to a map element; Faction() is null until SetContent
// has run.
class UIWindowExpeditionsElementFaction final : public UIBase {
public:
    UIWindowExpeditionsElementFaction();
    ~UIWindowExpeditionsElementFaction() override;

    void SetContent(const Model::Configs::ExpeditionFactionConfig& faction, bool unlocked);
    // Takes no arguments, so it works from the faction and lock state already held; call
    // SetContent first.
    void RefreshContent();
    const Model::Configs::ExpeditionFactionConfig* Faction() const { return faction_; }
    void ButtonElementClicked();
    void ButtonClaimClicked();
    void ButtonLockedClicked();
    static const Platform::SerializedMembers<UIWindowExpeditionsElementFaction>& Serialized();

protected:
    // Unlike the expedition element, this class overrides no Subscribe, Unsubscribe or TearDown.
    // An event subscription added here needs those overrides too, or nothing in the class would
    // end it.
    void Initialize() override;

private:
    // Mind the polarity: SetContent takes unlocked, while this method and locked_ use the opposite
    // sense, so unlocked = true corresponds to locked = false.
    void SetLockedMode(bool locked);
    void RefreshProgress();
    void RefreshIcon();
    void RefreshMapArt();
    bool IsReached() const;

    const Model::Configs::ExpeditionFactionConfig* faction_ = nullptr;
    bool locked_ = false;
    Platform::NodeHandle mapArt_;
    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;

    std::weak_ptr<Platform::Image> imageColored_;
    std::weak_ptr<Platform::Image> imageIcon_;
    Platform::NodeHandle artRoot_;
    std::weak_ptr<Platform::Image> imageProgressFill_;
    std::weak_ptr<Platform::Label> captionProgress_;
    Platform::NodeHandle objectProgress_;
    // The two lock states have a list of nodes each, so a state can cover several nodes or none.
    std::vector<Platform::NodeHandle> objectsLocked_;
    std::vector<Platform::NodeHandle> objectsUnlocked_;
    std::weak_ptr<UIButton> buttonElement_;
    std::weak_ptr<UIButton> buttonClaim_;
    std::weak_ptr<UIButton> buttonLocked_;
};

// Adds no fields, so the window is opened without parameters. TypeName() gives the bare class
// name, whereas the EMBER_TYPE_NAME entry below has the "Client." prefix; the two strings are not
// interchangeable.
class UISetupWindowExpeditions final : public AbstractUISetup {
public:
    UISetupWindowExpeditions();
    ~UISetupWindowExpeditions() override;
    std::string_view TypeName() const override { return "UISetupWindowExpeditions"; }
};

class UIWindowExpeditions final : public UIWindowBase<UISetupWindowExpeditions> {
public:
    UIWindowExpeditions();
    ~UIWindowExpeditions() override;

    void RefreshContent();
    void RefreshExpedition(const std::string& expeditionKey);
    // The elements shown, in map order.
    std::vector<std::shared_ptr<UIWindowExpeditionsElementExpedition>> ExpeditionElements() const;
    // Returned by value: the caller gets a snapshot whose shared pointers keep the elements alive,
    // and a later change to the window's list does not disturb a loop over it.
    std::vector<std::shared_ptr<UIWindowExpeditionsElementFaction>> FactionElements() const;
    void OpenGlobalProgress();
    void OpenInfo();
    static const Platform::SerializedMembers<UIWindowExpeditions>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupWindowExpeditions& setup) override;

private:
    void RefreshCaptionSimultaneous();
    void RefreshFactions();
    void RefreshExpeditions();
    // An expedition may have no element on show, so check the result before using it.
    std::shared_ptr<UIWindowExpeditionsElementExpedition> FindElement(const std::string& expeditionKey) const;
    void OnExpeditionsUpdated(Meta::Managers::EventExpeditionsUpdated& event);
    void OnExpeditionStarted(Meta::Managers::EventExpeditionStarted& event);
    void OnExpeditionCompleted(Meta::Managers::EventExpeditionCompleted& event);

    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;
    // Members are destroyed in reverse order of declaration, so the two element lists below
    // release their references before the pools go. Keep the lists declared after the pools.
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIWindowExpeditionsElementFaction>> poolFactions_;
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIWindowExpeditionsElementExpedition>> poolExpeditions_;
    std::vector<std::shared_ptr<UIWindowExpeditionsElementFaction>> factions_;
    std::vector<std::shared_ptr<UIWindowExpeditionsElementExpedition>> expeditions_;
    bool subscribed_ = false;

    std::weak_ptr<UICloudTimer> timerReset_;
    std::weak_ptr<Platform::Label> captionSimultaneous_;
    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIButton> buttonInfo_;
    Platform::NodeHandle objectGlobalLevel_;
    std::weak_ptr<Platform::Label> captionGlobalLevel_;
    std::weak_ptr<UIButton> buttonGlobalLevel_;
    Platform::NodeHandle factionsRoot_;
    // Shared and const: the window keeps the template alive for as long as it needs new elements,
    // and cannot alter it.
    std::shared_ptr<const Platform::NodeTemplate> factionTemplate_;
    Platform::NodeHandle expeditionsRoot_;
    std::shared_ptr<const Platform::NodeTemplate> expeditionTemplate_;
};

// The window's, popups' and elements' types; once per process is enough.
void RegisterExpeditionTypes();

}  // namespace Expeditions
}  // namespace Client

// The registered string is independent of the C++ name: Client::Expeditions::UIWindowExpeditions
// is known as "Client.UIWindowExpeditions", without the inner namespace. Renaming a class does not
// change its string.
EMBER_TYPE_NAME(Client::Expeditions::UIWindowExpeditionsElementExpedition,
                "Client.UIWindowExpeditionsElementExpedition")
EMBER_TYPE_NAME(Client::Expeditions::UIWindowExpeditionsElementFaction, "Client.UIWindowExpeditionsElementFaction")
EMBER_TYPE_NAME(Client::Expeditions::UISetupWindowExpeditions, "Client.UISetupWindowExpeditions")
EMBER_TYPE_NAME(Client::Expeditions::UIWindowExpeditions, "Client.UIWindowExpeditions")
