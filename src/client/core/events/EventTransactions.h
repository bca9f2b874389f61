/*
 * Carries a purchase to bus subscribers by shared pointer, so the transaction lives at least as
 * long as the event that holds it. The failure event adds an exception pointer to the same
 * payload. The members are public and mutable, and the constructors accept null unchecked.
 */
#pragma once
// The three events by which everything outside the transaction service follows a purchase.

#include <exception>
#include <memory>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client::Shop {
class ITransaction;
}

namespace Client {

class EventTransactionStarted : public Ember::ClassEvent {
public:
    explicit EventTransactionStarted(std::shared_ptr<Shop::ITransaction> transaction)
        : Transaction(std::move(transaction)) {}
    std::shared_ptr<Shop::ITransaction> Transaction;
};

class EventTransactionEnded : public Ember::ClassEvent {
public:
    explicit EventTransactionEnded(std::shared_ptr<Shop::ITransaction> transaction)
        : Transaction(std::move(transaction)) {}
    std::shared_ptr<Shop::ITransaction> Transaction;
};

class EventTransactionFailed : public Ember::ClassEvent {
public:
    EventTransactionFailed(std::shared_ptr<Shop::ITransaction> transaction, std::exception_ptr exception)
        : Transaction(std::move(transaction)), Exception(std::move(exception)) {}
    std::shared_ptr<Shop::ITransaction> Transaction;
    // Keeps the exception object alive after the publisher's catch block has ended; a handler has
    // to rethrow it to learn its type or text.
    std::exception_ptr Exception;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventTransactionStarted, "Client.EventTransactionStarted")
EMBER_TYPE_NAME(Client::EventTransactionEnded, "Client.EventTransactionEnded")
EMBER_TYPE_NAME(Client::EventTransactionFailed, "Client.EventTransactionFailed")
