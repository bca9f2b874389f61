/*
 * Runs the consent flow and keeps the stored answer. HandleGdpr starts the coroutine Run, which
 * shows the window if no answer was found at construction, waits for the accept, then awaits the
 * platform step and confirms. The accept callback built in ShowGdprScreen stores the answer before
 * it closes the window. The manager holds the window weakly, so it does not keep it alive.
 */
#include "client/features/consent/UserConsentManager.h"

#include <charconv>
#include <optional>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/TaskForget.h"
#include "client/features/consent/GDPRWindowController.h"
#include "client/features/consent/UserConsentLocalization.h"
#include "client/features/consent/UserConsentSettings.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"

namespace Client::Consent {
namespace {

std::unique_ptr<UserConsentManager>& Slot() {
    static std::unique_ptr<UserConsentManager> manager;
    return manager;
}

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.Consent.UserConsentManager");
    return logger;
}

}  // namespace

// The whole text must be an integer: "1" and "-1" are read, while "", "1x", " 1" and "+1" give
// none, as does a number too large for int.
std::optional<int> StoredInteger(std::string_view key) {
    auto preferences = Platform::Preferences::Current();
    if (!preferences->HasKey(key)) return std::nullopt;
    const std::string text = preferences->GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

UserConsentManager& UserConsentManager::Instance() {
    auto& manager = Slot();
    if (!manager) manager = std::make_unique<UserConsentManager>();
    return *manager;
}

// References obtained from Instance before this are dead afterwards; the next Instance call builds
// a manager that reads the store again.
void UserConsentManager::Reset() { Slot().reset(); }

UserConsentManager::UserConsentManager()
    : userConsentSettings_(UserConsentSettings::Load()), userConsentLocalization_(UserConsentLocalization::Load()) {
    // An answer that does not read as an integer is no answer.
    noAnsweredBefore_ = !StoredInteger(PlayerPrefsConsentKey).has_value();
    Platform::Engine::Current()->Log(
        Ember::Format("[Tolvane User Consent Manager] {0}.{1} version initialized!\nGDPR answer was received: {2}.",
                      ManagerVersionMajor, ManagerVersionMinor, !noAnsweredBefore_ ? "True" : "False"));
}

UserConsentManager::~UserConsentManager() = default;

Tasks::Task<ConsentOutcome> UserConsentManager::HandleGdpr(const ConsentHandlers& handlers,
                                                           std::function<void()> onConfirmed, CmpTask cmpTask) {
    auto outcome = Run(handlers, std::move(onConfirmed), std::move(cmpTask));
    // Nobody has to await it: a failure of the platform step is logged, never left unseen.
    Tasks::Forget(outcome, Logger(), "Unobserved task failure: UserConsentManager.HandleGdpr");
    return outcome;
}

// The parameters are taken by value because the coroutine can still be waiting after HandleGdpr
// has returned, when the caller's handlers may be gone.
Tasks::Task<ConsentOutcome> UserConsentManager::Run(ConsentHandlers handlers, std::function<void()> onConfirmed,
                                                    CmpTask cmpTask) {
    // A stored "1" counts as consent; "-1" and an absent value, read as 0, do not.
    hasUserConsent_ = StoredInteger(PlayerPrefsConsentKey).value_or(0) > 0;
    if (noAnsweredBefore_) co_await ShowAndWaitForAccept(handlers);
    ConsentOutcome outcome;
    // Read after the wait, because accepting in the window sets the flag through SetConsent.
    outcome.WindowAccepted = hasUserConsent_;
    outcome.PlatformStepApplied = true;
    outcome.Status = ConsentStatus::Unknown;
    // Without a platform step the status stays Unknown.
    if (cmpTask) {
        // A named task: awaited inside a conditional expression, GCC reads the result after the
        // task's state is gone.
        auto asked = cmpTask();
        outcome.Status = co_await asked;
    }
    if (onConfirmed) onConfirmed();
    co_return outcome;
}

Tasks::Task<bool> UserConsentManager::ShowAndWaitForAccept(const ConsentHandlers& handlers) {
    // Only the window holds the completion: a window that goes away unanswered ends the wait.
    Tasks::TaskCompletionSource<bool> accepted;
    // Taken before the source is moved into the callback, after which accepted can no longer give
    // out the task.
    auto task = accepted.GetTask();
    ShowGdprScreen(handlers, [accepted = std::move(accepted)]() mutable { accepted.TrySetResult(true); }, false);
    return task;
}

std::shared_ptr<GDPRWindowController> UserConsentManager::ShowGdprScreen(const ConsentHandlers& handlers,
                                                                         std::function<void()> onConfirmed,
                                                                         bool ignoreConsent) {
    auto window = GDPRWindowController::Create(nullptr);
    window_ = window;
    const auto& settings = *userConsentSettings_;
    const auto& texts = *userConsentLocalization_;
    // The callback is handed to the window itself; a shared pointer in it would let a window that
    // keeps its callback hold itself alive.
    std::weak_ptr<GDPRWindowController> weak = window;
    // OnGDPRAccept is copied because the click comes after this call has returned and handlers is
    // just a reference. Consent is stored first, so that HasUserConsent is already true when the
    // handler runs, unless ignoreConsent is set.
    auto onAccept = [this, weak, ignoreConsent, onGDPRAccept = handlers.OnGDPRAccept] {
        if (!ignoreConsent) SetConsent();
        if (auto shown = weak.lock(); shown && shown->Node() != nullptr) {
            Platform::Engine::Current()->Destroy(*shown->Node());
        }
        if (onGDPRAccept) onGDPRAccept();
    };
    // An empty path or a resource that is not a sprite gives a null logo.
    auto logo = std::dynamic_pointer_cast<const Platform::Sprite>(
        settings.CompanyLogo().empty() ? nullptr : Platform::Engine::Current()->LoadResource(settings.CompanyLogo()));
    window->Initialize(std::move(onAccept), texts.GetGDPRHeaderLocalized(),
                       texts.GetGDPRDescriptionLocalized(settings.CompanyName()),
                       texts.GetGDPRTermsButtonTextLocalized(), texts.GetGDPRPrivacyButtonTextLocalized(),
                       settings.TermsLink(), settings.PrivacyLink(), texts.GetAcceptText(), texts.GetIsHindi(),
                       texts.IsOverflowRequired(), texts.GetIsThai(), settings.CompanyName(), std::move(logo),
                       texts.GetCurrentLanguage());
    if (handlers.OnGDPRShow) handlers.OnGDPRShow();
    if (onConfirmed) window->AddOnClickListener(std::move(onConfirmed));
    return window;
}

// Accepting here closes the window and leaves the stored answer and hasUserConsent_ as they were.
std::shared_ptr<GDPRWindowController> UserConsentManager::ShowGdprWithoutConsent() {
    return ShowGdprScreen(ConsentHandlers::Empty(), nullptr, true);
}

std::shared_ptr<GDPRWindowController> UserConsentManager::ShowGdprWithoutConsentWithLanguage(
    const std::string& languageIso) {
    // Changes the language code passed to the window, not the texts: on an "en-US" device, "hi"
    // still shows the English entry.
    userConsentLocalization_->SetLanguage(languageIso);
    return ShowGdprWithoutConsent();
}

// Locking alone is not enough, since another owner can hold the object after its node was
// destroyed. Just the window shown last is tracked.
std::shared_ptr<GDPRWindowController> UserConsentManager::Window() const {
    auto window = window_.lock();
    return window && !window->IsDestroyed() && window->Node() != nullptr ? window : nullptr;
}

void UserConsentManager::SetConsent() {
    auto preferences = Platform::Preferences::Current();
    // Written as a string because StoredInteger reads it back with GetString.
    preferences->SetString(PlayerPrefsConsentKey, "1");
    hasUserConsent_ = true;
}

void UserConsentManager::RemoveConsent() {
    auto preferences = Platform::Preferences::Current();
    // "-1" is still an integer, so the next manager counts it as an answer: HandleGdpr then shows
    // no window and reports WindowAccepted as false.
    preferences->SetString(PlayerPrefsConsentKey, "-1");
    hasUserConsent_ = false;
}

}  // namespace Client::Consent
