#pragma once
// A queued purchase that is done at once and does nothing: for tests that only need its identity.

#include <exception>

#include "client/core/ITransaction.h"
#include "client/core/TransactionSettings.h"

namespace TestSupport {

class IdleTransaction final : public Client::Shop::ITransaction {
public:
    bool IsDone() const override { return true; }
    std::exception_ptr Exception() const override { return nullptr; }
    const Client::Shop::TransactionSettings& Settings() const override { return settings_; }
    void Start() override {}
    void Process() override {}

private:
    Client::Shop::TransactionSettings settings_;
};

}  // namespace TestSupport
