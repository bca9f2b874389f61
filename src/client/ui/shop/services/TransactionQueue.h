#pragma once
// A purchase as an ordered list of loader steps, run by a loading queue of its own: done once
// every step completed, failed at the first step that throws.

#include <exception>
#include <memory>
#include <vector>

#include "client/core/Cancellation.h"
#include "client/core/ILoader.h"
#include "client/core/ILoadingQueueStrategy.h"
#include "client/core/ITransaction.h"
#include "client/core/LoadingQueue.h"
#include "client/core/logging/ILog.h"

namespace Client::Shop {

class TransactionQueue final : public ITransaction, public Startup::ILoadingQueueStrategy {
public:
    using StepPtr = std::shared_ptr<Startup::ILoader>;

    TransactionQueue(std::vector<StepPtr> steps, TransactionSettings settings,
                     Tasks::CancellationToken cancellationToken = {});
    ~TransactionQueue() override;

    bool IsDone() const override { return isDone_; }
    std::exception_ptr Exception() const override { return exception_; }
    const TransactionSettings& Settings() const override { return settings_; }
    void Start() override;
    void Process() override;

    void LoaderQueueStarted() override {}
    void LoaderQueueCompleted() override;
    void LoaderStarted(Startup::ILoader& loader) override;
    void LoaderCompleted(Startup::ILoader& loader) override;
    void LoaderException(Startup::ILoader* loader, std::exception_ptr exception) override;
    void ProgressStarted(float) override {}
    void Progress(float) override {}

private:
    std::shared_ptr<ILog> log_;
    TransactionSettings settings_;
    Startup::LoadingQueue queue_;
    bool isDone_ = false;
    std::exception_ptr exception_;
};

// A developer transaction that only waits 2 s of real time.
class DebugTransaction final : public ITransaction {
public:
    DebugTransaction();
    ~DebugTransaction() override;

    bool IsDone() const override;
    std::exception_ptr Exception() const override { return nullptr; }
    const TransactionSettings& Settings() const override { return settings_; }
    void Start() override {}
    void Process() override {}

private:
    double createdAt_;
    TransactionSettings settings_ = TransactionSettings::Default();
};

}  // namespace Client::Shop
