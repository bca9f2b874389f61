#pragma once
// A battle system with one parallel job: scheduled at the late update, completed at the
// start of the next step, its results applied at the system's own place in that step.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Exceptions.h"
#include "battle/kernel/BaseSystem.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

template <class T>
class JobBaseSystem : public BaseSystem, public virtual IJobBaseSystem {
public:
    void Initialize(IServiceLocator& locator) override {
        BaseSystem::Initialize(locator);
        job_ = CreateJob(locator);
        bus_ = locator.GetInstance<IBattleServiceBus>();
        bus_->template Subscribe<EventWarManagerWarEnded>(this, &JobBaseSystem::Cancel);
    }

    void Dispose() override {
        if (bus_) {
            bus_->template Unsubscribe<EventWarManagerWarEnded>(this, &JobBaseSystem::Cancel);
        }
        BaseSystem::Dispose();
    }

    void ScheduleJob() override { wasScheduled_ = Schedule(); }
    void FinishJob() override { job_->Complete(); }
    bool IsRunning() const override { return job_->IsRunning(); }
    bool JobWasScheduled() const { return wasScheduled_; }

    // A job started before the war ended is completed, but its results are dropped.
    void Cancel(const EventWarManagerWarEnded& /*event*/) { wasScheduled_ = false; }

protected:
    void Update() override {
        BaseSystem::Update();
        if (wasScheduled_) {
            ProcessJobResults();
        }
        wasScheduled_ = false;
    }

    virtual void ProcessJobResults() = 0;
    virtual std::unique_ptr<T> CreateJob(IServiceLocator& locator) = 0;
    // Fills the job's inputs and starts it; false when it started nothing.
    virtual bool Schedule() = 0;

    // The job reads its input lists in place while it runs.
    void ThrowIfRunning() const {
        if (IsRunning()) {
            throw Ember::InvalidOperationException("Job is running!");
        }
    }

    T& GetJob() { return *job_; }

    // Starts the job over `count` entries; false, with nothing started, when there are none.
    bool StartOver(size_t count) {
        if (count == 0) {
            return false;
        }
        job_->Start(static_cast<int>(count));
        return true;
    }

    // The input entry a result names, or null when the inputs changed since the job ran.
    template <class Entry>
    static const Entry* EntryAt(const std::vector<Entry>& entries, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
            return nullptr;
        }
        return &entries[static_cast<size_t>(index)];
    }

    std::unique_ptr<T> job_;

private:
    std::shared_ptr<IBattleServiceBus> bus_;
    bool wasScheduled_ = false;
};

}  // namespace Battle
