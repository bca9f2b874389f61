/*
 * Turns events from the platform's native analytics into calls of the report callback. Initialize
 * gives the native side a facade holding its own copy of the callback; each sendEvent then parses
 * its JSON text, converts the top-level members one by one and calls the callback with the result.
 * Text that doesn't parse, or whose root is not an object, throws out of sendEvent before the
 * callback is reached.
 */
#include "client/core/NativeAnalytics.h"

#include <boost/json.hpp>

#include <utility>

#include "base/Exceptions.h"

namespace Client {

INativeAnalytics::~INativeAnalytics() = default;

AndroidSendEventFacade::AndroidSendEventFacade(AnalyticsReportMethod callback) : callback_(std::move(callback)) {}

AndroidSendEventFacade::~AndroidSendEventFacade() = default;

namespace {

// Nesting stops at the first level: for {"a":[1,2]} the member a becomes the JSON text [1,2], not
// a list of values.
AnalyticsValue FromJson(const boost::json::value& value) {
    switch (value.kind()) {
        case boost::json::kind::null: return nullptr;
        case boost::json::kind::bool_: return value.get_bool();
        case boost::json::kind::int64: return value.get_int64();
        // Above the signed 64-bit range a number is kept as a floating value.
        case boost::json::kind::uint64: return static_cast<double>(value.get_uint64());
        case boost::json::kind::double_: return value.get_double();
        case boost::json::kind::string: return std::string(value.get_string());
        case boost::json::kind::array:
        case boost::json::kind::object: return AnalyticsJsonText{boost::json::serialize(value)};
    }
    return nullptr;
}

}  // namespace

AnalyticsPayload AndroidSendEventFacade::ParsePayload(const std::string& payloadJson) {
    const auto parsed = boost::json::parse(payloadJson);
    if (!parsed.is_object()) throw Ember::FormatException("The analytics payload is not a JSON object");
    AnalyticsPayload payload;
    for (const auto& member : parsed.as_object()) payload.Set(member.key(), FromJson(member.value()));
    return payload;
}

void AndroidSendEventFacade::sendEvent(const std::string& eventName, const std::string& payloadJson) {
    // A named variable is needed because the callback takes the payload by non-const reference and
    // may change it.
    auto payload = ParsePayload(payloadJson);
    callback_(eventName, payload);
}

AndroidAnalytics::AndroidAnalytics(AnalyticsReportMethod reportEventMethod)
    : reportEventMethod_(std::move(reportEventMethod)) {}

AndroidAnalytics::~AndroidAnalytics() = default;

void AndroidAnalytics::Initialize() {
    // The native class holds nothing of ours beyond the facade; its instance ends with this scope.
    Platform::NativeAnalyst::init(std::make_shared<AndroidSendEventFacade>(reportEventMethod_));
}

}  // namespace Client
