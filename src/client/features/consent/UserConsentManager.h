#pragma once
// The consent window's flow: shows the window until the player accepted once on this device,
// then runs the platform step the caller hands in, then confirms. Knows nothing of the game.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/core/ConsentStatus.h"
#include "client/core/Task.h"
#include "client/features/consent/ConsentHandlers.h"

namespace Client::Consent {

class GDPRWindowController;
class UserConsentLocalization;
class UserConsentSettings;

class UserConsentManager {
public:
    static constexpr int ManagerVersionMajor = 3;
    static constexpr int ManagerVersionMinor = 1;
    static constexpr int ManagerVersionBuild = 3;
    static constexpr bool release = true;  // NOLINT(readability-identifier-naming)
    static constexpr const char* PlayerPrefsConsentKey = "cons";
    static constexpr const char* GDPRSettingsFileName = "UserConsentSettings";
    static constexpr const char* GDPRLocalizationFileName = "UserConsentLocalization";

    using CmpTask = std::function<Tasks::Task<ConsentStatus>()>;

    // Made on first use; it reads the store and both assets then.
    static UserConsentManager& Instance();
    // A fresh process for tests and a fresh client run.
    static void Reset();

    UserConsentManager();
    ~UserConsentManager();

    // The window unless "cons" was stored before this process, then the platform step, then
    // onConfirmed. The task ends with the outcome (the platform step counted as applied); a
    // failure of the platform step ends it failed, without onConfirmed, and is logged.
    Tasks::Task<ConsentOutcome> HandleGdpr(const ConsentHandlers& handlers, std::function<void()> onConfirmed,
                                           CmpTask cmpTask);
    // The window; its accept stores consent unless ignoreConsent.
    std::shared_ptr<GDPRWindowController> ShowGdprScreen(const ConsentHandlers& handlers,
                                                         std::function<void()> onConfirmed, bool ignoreConsent);
    std::shared_ptr<GDPRWindowController> ShowGdprWithoutConsent();
    std::shared_ptr<GDPRWindowController> ShowGdprWithoutConsentWithLanguage(const std::string& languageIso);

    void SetConsent();
    void RemoveConsent();
    bool HasUserConsent() const { return hasUserConsent_; }
    bool NoAnsweredBefore() const { return noAnsweredBefore_; }
    // The window on screen, if any.
    std::shared_ptr<GDPRWindowController> Window() const;

private:
    Tasks::Task<ConsentOutcome> Run(ConsentHandlers handlers, std::function<void()> onConfirmed, CmpTask cmpTask);
    Tasks::Task<bool> ShowAndWaitForAccept(const ConsentHandlers& handlers);

    bool hasUserConsent_ = false;
    bool noAnsweredBefore_ = true;
    std::shared_ptr<UserConsentSettings> userConsentSettings_;
    std::shared_ptr<UserConsentLocalization> userConsentLocalization_;
    std::weak_ptr<GDPRWindowController> window_;
};

// A stored integer setting; none when absent or not an integer.
std::optional<int> StoredInteger(std::string_view key);

}  // namespace Client::Consent
