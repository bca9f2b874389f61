/*
 * Keeps reported events, profiles, attributes and errors in memory and hands each to an
 * SdkRecorder as a line. One mutex guards the kept data and the line writer together, while
 * parsing, tracing and the activation listener run outside it. A separate process-wide slot with
 * its own mutex holds the facade given to the native side. Analytics gives out the current
 * IAnalytics through a ProcessSlot, which falls back to a recorder.
 */
#include "platform/Analytics.h"

#include "platform/ProcessSlot.h"
#include "platform/trace/Trace.h"

#include <boost/json.hpp>

#include <algorithm>

namespace Platform {

IAnalytics::~IAnalytics() = default;
AnalyticsFacade::~AnalyticsFacade() = default;

RecordingAnalytics::RecordingAnalytics(std::filesystem::path linesFile) : lines_(std::move(linesFile)) {}

RecordingAnalytics::~RecordingAnalytics() = default;

namespace {

// Text that does not parse, or is not an object, gives an event with the name and no parameters
// instead of an error. The object {"a":"x","b":null,"c":[1,2]} gives a = x, b without a value and
// c = [1,2].
AnalyticsEvent Flattened(std::string_view name, std::string_view json) {
    AnalyticsEvent event{std::string(name), {}};
    boost::system::error_code ec;
    const auto parsed = boost::json::parse(json, ec);
    if (ec || !parsed.is_object()) return event;
    for (const auto& member : parsed.as_object()) {
        const auto& value = member.value();
        std::optional<std::string> text;
        if (value.is_string()) {
            text = std::string(value.as_string());
        } else if (!value.is_null()) {
            text = boost::json::serialize(value);
        }
        event.Parameters.emplace_back(std::string(member.key()), std::move(text));
    }
    return event;
}

boost::json::value AttributeValue(const ProfileAttribute& attribute) {
    if (const auto* number = std::get_if<double>(&attribute.Value)) return boost::json::value(*number);
    if (const auto* text = std::get_if<std::string>(&attribute.Value)) return boost::json::value(boost::json::string_view(*text));
    // Only bool is left of the three alternatives, so this get cannot throw.
    return boost::json::value(std::get<bool>(attribute.Value));
}

}  // namespace

void RecordingAnalytics::ReportEventJson(std::string_view name, std::string_view json) {
    auto flattened = Flattened(name, json);
    // The payload goes into the line as the caller's text, never re-serialised.
    std::string line = "{\"event\":" + boost::json::serialize(boost::json::value(boost::json::string(name))) +
                       ",\"payload\":" + std::string(json) + "}";
    {
        std::lock_guard lock(lock_);
        // Memory comes before the file, because the append can fail and the event must be kept
        // even then.
        events_.push_back(std::move(flattened));
        jsonEvents_.push_back(AnalyticsJsonEvent{std::string(name), std::string(json)});
        lines_.AppendText(line);
    }
    Trace::Write("analytics", std::string(name) + " " + std::string(json));
}

void RecordingAnalytics::SendEventsBuffer() {
    std::lock_guard lock(lock_);
    ++sendEventsBuffer_;
    lines_.AppendLine({{"sendEventsBuffer", true}});
}

void RecordingAnalytics::Activate() {
    std::function<void()> listener;
    {
        std::lock_guard lock(lock_);
        if (activated_) return;
        activated_ = true;
        // The listener is copied under the lock and called after it is released, so it may call
        // back into this object; the mutex is not recursive and would otherwise block. A second
        // Activate returns above and does not call it again.
        listener = activationListener_;
    }
    if (listener) listener();
}

bool RecordingAnalytics::IsActivated() const {
    std::lock_guard lock(lock_);
    return activated_;
}

// Only Activate calls the listener, so one set after activation is stored but not called.
void RecordingAnalytics::SetActivationListener(std::function<void()> listener) {
    std::lock_guard lock(lock_);
    activationListener_ = std::move(listener);
}

void RecordingAnalytics::SetUserProfileId(std::string_view profileId) {
    std::lock_guard lock(lock_);
    profileId_ = profileId;
    // Counts calls, not changes: setting the same id twice adds two.
    ++profileIdSets_;
    lines_.AppendLine({{"profileId", profileId}});
}

void RecordingAnalytics::ReportUserProfile(std::vector<ProfileAttribute> attributes) {
    // A JSON object holds each name once, so for a repeated attribute the line shows the last
    // value, while the kept report has them all in order.
    boost::json::object values;
    for (const auto& attribute : attributes) values[attribute.Name] = AttributeValue(attribute);
    std::lock_guard lock(lock_);
    lines_.AppendLine({{"profile", profileId_}, {"attributes", std::move(values)}});
    profileReports_.push_back(ProfileReport{profileId_, std::move(attributes)});
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on
// reporting.
std::vector<AnalyticsJsonEvent> RecordingAnalytics::JsonEvents() const {
    std::lock_guard lock(lock_);
    return jsonEvents_;
}

int32_t RecordingAnalytics::SendEventsBufferCount() const {
    std::lock_guard lock(lock_);
    return sendEventsBuffer_;
}

int32_t RecordingAnalytics::ProfileIdSetCount() const {
    std::lock_guard lock(lock_);
    return profileIdSets_;
}

std::vector<ProfileReport> RecordingAnalytics::ProfileReports() const {
    std::lock_guard lock(lock_);
    return profileReports_;
}

void RecordingAnalytics::ReportEvent(AnalyticsEvent event) {
    boost::json::object parameters;
    for (const auto& [name, value] : event.Parameters) {
        parameters[name] = value ? boost::json::value(*value) : boost::json::value(nullptr);
    }
    // Built before the moves below, which empty the parameters and the event.
    const std::string traced = event.Name + " " + boost::json::serialize(parameters);
    boost::json::object line{{"event", event.Name}, {"parameters", std::move(parameters)}};
    {
        std::lock_guard lock(lock_);  // one lock over memory and file keeps both in call order
        events_.push_back(std::move(event));
        lines_.AppendLine(line);
    }
    Trace::Write("analytics", traced);
}

void RecordingAnalytics::SetUserAttribute(std::string_view name, std::string_view value) {
    std::lock_guard lock(lock_);
    // A linear search keeps the order of first setting. Setting a = 1, b = 2, a = 3 leaves a = 3,
    // b = 2 in memory, while the file gets three lines.
    auto found = std::find_if(attributes_.begin(), attributes_.end(), [&](const auto& a) { return a.first == name; });
    if (found == attributes_.end()) {
        attributes_.emplace_back(std::string(name), std::string(value));
    } else {
        found->second = value;
    }
    lines_.AppendLine({{"attribute", name}, {"value", value}});
}

void RecordingAnalytics::ReportError(std::string_view message) {
    std::lock_guard lock(lock_);
    errors_.emplace_back(message);
    lines_.AppendLine({{"error", message}});
}

std::vector<std::pair<std::string, std::string>> RecordingAnalytics::UserAttributes() const {
    std::lock_guard lock(lock_);
    return attributes_;
}

std::vector<std::string> RecordingAnalytics::Errors() const {
    std::lock_guard lock(lock_);
    return errors_;
}

std::filesystem::path RecordingAnalytics::DefaultFile() { return SdkRecorder::FileFor("analytics"); }

std::vector<AnalyticsEvent> RecordingAnalytics::Events() const {
    std::lock_guard lock(lock_);
    return events_;
}

namespace {

struct NativeSlot {
    std::mutex Lock;
    std::shared_ptr<AnalyticsFacade> Facade;
    int32_t Inits = 0;
};

NativeSlot& Native() {
    // Created on first use, which C++ makes thread-safe, so callers in other static initialisers
    // also find it ready.
    static NativeSlot slot;
    return slot;
}

}  // namespace

void NativeAnalyst::init(std::shared_ptr<AnalyticsFacade> facade) {
    std::lock_guard lock(Native().Lock);
    Native().Facade = std::move(facade);
    // Counts each call, also one that passes a null or the same facade.
    ++Native().Inits;
}

// The returned pointer shares ownership, so the facade stays alive for the caller even if Reset
// runs meanwhile.
std::shared_ptr<AnalyticsFacade> NativeAnalyst::Facade() {
    std::lock_guard lock(Native().Lock);
    return Native().Facade;
}

int32_t NativeAnalyst::InitCount() {
    std::lock_guard lock(Native().Lock);
    return Native().Inits;
}

void NativeAnalyst::Reset() {
    std::lock_guard lock(Native().Lock);
    Native().Facade.reset();
    Native().Inits = 0;
}

std::shared_ptr<IAnalytics> Analytics::Current() {
    return ProcessSlot<IAnalytics>::Current([] { return std::make_shared<RecordingAnalytics>(); });
}

// Code that kept a pointer from an earlier Current goes on reporting to the old instance; only
// later calls to Current see the new one.
std::shared_ptr<IAnalytics> Analytics::Install(std::shared_ptr<IAnalytics> analytics) {
    return ProcessSlot<IAnalytics>::Install(std::move(analytics));
}

}  // namespace Platform
