#pragma once
// The smaller SDKs: crash reports, local notifications, the ANR watchdog, the social network,
// attribution, the app analytics service and in-app review. Each stand-in records its calls with
// their arguments.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>

#include "platform/sdk/SdkRecorder.h"

namespace Platform {

// What the recording stand-ins share: a recorder and its calls.
class RecordingService {
public:
    explicit RecordingService(std::filesystem::path file) : recorder_(std::move(file)) {}
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }

protected:
    SdkRecorder recorder_;
};

// What the crash SDK's check of the libraries it needs on the device found.
enum class CrashDependencies { Available, Missing, Failed };

class ICrashReports {
public:
    virtual ~ICrashReports() = default;
    virtual void Initialize(std::string_view sdkKey) = 0;
    // checked hears the outcome and, for Failed, the error text; the stand-in answers at once.
    virtual void CheckDependencies(std::function<void(CrashDependencies, const std::string&)> checked) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void RecordError(std::string_view kind, std::string_view message) = 0;
};

class RecordingCrashReports final : public ICrashReports, public RecordingService {
public:
    // The check answers as the process's platform settings say ("crashDependencies").
    explicit RecordingCrashReports(std::filesystem::path file = {});
    void Initialize(std::string_view sdkKey) override;
    void CheckDependencies(std::function<void(CrashDependencies, const std::string&)> checked) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view userId) override;
    void Log(std::string_view message) override;
    void RecordError(std::string_view kind, std::string_view message) override;
    // The test's choice for checks made after it.
    void SetDependencies(CrashDependencies dependencies) { dependencies_ = dependencies; }

private:
    CrashDependencies dependencies_;
};

// A notification channel as the device's settings list it.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    // 3 is the device's default importance.
    int32_t Importance = 3;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    int32_t Id = 0;
    std::string Title;
    std::string Text;
    // When it shows, UTC.
    std::chrono::sys_seconds FireTime{};
    // Empty for the default channel.
    std::string Channel;
    std::string SmallIcon;
    // "#RRGGBBAA", empty for none.
    std::string Color;
    // Handed back on receipt and when the app is opened from it.
    std::string IntentData;

    bool operator==(const LocalNotification&) const = default;
};

// The notification the app was last opened from.
struct NotificationIntent {
    int32_t Id = 0;
    std::string IntentData;

    bool operator==(const NotificationIntent&) const = default;
};

class INotifications {
public:
    // Hears the intent data of a notification that arrived while the app runs.
    using ReceivedHandler = std::function<void(const std::string& intentData)>;

    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    // Returns a token for RemoveReceivedHandler.
    virtual int32_t AddReceivedHandler(ReceivedHandler handler) = 0;
    virtual void RemoveReceivedHandler(int32_t token) = 0;
    virtual std::optional<NotificationIntent> LastIntent() const = 0;
};

class RecordingNotifications final : public INotifications, public RecordingService {
public:
    explicit RecordingNotifications(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    void RegisterChannel(const NotificationChannel& channel) override;
    // The channel, icon, colour and intent data are recorded when given.
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;
    int32_t AddReceivedHandler(ReceivedHandler handler) override;
    void RemoveReceivedHandler(int32_t token) override;
    std::optional<NotificationIntent> LastIntent() const override { return lastIntent_; }

    // The test plays the device: a notification arrives while running, or the app is opened from one.
    void Receive(const std::string& intentData);
    void SetLastIntent(std::optional<NotificationIntent> intent) { lastIntent_ = std::move(intent); }

private:
    std::vector<std::pair<int32_t, ReceivedHandler>> handlers_;
    int32_t nextToken_ = 1;
    std::optional<NotificationIntent> lastIntent_;
};

// The native watchdog: it calls back from a thread of its own when the main thread stalls.
class IAnrTracking {
public:
    using AnrCallback = std::function<void(int64_t durationMs, const std::string& callStack)>;
    virtual ~IAnrTracking() = default;
    // timeoutMs: how long the main thread may stall before it counts.
    virtual void Start(int32_t timeoutMs, AnrCallback onAnr) = 0;
    virtual void Stop() = 0;
    // Makes the watchdog report a stall of durationMs.
    virtual void Simulate(int32_t durationMs) = 0;
};

class RecordingAnrTracking final : public IAnrTracking, public RecordingService {
public:
    static constexpr const char* SimulatedCallStack = "at Platform.AnrWatchdog.Simulate";

    explicit RecordingAnrTracking(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    ~RecordingAnrTracking() override;
    void Start(int32_t timeoutMs, AnrCallback onAnr) override;
    void Stop() override;
    // Calls back from a thread of its own, which has ended when this returns; nothing without
    // a started watchdog.
    void Simulate(int32_t durationMs) override;

private:
    AnrCallback onAnr_;
};

class ISocialNetwork {
public:
    // The SDK's standard event and parameter names.
    static constexpr const char* AppActivatedEvent = "app_activated";
    static constexpr const char* NumItemsParameter = "num_items";
    static constexpr const char* CurrencyParameter = "currency";
    static constexpr const char* ContentTypeParameter = "content_type";
    static constexpr const char* ContentIdParameter = "content_id";
    static constexpr const char* DescriptionParameter = "description";
    static constexpr const char* SuccessParameter = "success";

    virtual ~ISocialNetwork() = default;
    virtual bool IsInitialized() const = 0;
    // onInitComplete is called once the SDK has tried; onGameShown hears whether the game is
    // shown again (true) or hidden by the SDK's own screens (false).
    virtual void Initialize(std::function<void()> onInitComplete, std::function<void(bool)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const boost::json::object& parameters) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, const boost::json::object& parameters) = 0;
    // Returns whether the switch took.
    virtual bool SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

class RecordingSocialNetwork final : public ISocialNetwork, public RecordingService {
public:
    explicit RecordingSocialNetwork(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    bool IsInitialized() const override { return initialized_; }
    // Answers at once, initialised unless the test chose a failure.
    void Initialize(std::function<void()> onInitComplete, std::function<void(bool)> onGameShown) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const boost::json::object& parameters) override;
    void LogPurchase(float amount, std::string_view currency, const boost::json::object& parameters) override;
    bool SetAdvertiserTrackingEnabled(bool enabled) override;

    void SetInitializationFails(bool fails) { initializationFails_ = fails; }
    // The SDK's own screens hide (false) or show (true) the game.
    void ShowGame(bool shown);

private:
    bool initialized_ = false;
    bool initializationFails_ = false;
    std::function<void(bool)> onGameShown_;
};

// The attribution SDK's conversion-data listener.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener();
    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

class IAttribution {
public:
    // The mediation-network kind that stands for the ad SDK in use.
    static constexpr const char* MediationNetwork = "ember_mediation";

    virtual ~IAttribution() = default;
    virtual void SetIsDebug(bool debug) = 0;
    // listener may be null; a given one must outlive the SDK's use of it.
    virtual void Initialize(std::string_view devKey, std::string_view appId,
                            std::shared_ptr<IConversionDataListener> listener) = 0;
    virtual void Start() = 0;
    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueDebug(bool debug) = 0;
    virtual void LogAdRevenue(std::string_view networkName, std::string_view mediationNetwork, double revenue,
                              std::string_view currency, const boost::json::object& parameters) = 0;
    virtual void TrackEvent(std::string_view name, const boost::json::object& parameters) = 0;
    // The SDK's own log.
    virtual void Log(std::string_view method, std::string_view text) = 0;
};

class RecordingAttribution final : public IAttribution, public RecordingService {
public:
    explicit RecordingAttribution(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    void SetIsDebug(bool debug) override;
    void Initialize(std::string_view devKey, std::string_view appId,
                    std::shared_ptr<IConversionDataListener> listener) override;
    void Start() override;
    void StartAdRevenue() override;
    void SetAdRevenueDebug(bool debug) override;
    void LogAdRevenue(std::string_view networkName, std::string_view mediationNetwork, double revenue,
                      std::string_view currency, const boost::json::object& parameters) override;
    void TrackEvent(std::string_view name, const boost::json::object& parameters) override;
    void Log(std::string_view method, std::string_view text) override;

    // The listener given at initialisation, if any (the test plays the SDK's callbacks on it).
    std::shared_ptr<IConversionDataListener> Listener() const { return listener_.lock(); }

private:
    std::weak_ptr<IConversionDataListener> listener_;
};

// The app analytics service: named events with typed parameters.
class IAppAnalytics {
public:
    static constexpr const char* AdImpressionEvent = "ad_impression";
    static constexpr const char* PurchaseEvent = "purchase";
    // The standard ad-impression parameters.
    static constexpr const char* AdPlatformParameter = "ad_platform";
    static constexpr const char* AdSourceParameter = "ad_source";
    static constexpr const char* AdUnitNameParameter = "ad_unit_name";
    static constexpr const char* AdFormatParameter = "ad_format";
    static constexpr const char* ValueParameter = "value";
    static constexpr const char* CurrencyParameter = "currency";

    virtual ~IAppAnalytics();
    virtual void LogEvent(std::string_view name, const boost::json::object& parameters) = 0;
};

class RecordingAppAnalytics final : public IAppAnalytics, public RecordingService {
public:
    explicit RecordingAppAnalytics(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    ~RecordingAppAnalytics() override;
    void LogEvent(std::string_view name, const boost::json::object& parameters) override;
};

// The platform's in-app review: request a review flow, then launch it with what the request
// gave. Each step answers with an error code, 0 for none.
struct ReviewInfo {
    int32_t Id = 0;
    bool operator==(const ReviewInfo&) const = default;
};

class IInAppReview {
public:
    static constexpr int32_t NoError = 0;

    virtual ~IInAppReview() = default;
    virtual void RequestReviewFlow(std::function<void(int32_t errorCode, const ReviewInfo& info)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(int32_t errorCode)> done) = 0;
};

class RecordingInAppReview final : public IInAppReview, public RecordingService {
public:
    // Answers at once: the platform's dialog is never shown here.
    explicit RecordingInAppReview(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    void RequestReviewFlow(std::function<void(int32_t errorCode, const ReviewInfo& info)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(int32_t errorCode)> done) override;

    void SetRequestErrorCode(int32_t code) { requestError_ = code; }
    void SetLaunchErrorCode(int32_t code) { launchError_ = code; }

private:
    int32_t requestError_ = NoError;
    int32_t launchError_ = NoError;
    int32_t nextId_ = 1;
};

// The process slots; until one is installed, a recorder without a file.
class CrashReports {
public:
    static std::shared_ptr<ICrashReports> Current();
    static std::shared_ptr<ICrashReports> Install(std::shared_ptr<ICrashReports> next);
};
class Notifications {
public:
    static std::shared_ptr<INotifications> Current();
    static std::shared_ptr<INotifications> Install(std::shared_ptr<INotifications> next);
};
class AnrTracking {
public:
    static std::shared_ptr<IAnrTracking> Current();
    static std::shared_ptr<IAnrTracking> Install(std::shared_ptr<IAnrTracking> next);
};
class SocialNetwork {
public:
    static std::shared_ptr<ISocialNetwork> Current();
    static std::shared_ptr<ISocialNetwork> Install(std::shared_ptr<ISocialNetwork> next);
};
class Attribution {
public:
    static std::shared_ptr<IAttribution> Current();
    static std::shared_ptr<IAttribution> Install(std::shared_ptr<IAttribution> next);
};
class AppAnalytics {
public:
    static std::shared_ptr<IAppAnalytics> Current();
    static std::shared_ptr<IAppAnalytics> Install(std::shared_ptr<IAppAnalytics> next);
};
class InAppReview {
public:
    static std::shared_ptr<IInAppReview> Current();
    static std::shared_ptr<IInAppReview> Install(std::shared_ptr<IInAppReview> next);
};

}  // namespace Platform
