#pragma once
// The SDKs whose calls need no answer: crash reports, local notifications, ANR tracking, the
// social network, attribution and in-app review. Each stand-in records its calls with their
// arguments.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

struct LocalNotification {
    int32_t Id = 0;
    std::string Title;
    std::string Text;
    // When it shows, Unix seconds.
    int64_t FireTime = 0;

    bool operator==(const LocalNotification&) const = default;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
};

class RecordingNotifications final : public INotifications, public RecordingService {
public:
    explicit RecordingNotifications(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;
};

class IAnrTracking {
public:
    virtual ~IAnrTracking() = default;
    // timeoutMs: how long the main thread may stall before it counts.
    virtual void Start(int32_t timeoutMs) = 0;
    virtual void Stop() = 0;
};

class RecordingAnrTracking final : public IAnrTracking, public RecordingService {
public:
    explicit RecordingAnrTracking(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    void Start(int32_t timeoutMs) override;
    void Stop() override;
};

class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;
    virtual void Initialize() = 0;
    virtual void LogAppEvent(std::string_view name, const boost::json::object& parameters) = 0;
    virtual void LogAdRevenue(std::string_view source, double revenue, std::string_view currency) = 0;
};

class RecordingSocialNetwork final : public ISocialNetwork, public RecordingService {
public:
    explicit RecordingSocialNetwork(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    void Initialize() override;
    void LogAppEvent(std::string_view name, const boost::json::object& parameters) override;
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currency) override;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual void TrackEvent(std::string_view name, const boost::json::object& parameters) = 0;
};

class RecordingAttribution final : public IAttribution, public RecordingService {
public:
    explicit RecordingAttribution(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    void Initialize(std::string_view sdkKey) override;
    void TrackEvent(std::string_view name, const boost::json::object& parameters) override;
};

class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual void RequestReview() = 0;
};

class RecordingInAppReview final : public IInAppReview, public RecordingService {
public:
    explicit RecordingInAppReview(std::filesystem::path file = {}) : RecordingService(std::move(file)) {}
    void RequestReview() override;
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
class InAppReview {
public:
    static std::shared_ptr<IInAppReview> Current();
    static std::shared_ptr<IInAppReview> Install(std::shared_ptr<IInAppReview> next);
};

}  // namespace Platform
