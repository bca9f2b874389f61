/*
 * Runs the bubble and the hand of one button from the two flags in reminderData_. Setup has to
 * come first: it stores the handlers, binds the click and fills the flags that MakeActivate reads
 * for the bubble and Init reads for the hand. A click or a visit to one of the modes takes the
 * bubble away, while the hand flag is spent by the showing that uses it. Init and OnClick report
 * spent flags through changeCallback_; MakeNotActive clears them silently, because it has already
 * dropped the handlers.
 */
#include "client/features/reminders/UIModeReminder.h"

#include <algorithm>
#include <utility>

#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/ReminderModeTypeNames.h"
#include "client/ui/framework/UIComponentBase.h"
#include "config/economy/ContentConfig.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ContentManager.h"
#include "platform/Engine.h"

namespace Client {

using Meta::Progression::ModeReminderData;

UIModeReminder::UIModeReminder() = default;
// Freed with its engine while shown, it never saw its hide hook: leave no handler behind.
UIModeReminder::~UIModeReminder() { Unsubscribe(); }

// Looked up at first use and then kept, so a button that needs no visited check and hears of no
// visit never asks for the service.
Meta::Managers::ContentManager& UIModeReminder::Content() {
    if (contentManager_ == nullptr) {
        contentManager_ = ServiceLocator::Instance().GetInstance<Meta::Managers::ContentManager>();
    }
    return *contentManager_;
}

// A pointer that still locks is not enough: the component can stay in memory after its node was
// destroyed, so the engine's view of it is asked as well.
bool UIModeReminder::HasBubble() const {
    auto bubble = bubble_.lock();
    return Platform::IsAlive(bubble.get());
}

void UIModeReminder::Setup(Handler clickCallback, Handler changeCallback, const ModeReminderData* data) {
    clickCallback_ = std::move(clickCallback);
    changeCallback_ = std::move(changeCallback);
    // Setup may run again on the same button; without this the earlier subscription would stay and
    // one click would be handled twice.
    UnbindClick();
    if (auto button = button_.lock()) {
        // The button can outlive this component, so its handler holds a weak pointer and does
        // nothing once the reminder is gone.
        std::weak_ptr<Platform::Component> self = shared_from_this();
        clickToken_ = button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<UIModeReminder&>(*alive).OnClick();
            }
        });
        boundButton_ = button;
    }
    if (data != nullptr) {
        reminderData_ = data->Copy();
    } else {
        // A button on screen when its mode unlocks shows no hand for that unlock.
        const bool onScreen = Node() != nullptr && Node()->ActiveInHierarchy();
        // With both editor flags set, a button that is hidden now gets bubble and hand, and one
        // already on screen gets the bubble alone.
        reminderData_ = ModeReminderData(isShowBubble_, isShowHand_ && !onScreen);
    }
}

// Shows the bubble only. The hand is left to Init, which ties it to a showing of the button.
void UIModeReminder::MakeActivate() {
    if (reminderData_.has_value() && reminderData_->IsShowBubble) {
        CreateBubble();
    }
}

void UIModeReminder::MakeNotActive() {
    DestroyBubble();
    DestroyHand();
    clickCallback_ = nullptr;
    changeCallback_ = nullptr;
    UnbindClick();
    // Only the flags in memory change here and no handler hears of it, so saving them is up to the
    // caller.
    if (reminderData_.has_value()) {
        reminderData_->IsShowBubble = false;
        reminderData_->IsShowHand = false;
    }
}

// Works on boundButton_, the button the token came from, and not on button_. A second call finds
// the pointer empty and does nothing.
void UIModeReminder::UnbindClick() {
    if (auto bound = boundButton_.lock()) {
        bound->OnClick.Unsubscribe(clickToken_);
    }
    boundButton_.reset();
    clickToken_ = 0;
}

void UIModeReminder::Init() {
    if (isInitialised_) {
        return;
    }
    // Set before the handler below runs, so a handler that calls Init again returns at once
    // instead of repeating the hand check.
    isInitialised_ = true;
    if (reminderData_.has_value() && reminderData_->IsShowHand && !IsVisited()) {
        if (!HasHand()) {
            CreateHand();
        }
        // Spent before changeCallback_ is called, so the handler reads the flag already off. The
        // next showing then takes the other branch and removes a hand that is still there.
        reminderData_->IsShowHand = false;
        if (changeCallback_) {
            changeCallback_(*this);
        }
    } else {
        DestroyHand();
    }
}

bool UIModeReminder::IsVisited() {
    if (!requireVisitedCheck_) {
        return false;
    }
    auto& content = Content();
    // All listed modes must be visited: with two modes and one visited the answer is false and the
    // hand may still show. An empty list counts as visited.
    return std::all_of(modeTypes_.begin(), modeTypes_.end(),
                       [&content](Meta::Progression::ReminderModeType mode) { return content.IsModeVisited(mode); });
}

// Overwrites hand_ without looking at the old one, so callers check HasHand first, as Init does.
// Without a template there is no hand, yet Init still spends the flag.
void UIModeReminder::CreateHand() {
    if (handTemplate_ == nullptr) {
        return;
    }
    Platform::SceneNode* parent = handParent_.Get() != nullptr ? handParent_.Get() : Node();
    Platform::SceneNode& hand = Platform::Engine::Current()->Instantiate(*handTemplate_, parent);
    hand.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    hand_ = hand.Handle();
}

void UIModeReminder::DestroyHand() {
    if (auto* hand = hand_.Get()) {
        Platform::Engine::Current()->Destroy(*hand);
    }
    hand_ = Platform::NodeHandle();
}

void UIModeReminder::CreateBubble() {
    if (!HasBubble() && uiNewModeBubbleTemplate_ != nullptr) {
        Platform::SceneNode& node = Platform::Engine::Current()->Instantiate(*uiNewModeBubbleTemplate_, Node());
        bubble_ = node.GetComponent<UINewModeBubble>();
    }
    // Reached for a new bubble and for one that already exists; Show ignores the call if the
    // bubble is visible.
    if (auto bubble = bubble_.lock()) {
        bubble->Show(offset_);
    }
}

void UIModeReminder::DestroyBubble() {
    if (auto bubble = bubble_.lock(); Platform::IsAlive(bubble.get())) {
        bubble->DestroyWithDelay();
    }
    // Let go at once, although the old node is still shrinking. A CreateBubble during that time
    // makes a new bubble instead of reviving the old one.
    bubble_.reset();
}

void UIModeReminder::OnClick() {
    DestroyBubble();
    if (reminderData_.has_value()) {
        reminderData_->IsShowBubble = false;
    }
    // Copies: the click handler may deactivate this button and drop both.
    if (auto click = clickCallback_) {
        click(*this);
    }
    // Copied only after the click handler has run: if that handler called MakeNotActive,
    // changeCallback_ is empty by now and no change is reported.
    if (auto change = changeCallback_) {
        change(*this);
    }
}

void UIModeReminder::OnEventContentVisited(Meta::BusEvents::EventContentVisited& event) {
    if (event.Content == nullptr) {
        return;
    }
    const auto mode = Content().ContentToModeType(*event.Content);
    // One matching mode is enough here, unlike in IsVisited, which wants all of them.
    if (std::find(modeTypes_.begin(), modeTypes_.end(), mode) != modeTypes_.end()) {
        DestroyBubble();
        DestroyHand();
    }
}

void UIModeReminder::Activate() { Init(); }

// Opens Init again, so the next Activate repeats the hand check.
void UIModeReminder::TearDown() { isInitialised_ = false; }

void UIModeReminder::Subscribe() {
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<Meta::BusEvents::EventContentVisited>(this,
                                                                              &UIModeReminder::OnEventContentVisited);
    }
}

void UIModeReminder::Unsubscribe() {
    // The flag makes repeated calls harmless, which matters because the destructor calls this even
    // when the hide hook has already done so.
    if (subscribed_) {
        subscribed_ = false;
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventContentVisited>(
            this, &UIModeReminder::OnEventContentVisited);
    }
}

const Platform::SerializedMembers<UIModeReminder>& UIModeReminder::Serialized() {
    using M = Platform::SerializedMembers<UIModeReminder>;
    static const M members{M::Member<&UIModeReminder::button_>("_button"),
                           M::Member<&UIModeReminder::uiNewModeBubbleTemplate_>("_uiNewModeBubbleTemplate"),
                           M::Member<&UIModeReminder::offset_>("_offset"),
                           M::Member<&UIModeReminder::handTemplate_>("_handTemplate"),
                           M::Member<&UIModeReminder::handParent_>("_handParent"),
                           M::Member<&UIModeReminder::modeTypes_>("_modeTypes"),
                           M::Member<&UIModeReminder::isShowBubble_>("_isShowBubble"),
                           M::Member<&UIModeReminder::isShowHand_>("_isShowHand"),
                           M::Member<&UIModeReminder::isHideAllRemindersOnClick_>("_isHideAllRemindersOnClick"),
                           M::Member<&UIModeReminder::requireVisitedCheck_>("_requireVisitedCheck")};
    return members;
}

}  // namespace Client

namespace Meta::Progression {

// The argument only selects the overload and its value is not read. The table is static, so the
// returned span stays valid after the call.
std::span<const std::pair<std::string_view, ReminderModeType>> SerializedEnumNames(ReminderModeType) {
    using T = ReminderModeType;
    static constexpr std::pair<std::string_view, T> names[]{
        {"NONE", T::NONE},         {"ARENA", T::ARENA},
        {"HEAD_HUNT", T::HEAD_HUNT}, {"GLORY_ROAD", T::GLORY_ROAD},
        {"Expeditions", T::Expeditions}, {"Boss", T::Boss},
        {"BrambleSiege", T::BrambleSiege}, {"TempleFuse", T::TempleFuse},
        {"Clans", T::Clans},       {"Library", T::Library},
        {"HeroCollections", T::HeroCollections}};
    return names;
}

}  // namespace Meta::Progression
