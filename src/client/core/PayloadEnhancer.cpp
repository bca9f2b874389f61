/*
 * Stamps an analytics payload with the device identifier and the current time, as text and as a
 * count of seconds, both derived from one value.
 */
#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "client/core/IPayloadEnhancer.h"
#include "platform/Device.h"
#include "platform/time/Time.h"

namespace Client {

PayloadEnhancer::~PayloadEnhancer() = default;

void PayloadEnhancer::Enhance(AnalyticsPayload& payload) {
    // One reading of the local clock for both time fields.
    const auto local = std::chrono::floor<std::chrono::seconds>(Platform::Time::UtcNow()) +
                       std::chrono::seconds(Platform::Device::UtcOffsetSeconds());
    payload.Set("device_id", Platform::Device::DeviceUniqueIdentifier());
    // The time was floored to whole seconds, so %S prints no fraction here.
    payload.Set("client_time", fmt::format("{:%Y-%m-%d %H:%M:%S}Z", local));
    payload.Set("client_uxtimestamp", static_cast<int64_t>(local.time_since_epoch().count()));
}

}  // namespace Client
