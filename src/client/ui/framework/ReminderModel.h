#pragma once
// What a badge shows (ReminderData), in which colours (ReminderStyle), and the interface a
// feature delivers it through (IReminderSource), with the three combinators that build one
// badge out of several sources. A source never draws anything itself.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIEvent.h"

namespace Client {

enum class ReminderStyleValue : int32_t { Red = 0, Blue = 1 };
enum class ReminderStyleField : int32_t { Update = 0, Counter = 1, New = 2 };

struct ReminderData {
    bool IsUrgent = false;
    int32_t FreeCounter = 0;
    bool IsFree = false;
    bool IsUpdate = false;
    bool IsNew = false;

    constexpr ReminderData() = default;
    constexpr ReminderData(bool isUrgent, int32_t freeCounter, bool isFree, bool isUpdate, bool isNew)
        : IsUrgent(isUrgent), FreeCounter(freeCounter), IsFree(isFree), IsUpdate(isUpdate), IsNew(isNew) {}

    static const ReminderData EmptyInstance;
    static const ReminderData UrgentInstance;
    static const ReminderData FreeInstance;
    static const ReminderData UpdateInstance;
    static const ReminderData NewInstance;

    static ReminderData CreateCounter(int32_t count);
    static ReminderData CreateUrgent(bool flag);
    static ReminderData CreateFree(bool flag);
    static ReminderData CreateUpdate(bool flag);
    static ReminderData CreateNew(bool flag);
    static ReminderData CreateEmpty() { return EmptyInstance; }

    // Any flag set, or a counter above 0.
    bool IsActive() const { return IsUrgent || IsFree || IsUpdate || IsNew || FreeCounter > 0; }
    // The reminder's weight in a sum.
    int32_t ToInt() const;
    std::string ToString() const;

    bool operator==(const ReminderData&) const = default;
};

class ReminderStyle {
public:
    constexpr ReminderStyle() = default;
    constexpr ReminderStyle(ReminderStyleValue styleNew, ReminderStyleValue styleCounter,
                            ReminderStyleValue styleUpdate)
        : styleNew_(styleNew), styleCounter_(styleCounter), styleUpdate_(styleUpdate) {}

    static ReminderStyle CreateDefault() { return {}; }
    static ReminderStyle CreateCounter(ReminderStyleValue style) {
        return {ReminderStyleValue::Red, style, ReminderStyleValue::Red};
    }
    // Throws out of range, naming "field", for a value outside the three fields.
    ReminderStyleValue Get(ReminderStyleField field) const;

    bool operator==(const ReminderStyle&) const = default;

private:
    ReminderStyleValue styleNew_ = ReminderStyleValue::Red;
    ReminderStyleValue styleCounter_ = ReminderStyleValue::Red;
    ReminderStyleValue styleUpdate_ = ReminderStyleValue::Red;
};

// Raised on the main thread whenever Get or GetStyle may answer differently. Raising walks a
// snapshot, so listeners may come and go while it runs.
using ReminderUpdatedEvent = UIEvent<>;

class IReminderSource {
public:
    virtual ~IReminderSource();
    virtual ReminderData Get() = 0;
    virtual ReminderStyle GetStyle() = 0;
    virtual ReminderUpdatedEvent& Updated() = 0;
};

// The event half every source shares.
class ReminderSourceBase : public IReminderSource {
public:
    ~ReminderSourceBase() override;
    ReminderUpdatedEvent& Updated() override { return updated_; }

protected:
    void RaiseUpdated() const { updated_.Raise(); }

private:
    ReminderUpdatedEvent updated_;
};

// Children are held shared: a combinator and its children live as long as the page or
// widget that built them. Each combinator forwards every child notification once.
class ReminderCombinatorBase : public ReminderSourceBase {
public:
    ~ReminderCombinatorBase() override;

protected:
    void Listen(const std::shared_ptr<IReminderSource>& source);
    void OnAnyReminderUpdated() { RaiseUpdated(); }

private:
    struct Subscription {
        std::weak_ptr<IReminderSource> Source;
        ReminderUpdatedEvent::Token Token;
    };
    std::vector<Subscription> subscriptions_;
};

// Counts summed through ToInt, flags joined; the style of the separate provider.
class ReminderCompositeSource final : public ReminderCombinatorBase {
public:
    ReminderCompositeSource(std::shared_ptr<IReminderSource> styleProvider,
                            std::vector<std::shared_ptr<IReminderSource>> reminderSources);
    ~ReminderCompositeSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override;

private:
    std::vector<std::shared_ptr<IReminderSource>> reminderSources_;
    std::shared_ptr<IReminderSource> styleProvider_;
};

// The data and style of the first child whose data is active.
class FirstActiveReminderSource final : public ReminderCombinatorBase {
public:
    explicit FirstActiveReminderSource(std::vector<std::shared_ptr<IReminderSource>> reminderSources);
    ~FirstActiveReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override;

private:
    std::vector<std::shared_ptr<IReminderSource>> reminderSources_;
};

// The dependent's data while the main one is inactive; always the dependent's style.
class ExcludeReminderSource final : public ReminderCombinatorBase {
public:
    ExcludeReminderSource(std::shared_ptr<IReminderSource> reminderSource,
                          std::shared_ptr<IReminderSource> dependentReminderSource);
    ~ExcludeReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override;

private:
    std::shared_ptr<IReminderSource> reminderSource_;
    std::shared_ptr<IReminderSource> dependentReminderSource_;
};

std::string_view ToString(ReminderStyleField field);

}  // namespace Client

EMBER_TYPE_NAME(Client::ReminderData, "Client.ReminderData")
EMBER_TYPE_NAME(Client::ReminderStyle, "Client.ReminderStyle")
EMBER_TYPE_NAME(Client::IReminderSource, "Client.IReminderSource")
