/*
 * Passes a queued purchase to subscribers as it starts, ends or fails. Each event keeps its own
 * shared pointer, fixed at construction, so handlers cannot swap the transaction for another. The
 * object behind it is not const, though, and a change made by one handler is visible to the
 * service and to later handlers.
 */
#pragma once
// The transaction queue as it runs; the transaction is shared with its service.

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client::Shop {
// A queued purchase (client/core/ITransaction.h).
class ITransaction;
}  // namespace Client::Shop

namespace Client {

class EventTransactionStarted final : public Ember::ClassEvent {
public:
    explicit EventTransactionStarted(std::shared_ptr<Shop::ITransaction> transaction)
        : transaction_(std::move(transaction)) {}
    ~EventTransactionStarted() override;

    // Returns a reference to the event's own pointer; a handler that finishes its work later must
    // copy the shared_ptr to keep the transaction alive.
    const std::shared_ptr<Shop::ITransaction>& Transaction() const { return transaction_; }

private:
    std::shared_ptr<Shop::ITransaction> transaction_;
};

class EventTransactionEnded final : public Ember::ClassEvent {
public:
    explicit EventTransactionEnded(std::shared_ptr<Shop::ITransaction> transaction)
        : transaction_(std::move(transaction)) {}
    ~EventTransactionEnded() override;

    const std::shared_ptr<Shop::ITransaction>& Transaction() const { return transaction_; }

private:
    std::shared_ptr<Shop::ITransaction> transaction_;
};

class EventTransactionFailed final : public Ember::ClassEvent {
public:
    EventTransactionFailed(std::shared_ptr<Shop::ITransaction> transaction, std::exception_ptr exception)
        : transaction_(std::move(transaction)), exception_(std::move(exception)) {}
    ~EventTransactionFailed() override;

    const std::shared_ptr<Shop::ITransaction>& Transaction() const { return transaction_; }
    // Reading it takes std::rethrow_exception inside a try block, and that call requires a
    // non-null pointer, which the constructor does not check.
    const std::exception_ptr& Exception() const { return exception_; }

private:
    std::shared_ptr<Shop::ITransaction> transaction_;
    std::exception_ptr exception_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventTransactionStarted, "Client.EventTransactionStarted")
EMBER_TYPE_NAME(Client::EventTransactionEnded, "Client.EventTransactionEnded")
EMBER_TYPE_NAME(Client::EventTransactionFailed, "Client.EventTransactionFailed")
