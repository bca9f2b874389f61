#pragma once
// The start-up rows that bring up the outside SDKs around the process-wide consent flow.

#include <memory>
#include <string>

#include "client/core/ILoader.h"

namespace Client::Startup {

class ConsentFlow;

// Row 1: starts the ad SDK and the consent flow in the background, once per process; a retried
// list finds the flow started and completes at once.
class AdMediatorInitLoader final : public ILoader {
public:
    static constexpr const char* AdMediationKeySetting = "sdk.AdMediationKey";

    AdMediatorInitLoader(std::shared_ptr<ConsentFlow> flow, std::string adMediationKey);
    ~AdMediatorInitLoader() override;

    std::string Name() const override { return "AdMediatorInitLoader"; }
    bool IsComplete() const override;
    void Begin() override;
    void Process() override {}
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return IsComplete() ? 1.0f : 0.0f; }

private:
    std::shared_ptr<ConsentFlow> flow_;
    std::string adMediationKey_;
};

// Row 22: releases the grace period and waits until the flow has ended in any way; a fault
// of the flow is thrown to the queue.
class ConsentFlowWaitLoader final : public ILoader {
public:
    explicit ConsentFlowWaitLoader(std::shared_ptr<ConsentFlow> flow);
    ~ConsentFlowWaitLoader() override;

    std::string Name() const override { return "ConsentFlowWaitLoader"; }
    bool IsComplete() const override;
    void Begin() override;
    void Process() override;
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return IsComplete() ? 1.0f : 0.0f; }

private:
    std::shared_ptr<ConsentFlow> flow_;
};

// The platform games sign-in; every result completes the flow's sign-in signal.
class GameServicesLoader final : public ILoader {
public:
    explicit GameServicesLoader(std::shared_ptr<ConsentFlow> flow);
    ~GameServicesLoader() override;

    std::string Name() const override { return "GameServicesLoader"; }
    bool IsComplete() const override { return *complete_; }
    void Begin() override;
    void Process() override {}
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return *complete_ ? 1.0f : 0.0f; }

private:
    std::shared_ptr<ConsentFlow> flow_;
    // Shared with the SDK's callback, which may come after the loader is gone.
    std::shared_ptr<bool> complete_ = std::make_shared<bool>(false);
};

}  // namespace Client::Startup
