#pragma once
// The object of the start-up scene: turns analytics on, registers the client services, runs
// the start-up list through the loading queue one step per frame, turns known failures into
// their popups and retries, and owns pause, resume and quit for the whole run.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/core/ServiceBus.h"
#include "client/startup/AuthorizationContext.h"
#include "client/core/ILoadingQueueStrategy.h"
#include "client/core/LoadingQueue.h"
#include "platform/IEngine.h"
#include "platform/time/Stopwatch.h"
#include "services/IServiceLocator.h"

namespace Client {
class EventGameLoaded;
class Globals;
class IAdsWindow;
}  // namespace Client

namespace Client::Startup {

class UILoadingCanvas;
class UIPopupBanned;
class UIPopupMessageSeparated;

// The calls into services that may not be registered yet; each has a default over the
// service locator, and tests replace them.
struct EntryPointServices {
    // Null: no ad is ever on screen.
    std::shared_ptr<const IAdsWindow> Ads;
    std::function<void()> SaveServiceTearDown;
    // Saves every local section and quits, without a journal flush.
    std::function<void()> SaveAndExit;
    std::function<std::string()> UserId;
    std::function<void(const std::string&)> GameServicesErrorStatus;
    std::function<std::string()> SupportAddress;
};

// Build settings read through the settings lookup, with our shipped values as defaults.
// Neither is ever written to a log or trace.
struct EntryPointSettings {
    static constexpr const char* MetricsApiKeySetting = "startup.MetricsApiKey";
    static constexpr const char* StoreLinkSetting = "startup.StoreLink";
    static constexpr const char* AdMediationKeySetting = "sdk.AdMediationKey";
    static constexpr const char* DefaultAdMediationKey =
        "et-ads-Qm3vK8pZ_r2Lx7Nw4Ty9Bc1Hd6Jf0Gs5Ua-Ve2We8Xi3Yo7Zk4Pl9Mn1Rb6Sc0Td5Fg2Hh8Ij3Kk7Ll";
    static constexpr const char* DefaultMetricsApiKey = "et-metrics-5f1c2a9e";
    static constexpr const char* DefaultStoreLink = "https://apps.example.com/app/ember-throne/id1000000001";

    std::string MetricsApiKey = DefaultMetricsApiKey;
    std::string StoreLink = DefaultStoreLink;
    std::string AdMediationKey = DefaultAdMediationKey;

    // The lookup's values where it has them; null gives the defaults.
    static EntryPointSettings Read(Meta::Core::ServiceLocation::IServiceLocator* locator);
};

class EntryPoint : public SceneSingleton<EntryPoint>, public ILoadingQueueStrategy {
public:
    using LoaderPtr = LoadingQueue::LoaderPtr;
    using ExceptionHandler = std::function<void(const std::exception_ptr&)>;

    static constexpr const char* TargetScene = "UISetup";
    static constexpr const char* FirstStartKey = "IsFirstStart";
    static constexpr int32_t SessionTimeout = 300;

    EntryPoint();
    ~EntryPoint() override;

    // Before the component is added: the locator, Globals and the start-up windows it uses.
    void SetServiceLocator(std::shared_ptr<Meta::Core::ServiceLocation::IServiceLocator> locator);
    void SetGlobals(Globals& globals) { globals_ = &globals; }
    void SetWindows(std::shared_ptr<UIPopupMessageSeparated> popupMessage, std::shared_ptr<UIPopupBanned> popupBanned,
                    std::shared_ptr<UILoadingCanvas> loadingCanvas);
    void SetServices(EntryPointServices services);
    EntryPointServices& Services() { return services_; }

    // ILoadingQueueStrategy
    void LoaderQueueStarted() override;
    void LoaderQueueCompleted() override;
    void LoaderStarted(ILoader& loader) override;
    void LoaderCompleted(ILoader& loader) override;
    void LoaderException(ILoader* loader, std::exception_ptr exception) override;
    void ProgressStarted(float totalWeight) override;
    void Progress(float currentProgress) override;

    // A fresh list of fresh loaders.
    virtual std::vector<LoaderPtr> GetSteps(bool needServerToken, const std::optional<std::string>& downloadConfigsPath);

    void RunDefaultLoaderQueue();
    void RunDefaultLoaderQueue(bool needServerToken);
    void ReinitializeLoadingQueue(const std::vector<LoaderPtr>& loaders);
    void InitializeLoaders();

    bool IsGameLoaded() const { return isGameLoaded_; }
    // The frame EventGameLoaded came in, -1 before.
    int32_t GameLoadedFrame() const { return gameLoadedFrame_; }
    bool IsGamePaused() const { return closedApplication_; }
    // Opens the store page of the application for this platform.
    static void OpenStorePage(const std::string& iosStoreLink);
    void OpenStorePage() const;
    void Exit();

    void NotifyApplicationPauseChanged(bool isPaused);
    void TearDownApplication();

    // The failure handling of the per-frame step.
    void HandleException(const std::exception_ptr& exception);
    // The internal-error popup.
    void ShowPopupError(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes);

    // The text of a localisation key; the missing-key form "[key]" while the texts cannot be read.
    static std::string Translate(const std::string& key);

    // What the run reports at its end.
    bool IsQueueFinished() const { return queueFinished_; }
    int32_t QueueFinishedFrame() const { return queueFinishedFrame_; }
    // The last loader that failed ("" for one without a name), when any did.
    const std::optional<std::string>& FailedLoaderName() const { return failedLoaderName_; }
    // The caption key of the popup shown last; empty when none was.
    const std::string& ShownCaptionKey() const { return shownCaptionKey_; }
    int32_t CurrentLoaderNumber() const { return currentLoaderNumber_; }
    bool IsFirstStart() const { return isFirstStart_; }
    // The context of the last list built.
    const std::shared_ptr<AuthorizationContext>& LastAuthorizationContext() const { return lastContext_; }
    LoadingQueue& Queue() { return *loadingQueue_; }
    bool IsStarted() const { return startState_ == StartState::Done; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The registration steps of the client's services, in this order, from the composition
    // root (Entry::Dependencies) onto the entry point's locator.
    virtual void RegisterSaveService();
    virtual void RegisterServerServices();
    virtual void RegisterServices();
    // One step of the start routine; true once it has finished.
    virtual bool StartRoutineStep();

    Meta::Core::ServiceLocation::IServiceLocator& Locator() const;
    // A fresh loading queue with this entry point as its strategy.
    void ResetLoadingQueue();

private:
    enum class StartState { WaitingForMetrics, OneMoreFrame, Running, Done };

    void FillExceptionTable();
    template <class T>
    void AddHandler(ExceptionHandler handler);
    bool TryHandle(const std::exception_ptr& exception);
    bool TryHandleAuthFailure(const std::exception_ptr& exception);
    void HandleUnexpected(const std::exception_ptr& exception);
    void ShowPopup(const std::string& captionKey, const std::string& message, const std::string& buttonKey,
                   bool useDelay, std::function<void()> action, int64_t timerDuration = 0);
    void ShowStorePopup();
    void ReportLogicError(const std::string& code, const std::string& message);
    std::string UserId() const;
    void OnGameLoaded(EventGameLoaded& event);

    std::unordered_map<std::type_index, ExceptionHandler> dictionary_;
    std::string targetScene_ = TargetScene;
    std::shared_ptr<UIPopupMessageSeparated> popupMessage_;
    std::shared_ptr<UIPopupBanned> popupBanned_;
    std::shared_ptr<UILoadingCanvas> loadingCanvas_;
    EntryPointSettings settings_;
    int32_t sessionTimeout_ = SessionTimeout;
    Platform::Stopwatch loaderTimer_;
    Platform::Stopwatch totalLoaderTimer_;
    bool closedApplication_ = false;
    int32_t currentLoaderNumber_ = 0;
    bool isFirstStart_ = false;
    bool isGameLoaded_ = false;
    int32_t gameLoadedFrame_ = -1;
    std::unique_ptr<LoadingQueue> loadingQueue_;

    std::shared_ptr<Meta::Core::ServiceLocation::IServiceLocator> locator_;
    Globals* globals_ = nullptr;
    EntryPointServices services_;
    StartState startState_ = StartState::WaitingForMetrics;
    bool gameLoadedSubscribed_ = false;
    Platform::HookHandle applicationEvents_;
    bool queueFinished_ = false;
    int32_t queueFinishedFrame_ = -1;
    std::optional<std::string> failedLoaderName_;
    std::string shownCaptionKey_;
    std::shared_ptr<AuthorizationContext> lastContext_;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::EntryPoint, "Client.Startup.EntryPoint")
