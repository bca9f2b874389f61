/*
 * Keeps the state of a two-mode form in one view: the mode, the chosen flag and country, and the
 * clan data held as a server response. A setup object carries the mode into SetContent, next to
 * the callback for closing. Price and server work travel together, as Run and TrySpendAndAction
 * both take a price, an amount, a purpose and an Action, which is a function that starts a
 * coroutine when called. Coroutines can outlive the view, so it shares a life flag with them.
 */
#pragma once
// The form that creates a clan or, for its owner, changes its name, description, flag and
// country. Creating and paid saves reserve the price before the server request and confirm
// or return it after the answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/TypeName.h"
// Before the settings enums: the response reader's enum-name lookup must not meet their alias.
#include "client/net/responses/ClanResponses.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// Declarations are enough here because the header uses these types only through pointers and
// weak_ptr. Code that locks one and calls it needs the full header.
class CurrencyConfig;
}
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

class UIButton;
class UIButtonStyleSwitcher;
class UIClanFlag;
class UIInputFieldRestricted;

class UISetupPopupClanSettings final : public AbstractUISetup {
public:
    enum class Mode : int32_t { Creation = 0, Settings = 1 };
    UISetupPopupClanSettings();
    explicit UISetupPopupClanSettings(Mode selectedMode);
    ~UISetupPopupClanSettings() override;
    std::string_view TypeName() const override { return "UISetupPopupClanSettings"; }

    // The initializer applies to any constructor that does not set the field itself.
    Mode SelectedMode = Mode::Creation;
};

class UIClanSettings final : public UIBase {
public:
    using Mode = UISetupPopupClanSettings::Mode;
    using Action = std::function<Tasks::Task<void>()>;

    UIClanSettings();
    ~UIClanSettings() override;

    void SetContent(const UISetupPopupClanSettings& setup, std::function<void()> closeAction);
    void SelectFlag(int32_t styleId, int32_t iconId);
    void SelectCountry(const std::string& countryId);

    void ButtonCreateClicked();
    void ButtonSaveClicked();
    void ButtonSaveFreeClicked();
    void ButtonFlagStyleClicked();
    void ButtonFlagIconClicked();
    void ButtonCountryClicked();

    // The run of the last create or save, for those who wait for it.
    const std::optional<Tasks::Task<void>>& LastAction() const { return lastAction_; }
    Mode CurrentMode() const { return currentMode_; }
    int32_t SelectedFlagStyleId() const { return selectedFlagStyleId_; }
    int32_t SelectedFlagIconId() const { return selectedFlagIconId_; }
    const std::string& SelectedCountryId() const { return selectedCountryId_; }
    bool IsSettingsChanged() const;

    static const Platform::SerializedMembers<UIClanSettings>& Serialized();

protected:
    void Initialize() override;

private:
    void SetMode(Mode mode);
    void SetCreationContent();
    // The flag comes by value, so the coroutine frame owns a share of it and can still read it
    // once the view is gone. Test it after every suspension, before touching a member.
    Tasks::Task<void> SetSettingsContentAsync(std::shared_ptr<bool> alive);
    void SetButtonPrice();
    void SetButtonSavePrice();
    void RefreshSaveButtons();
    void OnNameChanged(const std::string& text);
    void OnDescriptionChanged(const std::string& text);
    void SetRemaining(size_t length);
    void ShowNameHint(const std::string& key);
    void ShowDescriptionHint(const std::string& key);
    // The purpose and the action are copied into the coroutine frame, but for the price only the
    // pointer is. The price config therefore has to outlive the whole run.
    Tasks::Task<void> TrySpendAndAction(const Model::Configs::CurrencyConfig* price, int32_t amount,
                                        std::string purpose, Action action);
    // A price still reserved from an attempt whose outcome stayed unknown goes back first.
    void ReturnOpenReservation(const std::string& purpose);
    std::string NameText() const;
    std::string DescriptionText() const;
    void Run(const Model::Configs::CurrencyConfig* price, int32_t amount, std::string purpose, Action action);
    Action ChangeInfoAction();
    void OpenFlagPopup(int32_t mode);

    Platform::NodeHandle captionCreation_;
    Platform::NodeHandle captionSettings_;
    // The widgets are held weakly, so the form does not keep them alive. Lock each one before use
    // and expect null when it was not assigned or has been destroyed.
    std::weak_ptr<UIClanFlag> flag_;
    std::weak_ptr<UIButton> buttonFlagStyle_;
    std::weak_ptr<UIButton> buttonFlagIcon_;
    std::weak_ptr<UIInputFieldRestricted> inputName_;
    Platform::NodeHandle nameErrorHint_;
    std::weak_ptr<Platform::Label> nameErrorCaption_;
    std::weak_ptr<UIInputFieldRestricted> inputDescription_;
    std::weak_ptr<Platform::Label> descriptionRemainingCaption_;
    Platform::NodeHandle descriptionErrorHint_;
    std::weak_ptr<Platform::Label> descriptionErrorCaption_;
    std::weak_ptr<UIButton> buttonCountry_;
    std::weak_ptr<Platform::Label> countryCaption_;
    std::weak_ptr<UIButton> buttonCreateClan_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonCreateClanStyle_;
    UIButtonStyle buttonCreateClanStyleEnabled_ = UIButtonStyle::Green;
    UIButtonStyle buttonCreateClanStyleDisabled_ = UIButtonStyle::Gray;
    std::weak_ptr<Platform::Label> creationPriceCaption_;
    std::weak_ptr<Platform::Image> creationPriceIcon_;
    std::weak_ptr<UIButton> buttonSave_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonSaveStyle_;
    std::weak_ptr<Platform::Label> editPriceCaption_;
    std::weak_ptr<Platform::Image> editPriceIcon_;
    std::weak_ptr<UIButton> buttonSaveFree_;

    Net::NetGetClanInfoResponse originalSettings_;
    std::function<void()> closeAction_;
    Mode currentMode_ = Mode::Creation;
    std::string playerClanId_;
    int32_t selectedFlagStyleId_ = 0;
    int32_t selectedFlagIconId_ = 0;
    std::string selectedCountryId_;
    // Zero until a limit is stored, so no remaining count can be worked out from it before that.
    int32_t descriptionLimit_ = 0;
    // Empty until a first run is stored, so readers check for a value before they wait on it.
    std::optional<Tasks::Task<void>> lastAction_;
    // The flag is allocated apart from the view because a plain bool member would vanish together
    // with it, just when a resumed coroutine needs to read it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupClanSettings, "Client.UISetupPopupClanSettings")
EMBER_TYPE_NAME(Client::UIClanSettings, "Client.UIClanSettings")
