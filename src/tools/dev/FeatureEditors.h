/*
 * Declares three panels that drive game features from developer controls, plus the list element
 * used by the offers panel. Controls are held as weak pointers, so a panel does not own them and
 * has to lock one before use. Serialized() lists the control fields by name, Initialize attaches
 * the handlers, and Activate, where overridden, reloads the shown state. The public methods are
 * mostly those handlers, and can also be called directly to get the same effect as the control.
 */
#pragma once
// The expedition, offer and roulette panels: they read the feature's state when shown and
// change it only through developer commands, one per action.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class ExpeditionFactionConfig;
class IOffer;
}  // namespace Model::Configs

namespace Meta::Managers {
class ExpeditionService;
}

namespace Client {
class InfinityScroll2GridSizeProviderScene;
class InfinityScrollRect2;
class UIButtonText;
}  // namespace Client

namespace Platform {
class Dropdown;
class InputField;
class Label;
class Slider;
}  // namespace Platform

namespace DevTools {

// Edits the global level and the reward progress of one faction at a time. The slider belongs to
// whichever faction is selected in the drop-down, so a change of faction reloads its range and
// value.
class UICheatsEditorExpeditions final : public Client::UIBase {
public:
    UICheatsEditorExpeditions();
    ~UICheatsEditorExpeditions() override;

    void SetGlobalLevel();
    void SetFactionProgress();
    void DropdownGlobalLevelChanged(int32_t option);
    void DropdownFactionChanged(int32_t option);
    void SliderRewardProgressValueChanged(float value);
    void InitializeNewExpeditions();
    void FinishAllActive();
    void DuplicateActive();

    static const Platform::SerializedMembers<UICheatsEditorExpeditions>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    // The faction rows in key order.
    std::vector<const Model::Configs::ExpeditionFactionConfig*> Factions() const;
    // Null when the option does not lie within Factions().
    const Model::Configs::ExpeditionFactionConfig* FactionAt(int32_t option) const;
    void ShowCaption();

    std::weak_ptr<Platform::Dropdown> dropdownGlobalLevel_;
    std::weak_ptr<Platform::Dropdown> dropdownFactions_;
    std::weak_ptr<Platform::Slider> sliderRewardProgress_;
    std::weak_ptr<Platform::Label> captionRewardProgress_;
    std::weak_ptr<Client::UIButton> buttonInitializeNew_;
    std::weak_ptr<Client::UIButton> buttonFinishAll_;
    std::weak_ptr<Client::UIButton> buttonDuplicate_;
    // Found in Initialize and possibly null; while it is null, Activate leaves the controls
    // untouched.
    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;
};

// One offer of the list; a click takes its reward.
class UICheatsEditorOffersElement final : public Client::UIButton,
                                          public Client::IInfinityScroll2Element<const Model::Configs::IOffer*> {
public:
    UICheatsEditorOffersElement();
    ~UICheatsEditorOffersElement() override;

    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    // The data index is ignored, since the entry's key is all that the element needs.
    void SetContent(const Model::Configs::IOffer* const& contentEntry, int32_t dataIndex) override;
    void SetVisibility(bool isVisible) override { Client::UIButton::SetVisibility(isVisible); }
    void PointerClicked() override;
    const std::string& OfferKey() const { return offerKey_; }

    static const Platform::SerializedMembers<UICheatsEditorOffersElement>& Serialized();

private:
    std::weak_ptr<Platform::Label> richText_;
    // Copied from the offer by SetContent and sent on a click; empty until the first content
    // arrives.
    std::string offerKey_;
};

// Shows the configured offers in a scroll view with a limited set of elements, moved one index at
// a time by two buttons. The list is read once in Initialize; there is no Activate to reload it.
class UICheatsEditorOffers final : public Client::UIBase {
public:
    UICheatsEditorOffers();
    ~UICheatsEditorOffers() override;

    void Scroll(bool up);
    void OnUpClick() { Scroll(true); }
    void OnDownClick() { Scroll(false); }
    const std::vector<const Model::Configs::IOffer*>& Offers() const { return offers_; }

    static const Platform::SerializedMembers<UICheatsEditorOffers>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Client::InfinityScrollRect2> scroll_;
    std::weak_ptr<Client::InfinityScroll2GridSizeProviderScene> sizeProvider_;
    // The views handed to the provider; those that have expired by the time Initialize runs are
    // not used.
    std::vector<std::weak_ptr<UICheatsEditorOffersElement>> elements_;
    std::weak_ptr<Client::UIButton> up_;
    std::weak_ptr<Client::UIButton> down_;
    std::vector<const Model::Configs::IOffer*> offers_;
    // Owned here while the scroll view holds only a plain pointer to it. Declared after offers_,
    // so it is destroyed before the list it was built from.
    std::unique_ptr<Client::InfinityScroll2DefaultContentProvider<const Model::Configs::IOffer*>> provider_;
};

// Forces the result of the roulette roll and resets its experience, claimed rewards and free spin.
// The numbered buttons, the reset button and the drop-down all lead to
// DropdownTargetRollValueChanged.
class UICheatsEditorRoulette final : public Client::UIBase {
public:
    // Sets both the number of buttons wired and the end of range_, so the last forced value is 11.
    // Changing it alters the drop-down's options too.
    static constexpr int32_t ButtonCount = 12;

    UICheatsEditorRoulette();
    ~UICheatsEditorRoulette() override;

    void ButtonSetExperienceClicked();
    void ButtonClearGatheredRewardsClicked();
    void ButtonSetFreeSpinClicked();
    void DropdownTargetRollValueChanged(int32_t index);
    // Takes an option index, not a roll value: forcing roll 0 needs option 1.
    void SetDropdownValue(int32_t dropdownValue);
    void RefreshProgressLineOfWindowRoulette();

    static const Platform::SerializedMembers<UICheatsEditorRoulette>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    std::weak_ptr<Platform::InputField> inputFieldExperience_;
    std::weak_ptr<Client::UIButton> buttonSetExperience_;
    std::weak_ptr<Platform::Dropdown> dropdownTargetRoll_;
    std::vector<std::weak_ptr<Client::UIButtonText>> buttons_;
    std::weak_ptr<Client::UIButtonText> buttonResetTargetRoll_;
    std::weak_ptr<Client::UIButton> buttonClearGatheredRewards_;
    std::weak_ptr<Client::UIButton> buttonSetFreeSpin_;
    // Option i stands for i - 1: -1 (no forcing), then the reward positions 0 to 11.
    std::vector<int32_t> range_;
};

// Has to run before the resource system is expected to create any of these classes by type.
void RegisterFeatureEditorTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorExpeditions, "DevTools.UICheatsEditorExpeditions")
EMBER_TYPE_NAME(DevTools::UICheatsEditorOffersElement, "DevTools.UICheatsEditorOffersElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorOffers, "DevTools.UICheatsEditorOffers")
EMBER_TYPE_NAME(DevTools::UICheatsEditorRoulette, "DevTools.UICheatsEditorRoulette")
