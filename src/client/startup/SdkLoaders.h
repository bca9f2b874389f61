#pragma once
// The start-up rows that bring up the outside SDKs around the process-wide consent flow.

#include <memory>
#include <optional>
#include <string>

#include "client/core/ILoader.h"
#include "client/core/SimpleLoader.h"
#include "client/core/Task.h"

namespace Client {
class GameCenterManager;
class GameServicesManager;
class IAnalyticsConsent;
}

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

// A loader that an SDK's answer completes. The flag is shared with the SDK's callback, which
// may come after the loader is gone.
class SdkCallbackLoader : public ILoader {
public:
    explicit SdkCallbackLoader(std::string name) : name_(std::move(name)) {}
    ~SdkCallbackLoader() override;

    std::string Name() const override { return name_; }
    bool IsComplete() const override { return *complete_; }
    void Process() override {}
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return *complete_ ? 1.0f : 0.0f; }

protected:
    const std::shared_ptr<bool>& CompleteFlag() const { return complete_; }

private:
    std::string name_;
    std::shared_ptr<bool> complete_ = std::make_shared<bool>(false);
};

// The platform games sign-in; every result is stored in the game services manager, when one is
// given, and completes the flow's sign-in signal.
class GameServicesLoader final : public SdkCallbackLoader {
public:
    explicit GameServicesLoader(std::shared_ptr<ConsentFlow> flow,
                                std::shared_ptr<GameServicesManager> gameServices = nullptr);
    ~GameServicesLoader() override;

    void Begin() override;

private:
    std::shared_ptr<ConsentFlow> flow_;
    std::shared_ptr<GameServicesManager> gameServices_;
};

// App-not-responding tracking.
class AnrDiagnosticsStarter final : public SimpleLoader {
public:
    AnrDiagnosticsStarter() : SimpleLoader("AnrDiagnosticsStarter") {}
    ~AnrDiagnosticsStarter() override;

protected:
    void Load() override;
};

// Completes at once; the player's clan id is asked in the background and, once known, goes into
// every analytics event. Neither an answer nor a failure stops the start.
class ClanInitializationLoader final : public SimpleLoader {
public:
    ClanInitializationLoader() : SimpleLoader("ClanInitializationLoader") {}
    ~ClanInitializationLoader() override;

protected:
    void Load() override;
};

class AnalyticsProfileAttributes final : public SimpleLoader {
public:
    AnalyticsProfileAttributes() : SimpleLoader("AnalyticsProfileAttributes") {}
    ~AnalyticsProfileAttributes() override;

protected:
    void Load() override;
};

// Allows local notifications; completes on its first Process.
class LocalNotificationInitLoader final : public ILoader {
public:
    LocalNotificationInitLoader();
    ~LocalNotificationInitLoader() override;

    std::string Name() const override { return "LocalNotificationInitLoader"; }
    bool IsComplete() const override { return processed_; }
    void Begin() override;
    void Process() override { processed_ = true; }
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return processed_ ? 1.0f : 0.0f; }

private:
    bool processed_ = false;
};

// Crash reporting and app analytics: checks the SDK's dependencies, then switches collection
// on only when the player has given consent. A missing dependency, or a check that fails
// itself, is logged and the loader completes all the same.
class CloudbaseLoader final : public SdkCallbackLoader {
public:
    explicit CloudbaseLoader(std::shared_ptr<const IAnalyticsConsent> consent);
    ~CloudbaseLoader() override;

    void Begin() override;

private:
    std::shared_ptr<const IAnalyticsConsent> consent_;
};

// The social network's ad-revenue hooks and its kept impressions.
class SocialnetLoader final : public SimpleLoader {
public:
    SocialnetLoader() : SimpleLoader("SocialnetLoader") {}
    ~SocialnetLoader() override;

protected:
    void Load() override;
};

// Not in the default list: the game-center sign-in, reported as "game_center_authorization".
// A sign-in failure is reported and the loader completes; any other failure is thrown.
class GameCenterLoader final : public ILoader {
public:
    explicit GameCenterLoader(std::shared_ptr<GameCenterManager> manager);
    ~GameCenterLoader() override;

    std::string Name() const override { return "GameCenterLoader"; }
    bool IsComplete() const override { return complete_; }
    void Begin() override;
    void Process() override;
    void TearDown() override { task_.reset(); }
    float Weight() const override { return 1.0f; }
    float Progress() const override { return complete_ ? 1.0f : 0.0f; }

private:
    std::shared_ptr<GameCenterManager> manager_;
    std::optional<Tasks::Task<void>> task_;
    bool complete_ = false;
};

}  // namespace Client::Startup
