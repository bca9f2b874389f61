/*
 * Puts a recorder in place of the analytics service, resets the shared MetricsWrapper and
 * AnalyticsManager, and fixes the clock so that reports have predictable text. SetUp runs before
 * each test and TearDown undoes it in turn. The helpers read the recorded events and cut out the
 * device and time fields, so that tests compare the rest.
 */
#include "AnalyticsFixture.h"

#include <chrono>

#include "client/core/AnalyticsManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/Task.h"
#include "platform/time/Time.h"

namespace Client::Testing {

void AnalyticsFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    // This second is 2026-01-01 00:00:00 UTC. The same moment is spelled out in the two common
    // texts below, so all three have to change together.
    Platform::Time::SetUtcNow(Platform::UtcTime(std::chrono::seconds(1767225600)));
    recorder_ = std::make_shared<Platform::RecordingAnalytics>();
    previous_ = Platform::Analytics::Install(recorder_);
    MetricsWrapper::Instance().Reset();
    MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    AnalyticsManager::Instance()->Reset();
}

void AnalyticsFixture::TearDown() {
    // Queued tasks run while the recorder is still installed, so a late report does not reach the
    // restored service or the next test.
    Tasks::TaskScheduler::Main().RunPending();
    AnalyticsManager::Instance()->Reset();
    MetricsWrapper::Instance().Reset();
    Platform::Analytics::Install(previous_);
    HeadlessEngineFixture::TearDown();
}

std::vector<std::string> AnalyticsFixture::JsonTexts() const {
    std::vector<std::string> texts;
    for (const auto& event : recorder_->JsonEvents()) texts.push_back(event.Json);
    return texts;
}

std::string AnalyticsFixture::LastWithoutCommon() const {
    const auto texts = JsonTexts();
    if (texts.empty()) return "<none>";
    const std::string common =
        R"("device_id":"device-0000-0001","client_time":"2026-01-01 00:00:00Z","client_uxtimestamp":1767225600)";
    std::string text = texts.back();
    const auto at = text.find(common);
    // Without the expected fields the whole text is returned, so a failed comparison shows what
    // was reported.
    if (at == std::string::npos) return text;
    text.erase(at, common.size());
    // One comma beside the cut has to go too. {common,"a":1} loses the one after it and
    // {"a":1,common} the one before it; both become {"a":1}.
    if (at < text.size() && text[at] == ',') {
        text.erase(at, 1);
    } else if (at > 0 && text[at - 1] == ',') {
        text.erase(at - 1, 1);
    }
    return text;
}

std::vector<std::string> AnalyticsFixture::Reports() const {
    // The leading comma belongs to the match, so {"a":1,common} becomes {"a":1}. Common fields at
    // the start of the JSON have no comma before them and stay in the text.
    const std::string common =
        R"(,"device_id":"device-0000-0001","client_time":"2026-01-01 00:00:00Z","client_uxtimestamp":1767225600)";
    std::vector<std::string> texts;
    for (const auto& event : recorder_->JsonEvents()) {
        std::string text = event.Json;
        if (const auto at = text.find(common); at != std::string::npos) text.erase(at, common.size());
        texts.push_back(event.Name + " " + text);
    }
    return texts;
}

bool AnalyticsFixture::Logged(const std::string& text) {
    for (const auto& line : Engine().ConsoleLines()) {
        if (line.Text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Client::Testing
