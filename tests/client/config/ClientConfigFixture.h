/*
 * Gives a test its own folder tree and its own platform objects, and supplies helpers that fill
 * the tree with files and zip archives. SetUp points the application paths into a temporary root
 * and installs preferences, engine and analytics, keeping what was there before; TearDown puts
 * those back and deletes the root. Data flows from an Entries map through WriteArchive into a
 * package folder, from which the code under test makes its persistent copy, and ReadFile checks
 * the result.
 */
#pragma once
// Temporary package, persistent and preferences folders, with the platform stand-ins
// installed for one test and restored after it.

#include <gtest/gtest.h>

#include "client/core/MetricsWrapper.h"
#include <zip.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/util/DirectoryExtension.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client::Tests {

namespace fs = std::filesystem;

using Entries = std::map<std::string, std::string>;  // stored name -> content

// Missing parent folders are created and an existing file is replaced. Binary mode keeps the bytes
// as given, and the stream closes at the end of the statement, so the file can be read right after
// the call.
inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, the same as an empty file. Where the
// difference matters, test for existence as well.
inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The assertions need a void function, and a failed one leaves only this function; the calling
// test carries on with the failure recorded.
inline void WriteArchive(const fs::path& path, const Entries& entries) {
    fs::create_directories(path.parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument, 0, leaves the buffer with the caller, and libzip reads it as late as
        // zip_close. The loop therefore binds to the strings inside entries; a copy local to the
        // loop body would be gone by then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8), 0) << name;
    }
    // The archive is written to disk here, so a failure to write shows up in this result and not
    // in the calls above.
    ASSERT_EQ(zip_close(archive), 0);
}

// The bundled tables and texts of data/, as archive entries.
inline Entries BundledData() {
    // The folders are relative paths, so the test must run from the directory that holds data/;
    // otherwise the directory iterator throws.
    Entries entries;
    for (const auto& [folder, name] : {std::pair{"data/configs/common", "common"}, {"data/localization", "localization"}}) {
        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.path().extension() != ".json") continue;
            // The archive name is the short folder name plus the file name:
            // data/localization/en.json becomes localization/en.json. Subfolders are not entered.
            entries[std::string(name) + "/" + file.path().filename().string()] = ReadFile(file.path());
        }
    }
    return entries;
}

// Texts of two languages, the language table offering them and the constants naming "en".
inline Entries SmallData() {
    // The pieces refer to one another: "play" has the value "caption_play", which is the key in
    // both language files, and the folder "de" matches localization/de.json. The default language
    // is given by its folder name "en", not by its key "english".
    return {
        {"common/localizationLanguage.json",
         R"({"english": {"key": "english", "order": 1, "localizationFolder": "en",
                          "allowedPlatforms": ["android"], "deviceLocals": ["english"]},
             "german": {"key": "german", "order": 2, "localizationFolder": "de",
                         "allowedPlatforms": ["android"], "deviceLocals": ["german"]}})"},
        {"common/constants.json", R"({"DefaultLocalizationLanguageId": "en"})"},
        {"common/localization.json", R"({"play": {"key": "play", "value": "caption_play"}})"},
        {"localization/en.json", R"({"caption_play": "Play"})"},
        {"localization/de.json", R"({"caption_play": "Spielen"})"},
    };
}

class ClientConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Events reach the SDK only once consent is given.
        Client::MetricsWrapper::Instance().SetConsent(std::make_shared<Client::FixedAnalyticsConsent>(
            Client::IAnalyticsConsent::Answer::Given));
        // Test name and process id together keep test processes that run side by side out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("ember_clientcfg_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        // Clears what an earlier run that ended early may have left under the same name.
        DirectoryExtension::DeleteFullDirectory(root);
        fs::create_directories(root);
        // The three folders are siblings under the root and are only named here, not created, so a
        // test can check that code has not yet touched the persistent one.
        Platform::ApplicationPaths paths;
        paths.PersistentDataPath = root / "persistent";
        paths.StreamingAssetsPath = root / "package";
        paths.DataPath = root / "app";
        // Install returns the object it replaces. The four results are what TearDown needs to
        // restore the process-wide state.
        previousPaths_ = Platform::Application::Install(paths);
        preferences = std::make_shared<Platform::JsonFilePreferences>(root / "persistent" / "preferences.json");
        previousPreferences_ = Platform::Preferences::Install(preferences);
        previousEngine_ = Platform::Engine::Install(engine);
        previousAnalytics_ = Platform::Analytics::Install(analytics);
        Platform::Device::SetLanguage("english", "en-us");
    }

    // Restores in the reverse order of SetUp. The folder goes last, when the installed paths and
    // preferences no longer point into it.
    void TearDown() override {
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        Platform::Engine::Install(previousEngine_);
        Platform::Preferences::Install(previousPreferences_);
        Platform::Application::Install(previousPaths_);
        // No earlier language was saved, so the same fixed value is set again, which undoes a
        // change made by the test.
        Platform::Device::SetLanguage("english", "en-us");
        DirectoryExtension::DeleteFullDirectory(root);
    }

    // A package data folder holding "configs.zip" with the entries and a file naming the folder.
    void WritePackageFolder(const std::string& name, const Entries& entries) {
        // The marker file lets a test see which package folder a copy came from.
        WriteFile(root / "package" / name / "folder.txt", name);
        WriteArchive(root / "package" / name / "configs.zip", entries);
    }

    fs::path PersistentConfigs() const { return root / "persistent" / "configs"; }

    // Keeps the console's order and returns copies of the texts, so later output does not change
    // the result.
    std::vector<std::string> ConsoleLines(Platform::HeadlessEngine::ConsoleKind kind) const {
        std::vector<std::string> lines;
        for (const auto& line : engine->ConsoleLines()) {
            if (line.Kind == kind) lines.push_back(line.Text);
        }
        return lines;
    }

    fs::path root;
    std::shared_ptr<Platform::JsonFilePreferences> preferences;
    // GoogleTest creates a new fixture object for each test, so engine and analytics start without
    // records from other tests. The preferences are null until SetUp, because their path needs the
    // root.
    std::shared_ptr<Platform::HeadlessEngine> engine = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::RecordingAnalytics> analytics = std::make_shared<Platform::RecordingAnalytics>();

private:
    Platform::ApplicationPaths previousPaths_;
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Platform::IEngine> previousEngine_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
};

}  // namespace Client::Tests
