#pragma once
// A fresh engine with the task pump, a UI manager and the unit bundles for a record played
// through the client; the locator, the bus and the effect pools are emptied afterwards.

#include <memory>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "client/battle/effects/VfxService.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/resources/AssetBundles.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

// Views of the kind on a shown node that are at work now.
template <typename T>
int32_t CountAtWork(bool (*atWork)(const T&)) {
    int32_t count = 0;
    for (const auto& view : Platform::FindComponentsOfType<T>(*Platform::Engine::Current())) {
        if (view->Node() != nullptr && view->Node()->ActiveInHierarchy() && atWork(*view)) ++count;
    }
    return count;
}

class HashTestFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        previousBundles_ = BattleHashHarness::InstallUnitBundles();
        VfxService::ClearPoolsForTests();
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    }
    void TearDown() override {
        pump_.reset();
        Tasks::TaskScheduler::Main().RunPending();
        UIManager::Install(previousUi_);
        Platform::AssetBundles::Install(previousBundles_);
        // The effect pools are the process's; their objects die with this test's engine.
        VfxService::ClearPoolsForTests();
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }

    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Kind == Platform::HeadlessEngine::ConsoleKind::Error) errors.push_back(line.Text);
        }
        return errors;
    }

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<UIManager> previousUi_;
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
};

}  // namespace Client::Tests
