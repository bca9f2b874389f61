#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace Client {

// One log call, immutable once made. Copies share one block, so keeping an entry in the
// ring buffer under the channel's lock costs no allocation.
class LogEntry {
public:
    using Clock = std::chrono::system_clock;

    LogEntry() = default;
    LogEntry(std::string_view channel, int32_t level, std::string_view message,
             std::exception_ptr exception)
        : data_(std::make_shared<const Data>(channel, level, message, std::move(exception))) {}

    std::string_view Channel() const { return data_ ? data_->Channel() : std::string_view{}; }
    int32_t Level() const { return data_ ? data_->level : 0; }
    std::string_view Message() const { return data_ ? data_->Message() : std::string_view{}; }
    const std::exception_ptr& Exception() const { return data_ ? data_->exception : kNone; }
    Clock::time_point Date() const { return data_ ? data_->date : Clock::time_point{}; }

private:
    struct Data {
        Data(std::string_view channel, int32_t lvl, std::string_view message, std::exception_ptr e)
            : level(lvl), exception(std::move(e)), date(Clock::now()), channelLength(channel.size()) {
            // Channel and message share one string: one allocation instead of two.
            text.reserve(channel.size() + message.size());
            text.append(channel).append(message);
        }
        std::string_view Channel() const { return std::string_view(text).substr(0, channelLength); }
        std::string_view Message() const { return std::string_view(text).substr(channelLength); }

        int32_t level;
        std::exception_ptr exception;
        Clock::time_point date;
        size_t channelLength;
        std::string text;
    };

    static inline const std::exception_ptr kNone{};
    std::shared_ptr<const Data> data_;
};

}  // namespace Client
