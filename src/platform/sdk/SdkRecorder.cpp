/*
 * Keeps SDK calls in memory and, when a file path is set, appends them to that file as lines of
 * JSON. The public methods take the lock; Append and AppendRaw expect it held, and locking again
 * there would deadlock.
 */
#include "platform/sdk/SdkRecorder.h"

#include <boost/json/serialize.hpp>

#include <fstream>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Application.h"

namespace Platform {

namespace fs = std::filesystem;

SdkRecorder::SdkRecorder(fs::path file) : file_(std::move(file)) {}

void SdkRecorder::Record(SdkCall call) {
    std::lock_guard lock(lock_);
    // Stored as a copy before the append, so a throwing write cannot lose it and the arguments may
    // be moved afterwards.
    calls_.push_back(call);
    Append({{"call", call.Name}, {"arguments", std::move(call.Arguments)}});
}

void SdkRecorder::AppendLine(const boost::json::object& line) {
    std::lock_guard lock(lock_);
    Append(line);
}

void SdkRecorder::AppendText(std::string_view line) {
    std::lock_guard lock(lock_);
    AppendRaw(line);
}

void SdkRecorder::Append(const boost::json::object& line) {
    if (file_.empty()) return;
    AppendRaw(boost::json::serialize(line));
}

void SdkRecorder::AppendRaw(std::string_view line) {
    if (file_.empty()) return;
    // A directory error is ignored here because opening the file then fails and the check below
    // throws.
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Flushing first lets the check see errors of buffered writes.
    out.flush();
    if (!out) {
        throw Ember::InvalidOperationException(Ember::Format("Could not append to the SDK record file {0}", file_.string()));
    }
}

std::vector<SdkCall> SdkRecorder::Calls() const {
    std::lock_guard lock(lock_);
    return calls_;
}

fs::path SdkRecorder::FileFor(std::string_view kind) {
    return Application::PersistentDataPath() / "sdk" / (std::string(kind) + ".jsonl");
}

}  // namespace Platform
