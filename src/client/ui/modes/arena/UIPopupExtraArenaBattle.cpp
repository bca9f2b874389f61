/*
 * Sells one extra arena battle and holds the popup open until the server answers. SetContent finds
 * the price row and its currency by the setup's key. Buy runs the purchase command, blocks
 * closing, starts a timeout and sends the save. A new battle limit from the service bus closes the
 * popup, while a timeout only gives the close button back. Two flags carry the state: waiting_
 * covers the wait itself, and inProgress_ stays set after a purchase so the price cannot be paid
 * twice.
 */
#include "client/ui/modes/arena/UIPopupExtraArenaBattle.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/IServerSave.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/modes/arena/ArenaBattlePopupHelpers.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/PvpExtraBattlesConfig.h"
#include "records/modes/ModesCommands.h"

namespace Client::Arena {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Arena.UIPopupExtraArenaBattle");
    return logger;
}

// Gives null both for a missing table and for an unknown key. SetContent turns that into an
// exception, LockedTap just shows no hint.
Model::Configs::PvpExtraBattlesConfig* ExtraBattleRow(const std::string& key) {
    Model::Configs::PvpExtraBattlesConfig* row = nullptr;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    if (auto* table = configs->PvpExtraBattlesTable(); table == nullptr || !table->TryGetValue(key, row)) return nullptr;
    return row;
}

}  // namespace

UISetupPopupExtraArenaBattle::UISetupPopupExtraArenaBattle(std::string key)
    : AbstractUISetup(AnalyticsOverlayMetadata::WithField("item_id", key)), Key(std::move(key)) {}
UISetupPopupExtraArenaBattle::~UISetupPopupExtraArenaBattle() = default;

UIPopupExtraArenaBattle::UIPopupExtraArenaBattle() = default;
UIPopupExtraArenaBattle::~UIPopupExtraArenaBattle() = default;

void UIPopupExtraArenaBattle::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonPrice_.lock()) {
        Popups::CallWhileAlive(button->OnClick, *this, &UIPopupExtraArenaBattle::Buy);
        // A locked button does not reach Buy, so its tap gets a handler of its own that explains
        // why. The popup is looked up at the time of the tap, as the button may outlive it.
        button->OverrideLockedClick([alive = Popups::Alive<UIPopupExtraArenaBattle>(*this)] {
            if (auto* popup = alive()) popup->LockedTap();
        });
    }
    // The animation belongs to the wait after a purchase, so it starts hidden.
    NodeActivation::SetActive(loadingAnimation_, false);
}

void UIPopupExtraArenaBattle::Subscribe() {
    UIPopupBase::Subscribe();
    // Has to be matched by the same type, object and method in Unsubscribe; otherwise the bus
    // would keep a handler to this popup.
    ServiceBus::Instance().Subscribe<NetGetBattleLimitResult>(this, &UIPopupExtraArenaBattle::OnNewLimit);
}

void UIPopupExtraArenaBattle::Unsubscribe() {
    UIPopupBase::Unsubscribe();
    ServiceBus::Instance().Unsubscribe<NetGetBattleLimitResult>(this, &UIPopupExtraArenaBattle::OnNewLimit);
}

// Both lookups come before any change to the popup, so a bad key or currency throws without
// leaving it half filled.
bool UIPopupExtraArenaBattle::SetContent(UISetupPopupExtraArenaBattle& setup) {
    const auto* row = ExtraBattleRow(setup.Key);
    if (row == nullptr) throw Ember::ArgumentException("Invalid key: " + setup.Key);
    const std::string currencyId = row->PriceCurrencyId().value_or("");
    Model::Configs::CurrencyConfig* currency = nullptr;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    if (auto* table = configs->CurrencyTable(); table == nullptr || !table->TryGetValue(currencyId, currency)) {
        throw Ember::ArgumentException("Invalid currency key: " + currencyId);
    }
    key_ = setup.Key;
    if (auto button = buttonPrice_.lock()) button->SetContent(currency, row->PriceCurrencyAmount(), "arena");
    // The table needs no null test here, since ExtraBattleRow has just found a row in it. With 5
    // rows, index 2 gives 5 - 2 + 1 = 4 purchases left and index 5 gives 1, so the one on offer is
    // counted.
    const int32_t left = configs->PvpExtraBattlesTable()->Count() - row->Index() + 1;
    const std::string format =
        Localization::Get("caption_extra_fight_left_format", Localization::Wrap("purchases left: {0}"));
    Popups::SetText(captionPurchasesLeft_, Ember::Format(format, left));
    return true;
}

void UIPopupExtraArenaBattle::Buy() {
    // A second call during the wait is dropped silently; the one below, after the wait has timed
    // out, gets a hint.
    if (waiting_) return;
    // The purchase is paid: a currency change may unlock the button, never a second purchase.
    if (inProgress_) {
        LockedTap();
        return;
    }
    // The command is processed before the save starts, so that the save that follows can include
    // the purchase.
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::Pvp::PvpBuyExtraBattleCommand(key_));
    SetWaitMode(true);
    CentralizedTimerService::Instance()->RegisterDelayed(
        Timeout,
        [alive = Popups::Alive<UIPopupExtraArenaBattle>(*this)] {
            // The timer may fire after the popup has gone, so the callback looks it up again
            // instead of capturing this.
            if (auto* popup = alive()) popup->OnTimeout();
        },
        TimeEntryKey, false);
    // Never reset in this class: after a timeout waiting_ is false again, and this flag alone
    // still blocks another purchase.
    inProgress_ = true;
    Tasks::Forget(SaveToServer(), Logger(), "The extra battle's save");
}

// Touches no member of the popup, so it can run on after the popup closes. Without a save service
// it only logs, and the timeout set in Buy ends the wait.
Tasks::Task<void> UIPopupExtraArenaBattle::SaveToServer() {
    auto save = ServiceLocator::Instance().GetInstance<IServerSave>();
    if (save == nullptr) {
        Logger()->Error("No save service to send the extra battle");
        co_return;
    }
    co_await save->SaveAllToServerAsync();
}

// Buy calls this with true, which locks the price and both ways of closing. OnTimeout calls it
// with false: closing is allowed again, but inProgress_ keeps the price locked.
void UIPopupExtraArenaBattle::SetWaitMode(bool waiting) {
    waiting_ = waiting;
    SetDisableCloseMissclick(waiting);
    SetButtonCloseAvailability(!waiting);
    // The price stays locked after a purchase: only the new limit ends the popup's purpose.
    if (auto button = buttonPrice_.lock()) button->SetClickFlag(!waiting && !inProgress_);
    if (auto loading = loadingAnimation_.lock()) {
        // The node is activated before the animation is started on it.
        NodeActivation::SetActive(loading->Node(), waiting);
        if (waiting) loading->PlayAnimation();
    }
}

// The limit's values are not read; its arrival is the signal, whether or not this popup made a
// purchase. The timer is stopped first so that no timeout is reported for a popup already closed.
void UIPopupExtraArenaBattle::OnNewLimit(const NetGetBattleLimitResult&) {
    CentralizedTimerService::Instance()->Kill(TimeEntryKey, false);
    Close();
}

void UIPopupExtraArenaBattle::OnTimeout() {
    Logger()->Error(Ember::Format("{0}: timeout, no {1} after {2} seconds", "UIPopupExtraArenaBattle",
                                  "NetGetBattleLimitResult", 5));
    // Already paid: asking to wait, not to try again.
    Popups::ShowHintOf("caption_wait");
    SetWaitMode(false);
}

// Reached from a tap on the locked button and from Buy. A purchase under way is checked first,
// because then the lock no longer means a lack of currency.
void UIPopupExtraArenaBattle::LockedTap() {
    if (inProgress_) {
        Popups::ShowHintOf("caption_wait");
        return;
    }
    // The hint's key is the prefix plus the currency id, so a currency "gold" would need the text
    // "NotEnought_gold".
    if (const auto* row = ExtraBattleRow(key_)) Popups::ShowHintOf("NotEnought_" + row->PriceCurrencyId().value_or(""));
}

const Platform::SerializedMembers<UIPopupExtraArenaBattle>& UIPopupExtraArenaBattle::Serialized() {
    using T = UIPopupExtraArenaBattle;
    using M = Platform::SerializedMembers<T>;
    // The last two fields are inherited, not declared in this class, yet are bound in the same
    // list.
    static const M members{M::Member<&T::captionPurchasesLeft_>("_captionPurchasesLeft"),
                           M::Member<&T::buttonPrice_>("_buttonPrice"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform")};
    return members;
}

}  // namespace Client::Arena
