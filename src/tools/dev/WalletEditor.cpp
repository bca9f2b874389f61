/*
 * Shows a row for each currency in the config table and turns a wanted amount into a relative
 * change command. Activating the panel returns the old rows to the pool and fills new ones, each
 * of which reads its amount from the wallet service. The add buttons send a fixed amount, while
 * setting zero and saving go through SendChangeTo, which works out the difference from the current
 * amount. Rows hold plain pointers to the currency configs and do not own them, so a config must
 * outlive its use by a row.
 */
#include "tools/dev/WalletEditor.h"

#include <limits>
#include <mutex>
#include <string_view>

#include "base/Format.h"
#include "client/ui/framework/UIButton.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/SceneNode.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "records/cheats/CheatCommands.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/economy/IPlayerWalletManager.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

using Meta::CommandProcessor::Commands::Cheats::CheatsAddCurrencyCommand;

// White space around the number is allowed, as the save's reading of a typed amount.
std::string_view Trimmed(std::string_view text) {
    // For " 250\n" first is 1 and the last kept position is 3, so the length is 3 - 1 + 1 = 3. The
    // result is a view into the argument, whose text must stay alive while it is used.
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of white space alone gives an empty view; without this return, substr would throw on
    // npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool Fits(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

UICheatsEditorWalletElement::UICheatsEditorWalletElement() = default;

UICheatsEditorWalletElement::~UICheatsEditorWalletElement() = default;

void UICheatsEditorWalletElement::Initialize() {
    DevPanelKit::OnClick(buttonSet0_, [this] { SetZero(); });
    DevPanelKit::OnClick(buttonAdd1_, [this] { AddAmount(1); });
    DevPanelKit::OnClick(buttonAdd100_, [this] { AddAmount(100); });
    DevPanelKit::OnClick(buttonAdd1000_, [this] { AddAmount(1000); });
}

void UICheatsEditorWalletElement::SetContent(const Model::Configs::CurrencyConfig& currencyConfig) {
    // Set before RefreshContent, which leaves the field alone while there is no currency.
    currencyConfig_ = &currencyConfig;
    if (auto caption = caption_.lock()) caption->SetText(currencyConfig.Key());
    RefreshContent();
}

int64_t UICheatsEditorWalletElement::Current() const {
    auto wallet = DevPanelKit::FindService<Meta::Managers::IPlayerWalletManager>();
    // Gives 0 when there is no wallet service or no currency yet, so callers get a number in
    // either case.
    return wallet && currencyConfig_ != nullptr ? wallet->Get(*currencyConfig_) : 0;
}

void UICheatsEditorWalletElement::RefreshContent() {
    if (auto field = inputField_.lock(); field && currencyConfig_ != nullptr) field->SetText(std::to_string(Current()));
}

// Sends the amount as it is, without reading the wallet first, and then shows what the wallet
// holds.
void UICheatsEditorWalletElement::AddAmount(int32_t amount) {
    if (currencyConfig_ == nullptr) return;
    DevPanelKit::SendCheat(
        CheatsAddCurrencyCommand(currencyConfig_->Key(), amount, Meta::Economy::CurrencyChangeInfo::Cheats()));
    RefreshContent();
}

void UICheatsEditorWalletElement::SetZero() {
    // A refused change leaves the field as it was.
    if (SendChangeTo(0)) RefreshContent();
}

bool UICheatsEditorWalletElement::SendChangeTo(int64_t amount) {
    if (currencyConfig_ == nullptr) return false;
    // In 64 bits: a 32-bit difference could wrap into a huge wrong change.
    const int64_t change = amount - Current();
    // The command carries a 32-bit amount. Going from 250 to 100 sends -150; going from -10 to
    // 2147483647 needs 2147483657, which does not fit and is refused.
    if (!Fits(change)) {
        DevPanelKit::LogError(Ember::Format("Currency change out of range for {0}: {1}", currencyConfig_->Key(), change));
        return false;
    }
    DevPanelKit::SendCheat(CheatsAddCurrencyCommand(currencyConfig_->Key(), static_cast<int32_t>(change),
                                                    Meta::Economy::CurrencyChangeInfo::Cheats()));
    return true;
}

std::string UICheatsEditorWalletElement::AmountText() const {
    auto field = inputField_.lock();
    return field ? field->Text() : std::string();
}

const Platform::SerializedMembers<UICheatsEditorWalletElement>& UICheatsEditorWalletElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorWalletElement>;
    using T = UICheatsEditorWalletElement;
    static const M members{M::Member<&T::caption_>("_caption"),           M::Member<&T::inputField_>("_inputField"),
                           M::Member<&T::buttonSet0_>("_buttonSet0"),     M::Member<&T::buttonAdd1_>("_buttonAdd1"),
                           M::Member<&T::buttonAdd100_>("_buttonAdd100"), M::Member<&T::buttonAdd1000_>("_buttonAdd1000")};
    return members;
}

UICheatsEditorWallet::UICheatsEditorWallet() = default;

UICheatsEditorWallet::~UICheatsEditorWallet() = default;

void UICheatsEditorWallet::Initialize() {
    if (template_) {
        pool_ = std::make_unique<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorWalletElement>>(template_,
                                                                                                      root_.Get());
    }
    DevPanelKit::OnClick(buttonSave_, [this] { ButtonSaveClicked(); });
}

void UICheatsEditorWallet::Activate() {
    if (!pool_) return;
    // Done before the configs are looked up, so a missing table leaves an empty panel rather than
    // rows from the last showing.
    for (const auto& row : rows_) pool_->Release(row);
    rows_.clear();
    const auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>();
    const auto* table = configs ? configs->CurrencyTable() : nullptr;
    if (table == nullptr) return;
    try {
        for (auto&& [key, currency] : *table) {
            auto row = pool_->Get();
            // Listed before it is filled: if SetContent throws, the row is still in rows_ and the
            // next Activate returns it to the pool.
            rows_.push_back(row);
            row->SetContent(*currency);
        }
    } catch (const std::exception& error) {
        // The menu shows every panel once as it is made, maybe before the wallet can be read.
        DevPanelKit::LogError(error.what());
    }
}

void UICheatsEditorWallet::ButtonSaveClicked() {
    for (const auto& row : rows_) {
        // A named copy, because the trimmed view points into it and the error message shows the
        // text as typed.
        const std::string text = row->AmountText();
        int32_t amount = 0;
        if (!DevPanelKit::TryParseDecimal(Trimmed(text), amount)) {
            DevPanelKit::LogError("Can't parse amount text: '" + text + "' as int");
            // A bad amount skips only its own row; the rows after it are still sent.
            continue;
        }
        // Each row is sent separately, so changes already sent stay when a later row fails.
        row->SendChangeTo(amount);
    }
}

const Platform::SerializedMembers<UICheatsEditorWallet>& UICheatsEditorWallet::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorWallet>;
    static const M members{M::Member<&UICheatsEditorWallet::template_>("_template"),
                           M::Member<&UICheatsEditorWallet::root_>("_root"),
                           M::Member<&UICheatsEditorWallet::buttonSave_>("_buttonSave")};
    return members;
}

void RegisterWalletEditorTypes() {
    // The flag lets this be called repeatedly, and from several threads, while the types are
    // registered once.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsEditorWalletElement>();
        Platform::ResourceTypes::Register<UICheatsEditorWallet>();
    });
}

}  // namespace DevTools
