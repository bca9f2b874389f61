// The analytics stand-in's JSON-text events, send-now, activation and profile reports.

#include "platform/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/HeadlessEngineFixture.h"

namespace Platform {
namespace {

class AnalyticsRecorderTest : public TestSupport::HeadlessEngineFixture {
protected:
    // Reads the recorder's file from the start on each call, one entry per line. A file that
    // cannot be opened gives an empty list.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(RecordingAnalytics::DefaultFile());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsRecorderTest, EachCallIsOneLineAndTheJsonTextIsKeptAsGiven) {
    RecordingAnalytics recorder(RecordingAnalytics::DefaultFile());
    int heard = 0;
    recorder.SetActivationListener([&heard] { ++heard; });
    EXPECT_FALSE(recorder.IsActivated());
    recorder.Activate();
    // The second activation changes nothing, so the listener hears only the first.
    recorder.Activate();
    EXPECT_TRUE(recorder.IsActivated());
    EXPECT_EQ(heard, 1);

    // The trailing zero in 1.50 would be lost if the payload were parsed and written again, so
    // finding it in the file shows the text is passed through.
    recorder.ReportEventJson("ev", R"({"a":1.50,"b":"x","c":null,"d":{"e":[1]}})");
    recorder.SendEventsBuffer();
    // No profile id has been set yet, so this report carries an empty one; the report made after
    // SetUserProfileId carries user-1.
    recorder.ReportUserProfile({{"payer", true}});
    recorder.SetUserProfileId("user-1");
    recorder.ReportUserProfile({{"rating", 1400.0}, {"clan_id", std::string("c")}});
    // The recorder is still alive here, so each call must have reached the file by the time it
    // returns. The number 1400.0 is written in exponent form, as 1.4E3.
    EXPECT_EQ(Lines(), (std::vector<std::string>{R"({"event":"ev","payload":{"a":1.50,"b":"x","c":null,"d":{"e":[1]}}})",
                                                 R"({"sendEventsBuffer":true})",
                                                 R"({"profile":"","attributes":{"payer":true}})",
                                                 R"({"profileId":"user-1"})",
                                                 R"({"profile":"user-1","attributes":{"rating":1.4E3,"clan_id":"c"}})"}));
    EXPECT_EQ(recorder.JsonEvents(),
              (std::vector<AnalyticsJsonEvent>{{"ev", R"({"a":1.50,"b":"x","c":null,"d":{"e":[1]}})"}}));
    // The flattened view keeps texts, nulls and the JSON text of anything else.
    EXPECT_EQ(recorder.Events(), (std::vector<AnalyticsEvent>{
                                     {"ev", {{"a", "1.5E0"}, {"b", "x"}, {"c", std::nullopt}, {"d", R"({"e":[1]})"}}}}));
    // One send and one id were requested. Activation leaves no line in the file.
    EXPECT_EQ(recorder.SendEventsBufferCount(), 1);
    EXPECT_EQ(recorder.ProfileIdSetCount(), 1);
    EXPECT_EQ(recorder.ProfileReports().back().ProfileId, "user-1");
}

}  // namespace
}  // namespace Platform
