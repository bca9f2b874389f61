// Platform settings read from JSON, and the trace that carries what the client did.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "platform/trace/Trace.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::PlatformSettings;

// Each FromJson call passes only a few members, so whatever is left out has to come from a
// default-constructed PlatformSettings. The default checks sit beside the parsed ones to show that
// the parsed value really differs from what an ignored member would have given.
TEST(PlatformSettingsTest, MembersOverlayTheDefaults) {
    EXPECT_EQ(PlatformSettings{}.PlatformName, "android");
    const auto settings =
        PlatformSettings::FromJson(boost::json::parse(R"({"randomSeed": -5, "platformName": "ios"})"));
    EXPECT_EQ(settings.RandomSeed, -5);
    EXPECT_EQ(settings.PlatformName, "ios");
    // utcStart was left out of the JSON, so it is compared with a fresh default rather than a
    // literal; this check holds whatever the default is.
    EXPECT_EQ(settings.UtcStart, PlatformSettings{}.UtcStart);
    EXPECT_EQ(PlatformSettings::FromJson(boost::json::parse(R"({"utcStart": 1700000000})")).UtcStart, 1700000000);
    const auto web = PlatformSettings::FromJson(
        boost::json::parse(R"({"webRequestMode": "free", "secretHeaders": ["X-Api-Key", "X-Token"]})"));
    EXPECT_EQ(web.WebMode, Platform::WebRequestMode::Free);
    EXPECT_EQ(web.SecretHeaders, (std::vector<std::string>{"X-Api-Key", "X-Token"}));
    EXPECT_EQ(PlatformSettings{}.WebMode, Platform::WebRequestMode::LockStep);
    // The two raw strings join into one JSON object, so the comma closing the first piece is part
    // of the document.
    const auto sdk = PlatformSettings::FromJson(boost::json::parse(
        R"({"deviceId": "d", "adsInitFrames": -1, "rewardedAdWatched": false, "signInResult": "canceled",)"
        R"( "backgroundLoadingPriority": "belowNormal", "serverAuthCodeFrames": 4})"));
    EXPECT_EQ(sdk.DeviceId, "d");
    // -1 is the lowest value adsInitFrames takes; the table of bad members below shows -2 refused.
    EXPECT_EQ(sdk.AdsInitFrames, -1);
    EXPECT_FALSE(sdk.RewardedAdWatched);
    EXPECT_EQ(sdk.SignInResult, "canceled");
    EXPECT_EQ(sdk.BackgroundLoadingPriority, "belowNormal");
    EXPECT_EQ(sdk.ServerAuthCodeFrames, 4);
    const auto resources = PlatformSettings::FromJson(
        boost::json::parse(R"({"resourcesFolder": "fixtures/res", "resourceLoadFrames": 3})"));
    EXPECT_EQ(resources.ResourcesFolder, "fixtures/res");
    EXPECT_EQ(resources.ResourceLoadFrames, 3);
    EXPECT_EQ(PlatformSettings{}.ResourcesFolder, "data/templates");
    const auto text = PlatformSettings::FromJson(boost::json::parse(R"({"textAssetFolders": {"A/B": "docs", "C": "/x"}})"));
    // The folders land in a vector of pairs, so this comparison also fixes their order: "A/B"
    // before "C", as in the JSON. Relative and absolute folders are both kept as written.
    EXPECT_EQ(text.TextAssetFolders, (std::vector<std::pair<std::string, std::string>>{{"A/B", "docs"}, {"C", "/x"}}));
    // The default holds one mapping, yet the parsed result above has just its own two. A given
    // textAssetFolders therefore replaces the default list instead of adding to it.
    EXPECT_EQ(PlatformSettings{}.TextAssetFolders,
              (std::vector<std::pair<std::string, std::string>>{{"Battle/Configs", "data/battle/Configs"}}));
    const auto screen = PlatformSettings::FromJson(boost::json::parse(
        R"({"screenWidth": 720, "screenHeight": 1280, "screenDpi": 320.5,)"
        R"( "safeArea": {"x": 0, "y": 40, "width": 720, "height": 1200}, "qualityLevels": ["Fast", "Fine"]})"));
    EXPECT_EQ(screen.ScreenWidth, 720);
    EXPECT_EQ(screen.ScreenHeight, 1280);
    // 320.5 has an exact binary form, so plain equality works here; a value such as 320.1 would
    // need care over float against double.
    EXPECT_EQ(screen.ScreenDpi, 320.5f);
    // The JSON names its members while Rect takes them by position, as x, y, width, height.
    EXPECT_EQ(screen.SafeArea, Platform::Rect(0, 40, 720, 1200));
    EXPECT_EQ(screen.QualityLevels, (std::vector<std::string>{"Fast", "Fine"}));
    // Without a safeArea member the field stays empty, which callers can tell apart from a
    // rectangle of zeros.
    EXPECT_EQ(PlatformSettings{}.SafeArea, std::nullopt);
}

TEST(PlatformSettingsTest, BadMembersFailNamingWhatWasWrong) {
    // Each pair holds a JSON text and the full message it must produce. Several inputs sit just
    // past a limit: 4294967296 is 2^32, which would wrap to 0 if it were simply narrowed to 32
    // bits, and 253402300800 is one second above the largest utcStart. The first case pairs a
    // valid randomSeed with an unknown name, so a good member does not excuse a bad one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"randomSeed": 1, "frameRate": 60})", "Unknown platform setting \"frameRate\""},
        {R"({"randomSeed": "42"})", "Platform setting \"randomSeed\" must be a 32-bit integer"},
        {R"({"randomSeed": 4294967296})", "Platform setting \"randomSeed\" must be a 32-bit integer"},
        {R"({"randomSeed": 1.5})", "Platform setting \"randomSeed\" must be a 32-bit integer"},
        {R"({"utcStart": null})",
         "Platform setting \"utcStart\" must be an integer of Unix seconds from -62135596800 to 253402300799 (the "
         "years 1 to 9999)"},
        {R"({"utcStart": -1000000000000000000})",
         "Platform setting \"utcStart\" must be an integer of Unix seconds from -62135596800 to 253402300799 (the "
         "years 1 to 9999)"},
        {R"({"utcStart": 253402300800})",
         "Platform setting \"utcStart\" must be an integer of Unix seconds from -62135596800 to 253402300799 (the "
         "years 1 to 9999)"},
        {R"({"platformName": 3})", "Platform setting \"platformName\" must be a string"},
        {R"({"platformName": "linux"})", "Platform setting \"platformName\" must be one of \"android\", \"ios\""},
        {R"({"webRequestMode": "fast"})", "Platform setting \"webRequestMode\" must be \"lockStep\" or \"free\""},
        {R"({"secretHeaders": "Authorization"})", "Platform setting \"secretHeaders\" must be an array of header names"},
        {R"({"secretHeaders": ["X-Key", 3]})", "Platform setting \"secretHeaders\" must be an array of header names"},
        {R"({"adsInitFrames": -2})", "Platform setting \"adsInitFrames\" must be a 32-bit integer of at least -1"},
        {R"({"keyboardHeight": -1})", "Platform setting \"keyboardHeight\" must be a 32-bit integer of at least 0"},
        {R"({"consentGiven": 1})", "Platform setting \"consentGiven\" must be true or false"},
        {R"({"resourceLoadFrames": 0})", "Platform setting \"resourceLoadFrames\" must be a 32-bit integer of at least 1"},
        {R"({"resourcesFolder": ""})", "Platform setting \"resourcesFolder\" must be a folder name"},
        {R"({"textAssetFolders": ["docs"]})",
         "Platform setting \"textAssetFolders\" must be an object of resource path prefixes to folders"},
        {R"({"textAssetFolders": {"A": ""}})",
         "Platform setting \"textAssetFolders\" must be an object of resource path prefixes to folders"},
        {R"({"signInResult": "ok"})",
         "Platform setting \"signInResult\" must be one of \"success\", \"internalError\", \"canceled\""},
        {R"({"screenWidth": 0})", "Platform setting \"screenWidth\" must be a 32-bit integer of at least 1"},
        {R"({"screenDpi": 0})", "Platform setting \"screenDpi\" must be a positive number"},
        {R"({"screenDpi": "high"})", "Platform setting \"screenDpi\" must be a number"},
        {R"({"safeArea": {"x": 0, "y": 0, "width": 10}})",
         "Platform setting \"safeArea\" must be an object of \"x\", \"y\", \"width\" and \"height\""},
        {R"({"safeArea": {"x": 0, "y": 0, "width": 10, "height": -1}})",
         "Platform setting \"safeArea\" must be a rectangle of no negative size"},
        {R"({"qualityLevels": []})", "Platform setting \"qualityLevels\" must be a non-empty array of level names"},
        {R"({"qualityLevels": ["Low", ""]})",
         "Platform setting \"qualityLevels\" must be a non-empty array of level names"},
        {R"([1])", "Platform settings must be a JSON object"},
    };
    for (const auto& [json, message] : cases) {
        try {
            PlatformSettings::FromJson(boost::json::parse(json));
            // Reached only when FromJson returned without throwing. The failure is recorded with
            // its JSON and the loop goes on, so one run reports every input wrongly accepted.
            ADD_FAILURE() << json;
        } catch (const Ember::FormatException& e) {
            // message is a std::string, so this compares the text and not pointers. The whole
            // wording is checked, which means that rewording a message in the parser needs the
            // same change in the table.
            EXPECT_EQ(e.what(), message) << json;
        }
    }
}

TEST(PlatformSettingsTest, TheProcessSlotHoldsWhatWasInstalled) {
    // The three values are given by position, so they depend on the order of the leading members
    // of PlatformSettings; the remaining members keep their defaults.
    auto mine = std::make_shared<const PlatformSettings>(PlatformSettings{9, 1, "ios"});
    // Install hands back what the slot held before. It is kept because the slot belongs to the
    // whole process, and later tests would otherwise see the settings left by this one.
    const auto previous = PlatformSettings::Install(mine);
    // Comparing the shared pointers proves that the slot holds the very object installed, not an
    // equal copy.
    EXPECT_EQ(PlatformSettings::Current(), mine);
    EXPECT_EQ(PlatformSettings::Install(nullptr), mine);
    // Installing null does not make Current return null: it then points to settings equal to the
    // defaults, so it can be dereferenced here.
    EXPECT_EQ(*PlatformSettings::Current(), PlatformSettings{});
    PlatformSettings::Install(previous);
}

class TraceTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(TraceTest, LinesCarryTheirFrameAndHideSecrets) {
    std::vector<std::string> printed;
    Engine().Trace().SetSink([&](const Platform::TraceLine& line) { printed.push_back(line.ToString()); });
    // The static Write reaches the trace of the running engine, which is why its lines turn up in
    // Engine().Trace() below.
    Platform::Trace::Write("screen", "lobby opened");
    // Moves the frame count from 0 to 2, so the two lines must carry different frame numbers.
    RunFrames(2);
    // The shorter secret is registered first and is a prefix of the longer one. Replacing them in
    // that order would turn "tok-123-long" into "***-long" and leak its tail, so the expected text
    // requires the longer match to win whatever the order of registration.
    Platform::Trace::AddSecret("tok-123");
    Platform::Trace::AddSecret("tok-123-long");
    Platform::Trace::Write("request", "POST /v1 Authorization: tok-123-long, again tok-123");

    const std::vector<Platform::TraceLine> expected = {
        {0, "screen", "lobby opened"},
        {2, "request", "POST /v1 Authorization: ***, again ***"},
    };
    EXPECT_EQ(Engine().Trace().Lines(), expected);
    // The sink gets its lines already masked, just like the stored ones, and ToString puts the
    // frame in brackets before the category.
    EXPECT_EQ(printed, (std::vector<std::string>{"[0] screen: lobby opened",
                                                 "[2] request: POST /v1 Authorization: ***, again ***"}));
}

}  // namespace
}  // namespace PlatformTests
