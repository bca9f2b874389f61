/*
 * Drives one blocker node from three transaction events on the service bus. A start or an end
 * makes the handler ask the transaction service whether anything is in progress and show or hide
 * the node accordingly, while a failure hides it and writes to the log. Initialize has to run
 * first, because until then there is no service to ask.
 */
#include "client/ui/shop/UITransactionHandler.h"

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/shop/services/TransactionService.h"
#include "platform/Engine.h"

namespace Client {

UITransactionHandler::UITransactionHandler() = default;
// A handler freed with its scene, never hidden, must not stay on the bus.
UITransactionHandler::~UITransactionHandler() { UITransactionHandler::Unsubscribe(); }

void UITransactionHandler::Initialize() {
    service_ = ServiceLocator::Instance().GetInstance<Shop::TransactionService>();
    // Puts the node into a known state, as it could have been saved active in the scene.
    SetBlocker(false);
}

void UITransactionHandler::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventTransactionStarted>(this, &UITransactionHandler::OnStarted);
    bus.Subscribe<EventTransactionEnded>(this, &UITransactionHandler::OnEnded);
    bus.Subscribe<EventTransactionFailed>(this, &UITransactionHandler::OnFailed);
}

void UITransactionHandler::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    // Mirrors Subscribe entry by entry; an event added there needs its line here too, or the bus
    // would keep a pointer to a destroyed handler.
    bus.Unsubscribe<EventTransactionStarted>(this, &UITransactionHandler::OnStarted);
    bus.Unsubscribe<EventTransactionEnded>(this, &UITransactionHandler::OnEnded);
    bus.Unsubscribe<EventTransactionFailed>(this, &UITransactionHandler::OnFailed);
}

bool UITransactionHandler::AnyPending() const { return service_ != nullptr && service_->IsAnyTransactionInProgress(); }

void UITransactionHandler::OnStarted(const EventTransactionStarted& event) {
    // Such a transaction leaves the blocker as it is: hidden stays hidden, and one already shown
    // for another purchase stays shown.
    if (event.Transaction() != nullptr && event.Transaction()->Settings().DisableBlackCap) return;
    SetBlocker(AnyPending());
}

// With two purchases running, the end of the first keeps the blocker up as long as the service
// still reports the second.
void UITransactionHandler::OnEnded(const EventTransactionEnded&) { SetBlocker(AnyPending()); }

void UITransactionHandler::OnFailed(const EventTransactionFailed& event) {
    SetBlocker(false);
    LogManager::GetLogger("UITransactionHandler")
        ->Error(Ember::Format("Transaction exception: {0}",
                              event.Exception() ? Ember::ExceptionText(event.Exception()) : std::string()));
}

void UITransactionHandler::SetBlocker(bool shown) {
    // Does nothing when no node is bound or it no longer exists.
    if (auto* blocker = blocker_.Get()) Platform::Engine::Current()->SetActive(*blocker, shown);
}

bool UITransactionHandler::IsBlockerShown() const {
    const auto* blocker = blocker_.Get();
    // Asks the node and not a stored flag, so the answer also reflects changes made elsewhere.
    return blocker != nullptr && blocker->ActiveSelf();
}

const Platform::SerializedMembers<UITransactionHandler>& UITransactionHandler::Serialized() {
    using M = Platform::SerializedMembers<UITransactionHandler>;
    static const M members{M::Member<&UITransactionHandler::blocker_>("_blocker")};
    return members;
}

}  // namespace Client
