/*
 * Passes events, profiles and errors through one queue, held_, which goes to the platform SDKs on
 * a Given consent answer, is discarded on NotGiven and waits on Pending. ReportEvent fills the
 * payload, Enqueue stores it and takes out whatever may go, and Send delivers it; ConsentAnswered
 * does the last two steps for items that were already waiting. One non-recursive mutex guards the
 * state. Methods copy or move what they need under it, then call bridges, enhancers and SDKs after
 * releasing it, because those can call back into the wrapper.
 */
#include "client/core/MetricsWrapper.h"

#include "client/core/IAdsWindow.h"

#include <exception>

#include "base/Exceptions.h"
#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "platform/sdk/RecordingServices.h"

namespace Client {

IAnalyticsConsent::~IAnalyticsConsent() = default;
FixedAnalyticsConsent::~FixedAnalyticsConsent() = default;
IAdsWindow::~IAdsWindow() = default;

namespace {

// Call it only inside a catch handler: the text is taken from std::current_exception, which is
// null elsewhere.
void LogReportFailure() noexcept {
    try {
        LogManager::GetLogger("MetricsWrapper")
            ->Error(Ember::Format("Exception while reporting analytics event: {0}",
                                  Ember::ExceptionText(std::current_exception())));
    } catch (...) {
        // Reporting must never fail its caller, not even through the log.
    }
}

#ifdef LOG_ANALYTICS
void LogEvent(const std::string& name, const AnalyticsPayload& payload) {
    std::string entries;
    for (const auto& [key, value] : payload) {
        if (!entries.empty()) entries += ",\n";
        // A value without text is shown as null, so two entries read "[a -> '1'],\n[b -> 'null']".
        entries += Ember::Format("[{0} -> '{1}']", key, value.AsText().value_or("null"));
    }
    LogManager::GetLogger("MetricsWrapper")
        ->Info(Ember::Format("<color={0}>{1}</color> [{2}]", MetricsWrapper::AnalyticsColor, name, entries));
}
#endif

}  // namespace

MetricsWrapper& MetricsWrapper::Instance() {
    static MetricsWrapper instance;
    return instance;
}

MetricsWrapper::MetricsWrapper() : payloadEnhancer_(std::make_shared<PayloadEnhancer>()) {
    // The callback uses this, not Instance: ListenForActivation below may initialize the bridge at
    // once, and calling Instance while its static is still being constructed is undefined
    // behaviour.
    nativeAnalytics_.push_back(std::make_shared<AndroidAnalytics>(
        [this](const std::string& eventName, AnalyticsPayload& payload) { ReportEvent(eventName, payload); }));
    ListenForActivation(true);
}

void MetricsWrapper::ListenForActivation(bool takeEarlierActivation) {
    const auto sdk = Platform::Analytics::Current();
    // Only the constructor accepts an activation that happened earlier. Activate and Reset pass
    // false, so an SDK that is already on does not make the wrapper ready by itself; they wait for
    // a new report.
    if (takeEarlierActivation && sdk->IsActivated()) {
        OnMetricsActivated();
        return;
    }
    sdk->SetActivationListener([this] { OnMetricsActivated(); });
}

void MetricsWrapper::OnMetricsActivated() {
    {
        std::lock_guard lock(lock_);
        ready_ = true;
    }
    // Called after the block because NotifyReady takes lock_ itself. Activate also sets ready_ but
    // does not come here, so being ready does not mean that the bridges have started.
    NotifyReady();
}

void MetricsWrapper::NotifyReady() {
    std::vector<std::shared_ptr<INativeAnalytics>> bridges;
    {
        std::lock_guard lock(lock_);
        // Tested and set under one lock, so repeated or simultaneous activation reports initialize
        // the bridges once until Reset clears the flag.
        if (notified_) return;
        notified_ = true;
        bridges = nativeAnalytics_;
    }
    for (const auto& bridge : bridges) bridge->Initialize();
}

void MetricsWrapper::Activate(MetricsActivation activation) {
    {
        std::lock_guard lock(lock_);
        activation_ = std::move(activation);
        ready_ = true;
    }
    // The SDK may have been replaced since the wrapper was made. The native bridge starts when
    // the SDK reports its activation, which only the player's consent brings.
    ListenForActivation(false);
    // Comes after the listener is installed: the SDK reports its activation during the switch-on,
    // and a listener set later would miss it.
    SwitchOnIfGiven();
}

void MetricsWrapper::SwitchOnIfGiven() noexcept {
    try {
        {
            std::lock_guard lock(lock_);
            // Activation and consent may arrive in either order. Activate, ConsentAnswered and
            // Enqueue all end up here, and whichever call first finds both present switches the
            // SDK on.
            if (switchedOn_ || !activation_ || AnswerLocked() != IAnalyticsConsent::Answer::Given) return;
            // Set before the lock is released, so a second thread cannot pass the test above and
            // activate again.
            switchedOn_ = true;
        }
        // Outside the lock: the SDK tells its activation listener at once.
        Platform::Analytics::Current()->Activate();
    } catch (...) {
        LogReportFailure();
    }
}

bool MetricsWrapper::IsReady() const {
    std::lock_guard lock(lock_);
    return ready_;
}

void MetricsWrapper::SetConsent(std::shared_ptr<const IAnalyticsConsent> consent) {
    {
        std::lock_guard lock(lock_);
        consent_ = std::move(consent);
    }
    // Outside the block, since ConsentAnswered locks again. A null consent reads as Pending, so
    // held items go on waiting.
    ConsentAnswered();
}

// The caller must hold lock_. The consent object is asked under that lock, so its ConsentAnswer
// must not call back into this wrapper, or the thread would block on its own mutex.
IAnalyticsConsent::Answer MetricsWrapper::AnswerLocked() const {
    if (!consent_) return IAnalyticsConsent::Answer::Pending;
    try {
        return consent_->ConsentAnswer();
    } catch (...) {
        // An answer that cannot be read is no consent.
        return IAnalyticsConsent::Answer::NotGiven;
    }
}

// The caller must hold lock_ and pass the result to Send after releasing it. An empty result can
// mean that items still wait, that they were dropped or that there were none.
std::vector<MetricsWrapper::Held> MetricsWrapper::TakeSendableLocked() {
    std::vector<Held> sendable;
    switch (AnswerLocked()) {
        case IAnalyticsConsent::Answer::Given:
            sendable.assign(std::make_move_iterator(held_.begin()), std::make_move_iterator(held_.end()));
            held_.clear();
            break;
        case IAnalyticsConsent::Answer::NotGiven:
            held_.clear();
            break;
        case IAnalyticsConsent::Answer::Pending:
            break;
    }
    return sendable;
}

void MetricsWrapper::ConsentAnswered() {
    // Before the items are taken and sent, so that they reach an SDK that has already been
    // switched on.
    SwitchOnIfGiven();
    std::vector<Held> sendable;
    {
        std::lock_guard lock(lock_);
        sendable = TakeSendableLocked();
    }
    Send(std::move(sendable));
}

void MetricsWrapper::Enqueue(Held item) {
    std::vector<Held> sendable;
    bool overflowed = false;
    {
        std::lock_guard lock(lock_);
        if (AnswerLocked() == IAnalyticsConsent::Answer::NotGiven) {
            // A refusal also discards what was collected while the answer was still pending.
            held_.clear();
            return;
        }
        held_.push_back(std::move(item));
        // The new item is already in: with 500 held, the 501st pushes out the oldest and 500
        // remain. The warning flag is cleared only by Reset, so later overflows drop items
        // silently.
        if (held_.size() > MaxHeldEvents) {
            held_.pop_front();
            overflowed = !overflowWarned_;
            overflowWarned_ = true;
        }
        sendable = TakeSendableLocked();
    }
    // Consent can become Given without a ConsentAnswered call; the first report to notice it then
    // switches the SDK on before sending.
    if (!sendable.empty()) SwitchOnIfGiven();
    if (overflowed) {
        LogManager::GetLogger("MetricsWrapper")
            ->Warning(Ember::Format("More than {0} analytics events wait for consent; the oldest are dropped",
                                    MaxHeldEvents));
    }
    Send(std::move(sendable));
}

void MetricsWrapper::ReportEvent(const std::string& eventName) noexcept {
    try {
        AnalyticsPayload payload;
        ReportEvent(eventName, payload);
    } catch (...) {
        LogReportFailure();
    }
}

void MetricsWrapper::ReportEvent(const std::string& eventName, AnalyticsPayload&& payload) noexcept {
    // A named rvalue reference is an lvalue, so this picks the AnalyticsPayload& overload below
    // and does not call itself.
    ReportEvent(eventName, payload);
}

void MetricsWrapper::ReportEvent(const std::string& eventName, AnalyticsPayload& payload) noexcept {
    try {
        std::shared_ptr<PayloadEnhancer> common;
        std::vector<std::shared_ptr<IPayloadEnhancer>> scoped;
        {
            std::lock_guard lock(lock_);
            common = payloadEnhancer_;
            scoped.reserve(scopedEnhancers_.size());
            // The copied pointers keep each enhancer alive through this event even if another
            // thread removes or replaces it meanwhile.
            for (const auto& [key, enhancer] : scopedEnhancers_) scoped.push_back(enhancer);
        }
        // Outside the lock: an enhancer may read services that report events themselves.
        common->Enhance(payload);
        for (const auto& enhancer : scoped) enhancer->Enhance(payload);
#ifdef LOG_ANALYTICS
        LogEvent(eventName, payload);
#endif
        // Serialized now rather than when sent: an event that waits for consent keeps the field
        // values of the moment it was reported, and the caller may change its payload afterwards.
        Enqueue(Held{Kind::Event, eventName, ToJson(payload), std::nullopt, {}});
    } catch (...) {
        LogReportFailure();
    }
}

void MetricsWrapper::Send(std::vector<Held> items) noexcept {
    for (auto& item : items) {
        // The try sits inside the loop so that one failing item is logged and the rest are still
        // sent.
        try {
            switch (item.What) {
                case Kind::Event:
                    Platform::Analytics::Current()->ReportEventJson(item.Name, item.Json);
                    break;
                case Kind::Profile: {
                    const auto sdk = Platform::Analytics::Current();
                    if (item.ProfileId) sdk->SetUserProfileId(*item.ProfileId);
                    sdk->ReportUserProfile(std::move(item.Attributes));
                    break;
                }
                case Kind::Error:
                    Platform::Analytics::Current()->ReportError(item.Name);
                    break;
                case Kind::CrashError:
                    Platform::CrashReports::Current()->RecordError(item.Name, item.Json);
                    break;
            }
        } catch (...) {
            LogReportFailure();
        }
    }
}

void MetricsWrapper::SendEventsBuffer() noexcept {
    try {
        bool given = false;
        {
            std::lock_guard lock(lock_);
            given = AnswerLocked() == IAnalyticsConsent::Answer::Given;
        }
        // Flushes the SDK's own buffer; items waiting in held_ are not touched.
        if (given) Platform::Analytics::Current()->SendEventsBuffer();
    } catch (...) {
        LogReportFailure();
    }
}

void MetricsWrapper::ReportUserProfile(std::optional<std::string> profileIdToSet,
                                       std::vector<Platform::ProfileAttribute> attributes) {
#ifdef LOG_ANALYTICS
    std::string text;
    for (const auto& attribute : attributes) {
        if (!text.empty()) text += ",";
        // Only attribute names are logged, not their values or the profile id.
        text += "\"" + attribute.Name + "\"";
    }
    LogManager::GetLogger("MetricsWrapper")
        ->Info(Ember::Format("<color={0}>Profile</color> [{1}]", ProfileUpdateColor, text));
#endif
    Enqueue(Held{Kind::Profile, {}, {}, std::move(profileIdToSet), std::move(attributes)});
}

void MetricsWrapper::ReportError(const std::string& message) noexcept {
    try {
        Enqueue(Held{Kind::Error, message, {}, std::nullopt, {}});
    } catch (...) {
        LogReportFailure();
    }
}

void MetricsWrapper::RecordCrashError(const std::string& kind, const std::string& message) noexcept {
    try {
        Enqueue(Held{Kind::CrashError, kind, message, std::nullopt, {}});
    } catch (...) {
        LogReportFailure();
    }
}

void MetricsWrapper::StartCrashReports(bool collect,
                                       std::function<void(Platform::CrashDependencies, const std::string&)> checked) {
    auto crashReports = Platform::CrashReports::Current();
    // The reporter is captured instead of asking Current again in the callback, so the one that
    // was checked is the one configured. If its dependencies are not available, both collection
    // settings stay as they were.
    crashReports->CheckDependencies([crashReports, collect, checked = std::move(checked)](
                                        Platform::CrashDependencies found, const std::string& error) {
        if (found == Platform::CrashDependencies::Available) {
            crashReports->SetAnalyticsCollectionEnabled(collect);
            crashReports->SetCrashCollectionEnabled(collect);
        }
        // Runs on every outcome, after the collection settings are applied; an empty function is
        // allowed.
        if (checked) checked(found, error);
    });
}

void MetricsWrapper::AddScopedEnhancer(const std::string& key, std::shared_ptr<IPayloadEnhancer> enhancer) {
    if (!enhancer) {
        // Handled before locking, because RemoveScopedEnhancer takes lock_ itself.
        RemoveScopedEnhancer(key);
        return;
    }
    std::lock_guard lock(lock_);
    // A vector keeps the order of registration. With keys a and b, adding a again leaves a, b;
    // removing a and then adding it gives b, a.
    for (auto& [name, registered] : scopedEnhancers_) {
        if (name == key) {
            registered = std::move(enhancer);
            return;
        }
    }
    scopedEnhancers_.emplace_back(key, std::move(enhancer));
}

void MetricsWrapper::RemoveScopedEnhancer(const std::string& key) {
    std::lock_guard lock(lock_);
    std::erase_if(scopedEnhancers_, [&key](const auto& entry) { return entry.first == key; });
}

void MetricsWrapper::SetFullPayloadFactory(FullPayloadFactory factory) {
    std::lock_guard lock(lock_);
    fullPayloadFactory_ = std::move(factory);
}

Tasks::Task<void> MetricsWrapper::EnableFullPayloadAsync() {
    FullPayloadFactory factory;
    {
        std::lock_guard lock(lock_);
        // Copied so that the lock is not held across co_await: the coroutine may resume on another
        // thread, and a std::mutex must be unlocked by the thread that locked it.
        factory = fullPayloadFactory_;
    }
    // The factory's task is held in a named local: awaited inside a conditional expression, the
    // result would outlive the task's state it is read from under GCC.
    std::shared_ptr<PayloadEnhancer> enhancer;
    if (factory) {
        auto made = factory();
        enhancer = co_await made;
    }
    if (!enhancer) {
        // What the full payload reads is not there yet: events keep the common fields.
        LogManager::GetLogger("MetricsWrapper")->Warning("The full analytics payload is not available");
        co_return;
    }
    // Reached only with a finished enhancer, since an exception from the factory or its task
    // leaves the coroutine earlier. Events that already copied the old pointer finish with it.
    std::lock_guard lock(lock_);
    payloadEnhancer_ = std::move(enhancer);
    fullPayload_ = true;
}

bool MetricsWrapper::IsFullPayloadEnabled() const {
    std::lock_guard lock(lock_);
    return fullPayload_;
}

size_t MetricsWrapper::HeldCount() const {
    std::lock_guard lock(lock_);
    return held_.size();
}

void MetricsWrapper::Reset() {
    {
        std::lock_guard lock(lock_);
        ready_ = false;
        // Lets the next activation initialize the bridges again; the bridges themselves are kept.
        notified_ = false;
        activation_.reset();
        switchedOn_ = false;
        consent_.reset();
        held_.clear();
        overflowWarned_ = false;
        payloadEnhancer_ = std::make_shared<PayloadEnhancer>();
        scopedEnhancers_.clear();
        fullPayload_ = false;
    }
    // After the block, because the listener's handler takes lock_. With false, an SDK that is
    // still on does not make the fresh state ready at once.
    ListenForActivation(false);
}

}  // namespace Client
