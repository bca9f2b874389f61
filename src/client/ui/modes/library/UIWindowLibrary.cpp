/*
 * Fills the library window from the library service and keeps it in step with the player's
 * progress. SetContent loads the season and the floors, FillList hands the window to the scroll as
 * its content provider, and the scroll then calls ElementEnabled and ElementDisabled to bind its
 * reused rows. Floors are stored from the lowest up while rows count from the top down, so the
 * methods here keep converting between the two. Bus events refresh the rows or close the window,
 * and Update re-evaluates the shortcut button from the scroll position.
 */
#include "client/ui/modes/library/UIWindowLibrary.h"

#include <algorithm>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/InfinityScrollRectScroller.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/library/UIPopupsLibrary.h"
#include "client/ui/modes/library/UIWindowLibraryInfinityElement.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/LibrarySchedulerConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "meta/modes/LibraryEvents.h"
#include "meta/modes/LibraryService.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/AbstractInstanceEvent.h"

namespace Client {
namespace {

using Meta::BusEvents::BlackTower::EventLibraryFloorReached;
using Meta::BusEvents::BlackTower::EventLibrarySeasonChanged;

}  // namespace

UISetupWindowLibrary::UISetupWindowLibrary() = default;
UISetupWindowLibrary::~UISetupWindowLibrary() = default;

// ----- jump buttons

UIWindowLibraryScrollerButtons::UIWindowLibraryScrollerButtons() = default;
UIWindowLibraryScrollerButtons::~UIWindowLibraryScrollerButtons() = default;

void UIWindowLibraryScrollerButtons::SetContent(std::shared_ptr<Meta::Managers::LibraryService> library,
                                                int32_t contentLength) {
    // The length is a snapshot used by GetTarget to turn a level into a row, so it has to be set
    // again whenever the floor list is refilled.
    library_ = std::move(library);
    contentLength_ = contentLength;
}

int32_t UIWindowLibraryScrollerButtons::GetCurrentTarget() {
    // Without a service there is no floor to jump to, which -1 expresses.
    return library_ != nullptr ? library_->GetCurrentFloorClamped() : -1;
}

const Platform::SerializedMembers<UIWindowLibraryScrollerButtons>& UIWindowLibraryScrollerButtons::Serialized() {
    return MembersOf<UIWindowLibraryScrollerButtons>();
}

// ----- window

UIWindowLibrary::UIWindowLibrary() : UIWindowBase<UISetupWindowLibrary>(Platform::ComponentUpdates::Update) {}
UIWindowLibrary::~UIWindowLibrary() = default;

// Converts a floor counted from the bottom into a row counted from the top. With 100 floors and
// current floor 40, t is 60 and the result is row 59, shown mid-viewport; ElementEnabled maps row
// 59 back to floor 40. With current floor 99 or 100, t - 1 is 0 or -1, so the list opens at row 0
// without centring.
UIWindowLibrary::StartRow UIWindowLibrary::CurrentRow(int32_t floorsCount, int32_t currentClamped) {
    const int32_t t = floorsCount - currentClamped;
    if (t - 1 <= 0) return {0, false};
    return {t - 1, true};
}

void UIWindowLibrary::Initialize() {
    UIWindowBase::Initialize();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { ButtonInfoClicked(); });
    if (auto button = buttonShortcut_.lock()) button->OnClick.Subscribe([this] { ButtonScrollToTalentClicked(); });
    // ElementEnabled indexes elements_, while the scroll receives rects_, so both have to keep the
    // same order and every slot needs a live row.
    for (const auto& weak : elements_) {
        if (auto element = weak.lock(); element && element->Node() != nullptr)
            rects_.push_back(Platform::RectTransform::Of(*element->Node()));
    }
    // The window owns the tween provider; FillList passes the scroll a raw pointer to it, so it
    // has to exist before content is set.
    tween_ = std::make_unique<InfinityScroll2TweeningProvider>(EaseType::Linear);
}

void UIWindowLibrary::Activate() {
    UIWindowBase::Activate();
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* alias = configs ? configs->Alias() : nullptr;
    // Reports the library content as visited each time the window is activated, provided the alias
    // config names it.
    if (alias != nullptr && alias->ContentLibraryIdRef() != nullptr)
        ContentManagerClient::Visit(*alias->ContentLibraryIdRef());
}

void UIWindowLibrary::Subscribe() {
    UIWindowBase::Subscribe();
    auto& bus = ServiceBus::Instance();
    // Handlers are registered by object and method; Unsubscribe has to name the same pairs, or the
    // bus would keep pointing at this window.
    bus.Subscribe<EventLibraryFloorReached>(this, &UIWindowLibrary::OnFloorReached);
    bus.Subscribe<EventLibrarySeasonChanged>(this, &UIWindowLibrary::OnSeasonChanged);
}

void UIWindowLibrary::Unsubscribe() {
    UIWindowBase::Unsubscribe();
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventLibraryFloorReached>(this, &UIWindowLibrary::OnFloorReached);
    bus.Unsubscribe<EventLibrarySeasonChanged>(this, &UIWindowLibrary::OnSeasonChanged);
}

bool UIWindowLibrary::SetContent(UISetupWindowLibrary&) {
    // The service is fetched once and then kept. Without it no floors can be listed, so this
    // throws instead of showing an empty tower.
    if (!library_) library_ = ServiceLocator::Instance().GetInstance<Meta::Managers::LibraryService>();
    if (!library_) throw Ember::InvalidOperationException("No library service");
    const auto* season = library_->CurrentSeasonScheduler();
    if (auto caption = captionSeason_.lock())
        caption->SetText(Ember::Format("{0} {1}", Localization::Get("caption_season"), season ? season->Number() : 0));
    // With no season running, both the number in the caption and the end time fall back to 0.
    if (auto timer = timerSeason_.lock()) timer->SetContent(std::string(), season ? season->EndAt() : 0);
    // Has to run before the scroller buttons are set up, because ContentLength() reads the floors_
    // vector filled here. UpdateShortcut comes last since it needs the list and its scroll
    // position.
    FillList();
    if (auto buttons = scrollerButtons_.lock()) {
        buttons->SetContent(library_, ContentLength());
        buttons->UpdateButtons();
    }
    UpdateShortcut();
    return true;
}

void UIWindowLibrary::FillList() {
    auto [floors, last] = library_->GetFloors();
    floors_ = std::move(floors);
    lastFloor_ = last;
    // Forgets the shortcut's row, so the next UpdateShortcut loads the icon again even if the new
    // floor list gives the same row number.
    widgetTargetTalentSphere_ = -1;
    if (auto scroll = scroll_.lock()) {
        scroll->SetTweenProvider(tween_.get());
        auto grid = grid_.lock();
        scroll->SetContent(this, grid ? static_cast<IInfinityScroll2SizeProvider*>(grid.get()) : nullptr, 0);
        const StartRow start = CurrentRow(ContentLength(), library_->GetCurrentFloorClamped());
        if (start.ToViewportMiddle) {
            scroll->SetIndex(start.Row, false, true, 0.0f);
        } else {
            // Half the height of the first row view is the offset used at the top of the list;
            // with no row views it is 0.
            const float half = rects_.empty() ? 0.0f : rects_.front()->GetRect().height / 2.0f;
            scroll->SetIndex(0, false, false, half);
        }
    }
    if (auto top = topElement_.lock()) {
        // The top floor is drawn outside the list, so it gets the index just past the listed
        // floors: with 100 of them, 0 to 99 are rows and the top is 100.
        top->SetContent(lastFloor_, ContentLength());
        top->SetCaption(true);
    }
}

// Binds a floor to a reused row view: index is the view's slot, dataIndex the row in the list.
// With 100 floors, row 0 shows floor 99 and row 99 shows floor 0; row 100 would give -1 and is
// ignored.
void UIWindowLibrary::ElementEnabled(int32_t index, int32_t dataIndex) {
    if (index < 0 || static_cast<size_t>(index) >= elements_.size()) return;
    const int32_t floorIndex = ContentLength() - 1 - dataIndex;
    if (floorIndex < 0 || floorIndex >= ContentLength()) return;
    if (auto element = elements_[static_cast<size_t>(index)].lock()) {
        element->SetContent(floors_[static_cast<size_t>(floorIndex)], floorIndex);
        element->SetVisibility(true);
        // Comes after SetContent because the caption is built from the floor index stored there.
        element->SetCaption(false);
    }
}

void UIWindowLibrary::ElementDisabled(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= elements_.size()) return;
    if (auto element = elements_[static_cast<size_t>(index)].lock()) element->SetVisibility(false);
}

// Gives the place that flying currency heads for. The result is null if the target is unassigned,
// whereas an unknown key throws.
std::shared_ptr<Platform::RectTransform> UIWindowLibrary::GetTarget(const std::string& key) {
    if (key == EmulatingTargetConstants::LibraryKeys) return libraryKeyTarget_.lock();
    if (key == EmulatingTargetConstants::TalentSpheres) return talentSpheresTarget_.lock();
    throw Ember::ArgumentOutOfRangeException("key", key, "No fly-to target for this key");
}

void UIWindowLibrary::ButtonInfoClicked() {
    UIManager::Instance()->ActivatePopup<UIPopupLibraryInfo>(std::make_shared<UISetupPopupLibraryInfo>());
}

void UIWindowLibrary::ButtonScrollToTalentClicked() {
    auto scroll = scroll_.lock();
    auto scroller = scroller_.lock();
    // Clicks are ignored while the list is still animating and until UpdateShortcut has chosen a
    // row.
    if (!scroll || !scroller || scroll->IsAnimating() || widgetTargetTalentSphere_ < 0) return;
    scroller->ScrollTo(widgetTargetTalentSphere_);
}

// Picks the next floor with an icon above the visible part of the list and shows the button that
// leads there. With 100 floors and first visible row 60, p is 40; if the player is on floor 45 and
// an icon floor has level 50, that floor is chosen, its row r is 50, and the button shows because
// 60 >= 50.
void UIWindowLibrary::UpdateShortcut() {
    auto button = buttonShortcut_.lock();
    auto scroll = scroll_.lock();
    if (!button || !scroll || !library_) return;
    const int32_t n = ContentLength();
    const int32_t l0 = library_->CurrentFloor();
    const int32_t first = scroll->StartIndex();
    const int32_t p = n - first;
    auto content = scroll->Content();
    const float y = content ? content->AnchoredPosition().y : 0.0f;

    const Model::Configs::LibrarySeasonEntryConfig* floor = nullptr;
    for (const auto* candidate : floors_) {
        // The floor must not lie below the player, and its level must exceed that of the first
        // visible row. The list runs upwards, so the first match is the nearest.
        if (candidate != nullptr && candidate->ShortcutIconRef() != nullptr && candidate->FloorLevel() >= l0 &&
            candidate->FloorLevel() > p) {
            floor = candidate;
            break;
        }
    }
    if (floor == nullptr) floor = lastFloor_;
    auto grid = grid_.lock();
    const float topMargin = grid ? static_cast<float>(grid->Padding().Top) : 0.0f;
    // The top floor is the fallback target. It is dropped once the list is scrolled to within the
    // grid's top padding, where there is nothing further up to jump to.
    if (floor == nullptr || floor->ShortcutIconRef() == nullptr || (floor == lastFloor_ && !(y > topMargin))) {
        button->SetVisibility(false);
        return;
    }
    // The clamp covers a top floor whose level exceeds the list: level 101 with 100 floors gives
    // -1 and becomes row 0.
    const int32_t r = std::clamp(n - floor->FloorLevel(), 0, n);
    // Hides the button when the player is already above the target: at floor 101 of 100 the left
    // side is -1, which is less than row 0.
    if (n - l0 < r) {
        button->SetVisibility(false);
        return;
    }
    button->SetVisibility(first >= r);
    // This method runs repeatedly, so the sprite is loaded just when the target row changes.
    if (r != widgetTargetTalentSphere_) {
        if (auto image = imageShortcut_.lock()) {
            if (auto sprites = ServiceLocator::Instance().GetInstance<BundlesSpriteService>())
                image->SetSprite(sprites->LoadSprite(floor->ShortcutIconRef()));
        }
        widgetTargetTalentSphere_ = r;
    }
}

void UIWindowLibrary::Update() {
    UIWindowBase::Update();
    // The scroll position is polled on selected frames, so the button may follow a scroll slightly
    // late.
    if (FrameCountHelper::IsFrame15()) UpdateShortcut();
}

void UIWindowLibrary::ScrollToCurrent() {
    auto scroller = scroller_.lock();
    if (!scroller || !library_) return;
    // The same row formula as CurrentRow: 100 floors and current floor 40 lead to row 59. Speed
    // and time come from serialized fields, so the layout can override their defaults.
    const int32_t t = ContentLength() - library_->GetCurrentFloorClamped();
    scroller->ScrollTo(t - 1, scrollSpeed_, scrollTime_);
}

void UIWindowLibrary::OnFloorReached(EventLibraryFloorReached&) {
    // Visible rows are redrawn before the scroll starts, so they already show the new progress as
    // they move. The top element is not part of the list and has to be refreshed separately below.
    if (auto scroll = scroll_.lock()) scroll->RefreshVisibleElements();
    ScrollToCurrent();
    if (auto top = topElement_.lock()) {
        top->SetContent(lastFloor_, ContentLength());
        top->SetCaption(true);
    }
}

// The floors, caption and timer belong to the season that SetContent read, so the window closes
// instead of mixing two seasons.
void UIWindowLibrary::OnSeasonChanged(EventLibrarySeasonChanged&) { Close(); }

const Platform::SerializedMembers<UIWindowLibrary>& UIWindowLibrary::Serialized() {
    using T = UIWindowLibrary;
    using M = Platform::SerializedMembers<T>;
    // Serialized names need not match the fields: scroll_ is stored as "_infinityScroll". The
    // string is what ties a field to its saved value, so renaming a field must leave it alone.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::captionSeason_>("_captionSeason"),
                           M::Member<&T::timerSeason_>("_timerSeason"),
                           M::Member<&T::scroll_>("_infinityScroll"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::grid_>("_grid"),
                           M::Member<&T::topElement_>("_topElement"),
                           M::Member<&T::scroller_>("_scroller"),
                           M::Member<&T::scrollerButtons_>("_scrollerButtons"),
                           M::Member<&T::libraryKeyTarget_>("_libraryKeyTarget"),
                           M::Member<&T::talentSpheresTarget_>("_talentSpheresTarget"),
                           M::Member<&T::buttonShortcut_>("_buttonShortcut"),
                           M::Member<&T::imageShortcut_>("_imageShortcut"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::scrollSpeed_>("_scrollSpeed"),
                           M::Member<&T::scrollTime_>("_scrollTime")};
    return members;
}

void RegisterLibraryWindowTypes() {
    // Guards the registrations against repeated calls; the row and its background are registered
    // here together with the window.
    static std::once_flag once;
    std::call_once(once, [] {
        // The list's parts, which the framework leaves to the windows that use them.
        Platform::ResourceTypes::Register<InfinityScrollRect2>();
        Platform::ResourceTypes::Register<InfinityScroll2GridSizeProviderScene>();
        Platform::ResourceTypes::Register<InfinityScrollRect2Scroller>();
        Platform::ResourceTypes::Register<UIWindowLibraryBackground>();
        Platform::ResourceTypes::Register<UIWindowLibraryInfinityElement>();
        Platform::ResourceTypes::Register<UIWindowLibraryScrollerButtons>();
        Platform::ResourceTypes::Register<UIWindowLibrary>();
        UIManager::RegisterOverlayClass<UIWindowLibrary>();
        UIManager::RegisterSetupClass<UISetupWindowLibrary>();
    });
}

}  // namespace Client
