#pragma once
// What every SDK stand-in shares: the record of its calls, kept in memory and appended as one
// JSON object per line to its file under <persistent>/sdk/, and its process slot.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "platform/ProcessSlot.h"

namespace Platform {

// One call to an SDK: its name and its arguments by name. SDK keys are kept as "***".
struct SdkCall {
    std::string Name;
    boost::json::object Arguments;

    bool operator==(const SdkCall&) const = default;
};

// SDK keys never reach a record.
inline constexpr std::string_view MaskedSdkKey = "***";

// Callable from any thread (a device's SDK calls back on threads of its own).
class SdkRecorder {
public:
    // An empty file keeps the calls in memory only.
    explicit SdkRecorder(std::filesystem::path file = {});

    // Keeps the call, then appends {"call": name, "arguments": {...}} to the file, flushed.
    // A file that cannot be written fails with an error naming it; the call stays kept.
    void Record(SdkCall call);
    // Appends one line of the caller's own form (the analytics lines), with the same rules.
    void AppendLine(const boost::json::object& line);
    // Appends a line that is already JSON text, byte for byte.
    void AppendText(std::string_view line);
    std::vector<SdkCall> Calls() const;
    const std::filesystem::path& File() const { return file_; }

    // "<persistent>/sdk/<kind>.jsonl"
    static std::filesystem::path FileFor(std::string_view kind);

private:
    void Append(const boost::json::object& line);
    void AppendRaw(std::string_view line);

    std::filesystem::path file_;
    mutable std::mutex lock_;
    std::vector<SdkCall> calls_;
};

}  // namespace Platform
