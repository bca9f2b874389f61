#include "client/core/MetricsWrapper.h"

#include "client/core/IAdWrapper.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"

namespace Client {

IAnalyticsConsent::~IAnalyticsConsent() = default;
FixedAnalyticsConsent::~FixedAnalyticsConsent() = default;
IAdWrapper::~IAdWrapper() = default;

namespace {

void LogReportFailure() noexcept {
    try {
        LogManager::GetLogger("MetricsWrapper")
            ->Error(Ember::Format("Exception while reporting analytics event: {0}",
                                  Ember::ExceptionText(std::current_exception())));
    } catch (...) {
        // Reporting must never fail its caller, not even through the log.
    }
}

}  // namespace

MetricsWrapper& MetricsWrapper::Instance() {
    static MetricsWrapper instance;
    return instance;
}

void MetricsWrapper::Activate(MetricsActivation activation) {
    std::lock_guard lock(lock_);
    activation_ = std::move(activation);
    ready_ = true;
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
    ConsentAnswered();
}

IAnalyticsConsent::Answer MetricsWrapper::AnswerLocked() const {
    if (!consent_) return IAnalyticsConsent::Answer::Pending;
    try {
        return consent_->ConsentAnswer();
    } catch (...) {
        // An answer that cannot be read is no consent.
        return IAnalyticsConsent::Answer::NotGiven;
    }
}

std::vector<Platform::AnalyticsEvent> MetricsWrapper::TakeSendableLocked() {
    std::vector<Platform::AnalyticsEvent> sendable;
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
    std::vector<Platform::AnalyticsEvent> sendable;
    {
        std::lock_guard lock(lock_);
        sendable = TakeSendableLocked();
    }
    Send(std::move(sendable));
}

void MetricsWrapper::ReportEvent(const std::string& eventName, Parameters parameters) noexcept {
    std::vector<Platform::AnalyticsEvent> sendable;
    try {
        std::vector<std::shared_ptr<IPayloadEnhancer>> enhancers;
        {
            std::lock_guard lock(lock_);
            for (const auto& [key, enhancer] : scopedEnhancers_) enhancers.push_back(enhancer);
        }
        // Outside the lock: an enhancer may read services that report events themselves.
        for (const auto& enhancer : enhancers) enhancer->Enhance(parameters);
        bool overflowed = false;
        {
            std::lock_guard lock(lock_);
            const auto answer = AnswerLocked();
            if (answer == IAnalyticsConsent::Answer::NotGiven) {
                held_.clear();
                return;
            }
            held_.push_back(Platform::AnalyticsEvent{eventName, std::move(parameters)});
            if (held_.size() > MaxHeldEvents) {
                held_.pop_front();
                overflowed = !overflowWarned_;
                overflowWarned_ = true;
            }
            sendable = TakeSendableLocked();
        }
        if (overflowed) {
            LogManager::GetLogger("MetricsWrapper")
                ->Warning(Ember::Format("More than {0} analytics events wait for consent; the oldest are dropped",
                                        MaxHeldEvents));
        }
    } catch (...) {
        LogReportFailure();
    }
    Send(std::move(sendable));
}

void MetricsWrapper::Send(std::vector<Platform::AnalyticsEvent> events) noexcept {
    for (auto& event : events) {
        try {
            Platform::Analytics::Current()->ReportEvent(std::move(event));
        } catch (...) {
            LogReportFailure();
        }
    }
}

void MetricsWrapper::ReportError(const std::string& message) noexcept {
    try {
        bool given = false;
        {
            std::lock_guard lock(lock_);
            given = ready_ && AnswerLocked() == IAnalyticsConsent::Answer::Given;
        }
        if (given) Platform::Analytics::Current()->ReportError(message);
    } catch (...) {
        LogReportFailure();
    }
}

void MetricsWrapper::AddScopedEnhancer(const std::string& key, std::shared_ptr<IPayloadEnhancer> enhancer) {
    if (!enhancer) {
        RemoveScopedEnhancer(key);
        return;
    }
    std::lock_guard lock(lock_);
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

Tasks::Task<void> MetricsWrapper::EnableFullPayloadAsync() {
    {
        std::lock_guard lock(lock_);
        fullPayload_ = true;
    }
    return Tasks::CompletedTask();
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
    std::lock_guard lock(lock_);
    ready_ = false;
    activation_.reset();
    consent_.reset();
    held_.clear();
    overflowWarned_ = false;
    scopedEnhancers_.clear();
    fullPayload_ = false;
}

}  // namespace Client
