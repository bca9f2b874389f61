#pragma once
// One purchase as the transaction service runs it, and the objects that start purchases and
// recognise their own in the transaction events.

#include <exception>
#include <memory>

#include "client/core/TransactionSettings.h"

namespace Client::Shop {

class ITransaction {
public:
    virtual ~ITransaction();
    virtual bool IsDone() const = 0;
    // The failure, or null.
    virtual std::exception_ptr Exception() const = 0;
    virtual const TransactionSettings& Settings() const = 0;
    virtual void Start() = 0;
    virtual void Process() = 0;
};

using TransactionPtr = std::shared_ptr<ITransaction>;

class ITransactionSource {
public:
    virtual ~ITransactionSource();
    virtual bool IsMyTransaction(const ITransaction& transaction) const = 0;
    virtual void RunTransaction() = 0;
};

}  // namespace Client::Shop
