/*
 * Runs the form that creates a clan or edits the player's own, including the payment. SetContent
 * chooses the mode and fills the fields; edits then lead to RefreshSaveButtons, which shows one of
 * three buttons. Each of these copies the fields into an Action and hands it to Run with a price.
 * TrySpendAndAction reserves the price, awaits the Action, and then finalizes the spend, returns
 * it, or leaves it reserved when the outcome is unknown. Server calls can outlast the form, so the
 * coroutines hold a copy of alive_ and check it after an await before they touch members.
 */
#include "client/ui/clans/UIClanSettings.h"

#include <exception>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/clans/ClanCreateService.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanManageService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/ClanExceptions.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/clans/UIPopupClanSelectCountry.h"
#include "client/ui/clans/UIPopupClanSelectFlag.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanAvatarColorConfig.h"
#include "config/economy/ClanAvatarConfig.h"
#include "config/economy/ClanConstantsConfig.h"
#include "config/economy/ClanRegionConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/economy/ClanSpendManagerSaveData.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

namespace Commands = Meta::CommandProcessor::Commands::Clan;

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIClanSettings");
    return logger;
}

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// Dereferences the service without a check, so the config manager has to be registered before the
// form is used.
Model::Configs::IConfigManager& Configs() { return *Resolve<Model::Configs::IConfigManager>(); }

Model::Configs::ClanConstantsConfig& Constants() { return *Configs().ClanConstants(); }

void SetCurrencyIcon(const std::weak_ptr<Platform::Image>& icon, const Model::Configs::CurrencyConfig* currency) {
    auto image = icon.lock();
    if (image == nullptr || currency == nullptr) return;
    if (const auto products = Products::Instance()) image->SetSprite(products->GetEntry(currency).Icon);
}

void SetActive(const Platform::NodeHandle& node, bool active) {
    if (auto* n = node.Get()) Platform::Engine::Current()->SetActive(*n, active);
}

// Has the callback shape that ClanExceptionHandler is given. The codes are joined with commas
// after the text: "Failed" with codes 12 and 40 reads "Failed 12,40".
void ShowHintText(const std::exception_ptr&, const std::string& description, const std::vector<std::string>& codes) {
    std::string joined;
    for (const auto& code : codes) joined += (joined.empty() ? "" : ",") + code;
    UIManager::Instance()->ShowHint(description + " " + joined);
}

// Whether the clan server answered the failed request, so the action surely did not happen.
bool ServerAnswered(const std::exception_ptr& error) {
    // Rethrowing lets the catch clauses sort the failure by type, and the first that fits wins.
    // The network and cancellation types therefore stand before IHasPublicErrorCode: an error that
    // is both still counts as unanswered.
    try {
        std::rethrow_exception(error);
    } catch (const NetworkException&) {
        return false;
    } catch (const NoServerResponseException&) {
        return false;
    } catch (const InternalLogicErrorException&) {
        return false;
    } catch (const Ember::OperationCanceledException&) {
        return false;
    } catch (const IHasPublicErrorCode&) {
        return true;
    } catch (...) {
        // An unknown error counts as no answer, which keeps the reserve instead of paying it back
        // for an action that may have happened.
        return false;
    }
}

}  // namespace

UISetupPopupClanSettings::UISetupPopupClanSettings() = default;
UISetupPopupClanSettings::UISetupPopupClanSettings(Mode selectedMode) : SelectedMode(selectedMode) {}
UISetupPopupClanSettings::~UISetupPopupClanSettings() = default;

UIClanSettings::UIClanSettings() = default;

UIClanSettings::~UIClanSettings() { *alive_ = false; }

// Wires whatever inputs and buttons are present. The two input handlers hold the form weakly and
// check that it is alive, since no subscription is removed here.
void UIClanSettings::Initialize() {
    if (auto input = inputName_.lock()) {
        std::weak_ptr<Platform::Component> self = shared_from_this();
        input->OnValueChanged.Subscribe([self](const std::string& text) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIClanSettings&>(*alive).OnNameChanged(text);
        });
    }
    if (auto input = inputDescription_.lock()) {
        std::weak_ptr<Platform::Component> self = shared_from_this();
        input->OnValueChanged.Subscribe([self](const std::string& text) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get()))
                static_cast<UIClanSettings&>(*alive).OnDescriptionChanged(text);
        });
    }
    if (auto button = buttonCreateClan_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIClanSettings::ButtonCreateClicked);
    }
    if (auto button = buttonSave_.lock()) ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIClanSettings::ButtonSaveClicked);
    if (auto button = buttonSaveFree_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIClanSettings::ButtonSaveFreeClicked);
    }
    if (auto button = buttonFlagStyle_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIClanSettings::ButtonFlagStyleClicked);
    }
    if (auto button = buttonFlagIcon_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIClanSettings::ButtonFlagIconClicked);
    }
    if (auto button = buttonCountry_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIClanSettings::ButtonCountryClicked);
    }
    SetActive(nameErrorHint_, false);
    SetActive(descriptionErrorHint_, false);
}

// closeAction_ is stored first because a successful save calls it. SetMode comes before the fields
// are filled, as RefreshSaveButtons reads currentMode_ on each change. The creation form is filled
// at once; the settings arrive later, from a load that is not awaited here.
void UIClanSettings::SetContent(const UISetupPopupClanSettings& setup, std::function<void()> closeAction) {
    closeAction_ = std::move(closeAction);
    SetMode(setup.SelectedMode);
    if (setup.SelectedMode == Mode::Creation) {
        SetCreationContent();
    } else {
        Tasks::Forget(SetSettingsContentAsync(alive_), Logger(), "The clan settings load");
    }
}

void UIClanSettings::SetMode(Mode mode) {
    currentMode_ = mode;
    SetActive(captionCreation_, mode == Mode::Creation);
    SetActive(captionSettings_, mode == Mode::Settings);
    RefreshSaveButtons();
}

void UIClanSettings::SetCreationContent() {
    // The name ends in a random number, such as 4821 after the localized word and an underscore.
    // Range leaves out its upper bound, as the index draws below rely on, so the highest number is
    // 999998 and five colours give the indexes 0 to 4.
    const int32_t number = Platform::EngineRandom::Range(1, 999999);
    if (auto input = inputName_.lock()) {
        input->SetText(Ember::Format("{0}_{1}", Localization::Get("caption_clan"), number));
    }
    // Set before the text, because OnDescriptionChanged subtracts from descriptionLimit_ if
    // setting the text raises the change event.
    descriptionLimit_ = Constants().DescriptionMaxCharacters();
    if (auto input = inputDescription_.lock()) {
        input->SetText("");
        input->SetCharacterLimit(descriptionLimit_);
    }
    SetRemaining(0);

    std::vector<const Model::Configs::ClanAvatarColorConfig*> colors;
    for (const auto& [key, row] : *Configs().ClanAvatarColorTable()) colors.push_back(row);
    std::vector<const Model::Configs::ClanAvatarConfig*> icons;
    for (const auto& [key, row] : *Configs().ClanAvatarTable()) icons.push_back(row);
    if (!colors.empty() && !icons.empty()) {
        const auto* style = colors[static_cast<size_t>(Platform::EngineRandom::Range(0, static_cast<int32_t>(colors.size())))];
        const auto* icon = icons[static_cast<size_t>(Platform::EngineRandom::Range(0, static_cast<int32_t>(icons.size())))];
        SelectFlag(style->ServerAvatarColorId(), icon->ServerAvatarId());
    }

    const std::string& region = Resolve<Arena::PvpRegionManager>()->GetRegion();
    const Model::Configs::ClanRegionConfig* chosen = nullptr;
    // The first row is the fallback and a row with the player's region code replaces it. With
    // codes DE, FR and US, region FR chooses the second row and region JP stays with DE. A row
    // without a code can only be the fallback; an empty table chooses nothing.
    for (const auto& [key, row] : *Configs().ClanRegionTable()) {
        if (chosen == nullptr) chosen = row;
        if (row->ContryIsoCode().has_value() && *row->ContryIsoCode() == region) {
            chosen = row;
            break;
        }
    }
    if (chosen != nullptr) SelectCountry(chosen->Key());
    SetButtonPrice();
}

// Loads the clan id, then the info for it, into locals. Members are written only after both awaits
// and the alive check, because the form may have been destroyed while waiting. alive is taken by
// value, so it lives in the coroutine and does not depend on the form.
Tasks::Task<void> UIClanSettings::SetSettingsContentAsync(std::shared_ptr<bool> alive) {
    try {
        auto clanId = co_await Resolve<ClanMyClanService>()->GetMyClan();
        auto info = co_await Resolve<ClanInfoService>()->GetOrLoadInfo(clanId);
        if (!*alive) co_return;
        playerClanId_ = std::move(clanId);
        originalSettings_ = std::move(info);
    } catch (...) {
        // The form stays as it was.
        co_return;
    }
    const std::string description = originalSettings_.Description.value_or("");
    if (auto input = inputName_.lock()) input->SetText(originalSettings_.Name.value_or(""));
    descriptionLimit_ = Constants().DescriptionMaxCharacters();
    if (auto input = inputDescription_.lock()) {
        input->SetText(description);
        input->SetCharacterLimit(descriptionLimit_);
    }
    SetRemaining(description.size());
    SelectFlag(originalSettings_.AvatarColor, originalSettings_.Avatar);
    SelectCountry(originalSettings_.RegionId.value_or(""));
    SetButtonSavePrice();
    RefreshSaveButtons();
}

// The style only hints at the balance at the moment the form is filled: with too little money the
// button looks disabled, yet a click still reaches TrySpendAndAction, which asks the wallet again.
void UIClanSettings::SetButtonPrice() {
    auto& constants = Constants();
    ViewHelpers::SetText(creationPriceCaption_, NumFormatExtensions::ToStringKilos(constants.CreateCurrencyAmount(), 4));
    const auto* currency = constants.CreateCurrencyIdRef();
    const bool enough = currency != nullptr &&
                        Resolve<Meta::Managers::IPlayerWalletManager>()->Has(*currency, constants.CreateCurrencyAmount());
    if (auto style = buttonCreateClanStyle_.lock()) {
        style->SetStyle(enough ? buttonCreateClanStyleEnabled_ : buttonCreateClanStyleDisabled_);
    }
    SetCurrencyIcon(creationPriceIcon_, currency);
}

// The counterpart of SetButtonPrice for the edit price. It reuses the create button's two style
// values, so changing one of those changes both buttons.
void UIClanSettings::SetButtonSavePrice() {
    auto& constants = Constants();
    ViewHelpers::SetText(editPriceCaption_, NumFormatExtensions::ToStringKilos(constants.EditCurrencyAmount(), 4));
    const auto* currency = constants.EditCurrencyIdRef();
    const bool enough = currency != nullptr &&
                        Resolve<Meta::Managers::IPlayerWalletManager>()->Has(*currency, constants.EditCurrencyAmount());
    if (auto style = buttonSaveStyle_.lock()) {
        style->SetStyle(enough ? buttonCreateClanStyleEnabled_ : buttonCreateClanStyleDisabled_);
    }
    SetCurrencyIcon(editPriceIcon_, currency);
}

void UIClanSettings::ButtonFlagStyleClicked() { OpenFlagPopup(static_cast<int32_t>(UISetupPopupClanSelectFlag::Mode::Style)); }

void UIClanSettings::ButtonFlagIconClicked() { OpenFlagPopup(static_cast<int32_t>(UISetupPopupClanSelectFlag::Mode::Icon)); }

// mode is cast back to the popup's enum, so it must come from one of its values. The popup starts
// from the current pair of ids and hands back a pair, which SelectFlag takes whole. Its callback
// holds the form weakly, so a choice made after the form is gone is dropped.
void UIClanSettings::OpenFlagPopup(int32_t mode) {
    std::weak_ptr<Platform::Component> self = shared_from_this();
    UIManager::Instance()->ActivatePopup<UIPopupClanSelectFlag>(std::make_shared<UISetupPopupClanSelectFlag>(
        static_cast<UISetupPopupClanSelectFlag::Mode>(mode), selectedFlagStyleId_, selectedFlagIconId_,
        [self](int32_t styleId, int32_t iconId) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIClanSettings&>(*alive).SelectFlag(styleId, iconId);
            }
        }));
}

void UIClanSettings::ButtonCountryClicked() {
    std::weak_ptr<Platform::Component> self = shared_from_this();
    UIManager::Instance()->ActivatePopup<UIPopupClanSelectCountry>(
        std::make_shared<UISetupPopupSelectCountry>(selectedCountryId_, [self](const std::string& key) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIClanSettings&>(*alive).SelectCountry(key);
        }));
}

// Common end point for the random flag, the loaded flag and the popup's choice. Both ids need a
// config row, because UIClanFlag::SetContent throws ArgumentException for one it cannot find.
void UIClanSettings::SelectFlag(int32_t styleId, int32_t iconId) {
    selectedFlagStyleId_ = styleId;
    selectedFlagIconId_ = iconId;
    if (auto flag = flag_.lock()) flag->SetContent(styleId, iconId);
    RefreshSaveButtons();
}

// The id is kept even when the region table has no row for it, so it is still sent with a save;
// the caption then keeps its former text.
void UIClanSettings::SelectCountry(const std::string& countryId) {
    selectedCountryId_ = countryId;
    Model::Configs::ClanRegionConfig* region = nullptr;
    if (Configs().ClanRegionTable()->TryGetValue(countryId, region) && region != nullptr) {
        ViewHelpers::SetText(countryCaption_, Localization::Get(region->Title_Localized().value_or("")));
    }
    RefreshSaveButtons();
}

// Decides which edits cost money: the name, the icon and the flag colour. The description and the
// country are left out, so changing only those keeps the free save button.
bool UIClanSettings::IsSettingsChanged() const {
    return NameText() != originalSettings_.Name.value_or("") || selectedFlagIconId_ != originalSettings_.Avatar ||
           selectedFlagStyleId_ != originalSettings_.AvatarColor;
}

// Shows one of the three buttons. In settings mode an unchanged name and flag gives the free
// button and a change there the paid one; putting the old name back brings the free button again.
void UIClanSettings::RefreshSaveButtons() {
    const bool creation = currentMode_ == Mode::Creation;
    const bool changed = !creation && IsSettingsChanged();
    if (auto button = buttonCreateClan_.lock()) button->SetVisibility(creation);
    if (auto button = buttonSave_.lock()) button->SetVisibility(!creation && changed);
    if (auto button = buttonSaveFree_.lock()) button->SetVisibility(!creation && !changed);
}

// The text argument is not used, as RefreshSaveButtons reads the name from the input itself. An
// edit also takes the last name error away.
void UIClanSettings::OnNameChanged(const std::string&) {
    SetActive(nameErrorHint_, false);
    RefreshSaveButtons();
}

void UIClanSettings::OnDescriptionChanged(const std::string& text) {
    SetActive(descriptionErrorHint_, false);
    SetRemaining(text.size());
    RefreshSaveButtons();
}

// The subtraction is signed so that a text over the limit shows as negative: limit 200 and length
// 210 give -10, where size_t would wrap to a huge number.
void UIClanSettings::SetRemaining(size_t length) {
    ViewHelpers::SetText(descriptionRemainingCaption_,
                         Ember::Format("{0}", static_cast<int64_t>(descriptionLimit_) - static_cast<int64_t>(length)));
}

void UIClanSettings::ShowNameHint(const std::string& key) {
    SetActive(nameErrorHint_, true);
    ViewHelpers::SetText(nameErrorCaption_, Localization::Get(key));
}

void UIClanSettings::ShowDescriptionHint(const std::string& key) {
    SetActive(descriptionErrorHint_, true);
    ViewHelpers::SetText(descriptionErrorCaption_, Localization::Get(key));
}

std::string UIClanSettings::NameText() const {
    auto input = inputName_.lock();
    return input != nullptr ? input->Text() : std::string();
}

std::string UIClanSettings::DescriptionText() const {
    auto input = inputDescription_.lock();
    return input != nullptr ? input->Text() : std::string();
}

// Copies the fields at the moment of the click, so edits made while the request runs do not change
// what is sent.
void UIClanSettings::ButtonCreateClicked() {
    auto& constants = Constants();
    const std::string name = NameText();
    const std::string description = DescriptionText();
    const int32_t icon = selectedFlagIconId_;
    const int32_t style = selectedFlagStyleId_;
    const std::string country = selectedCountryId_;
    Run(constants.CreateCurrencyIdRef(), constants.CreateCurrencyAmount(), "create_clan",
        [name, description, icon, style, country]() -> Tasks::Task<void> {
            co_await Resolve<ClanCreateService>()->CreateClan(name, description, icon, style, country);
        });
}

// Both save buttons send this same full set of fields; they differ only in the price.
UIClanSettings::Action UIClanSettings::ChangeInfoAction() {
    const std::string clanId = playerClanId_;
    const std::string name = NameText();
    const std::string description = DescriptionText();
    const int32_t icon = selectedFlagIconId_;
    const int32_t style = selectedFlagStyleId_;
    const std::string country = selectedCountryId_;
    return [clanId, name, description, icon, style, country]() -> Tasks::Task<void> {
        co_await Resolve<ClanManageService>()->ChangeInfo(clanId, name, description, icon, style, country);
    };
}

void UIClanSettings::ButtonSaveClicked() {
    auto& constants = Constants();
    Run(constants.EditCurrencyIdRef(), constants.EditCurrencyAmount(), "edit_clan_settings", ChangeInfoAction());
}

// The amount 0 skips the reserve, the finalize and the chargeback in TrySpendAndAction. The
// currency is passed all the same, because a null price throws there.
void UIClanSettings::ButtonSaveFreeClicked() {
    Run(Constants().EditCurrencyIdRef(), 0, "edit settings free", ChangeInfoAction());
}

void UIClanSettings::Run(const Model::Configs::CurrencyConfig* price, int32_t amount, std::string purpose,
                         Action action) {
    lastAction_.emplace(TrySpendAndAction(price, amount, std::move(purpose), std::move(action)));
    Tasks::Forget(*lastAction_, Logger(), "The clan settings save");
}

// Gives back a price that an earlier attempt reserved and did not settle. A missing currency key
// or an amount below 1 means there is no reserve. purpose is that of the new attempt, so the
// record reads, for example, "clan" and "chargeback create_clan".
void UIClanSettings::ReturnOpenReservation(const std::string& purpose) {
    auto saves = Resolve<Meta::Managers::SaveData::ISaveDataProvider>();
    const auto* reserve = saves != nullptr ? saves->Get<Meta::Managers::SaveData::Clan::ClanSpendManagerSaveData>() : nullptr;
    if (reserve == nullptr || !reserve->ReservedCurrencyKey.has_value() || reserve->ReservedCurrencyKey->empty() ||
        reserve->ReservedAmount < 1) {
        return;
    }
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(), Commands::ClanChargebackCommand(Meta::Economy::CurrencyChangeInfo("clan", "chargeback " + purpose)));
}

// The coroutine behind the three buttons. purpose and action are taken by value, so they live in
// its frame across the await; price is a pointer into the config and is not read after the await.
Tasks::Task<void> UIClanSettings::TrySpendAndAction(const Model::Configs::CurrencyConfig* price, int32_t amount,
                                                    std::string purpose, Action action) {
    auto alive = alive_;
    if (price == nullptr) throw Ember::ArgumentNullException("price");
    // The price an unanswered attempt still holds is the player's again before the wallet is asked.
    if (amount > 0) ReturnOpenReservation(purpose);
    // An example: 500 coins, a price of 300 and an unanswered attempt leave 200 in the wallet. The
    // reserve is returned first, so this check sees 500 and passes; with 200 it would refuse.
    if (!Resolve<Meta::Managers::IPlayerWalletManager>()->Has(*price, amount)) {
        UIManager::Instance()->ShowHint(Localization::Get("NotEnought_" + price->Key()));
        co_return;
    }
    auto chargeback = [&purpose] {
        ServiceLocatorExtensions::ProcessCommand(
            ServiceLocator::Instance(),
            Commands::ClanChargebackCommand(Meta::Economy::CurrencyChangeInfo("clan", "chargeback " + purpose)));
    };
    // The price is reserved before the request goes out. If no answer comes, the reserve is still
    // in the save data for ReturnOpenReservation to find.
    if (amount > 0) {
        ServiceLocatorExtensions::ProcessCommand(
            ServiceLocator::Instance(),
            Commands::ClanSpendCommand(price->Key(), amount, Meta::Economy::CurrencyChangeInfo("clan", purpose)));
    }
    std::exception_ptr failure;
    try {
        // A lambda coroutine reads its captures from the lambda object, not from a copy in its own
        // frame. action stays in this frame until the await ends, which keeps the copied fields
        // valid.
        co_await action();
    } catch (...) {
        failure = std::current_exception();
    }
    // The spend is finalized even when the form is gone, as the action succeeded all the same.
    // Only the close callback needs the living form.
    if (failure == nullptr) {
        if (amount > 0) ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(), Commands::ClanSpendFinalizeCommand());
        if (*alive && closeAction_) closeAction_();
        co_return;
    }
    // With the form gone nothing is shown and a reserve stays open; the next paid attempt returns
    // it.
    if (!*alive) co_return;
    std::optional<ClanInputInfoErrorCode> inputCode;
    try {
        std::rethrow_exception(failure);
    } catch (const ClanInputInfoException& e) {
        inputCode = e.Code();
    } catch (...) {
    }
    if (inputCode.has_value()) {
        // Name and description errors appear in the hint of their own field and leave the form
        // open for a correction.
        switch (*inputCode) {
            case ClanInputInfoErrorCode::NameIsShort: ShowNameHint("caption_clans_create_name_short"); break;
            case ClanInputInfoErrorCode::NameIsLong: ShowNameHint("caption_clans_create_name_long"); break;
            case ClanInputInfoErrorCode::NameIsNotUnique:
                ShowNameHint("caption_clans_create_name_taken_exclamation");
                break;
            case ClanInputInfoErrorCode::DescriptionIsShort:
                ShowDescriptionHint("caption_clans_create_description_short");
                break;
            case ClanInputInfoErrorCode::DescriptionIsLong:
                ShowDescriptionHint("caption_clans_create_description_long");
                break;
            case ClanInputInfoErrorCode::AvatarInvalid:
            case ClanInputInfoErrorCode::AvatarColorInvalid: {
                // The popup can outlive the form, so it gets its own copy of closeAction_. A
                // rejected avatar closes the form once the popup calls back.
                auto close = closeAction_;
                ClanExceptionHandler handler(
                    [close](const std::exception_ptr& e, const std::string&, const std::vector<std::string>& codes) {
                        ClanErrorHandlerService::ShowErrorPopup(e, Localization::Get("caption_invalid_avatar"), codes,
                                                                [close] {
                                                                    if (close) close();
                                                                });
                    },
                    true);
                handler.Handle(failure);
                break;
            }
            default: {
                ClanExceptionHandler handler(&ShowHintText, true);
                handler.Handle(failure);
                break;
            }
        }
        // Every input error counts as a refusal, so a reserved price goes back at once without
        // asking ServerAnswered.
        if (amount > 0) chargeback();
        co_return;
    }
    ClanExceptionHandler handler(&ShowHintText, true);
    handler.Handle(failure);
    // A refusal of the server means nothing was done: the reserve goes back. Without an answer the
    // outcome is unknown and the reserve stays until the next attempt returns it.
    if (amount > 0 && ServerAnswered(failure)) chargeback();
}

// The two style values serve both paid buttons, although their serialized names speak only of the
// create button.
const Platform::SerializedMembers<UIClanSettings>& UIClanSettings::Serialized() {
    using T = UIClanSettings;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionCreation_>("_captionCreation"),
                           M::Member<&T::captionSettings_>("_captionSettings"),
                           M::Member<&T::flag_>("_flag"),
                           M::Member<&T::buttonFlagStyle_>("_buttonFlagStyle"),
                           M::Member<&T::buttonFlagIcon_>("_buttonFlagIcon"),
                           M::Member<&T::inputName_>("_inputName"),
                           M::Member<&T::nameErrorHint_>("_nameErrorHint"),
                           M::Member<&T::nameErrorCaption_>("_nameErrorCaption"),
                           M::Member<&T::inputDescription_>("_inputDescription"),
                           M::Member<&T::descriptionRemainingCaption_>("_descriptionRemainingCaption"),
                           M::Member<&T::descriptionErrorHint_>("_descriptionErrorHint"),
                           M::Member<&T::descriptionErrorCaption_>("_descriptionErrorCaption"),
                           M::Member<&T::buttonCountry_>("_buttonCountry"),
                           M::Member<&T::countryCaption_>("_countryCaption"),
                           M::Member<&T::buttonCreateClan_>("_buttonCreateClan"),
                           M::Member<&T::buttonCreateClanStyle_>("_buttonCreateClanStyle"),
                           M::Member<&T::buttonCreateClanStyleEnabled_>("_buttonCreateClanStyleEnabled"),
                           M::Member<&T::buttonCreateClanStyleDisabled_>("_buttonCreateClanStyleDisabled"),
                           M::Member<&T::creationPriceCaption_>("_creationPriceCaption"),
                           M::Member<&T::creationPriceIcon_>("_creationPriceIcon"),
                           M::Member<&T::buttonSave_>("_buttonSave"),
                           M::Member<&T::buttonSaveStyle_>("_buttonSaveStyle"),
                           M::Member<&T::editPriceCaption_>("_editPriceCaption"),
                           M::Member<&T::editPriceIcon_>("_editPriceIcon"),
                           M::Member<&T::buttonSaveFree_>("_buttonSaveFree")};
    return members;
}

}  // namespace Client
