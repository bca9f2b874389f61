/*
 * Shows reminder badges and picks their look. UIReminder subscribes to a source and on each update
 * reads its data and style, tests a fixed list of conditions and lets the first match switch on
 * one kind of view, whose provider fills in text and sprite; with no match the badge is hidden.
 * UIAnimatedShopReminder adds an animation and a second badge to that path. UIReminderLike is set
 * directly by its caller, UIReminderLikeExternal polls a placement, and UIReminderPageInitializer
 * connects a badge to the source installed for its page.
 */
#include "client/ui/framework/UIReminder.h"

#include <algorithm>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/core/ServiceLocator.h"
#include "client/util/format/TimeUtils.h"
#include "config/economy/IPlacementOffer.h"
#include "platform/Engine.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

template <class T>
void SetActive(const T& part, bool active) {
    NodeActivation::SetActive(part, active);
}

// Returns a reference to one of the two sprites passed in, so the result lives only as long as the
// caller's own sprite members. A style value other than Red or Blue throws instead of falling back
// to a colour.
const std::shared_ptr<const Platform::Sprite>& DotSprite(const ReminderStyle& style, ReminderStyleField field,
                                                         const std::shared_ptr<const Platform::Sprite>& red,
                                                         const std::shared_ptr<const Platform::Sprite>& blue) {
    const ReminderStyleValue value = style.Get(field);
    switch (value) {
        case ReminderStyleValue::Red:
            return red;
        case ReminderStyleValue::Blue:
            return blue;
    }
    throw Ember::ArgumentOutOfRangeException(
        "value", Ember::Format("Specified argument was out of the range of valid values. (Parameter 'value')\n"
                               "Actual value was {0}.",
                               static_cast<int32_t>(value)));
}

// Short texts keep the round dot; three characters and more take the wide one.
bool IsShortCounter(const std::string& text) { return text.size() < CounterStyleReminderEntryProvider::CounterStyleTextLenght; }

// The shared, stateless conditions, in the order the first match wins.
bool IsNewCheck(const UIReminder&, const ReminderData& data) { return data.IsNew; }
bool IsUrgentCheck(const UIReminder&, const ReminderData& data) { return data.IsUrgent; }
// The threshold belongs to the badge, not to the data, which is why checkers also receive the
// reminder. With a minimum of 2, a FreeCounter of 1 fails here and the badge can still show
// through IsFree or IsUpdate; with a minimum of 0, a counter of 0 already matches and those two
// are not reached.
bool IsCounterCheck(const UIReminder& reminder, const ReminderData& data) {
    return data.FreeCounter >= reminder.MinCounter();
}
bool IsFreeCheck(const UIReminder&, const ReminderData& data) { return data.IsFree; }
bool IsUpdateCheck(const UIReminder&, const ReminderData& data) { return data.IsUpdate; }

// Declared ahead because UpdateData puts its address in the condition table before the definition
// further down.
void ShowNew(UIReminder& reminder, const ReminderData& data, const ReminderStyle& style);
void ShowUpdate(UIReminder& reminder, const ReminderData& data, const ReminderStyle& style) {
    reminder.SetActiveView(data, style, ReminderStyleField::Update);
}
void ShowCounter(UIReminder& reminder, const ReminderData& data, const ReminderStyle& style) {
    reminder.SetActiveView(data, style, ReminderStyleField::Counter);
}

// The slot is a function-local static, so it is constructed on first use and does not depend on
// the initialisation order of other globals.
std::shared_ptr<IPageReminderSources>& PageSourcesSlot() {
    static std::shared_ptr<IPageReminderSources> slot;
    return slot;
}

}  // namespace

// ---- style providers

AbstractUIReminderStyleEntryProviderScene::~AbstractUIReminderStyleEntryProviderScene() = default;

CounterStyleReminderEntryProvider::CounterStyleReminderEntryProvider() = default;
CounterStyleReminderEntryProvider::~CounterStyleReminderEntryProvider() = default;

void CounterStyleReminderEntryProvider::SetContent(const ReminderData& data) {
    const std::string text = std::to_string(data.FreeCounter);
    if (auto label = text_.lock()) label->SetText(text);
    // Both images are decided from the same text, so one is on and the other off. The length is
    // that of the printed number, and a minus sign would count as a character.
    SetActive(imageDefault_, IsShortCounter(text));
    SetActive(imageSliced_, !IsShortCounter(text));
}

void CounterStyleReminderEntryProvider::SetContentStyle(const ReminderStyle& style, ReminderStyleField field) {
    // The sprite is chosen before the images are locked, so a bad style value throws even if both
    // images are gone. Both images get it, so whichever one SetContent switches on has the right
    // colour.
    const auto& sprite = DotSprite(style, field, spriteDotRed_, spriteDotBlue_);
    if (auto image = imageDefault_.lock()) image->SetSprite(sprite);
    if (auto image = imageSliced_.lock()) image->SetSprite(sprite);
}

const Platform::SerializedMembers<CounterStyleReminderEntryProvider>& CounterStyleReminderEntryProvider::Serialized() {
    using T = CounterStyleReminderEntryProvider;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::text_>("_text"), M::Member<&T::imageDefault_>("_imageDefault"),
                           M::Member<&T::imageSliced_>("_imageSliced"),
                           M::Member<&T::spriteDotRed_>("_spriteDotRed"),
                           M::Member<&T::spriteDotBlue_>("_spriteDotBlue")};
    return members;
}

ImageStyleReminderEntryProvider::ImageStyleReminderEntryProvider() = default;
ImageStyleReminderEntryProvider::~ImageStyleReminderEntryProvider() = default;

// The dot has no text, so only the style changes its look.
void ImageStyleReminderEntryProvider::SetContent(const ReminderData&) {}

void ImageStyleReminderEntryProvider::SetContentStyle(const ReminderStyle& style, ReminderStyleField field) {
    const auto& sprite = DotSprite(style, field, spriteDotRed_, spriteDotBlue_);
    if (auto image = image_.lock()) image->SetSprite(sprite);
}

const Platform::SerializedMembers<ImageStyleReminderEntryProvider>& ImageStyleReminderEntryProvider::Serialized() {
    using T = ImageStyleReminderEntryProvider;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::image_>("_image"), M::Member<&T::spriteDotRed_>("_spriteDotRed"),
                           M::Member<&T::spriteDotBlue_>("_spriteDotBlue")};
    return members;
}

// ---- the badge

const Platform::SerializedMembers<UIReminder::UIReminderStyleEntry>& UIReminder::UIReminderStyleEntry::Serialized() {
    using T = UIReminderStyleEntry;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::EnableTarget>("EnableTarget"),
                           M::Member<&T::StyleProvider>("StyleProvider")};
    return members;
}

UIReminder::UIReminder() = default;
// The subscribed callback holds a raw this, so the badge must be unsubscribed before its memory
// goes, even when OnDestroy was not called.
UIReminder::~UIReminder() { Unbind(); }

// Turns the serialised keys into fields. A key may be the name or its number, so "Counter" and "1"
// mean the same view. views_ keeps indices into viewEntries_, so that list must not be reordered
// or shortened afterwards without running this again. An unknown key throws.
void UIReminder::AfterRead() {
    views_.clear();
    for (size_t i = 0; i < viewEntries_.size(); ++i) {
        const std::string& key = viewEntries_[i].first;
        ReminderStyleField field;
        if (key == "Update" || key == "0") {
            field = ReminderStyleField::Update;
        } else if (key == "Counter" || key == "1") {
            field = ReminderStyleField::Counter;
        } else if (key == "New" || key == "2") {
            field = ReminderStyleField::New;
        } else {
            throw Ember::FormatException(Ember::Format("_views: '{0}' is not a ReminderStyleField", key));
        }
        views_.emplace_back(field, i);
    }
}

void UIReminder::SetContent(const std::shared_ptr<IReminderSource>& source) {
    source_ = source;
    if (source == nullptr) return;
    // The callback receives no data; UpdateData fetches the current state itself. The direct call
    // after it gives the badge its first look without waiting for an update.
    subscription_ = source->Updated().Subscribe([this] { UpdateData(); });
    UpdateData();
}

void UIReminder::ClearContent() { Unbind(); }

// May be called repeatedly: the first call resets source_, so a later one finds nothing to
// unsubscribe. The source is held weakly, so if it has already been destroyed only the local
// fields are cleared.
void UIReminder::Unbind() {
    if (auto source = source_.lock()) {
        source->Updated().Unsubscribe(subscription_);
    }
    source_.reset();
    subscription_ = 0;
}

// Does nothing once the source is gone, which leaves the last view on screen. The locked pointer
// keeps the source alive until the chosen action has finished.
void UIReminder::UpdateData() {
    auto source = source_.lock();
    if (source == nullptr) return;
    if (reminderConditions_.empty()) {
        // Filled on the first update and then reused. The order is the priority: data that is
        // urgent and has a FreeCounter of 5 takes the Update view, not the counter, because
        // IsUrgentCheck comes first.
        reminderConditions_ = {{&IsNewCheck, &ShowNew},
                               {&IsUrgentCheck, &ShowUpdate},
                               {&IsCounterCheck, &ShowCounter},
                               {&IsFreeCheck, &ShowUpdate},
                               {&IsUpdateCheck, &ShowUpdate}};
    }
    // Data and style are copied once per pass, so the checkers and the chosen action work on the
    // same values.
    const ReminderData data = source->Get();
    const ReminderStyle style = source->GetStyle();
    for (const auto& condition : reminderConditions_) {
        if (condition.Checker(*this, data)) {
            condition.Action(*this, data, style);
            return;
        }
    }
    Hide();
}

void UIReminder::Hide() {
    for (const auto& [field, index] : views_) {
        SetActive(viewEntries_[index].second.EnableTarget, false);
    }
}

// The first loop switches every entry, so views of other fields go off before the chosen one is
// filled. If two entries share the field, both are switched on and filled. When no entry has it,
// all are off and the badge shows nothing.
void UIReminder::SetActiveView(const ReminderData& data, const ReminderStyle& style, ReminderStyleField field) {
    for (const auto& [key, index] : views_) {
        SetActive(viewEntries_[index].second.EnableTarget, key == field);
    }
    for (const auto& [key, index] : views_) {
        if (key != field) continue;
        // An entry may have no style provider; its target is then simply on, with the look it
        // already has.
        if (auto provider = viewEntries_[index].second.StyleProvider.lock()) {
            provider->SetContent(data);
            provider->SetContentStyle(style, field);
        }
    }
}

void UIReminder::OnDestroy() { Unbind(); }

const Platform::SerializedMembers<UIReminder>& UIReminder::Serialized() {
    using T = UIReminder;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::viewEntries_>("_views"),
                           M::Member<&T::isNewViewAllowed_>("_isNewViewAllowed"),
                           M::Member<&T::minCounter_>("_minCounter")};
    return members;
}

namespace {
// A badge that does not allow the New view still gives new items first priority, but shows them
// with the Update view and the Update field of the style.
void ShowNew(UIReminder& reminder, const ReminderData& data, const ReminderStyle& style) {
    reminder.SetActiveView(data, style, reminder.IsNewViewAllowed() ? ReminderStyleField::New
                                                                    : ReminderStyleField::Update);
}
}  // namespace

// ---- the shop badge

UIAnimatedShopReminder::UIAnimatedShopReminder() = default;
UIAnimatedShopReminder::~UIAnimatedShopReminder() = default;

void UIAnimatedShopReminder::SetContent(const std::shared_ptr<IReminderSource>& source) {
    UIReminder::SetContent(source);
    // The second badge gets the same source and subscribes by itself, so it follows updates
    // without being forwarded any.
    if (auto mirror = uiReminder_.lock()) mirror->SetContent(source);
}

void UIAnimatedShopReminder::SetActiveView(const ReminderData& data, const ReminderStyle& style,
                                           ReminderStyleField field) {
    UIReminder::SetActiveView(data, style, field);
    // Each source update can lead here, so a running animation is left alone; calling Play again
    // could restart it.
    if (auto animation = animation_.lock(); animation && !animation->IsPlaying()) animation->Play();
}

void UIAnimatedShopReminder::Hide() {
    UIReminder::Hide();
    if (auto animation = animation_.lock(); animation && animation->IsPlaying()) animation->Stop();
}

const Platform::SerializedMembers<UIAnimatedShopReminder>& UIAnimatedShopReminder::Serialized() {
    using T = UIAnimatedShopReminder;
    using M = Platform::SerializedMembers<T>;
    // The first three entries repeat those of UIReminder under the same keys, so a change to one
    // table needs the same change in the other.
    static const M members{M::Member<&T::viewEntries_>("_views"),
                           M::Member<&T::isNewViewAllowed_>("_isNewViewAllowed"),
                           M::Member<&T::minCounter_>("_minCounter"), M::Member<&T::animation_>("_animation"),
                           M::Member<&T::uiReminder_>("_uiReminder")};
    return members;
}

// ---- the source-less badge

UIReminderLike::UIReminderLike() = default;
UIReminderLike::~UIReminderLike() = default;

// The mode is set first, so a badge that showed an exclamation or New switches over to the number.
// A count of 0 is shown as "0"; hiding it is up to the caller.
void UIReminderLike::SetContent(int32_t count) {
    SetMode(Mode::Counter);
    const std::string text = std::to_string(count);
    if (auto label = captionNumber_.lock()) label->SetText(text);
    SetActive(imageDefault_, IsShortCounter(text));
    SetActive(imageSliced_, !IsShortCounter(text));
}

void UIReminderLike::SetMode(Mode mode) {
    SetActive(modeCounter_, mode == Mode::Counter);
    SetActive(modeExclamation_, mode == Mode::Exclamation);
    SetActive(modeNew_, mode == Mode::New);
}

// SetMode switches the counter and New parts off in either case. With show false the exclamation
// then goes off as well, so the whole badge is blank.
void UIReminderLike::SetExclamation(bool show) {
    SetMode(Mode::Exclamation);
    SetActive(modeExclamation_, show);
}

const Platform::SerializedMembers<UIReminderLike>& UIReminderLike::Serialized() {
    using T = UIReminderLike;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::modeCounter_>("_modeCounter"),
                           M::Member<&T::modeExclamation_>("_modeExclamation"), M::Member<&T::modeNew_>("_modeNew"),
                           M::Member<&T::captionNumber_>("_captionNumber"),
                           M::Member<&T::imageDefault_>("_imageDefault"), M::Member<&T::imageSliced_>("_imageSliced")};
    return members;
}

// ---- the placement badge

UIReminderLikeExternal::UIReminderLikeExternal() : Platform::Component(Platform::ComponentUpdates::Update) {}
UIReminderLikeExternal::~UIReminderLikeExternal() = default;

// Keeps a plain pointer without owning it, so the placement must outlive this component or be
// replaced first. Passing null ends the polling but leaves the exclamation as it was.
void UIReminderLikeExternal::SetContent(const Model::Configs::IPlacementLobby* placement) {
    placement_ = placement;
    UpdateExclamation();
}

void UIReminderLikeExternal::UpdateExclamation() {
    if (placement_ == nullptr) return;
    SetActive(modeExclamation_, placement_->IsShowReminder(ServiceLocator::Instance()));
}

// The placement sends no event here, so its state is asked for again, but only on the frames that
// IsFrame120 picks, to avoid the query on every frame.
void UIReminderLikeExternal::Update() {
    if (placement_ != nullptr && FrameCountHelper::IsFrame120()) UpdateExclamation();
}

const Platform::SerializedMembers<UIReminderLikeExternal>& UIReminderLikeExternal::Serialized() {
    using T = UIReminderLikeExternal;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::modeExclamation_>("_modeExclamation")};
    return members;
}

// ---- the page badge binder

IPageReminderSources::~IPageReminderSources() = default;

std::shared_ptr<IPageReminderSources> IPageReminderSources::Current() { return PageSourcesSlot(); }

// Hands back the former sources so that the caller can put them back later by installing them
// again. Passing null leaves no sources installed.
std::shared_ptr<IPageReminderSources> IPageReminderSources::Install(std::shared_ptr<IPageReminderSources> next) {
    auto previous = std::move(PageSourcesSlot());
    PageSourcesSlot() = std::move(next);
    return previous;
}

UIReminderPageInitializer::UIReminderPageInitializer() = default;
UIReminderPageInitializer::~UIReminderPageInitializer() = default;

// The sources are looked up once, at creation, so they must be installed before this runs; a later
// Install does not reach this badge.
void UIReminderPageInitializer::OnCreate() {
    auto reminder = reminder_.lock();
    if (reminder == nullptr) return;
    const auto pages = IPageReminderSources::Current();
    auto source = pages != nullptr ? pages->PageReminderSource(pageIdentifier_) : nullptr;
    if (source != nullptr) {
        reminder->SetContent(source);
    } else {
        // Without a source no update would ever set the badge, so the look it was loaded with is
        // switched off here.
        reminder->Hide();
    }
}

const Platform::SerializedMembers<UIReminderPageInitializer>& UIReminderPageInitializer::Serialized() {
    using T = UIReminderPageInitializer;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::pageIdentifier_>("_pageIdentifier"), M::Member<&T::reminder_>("_reminder")};
    return members;
}

// The unnamed argument only selects the overload by its type. The table is static, so the returned
// span stays valid after the call.
std::span<const std::pair<std::string_view, UIReminderLike::Mode>> SerializedEnumNames(UIReminderLike::Mode) {
    using T = UIReminderLike::Mode;
    static constexpr std::pair<std::string_view, T> names[]{
        {"Counter", T::Counter}, {"Exclamation", T::Exclamation}, {"New", T::New}};
    return names;
}

std::span<const std::pair<std::string_view, PageIdentifier>> SerializedEnumNames(PageIdentifier) {
    using T = PageIdentifier;
    static constexpr std::pair<std::string_view, T> names[]{
        {"Territory", T::Territory}, {"Heroes", T::Heroes}, {"Main", T::Main}, {"Clans", T::Clans}, {"Arena", T::Arena}};
    return names;
}

// A new component type in this group needs its own line here. UIReminderStyleEntry is absent
// because it is stored inside UIReminder's view list and is not a component of its own.
void RegisterReminderTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<CounterStyleReminderEntryProvider>();
    ResourceTypes::Register<ImageStyleReminderEntryProvider>();
    ResourceTypes::Register<UIReminder>();
    ResourceTypes::Register<UIAnimatedShopReminder>();
    ResourceTypes::Register<UIReminderLike>();
    ResourceTypes::Register<UIReminderLikeExternal>();
    ResourceTypes::Register<UIReminderPageInitializer>();
}

}  // namespace Client
