#pragma once
// A fresh analytics pipeline over a recorder, consent given, the device clock at a known second.

#include <memory>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Testing {

class AnalyticsFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The JSON texts reported so far.
    std::vector<std::string> JsonTexts() const;
    // The last reported event's JSON text less the three common fields at its start.
    std::string LastWithoutCommon() const;
    bool Logged(const std::string& text);
    // Every report so far as "name json", the common fields at the end of the JSON left out.
    std::vector<std::string> Reports() const;

    std::shared_ptr<Platform::RecordingAnalytics> recorder_;
    std::shared_ptr<Platform::IAnalytics> previous_;
};

}  // namespace Client::Testing
