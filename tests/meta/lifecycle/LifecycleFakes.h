/*
 * Turns call order into something a test can compare: the participants, the steps and the bus
 * append to one caller-owned log, so calls across different services appear in the sequence they
 * happened. Entries are written before any configured failure is thrown, which leaves the failing
 * call as the last line. The clock stays out of the log and keeps a counter instead.
 */
#pragma once
// Recording stand-ins for the daily-reset participants and the start-up steps, registered
// under the real services' keys, and a bus that writes into the same log.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "meta/state/ICommandTimeManager.h"
#include "meta/state/INewDayManagerPeon.h"
#include "services/IBusPublisher.h"
#include "services/IServiceLocator.h"

namespace LifecycleTesting {

using Log = std::vector<std::string>;

struct Peon final : Meta::Managers::INewDayManagerPeon {
    Peon(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    bool IsNewDay(int64_t timestamp) override {
        log_.push_back("ask " + name_ + " " + std::to_string(timestamp));
        if (throwOnAsk) throw std::runtime_error(name_ + " cannot tell");
        // An unset due means not due. The function runs at the moment of asking, so it can depend
        // on what earlier participants have done.
        return due ? due() : false;
    }
    void ProcessNewDay(int64_t timestamp) override {
        log_.push_back("reset " + name_ + " " + std::to_string(timestamp));
        if (throwOnReset) throw std::runtime_error(name_ + " broke");
        // Reached only when the reset did not throw, so this counts completed resets while the log
        // also shows failed ones.
        ++resets;
    }

    std::function<bool()> due;
    bool throwOnAsk = false;
    bool throwOnReset = false;
    int resets = 0;

private:
    // Held by reference, so the log must outlive the fake.
    Log& log_;
    std::string name_;
};

struct Step final : Meta::Core::ServiceLocation::IServiceLocationInitialize {
    Step(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void InitializeSystem() override {
        log_.push_back(name_);
        if (fail) throw std::runtime_error(name_ + " failed");
    }
    bool fail = false;

private:
    Log& log_;
    std::string name_;
};

struct LogBus final : Meta::Core::Bus::IBusPublisher {
    explicit LogBus(Log& log) : log_(log) {}
    void PublishEvent(Meta::Core::Bus::BusMessage message) override { log_.push_back("event " + std::string(message.Name)); }

private:
    Log& log_;
};

// Counts the reads of the command time.
struct CountingClock final : Meta::Managers::ICommandTimeManager {
    int64_t Timestamp() override {
        ++reads;
        return timestamp;
    }
    int64_t DayStartAt(int32_t) override { return 0; }
    int64_t timestamp = 0;
    int reads = 0;
};

}  // namespace LifecycleTesting
