#include "platform/sdk/RecordingServices.h"

#include "platform/PlatformSettings.h"

namespace Platform {

namespace {

CrashDependencies DependenciesFromSettings() {
    const auto& text = PlatformSettings::Current()->CrashDependencies;
    if (text == "missing") return CrashDependencies::Missing;
    if (text == "failed") return CrashDependencies::Failed;
    return CrashDependencies::Available;
}

}  // namespace

RecordingCrashReports::RecordingCrashReports(std::filesystem::path file)
    : RecordingService(std::move(file)), dependencies_(DependenciesFromSettings()) {}

void RecordingCrashReports::CheckDependencies(std::function<void(CrashDependencies, const std::string&)> checked) {
    recorder_.Record({"CheckDependencies", {}});
    const auto found = dependencies_;
    if (checked) checked(found, found == CrashDependencies::Failed ? "The dependency check failed" : "");
}
void RecordingCrashReports::SetAnalyticsCollectionEnabled(bool enabled) {
    recorder_.Record({"SetAnalyticsCollectionEnabled", {{"enabled", enabled}}});
}
void RecordingCrashReports::SetCrashCollectionEnabled(bool enabled) {
    recorder_.Record({"SetCrashCollectionEnabled", {{"enabled", enabled}}});
}
void RecordingCrashReports::Initialize(std::string_view) { recorder_.Record({"Initialize", {{"key", MaskedSdkKey}}}); }
void RecordingCrashReports::SetUserId(std::string_view userId) { recorder_.Record({"SetUserId", {{"userId", userId}}}); }
void RecordingCrashReports::Log(std::string_view message) { recorder_.Record({"Log", {{"message", message}}}); }
void RecordingCrashReports::RecordError(std::string_view kind, std::string_view message) {
    recorder_.Record({"RecordError", {{"kind", kind}, {"message", message}}});
}

void RecordingNotifications::Schedule(const LocalNotification& n) {
    recorder_.Record(
        {"Schedule", {{"id", n.Id}, {"title", n.Title}, {"text", n.Text}, {"fireTime", n.FireTime}}});
}
void RecordingNotifications::Cancel(int32_t id) { recorder_.Record({"Cancel", {{"id", id}}}); }
void RecordingNotifications::CancelAll() { recorder_.Record({"CancelAll", {}}); }

void RecordingAnrTracking::Start(int32_t timeoutMs) { recorder_.Record({"Start", {{"timeoutMs", timeoutMs}}}); }
void RecordingAnrTracking::Stop() { recorder_.Record({"Stop", {}}); }

void RecordingSocialNetwork::Initialize() { recorder_.Record({"Initialize", {}}); }
void RecordingSocialNetwork::LogAppEvent(std::string_view name, const boost::json::object& parameters) {
    recorder_.Record({"LogAppEvent", {{"name", name}, {"parameters", parameters}}});
}
void RecordingSocialNetwork::LogAdRevenue(std::string_view source, double revenue, std::string_view currency) {
    recorder_.Record({"LogAdRevenue", {{"source", source}, {"revenue", revenue}, {"currency", currency}}});
}

void RecordingAttribution::Initialize(std::string_view) { recorder_.Record({"Initialize", {{"key", MaskedSdkKey}}}); }
void RecordingAttribution::TrackEvent(std::string_view name, const boost::json::object& parameters) {
    recorder_.Record({"TrackEvent", {{"name", name}, {"parameters", parameters}}});
}

void RecordingInAppReview::RequestReview() { recorder_.Record({"RequestReview", {}}); }

#define EMBER_RECORDING_SLOT(Slot, Interface, Recorder)                                                   \
    std::shared_ptr<Interface> Slot::Current() {                                                         \
        return ProcessSlot<Interface>::Current([] { return std::make_shared<Recorder>(); });                 \
    }                                                                                                    \
    std::shared_ptr<Interface> Slot::Install(std::shared_ptr<Interface> next) {                          \
        return ProcessSlot<Interface>::Install(std::move(next));                                             \
    }

EMBER_RECORDING_SLOT(CrashReports, ICrashReports, RecordingCrashReports)
EMBER_RECORDING_SLOT(Notifications, INotifications, RecordingNotifications)
EMBER_RECORDING_SLOT(AnrTracking, IAnrTracking, RecordingAnrTracking)
EMBER_RECORDING_SLOT(SocialNetwork, ISocialNetwork, RecordingSocialNetwork)
EMBER_RECORDING_SLOT(Attribution, IAttribution, RecordingAttribution)
EMBER_RECORDING_SLOT(InAppReview, IInAppReview, RecordingInAppReview)

#undef EMBER_RECORDING_SLOT

}  // namespace Platform
