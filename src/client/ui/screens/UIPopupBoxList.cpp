/*
 * Shows two campaign chests in a popup, each as closed with a countdown, ready to open, or absent.
 * The list takes both chest configs from the alias config and hands one to each element. An
 * element works out its mode from the chest manager's open time and the cloud clock, then switches
 * its nodes and labels to match. While a chest is closed, Update repeats that work, so the
 * countdown runs and the chest turns ready on its own. Both open buttons send the same command and
 * differ in the mode they require and in what happens to the popup afterwards.
 */
#include "client/ui/screens/UIPopupBoxList.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/economy/AliasConfig.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/ICampaignChestManager.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

// Formats seconds as hours, minutes and seconds. Hours don't wrap into days: 90061 gives 25:01:01.
// A negative wait is clamped and reads 00:00:00.
std::string WaitText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void SetLabel(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto shown = label.lock()) shown->SetText(text);
}

// The owner must already be held by a shared_ptr, since shared_from_this throws otherwise; that
// rules out calling this from a constructor. T must be the owner's real type, because the cast
// back is unchecked.
template <class T>
void BindClick(Platform::Component& owner, const std::weak_ptr<UIButton>& button, void (T::*action)()) {
    auto bound = button.lock();
    if (!bound) return;
    // A weak reference keeps the subscription from prolonging the owner's life. The click handler
    // also asks IsAlive, as a component can still be referenced after it has been destroyed.
    std::weak_ptr<Platform::Component> self = owner.shared_from_this();
    bound->OnClick.Subscribe([self, action] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<T&>(*alive).*action)();
    });
}

}  // namespace

UISetupPopupBoxList::~UISetupPopupBoxList() = default;

// ---- one chest

UIPopupBoxListElement::UIPopupBoxListElement() : UIBase(Platform::ComponentUpdates::Update) {}
UIPopupBoxListElement::~UIPopupBoxListElement() = default;

void UIPopupBoxListElement::Initialize() {
    BindClick(*this, buttonOpen_, &UIPopupBoxListElement::Open);
    BindClick(*this, buttonCurrencyOpen_, &UIPopupBoxListElement::OpenForCurrency);
}

// Without a clock the time is 0, so a positive open time still lies ahead and the chest stays
// Closed.
int64_t UIPopupBoxListElement::Now() const {
    auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    return clock ? clock->Timestamp() : 0;
}

// Only the address is kept, so the config must outlive the element or be replaced by another call.
void UIPopupBoxListElement::SetContent(const Model::Configs::CampaignChestConfig& chestConfig) {
    chestConfig_ = &chestConfig;
    RefreshView();
}

// Derives the mode afresh each time, starting from NoBox, which therefore also covers a missing
// config, a missing manager and a chest with no open time. The boundary counts as ready: with an
// open time of 1000, a clock at 999 gives Closed and one at 1000 gives ToOpen.
void UIPopupBoxListElement::RefreshView() {
    mode_ = Mode::NoBox;
    auto chests = ServiceLocator::Instance().GetInstance<Meta::Managers::ICampaignChestManager>();
    if (chestConfig_ != nullptr && chests) {
        if (const std::optional<int64_t> openAt = chests->GetOpenBoxTime(*chestConfig_)) {
            mode_ = Now() >= *openAt ? Mode::ToOpen : Mode::Closed;
        }
    }
    ApplyMode();
}

// Sets every mode node on each call, on or off, so nothing from the previous mode stays visible.
// The count stays 0 when the wallet or the chest's currency is missing.
void UIPopupBoxListElement::ApplyMode() {
    NodeActivation::SetActive(modeBoxClosed_, mode_ == Mode::Closed);
    NodeActivation::SetActive(modeButtonClosed_, mode_ == Mode::Closed);
    NodeActivation::SetActive(modeBoxToOpen_, mode_ == Mode::ToOpen);
    NodeActivation::SetActive(modeButtonToOpen_, mode_ == Mode::ToOpen);
    NodeActivation::SetActive(modeBoxNoBox_, mode_ == Mode::NoBox);
    NodeActivation::SetActive(modeButtonNoBox_, mode_ == Mode::NoBox);
    NodeActivation::SetActive(buttonChestInfo_, mode_ != Mode::NoBox);
    int32_t count = 0;
    auto wallet = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>();
    if (wallet && chestConfig_ != nullptr && chestConfig_->CurrencyInWalletIdRef() != nullptr) {
        count = wallet->Get(*chestConfig_->CurrencyInWalletIdRef());
    }
    // Closed and ToOpen have separate counter labels, so only the visible one is written; NoBox
    // shows no count.
    if (mode_ == Mode::Closed) {
        SetLabel(captionCounter_, std::to_string(count));
        RefreshTime();
    } else if (mode_ == Mode::ToOpen) {
        SetLabel(captionCounter2_, std::to_string(count));
    }
}

// Asks for the open time again instead of storing it, so a changed time shows up at the next
// refresh.
void UIPopupBoxListElement::RefreshTime() {
    auto chests = ServiceLocator::Instance().GetInstance<Meta::Managers::ICampaignChestManager>();
    if (chestConfig_ == nullptr || !chests) return;
    if (const std::optional<int64_t> openAt = chests->GetOpenBoxTime(*chestConfig_)) {
        SetLabel(captionTime_, WaitText(*openAt - Now()));
    }
}

// Only a Closed chest changes through time alone, so the other modes skip the work. An element in
// NoBox is thus not looked at again until the next SetContent.
void UIPopupBoxListElement::Update() {
    if (mode_ != Mode::Closed || !FrameCountHelper::IsFrame30()) return;
    // The wait may have ended while the popup is shown.
    RefreshView();
}

// The mode check uses the result of the last refresh and drops clicks that arrive in another mode.
void UIPopupBoxListElement::Open() {
    if (chestConfig_ == nullptr || mode_ != Mode::ToOpen) return;
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::CampaignChestOpenCommand(chestConfig_->Key()));
    UIManager::Instance()->CloseAllPopups();
}

void UIPopupBoxListElement::OpenForCurrency() {
    if (chestConfig_ == nullptr || mode_ != Mode::Closed) return;
    // The command charges the price of the moment; the popup stays open.
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::CampaignChestOpenCommand(chestConfig_->Key()));
    // The popup remains on screen, so the element rereads the chest and wallet at once instead of
    // waiting for the next Update.
    RefreshView();
}

const Platform::SerializedMembers<UIPopupBoxListElement>& UIPopupBoxListElement::Serialized() {
    using T = UIPopupBoxListElement;
    using M = Platform::SerializedMembers<T>;
    // The strings are the keys the serialized fields are bound by. A member can be renamed freely,
    // but its string has to keep matching the saved data.
    static const M members{M::Member<&T::modeBoxClosed_>("_modeBoxClosed"),
                           M::Member<&T::modeButtonClosed_>("_modeButtonClosed"),
                           M::Member<&T::captionCounter_>("_captionCounter"),
                           M::Member<&T::captionTime_>("_captionTime"),
                           M::Member<&T::modeBoxToOpen_>("_modeBoxToOpen"),
                           M::Member<&T::modeButtonToOpen_>("_modeButtonToOpen"),
                           M::Member<&T::captionCounter2_>("_captionCounter2"),
                           M::Member<&T::modeBoxNoBox_>("_modeBoxNoBox"),
                           M::Member<&T::modeButtonNoBox_>("_modeButtonNoBox"),
                           M::Member<&T::buttonCurrencyOpen_>("_buttonCurrencyOpen"),
                           M::Member<&T::buttonOpen_>("_buttonOpen"),
                           M::Member<&T::buttonChestInfo_>("_buttonChestInfo"),
                           M::Member<&T::animationTarget_>("_animationTarget")};
    return members;
}

// ---- the list

UIPopupBoxList::UIPopupBoxList() = default;
UIPopupBoxList::~UIPopupBoxList() = default;

// Fails only when the alias config can't be reached. A missing element or chest reference just
// skips that chest, and the other one is still filled.
bool UIPopupBoxList::SetContent(UISetupPopupBoxList&) {
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* alias = configs ? configs->Alias() : nullptr;
    if (alias == nullptr) return false;
    if (auto common = boxCommon_.lock(); common && alias->ChestTroopsIdRef() != nullptr) {
        common->SetContent(*alias->ChestTroopsIdRef());
    }
    if (auto rare = boxRare_.lock(); rare && alias->ChestHeroIdRef() != nullptr) rare->SetContent(*alias->ChestHeroIdRef());
    return true;
}

const Platform::SerializedMembers<UIPopupBoxList>& UIPopupBoxList::Serialized() {
    using T = UIPopupBoxList;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick"),
                           M::Member<&T::boxCommon_>("_boxCommon"),
                           M::Member<&T::boxRare_>("_boxRare")};
    return members;
}

// The element is registered as a type of its own because the list refers to it through its
// serialized fields; only the list is an overlay.
void RegisterBoxListPopupTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIPopupBoxListElement>();
    ResourceTypes::Register<UIPopupBoxList>();
    UIManager::RegisterOverlayClass<UIPopupBoxList>();
    UIManager::RegisterSetupClass<UISetupPopupBoxList>();
}

}  // namespace Client
