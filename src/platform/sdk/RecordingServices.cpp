/*
 * Gives each small SDK interface an implementation that writes every SDK call into its recorder
 * and answers from values the test or the settings chose. A recorded method calls the recorder
 * first, so a failed write to the record file throws before any state changes or callback runs.
 * Callbacks run before the method returns, on the caller's thread except for the watchdog's.
 * Methods that play the device's side, such as Receive and ShowGame, leave no record. The macro at
 * the end ties each interface to its process slot.
 */
#include "platform/sdk/RecordingServices.h"

#include <thread>

#include "platform/PlatformSettings.h"

namespace Platform {

namespace {

// Only the exact texts "missing" and "failed" select a problem; anything else, including an empty
// setting, counts as Available. The constructor reads this once, so a later change of the settings
// does not reach an existing recorder.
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
    // Only Failed carries an error text; Missing arrives with an empty string, so a caller has to
    // look at the enum and not at the text.
    if (checked) checked(found, found == CrashDependencies::Failed ? "The dependency check failed" : "");
}
void RecordingCrashReports::SetAnalyticsCollectionEnabled(bool enabled) {
    recorder_.Record({"SetAnalyticsCollectionEnabled", {{"enabled", enabled}}});
}
void RecordingCrashReports::SetCrashCollectionEnabled(bool enabled) {
    recorder_.Record({"SetCrashCollectionEnabled", {{"enabled", enabled}}});
}
// The parameter stays unnamed because the key itself must not reach the record; the mask shows
// that one was passed.
void RecordingCrashReports::Initialize(std::string_view) { recorder_.Record({"Initialize", {{"key", MaskedSdkKey}}}); }
void RecordingCrashReports::SetUserId(std::string_view userId) { recorder_.Record({"SetUserId", {{"userId", userId}}}); }
void RecordingCrashReports::Log(std::string_view message) { recorder_.Record({"Log", {{"message", message}}}); }
void RecordingCrashReports::RecordError(std::string_view kind, std::string_view message) {
    recorder_.Record({"RecordError", {{"kind", kind}, {"message", message}}});
}

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
    recorder_.Record({"RegisterChannel",
                      {{"id", channel.Id},
                       {"name", channel.Name},
                       {"description", channel.Description},
                       {"importance", channel.Importance}}});
}
void RecordingNotifications::Schedule(const LocalNotification& n) {
    // The fire time is recorded as whole seconds since the Unix epoch, so 1970-01-02 00:00:00 UTC
    // becomes 86400.
    boost::json::object arguments{{"id", n.Id},
                                  {"title", n.Title},
                                  {"text", n.Text},
                                  {"fireTime", n.FireTime.time_since_epoch().count()}};
    // An empty optional field leaves its key out altogether, so a reader of the record must test
    // for the key and not for an empty string.
    if (!n.Channel.empty()) arguments["channel"] = n.Channel;
    if (!n.SmallIcon.empty()) arguments["smallIcon"] = n.SmallIcon;
    if (!n.Color.empty()) arguments["color"] = n.Color;
    if (!n.IntentData.empty()) arguments["intentData"] = n.IntentData;
    recorder_.Record({"Schedule", std::move(arguments)});
}
void RecordingNotifications::Cancel(int32_t id) { recorder_.Record({"Cancel", {{"id", id}}}); }
void RecordingNotifications::CancelAll() { recorder_.Record({"CancelAll", {}}); }
// Tokens count up from 1 and are not reused after a removal, so an old token cannot remove a newer
// handler. An empty handler gets a token too and is skipped on receipt.
int32_t RecordingNotifications::AddReceivedHandler(ReceivedHandler handler) {
    const int32_t token = nextToken_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}
// An unknown or already removed token changes nothing.
void RecordingNotifications::RemoveReceivedHandler(int32_t token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}
void RecordingNotifications::Receive(const std::string& intentData) {
    // A handler may add or remove handlers while it runs.
    const auto handlers = handlers_;
    // The loop runs over a copy: a handler removed during this round is still called in it, and
    // one added during it first hears the next notification.
    for (const auto& [token, handler] : handlers) {
        if (handler) handler(intentData);
    }
}

RecordingAnrTracking::~RecordingAnrTracking() = default;

// A second Start replaces the earlier callback; there is no list of them. The timeout is only
// recorded, since nothing here measures a stall.
void RecordingAnrTracking::Start(int32_t timeoutMs, AnrCallback onAnr) {
    recorder_.Record({"Start", {{"timeoutMs", timeoutMs}}});
    onAnr_ = std::move(onAnr);
}
void RecordingAnrTracking::Stop() {
    recorder_.Record({"Stop", {}});
    onAnr_ = nullptr;
}
void RecordingAnrTracking::Simulate(int32_t durationMs) {
    recorder_.Record({"Simulate", {{"durationMs", durationMs}}});
    if (!onAnr_) return;
    // The thread gets its own copy of the callback, so a callback that calls Stop does not destroy
    // the function it is running in. The caller blocks in join, so a callback that waits for the
    // calling thread would deadlock, and one that lets an exception escape ends the process.
    std::thread watchdog([callback = onAnr_, durationMs] { callback(durationMs, SimulatedCallStack); });
    watchdog.join();
}

void RecordingSocialNetwork::Initialize(std::function<void()> onInitComplete, std::function<void(bool)> onGameShown) {
    recorder_.Record({"Initialize", {}});
    // Both members are set before onInitComplete runs. That callback has no argument, so it learns
    // the outcome from IsInitialized, which must already be right; it runs after a failed
    // initialisation as well.
    initialized_ = !initializationFails_;
    onGameShown_ = std::move(onGameShown);
    if (onInitComplete) onInitComplete();
}
void RecordingSocialNetwork::ActivateApp() { recorder_.Record({"ActivateApp", {}}); }
void RecordingSocialNetwork::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                         const boost::json::object& parameters) {
    boost::json::object arguments{{"name", name}};
    // An absent value leaves the key out, while a given 0 is recorded as 0, so the two stay
    // distinguishable.
    if (valueToSum) arguments["valueToSum"] = *valueToSum;
    arguments["parameters"] = parameters;
    recorder_.Record({"LogAppEvent", std::move(arguments)});
}
void RecordingSocialNetwork::LogPurchase(float amount, std::string_view currency, const boost::json::object& parameters) {
    recorder_.Record({"LogPurchase", {{"amount", amount}, {"currency", currency}, {"parameters", parameters}}});
}
// The answer depends on initialisation alone, not on enabled: before a successful Initialize it is
// false even for a request to switch tracking off.
bool RecordingSocialNetwork::SetAdvertiserTrackingEnabled(bool enabled) {
    recorder_.Record({"SetAdvertiserTrackingEnabled", {{"enabled", enabled}}});
    return initialized_;
}
void RecordingSocialNetwork::ShowGame(bool shown) {
    if (onGameShown_) onGameShown_(shown);
}

void RecordingAttribution::SetIsDebug(bool debug) { recorder_.Record({"SetIsDebug", {{"debug", debug}}}); }
void RecordingAttribution::Initialize(std::string_view, std::string_view, std::shared_ptr<IConversionDataListener> listener) {
    // Both are account values: kept out of the record like every SDK key.
    recorder_.Record({"Initialize", {{"devKey", MaskedSdkKey}, {"appId", MaskedSdkKey}, {"listener", listener != nullptr}}});
    // Only a weak reference is kept, so the caller must hold the listener; once its last owner
    // lets go, Listener returns null.
    listener_ = listener;
}
void RecordingAttribution::Start() { recorder_.Record({"Start", {}}); }
void RecordingAttribution::StartAdRevenue() { recorder_.Record({"StartAdRevenue", {}}); }
void RecordingAttribution::SetAdRevenueDebug(bool debug) { recorder_.Record({"SetAdRevenueDebug", {{"debug", debug}}}); }
void RecordingAttribution::LogAdRevenue(std::string_view networkName, std::string_view mediationNetwork, double revenue,
                                        std::string_view currency, const boost::json::object& parameters) {
    recorder_.Record({"LogAdRevenue",
                      {{"networkName", networkName},
                       {"mediationNetwork", mediationNetwork},
                       {"revenue", revenue},
                       {"currency", currency},
                       {"parameters", parameters}}});
}
void RecordingAttribution::TrackEvent(std::string_view name, const boost::json::object& parameters) {
    recorder_.Record({"TrackEvent", {{"name", name}, {"parameters", parameters}}});
}
void RecordingAttribution::Log(std::string_view method, std::string_view text) {
    recorder_.Record({"Log", {{"method", method}, {"text", text}}});
}

IConversionDataListener::~IConversionDataListener() = default;
IAppAnalytics::~IAppAnalytics() = default;
RecordingAppAnalytics::~RecordingAppAnalytics() = default;

void RecordingAppAnalytics::LogEvent(std::string_view name, const boost::json::object& parameters) {
    recorder_.Record({"LogEvent", {{"name", name}, {"parameters", parameters}}});
}

void RecordingInAppReview::RequestReviewFlow(std::function<void(int32_t, const ReviewInfo&)> done) {
    recorder_.Record({"RequestReviewFlow", {}});
    // Only a successful request uses up an id. Success, failure, success gives ids 1, 0 and 2, so
    // 0 marks an info without a flow.
    const ReviewInfo info{requestError_ == NoError ? nextId_++ : 0};
    if (done) done(requestError_, info);
}
// The id is recorded but not checked, so even an info with id 0 gets the chosen launch result.
void RecordingInAppReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(int32_t)> done) {
    recorder_.Record({"LaunchReviewFlow", {{"id", info.Id}}});
    if (done) done(launchError_);
}

// Defines both static methods of one slot class. The factory passed to Current builds the recorder
// with its default empty path, so its calls stay in memory. A new service needs its slot class
// declared in the header and one line below.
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
EMBER_RECORDING_SLOT(AppAnalytics, IAppAnalytics, RecordingAppAnalytics)
EMBER_RECORDING_SLOT(InAppReview, IInAppReview, RecordingInAppReview)

#undef EMBER_RECORDING_SLOT

}  // namespace Platform
