/*
 * Reminder values flow from the sources up through combinators, which compute their answer anew on
 * each Get instead of caching it. A combinator subscribes to its children through Listen and is
 * notified by OnAnyReminderUpdated when one of them changes. The composite adds its children up,
 * the first-active one picks by list order, and the excluding one lets one source silence another.
 */
#include "client/ui/framework/ReminderModel.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Client {

const ReminderData ReminderData::EmptyInstance{};
// The values run in the order urgent, counter, free, update, new, the same order that ToString
// prints.
const ReminderData ReminderData::UrgentInstance{true, 0, false, false, false};
const ReminderData ReminderData::FreeInstance{false, 0, true, false, false};
const ReminderData ReminderData::UpdateInstance{false, 0, false, true, false};
const ReminderData ReminderData::NewInstance{false, 0, false, false, true};

ReminderData ReminderData::CreateCounter(int32_t count) {
    // Zero and negative counts give the empty reminder, so a counter made here is positive.
    return count > 0 ? ReminderData(false, count, false, false, false) : EmptyInstance;
}
ReminderData ReminderData::CreateUrgent(bool flag) { return flag ? UrgentInstance : EmptyInstance; }
ReminderData ReminderData::CreateFree(bool flag) { return flag ? FreeInstance : EmptyInstance; }
ReminderData ReminderData::CreateUpdate(bool flag) { return flag ? UpdateInstance : EmptyInstance; }
ReminderData ReminderData::CreateNew(bool flag) { return flag ? NewInstance : EmptyInstance; }

int32_t ReminderData::ToInt() const {
    // The order matters: urgent wins over the counter, so an urgent reminder with a counter of 5
    // still counts as 1. A free reminder with a counter of 3 counts as 3, not 4.
    if (IsUrgent) return 1;
    if (FreeCounter > 0) return FreeCounter;
    if (IsFree || IsUpdate) return 1;
    return IsNew ? 1 : 0;
}

std::string ReminderData::ToString() const {
    const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}", "IsUrgent", flag(IsUrgent), "FreeCounter",
                         FreeCounter, "IsFree", flag(IsFree), "IsUpdate", flag(IsUpdate), "IsNew", flag(IsNew));
}

ReminderStyleValue ReminderStyle::Get(ReminderStyleField field) const {
    switch (field) {
        case ReminderStyleField::Update:
            return styleUpdate_;
        case ReminderStyleField::Counter:
            return styleCounter_;
        case ReminderStyleField::New:
            return styleNew_;
    }
    // Reached only by a number cast to the enum that matches no named field; ToString below
    // answers the same case with an empty string.
    throw Ember::ArgumentOutOfRangeException(
        "field", Ember::Format("Specified argument was out of the range of valid values. (Parameter 'field')\n"
                               "Actual value was {0}.",
                               static_cast<int32_t>(field)));
}

std::string_view ToString(ReminderStyleField field) {
    switch (field) {
        case ReminderStyleField::Update:
            return "Update";
        case ReminderStyleField::Counter:
            return "Counter";
        case ReminderStyleField::New:
            return "New";
    }
    return "";
}

IReminderSource::~IReminderSource() = default;
ReminderSourceBase::~ReminderSourceBase() = default;

// The derived class has already released its own child pointers when this runs, so children held
// only there are gone and the lock fails. Children that live on elsewhere must be unsubscribed, or
// their next update would call into a destroyed combinator.
ReminderCombinatorBase::~ReminderCombinatorBase() {
    for (const auto& subscription : subscriptions_) {
        if (auto source = subscription.Source.lock()) {
            source->Updated().Unsubscribe(subscription.Token);
        }
    }
}

void ReminderCombinatorBase::Listen(const std::shared_ptr<IReminderSource>& source) {
    // A null source is skipped here, so constructors can pass optional sources without checking.
    if (source == nullptr) return;
    // The combinator outlives no child it holds, so the raw capture stays valid while subscribed.
    const auto token = source->Updated().Subscribe([this] { OnAnyReminderUpdated(); });
    subscriptions_.push_back({source, token});
}

// The loop reads the member, because the parameter has been moved from. The style provider is not
// listened to, so a change in it alone raises no update unless it is also among the sources.
ReminderCompositeSource::ReminderCompositeSource(std::shared_ptr<IReminderSource> styleProvider,
                                                 std::vector<std::shared_ptr<IReminderSource>> reminderSources)
    : reminderSources_(std::move(reminderSources)), styleProvider_(std::move(styleProvider)) {
    for (const auto& source : reminderSources_) Listen(source);
}
ReminderCompositeSource::~ReminderCompositeSource() = default;

ReminderData ReminderCompositeSource::Get() {
    ReminderData result;
    for (const auto& source : reminderSources_) {
        const ReminderData data = source->Get();
        // Adds what each child counts for, not its raw counter: a counter of 3, an urgent and a
        // new reminder give 3 + 1 + 1 = 5. The flags are merged as well, so this result is urgent
        // and its own ToInt gives 1.
        result.FreeCounter += data.ToInt();
        result.IsUrgent = result.IsUrgent || data.IsUrgent;
        result.IsFree = result.IsFree || data.IsFree;
        result.IsUpdate = result.IsUpdate || data.IsUpdate;
        result.IsNew = result.IsNew || data.IsNew;
    }
    return result;
}

ReminderStyle ReminderCompositeSource::GetStyle() {
    // The style comes from the provider alone, whichever child is active.
    return styleProvider_ != nullptr ? styleProvider_->GetStyle() : ReminderStyle::CreateDefault();
}

// The order of the list is the priority, so put the most important source first.
FirstActiveReminderSource::FirstActiveReminderSource(std::vector<std::shared_ptr<IReminderSource>> reminderSources)
    : reminderSources_(std::move(reminderSources)) {
    for (const auto& source : reminderSources_) Listen(source);
}
FirstActiveReminderSource::~FirstActiveReminderSource() = default;

ReminderData FirstActiveReminderSource::Get() {
    for (const auto& source : reminderSources_) {
        const ReminderData data = source->Get();
        // Stops at the first active source; later ones are not asked.
        if (data.IsActive()) return data;
    }
    return ReminderData::EmptyInstance;
}

ReminderStyle FirstActiveReminderSource::GetStyle() {
    for (const auto& source : reminderSources_) {
        // Searches again with the same rule as Get, so style and data come from the same source as
        // long as no source changes between the two calls.
        if (source->Get().IsActive()) return source->GetStyle();
    }
    return ReminderStyle::CreateDefault();
}

ExcludeReminderSource::ExcludeReminderSource(std::shared_ptr<IReminderSource> reminderSource,
                                             std::shared_ptr<IReminderSource> dependentReminderSource)
    : reminderSource_(std::move(reminderSource)), dependentReminderSource_(std::move(dependentReminderSource)) {
    // Both are listened to, since a change in the excluding source can hide or reveal the
    // dependent one.
    Listen(reminderSource_);
    Listen(dependentReminderSource_);
}
ExcludeReminderSource::~ExcludeReminderSource() = default;

ReminderData ExcludeReminderSource::Get() {
    // While the first source is active, the result is empty even if the dependent one has
    // something to show.
    if (reminderSource_->Get().IsActive()) return ReminderData::EmptyInstance;
    return dependentReminderSource_->Get();
}

// The style is the dependent source's even while its data is held back.
ReminderStyle ExcludeReminderSource::GetStyle() { return dependentReminderSource_->GetStyle(); }

}  // namespace Client
