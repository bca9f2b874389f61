#pragma once
// A fresh engine with the task pump and a UI manager for a record played through the client;
// the locator and the bus are emptied afterwards.

#include <memory>

#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

class HashTestFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    }
    void TearDown() override {
        pump_.reset();
        Tasks::TaskScheduler::Main().RunPending();
        UIManager::Install(previousUi_);
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<UIManager> previousUi_;
};

}  // namespace Client::Tests
