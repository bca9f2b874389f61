/*
 * Keeps trace lines in memory with registered secrets blanked out, and passes each one to an
 * optional sink. The static Trace calls add the current engine and its frame number.
 */
#include "platform/trace/Trace.h"

#include <algorithm>

#include "base/Format.h"
#include "platform/Engine.h"

namespace Platform {

std::string TraceLine::ToString() const { return Ember::Format("[{0}] {1}: {2}", Frame, Category, Text); }

void TraceLog::Write(int32_t frame, std::string_view category, std::string_view text) {
    std::lock_guard lock(lock_);
    // Masked before storing, so Lines() and the sink both get the blanked text.
    lines_.push_back({frame, Mask(category), Mask(text)});
    if (sink_) {
        // Runs with lock_ held, so a sink must not call back into this log.
        sink_(lines_.back());
    }
}

std::vector<TraceLine> TraceLog::Lines() const {
    std::lock_guard lock(lock_);
    return lines_;
}

void TraceLog::AddSecret(std::string value) {
    if (value.empty()) {
        return;
    }
    std::lock_guard lock(lock_);
    if (std::find(secrets_.begin(), secrets_.end(), value) != secrets_.end()) {
        return;
    }
    secrets_.push_back(std::move(value));
    std::stable_sort(secrets_.begin(), secrets_.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void TraceLog::SetSink(Sink sink) {
    std::lock_guard lock(lock_);
    sink_ = std::move(sink);
}

// Reads secrets_ without locking; the caller holds lock_.
std::string TraceLog::Mask(std::string_view text) const {
    std::string masked(text);
    for (const auto& secret : secrets_) {
        // Searching resumes past the three asterisks just written, otherwise a secret such as "*"
        // would match its own mask forever.
        for (size_t at = masked.find(secret); at != std::string::npos; at = masked.find(secret, at + 3)) {
            masked.replace(at, secret.size(), "***");
        }
    }
    return masked;
}

void Trace::Write(std::string_view category, std::string_view text) {
    auto engine = Engine::Current();
    engine->Trace().Write(engine->Clock().FrameCount(), category, text);
}

void Trace::AddSecret(std::string value) { Engine::Current()->Trace().AddSecret(std::move(value)); }

}  // namespace Platform
