/*
 * Declares a UI element that keeps a handle to the blocker node and a shared pointer to the
 * transaction service, and reacts to events through private handlers.
 */
#pragma once
// Lays a full-screen input blocker over the UI while purchases run, and logs failed purchases.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class EventTransactionStarted;
class EventTransactionEnded;
class EventTransactionFailed;

namespace Shop {
class TransactionService;
}

class UITransactionHandler : public UIBase {
public:
    UITransactionHandler();
    ~UITransactionHandler() override;
    // A static member because the table names the private field blocker_, which code outside the
    // class could not do.
    static const Platform::SerializedMembers<UITransactionHandler>& Serialized();

    bool IsBlockerShown() const;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnStarted(const EventTransactionStarted& event);
    void OnEnded(const EventTransactionEnded& event);
    void OnFailed(const EventTransactionFailed& event);
    void SetBlocker(bool shown);
    // False as long as service_ is unset, so a handler that isn't initialized yet shows no
    // blocker.
    bool AnyPending() const;

    Platform::NodeHandle blocker_;
    std::shared_ptr<Shop::TransactionService> service_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UITransactionHandler, "Client.UITransactionHandler")
