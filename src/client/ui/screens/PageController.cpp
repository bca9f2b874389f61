/*
 * Turns the authored page list into an ordered dictionary and moves the lobby between its pages.
 * AfterRead fills that dictionary, so it has to run before Start or a switch reads it. A tab click
 * arrives as an index, is matched to a page by position and ends in SwitchPage, which slides the
 * old root out and the new one in. Start shows the default page without a slide. Both ways of
 * switching share previousPage_ as the current page and publish the change on the service bus.
 */
#include "client/ui/screens/PageController.h"

#include <string>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/framework/AbstractPage.h"
#include "client/ui/screens/UIScreenBase.h"
#include "platform/SceneNode.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

// The tween holds the rect weakly, so a root destroyed in mid-slide makes the getter give 0 and
// the setter do nothing. The setter reads y again on each step, which leaves vertical moves by
// other code intact.
Platform::TweenHandle AnchoredXTo(const std::shared_ptr<Platform::RectTransform>& rect, float x, float time) {
    std::weak_ptr<Platform::RectTransform> weak = rect;
    return Platform::Tween::To(
        [weak] {
            auto r = weak.lock();
            return r ? r->AnchoredPosition().x : 0.0f;
        },
        [weak](float v) {
            if (auto r = weak.lock()) r->SetAnchoredPosition({v, r->AnchoredPosition().y});
        },
        x, time);
}

void SetAnchoredX(const std::shared_ptr<Platform::RectTransform>& rect, float x) {
    if (rect != nullptr) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// Moves the root so that its world x is x; the rect transform keeps driving the local place.
void SetWorldX(const std::shared_ptr<Platform::RectTransform>& rect, float x) {
    if (rect == nullptr || rect->Node() == nullptr) return;
    // Applied first so that the local position read below already matches the anchored one; a
    // stale value would distort the difference.
    rect->Apply();
    auto& transform = rect->Node()->GetTransform();
    const Platform::Vector3 before = transform.LocalPosition();
    Platform::Vector3 world = transform.Position();
    world.x = x;
    transform.SetPosition(world);
    const Platform::Vector3 after = transform.LocalPosition();
    // The world move is carried over as a local difference. If local x went from 100 to 40, an
    // anchored x of 10 becomes -50.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x + (after.x - before.x), rect->AnchoredPosition().y});
}

// A key may be the enumerator's name or its number in plain decimal: value 2 matches "2" but not
// "02". On failure the out parameter is left untouched.
bool ParsePage(const std::string& key, PageIdentifier& page) {
    for (const auto& [name, value] : SerializedEnumNames(PageIdentifier{})) {
        if (key == name || key == std::to_string(static_cast<int32_t>(value))) {
            page = value;
            return true;
        }
    }
    return false;
}

void PublishSwitch(PageIdentifier page) {
    Platform::Trace::Write("ui", "page " + std::string(ToString(page)));
    ServiceBus::Instance().Publish(EventPageSwitched(page));
}

}  // namespace

const Platform::SerializedMembers<PageController::RelativePage>& PageController::RelativePage::Serialized() {
    using T = RelativePage;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::Page>("Page"), M::Member<&T::Position>("Position")};
    return members;
}

PageController::PageController() = default;
PageController::~PageController() { sequence_.Kill(false); }

// Clearing first lets the list be read again without adding its keys twice. A key that does not
// parse throws at once, with the entries before it already added.
void PageController::AfterRead() {
    pages_.Clear();
    for (const auto& [key, entry] : pageEntries_) {
        PageIdentifier page{};
        if (!ParsePage(key, page)) {
            throw Ember::FormatException(Ember::Format("_pages: '{0}' is not a PageIdentifier", key));
        }
        pages_.Add(page, entry);
    }
}

void PageController::Initialize() {
    if (auto slider = sliderButtons_.lock()) {
        std::weak_ptr<Platform::Component> self = shared_from_this();
        slider->OnSliderButtonClicked.Subscribe([self](int32_t index) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                static_cast<PageController&>(*alive).SwitchPageOnSliderButtonOrder(index);
            }
        });
    }
    // The search starts at the parent and stops at the nearest scaler, whose width later sets the
    // slide distance.
    for (auto* node = Node() != nullptr ? Node()->Parent() : nullptr; node != nullptr; node = node->Parent()) {
        if (auto scaler = node->GetComponent<Platform::CanvasScaler>()) {
            canvasScaler_ = scaler;
            break;
        }
    }
    // Gives CurrentPage the default page even before Start. Start therefore can't use SwitchPage,
    // which would take the target for the page already open and just refresh it.
    previousPage_ = defaultPage_;
}

void PageController::Start() { SwitchPageWithoutAnimation(defaultPage_); }

// Without a scaler or its rect the distance is 0, so the pages still swap but do not travel a
// screen's width.
float PageController::SlideDistance() const {
    auto scaler = canvasScaler_.lock();
    if (scaler == nullptr || scaler->Node() == nullptr) return 0.0f;
    auto rect = Platform::RectTransform::Of(*scaler->Node());
    return rect != nullptr ? rect->GetRect().width : 0.0f;
}

const PageController::RelativePage* PageController::Entry(PageIdentifier page) const {
    return pages_.ValueOrNull(page);
}

std::vector<PageIdentifier> PageController::Pages() const {
    std::vector<PageIdentifier> ids;
    for (const auto& key : pages_.Keys()) ids.push_back(key);
    return ids;
}

void PageController::SwitchPage(PageIdentifier target) {
    const RelativePage* entry = pages_.ValueOrNull(target);
    if (entry == nullptr) return;
    auto page = entry->Page.lock();
    // Asking for the current page refreshes it and ends here: no slide and no published event.
    if (target == previousPage_) {
        if (page) page->RefreshOpenedContent();
        return;
    }
    const RelativePage* old = pages_.ValueOrNull(previousPage_);
    auto oldPage = old != nullptr ? old->Page.lock() : nullptr;
    const float w = SlideDistance();
    // Positions decide the direction. With a width of 1080, going from position 1 to 3 sends the
    // old page to -1080 and starts the new one at 1080; going back swaps the signs. An old page
    // that is not laid out counts as forward.
    const bool forward = old == nullptr || old->Position < entry->Position;
    const float leaveX = forward ? -w : w;
    const float enterX = forward ? w : -w;

    // The slide in progress has to end before the roots are placed again, or its tweens could go
    // on writing to the same positions.
    sequence_.Kill(true);

    std::shared_ptr<Platform::RectTransform> root;
    if (page) {
        page->SetVisibility(true);
        page->RefreshContent();
        root = page->RootTransform();
        SetAnchoredX(root, enterX);
    }
    sequence_ = Platform::Tween::Sequence();
    if (root) sequence_.Append(AnchoredXTo(root, showPositionX_, time_).SetEase(ease_));
    if (oldPage) {
        // Inserted at time 0, so the old page leaves while the new one enters instead of waiting
        // for it.
        if (auto oldRoot = oldPage->RootTransform()) sequence_.Insert(0.0f, AnchoredXTo(oldRoot, leaveX, time_).SetEase(ease_));
    }
    std::weak_ptr<AbstractPage> leaving = oldPage;
    // The old page stays visible until the slide is over. The weak pointer covers a page destroyed
    // meanwhile, and an absent old page makes this a no-op.
    sequence_.AppendCallback([leaving] {
        if (auto p = leaving.lock(); Platform::IsAlive(p.get())) p->SetVisibility(false);
    });
    // Set as the slide starts, not when it ends, so CurrentPage gives the target during the slide
    // and a second request for it takes the refresh branch.
    previousPage_ = target;
    PublishSwitch(target);
}

// Visibility is set on the laid-out pages before the target is looked up. An error after that is
// logged and not passed on, and if it comes before the assignment, previousPage_ keeps its old
// value.
void PageController::SwitchPageWithoutAnimation(PageIdentifier target) {
    for (const auto& key : pages_.Keys()) {
        if (auto page = pages_.Item(key).Page.lock()) page->SetVisibility(key == target);
    }
    try {
        auto page = pages_.Item(target).Page.lock();
        if (page == nullptr) throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
        page->RefreshContent();
        SetWorldX(page->RootTransform(), showPositionX_);
        previousPage_ = target;
        PublishSwitch(target);
    } catch (...) {
        LogManager::GetLogger<PageController>()->Error(std::current_exception(), "SwitchPageWithoutAnimation");
    }
}

// Passes through the tab bar instead of calling SwitchPage itself; without a tab bar the request
// is dropped.
void PageController::SwitchPageExternal(PageIdentifier target) {
    if (auto slider = sliderButtons_.lock()) slider->SliderButtonClicked(static_cast<int32_t>(target));
}

void PageController::SwitchPageOnSliderButtonOrder(int32_t index) {
    // Territory is the fallback for an index no page has. If two pages share a position, the first
    // in layout order wins.
    PageIdentifier found = PageIdentifier::Territory;
    for (const auto& key : pages_.Keys()) {
        if (pages_.Item(key).Position == index) {
            found = key;
            break;
        }
    }
    SwitchPage(found);
}

// A page that is laid out but whose component is gone gives null; the exception is for identifiers
// missing from the layout.
std::shared_ptr<AbstractPage> PageController::GetPage(PageIdentifier page) const {
    if (const RelativePage* entry = pages_.ValueOrNull(page)) return entry->Page.lock();
    std::string present;
    for (const auto& key : pages_.Keys()) {
        if (!present.empty()) present += ",";
        present += ToString(key);
    }
    throw Ember::ArgumentException(
        Ember::Format("{0} is not valid! Only {1} available at current time", std::string(ToString(page)), present));
}

const Platform::SerializedMembers<PageController>& PageController::Serialized() {
    using T = PageController;
    using M = Platform::SerializedMembers<T>;
    // pages_ is left out because AfterRead derives it from the "_pages" entries.
    static const M members{M::Member<&T::sliderButtons_>("_sliderButtons"), M::Member<&T::pageEntries_>("_pages"),
                           M::Member<&T::defaultPage_>("_defaultPage"), M::Member<&T::showPositionX_>("_showPositionX"),
                           M::Member<&T::time_>("_time"), M::Member<&T::ease_>("_ease")};
    return members;
}

}  // namespace Client
