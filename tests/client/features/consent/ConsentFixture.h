/*
 * Gives each consent test a clean start by swapping the process-wide preferences, locale and
 * consent manager for fresh ones. SetUp keeps what Install hands back, and TearDown installs it
 * again, so nothing leaks into the next test. The console helpers read the engine's lines so that
 * tests can check what was logged.
 */
#pragma once
// A headless engine with the task pump, a fresh device store, the device locale put back
// afterwards and a fresh consent manager.

#include <memory>
#include <string>
#include <vector>

#include "client/core/EngineTaskPump.h"
#include "client/features/consent/UserConsentManager.h"
#include "platform/DevicePreferences.h"
#include "platform/app/NativeLocale.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Consent {

class ConsentFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        // The store is a file in the test's own temporary folder, so answers saved by one test are
        // not found by another.
        previousPreferences_ = Platform::Preferences::Install(
            std::make_shared<Platform::JsonFilePreferences>(TempDir() / "persistent" / "preferences.json"));
        previousLocale_ = Platform::NativeLocale::Install(Platform::NativeLocaleState{});
        UserConsentManager::Reset();
    }
    void TearDown() override {
        // The manager goes first, while the test's store and locale are still installed. The pump
        // was built on the engine and goes before the base fixture's teardown.
        UserConsentManager::Reset();
        Platform::NativeLocale::Install(previousLocale_);
        Platform::Preferences::Install(previousPreferences_);
        pump_.reset();
        HeadlessEngineFixture::TearDown();
    }

    void SetDeviceLocale(std::string language, std::string country) {
        Platform::NativeLocaleState state;
        state.ConfigurationLocale = Platform::NativeLocaleValue{std::move(language), std::move(country)};
        Platform::NativeLocale::Install(state);
    }

    std::vector<std::string> Console() const {
        std::vector<std::string> lines;
        for (const auto& line : engine_->ConsoleLines()) lines.push_back(line.Text);
        return lines;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : Console()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Open to derived fixtures because a test that installs another engine has to build a new pump
    // on it.
    std::unique_ptr<Tasks::EngineTaskPump> pump_;

private:
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    Platform::NativeLocaleState previousLocale_;
};

}  // namespace Client::Consent
