/*
 * Everything here follows from one rarity value: a change empties the slots, rebuilds two sorted
 * squad lists and lays them out as one run of virtual rows, inventory first, which the scroll list
 * requests through callbacks. slotsData_ is the shared state: taps on squads and slots write it,
 * rows are bound with it, and the fuse button's visibility is derived from it. Initialize sizes
 * that state, hooks up the events and takes the camera; TearDown gives the camera back and drops
 * the carousel and bus subscriptions. Update keeps the header text and the snap in step with the
 * scroll position.
 */
#include "client/ui/army/UIWindowTempleFuse.h"

#include <algorithm>

#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TempleFuseEvents.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/ui/army/UIPopupFuse.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/AliasConfig.h"
#include "meta/army/CardsHelper.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

constexpr float kSnapTime = 0.1f;
// Bottom padding of the list unless RefreshContent works out a larger one for a short battlefield
// part.
constexpr int32_t kDefaultBottomInset = 40;

// UpdateFuseAvailability splices this word into a localization key, so it is part of a lookup name
// and not display text. A value outside 0 to 3 leaves that part of the key empty.
const char* RarityName(int32_t rarity) {
    switch (rarity) {
        case 0:
            return "common";
        case 1:
            return "rare";
        case 2:
            return "epic";
        case 3:
            return "legendary";
        default:
            return "";
    }
}

// Rounds up, so a partly filled last row counts: 13 squads at 6 per row give (13 + 5) / 6 = 3, and
// no squads give 5 / 6 = 0. A perRow of zero or less yields 0 instead of a division by zero.
int32_t RowsFor(size_t count, int32_t perRow) {
    return perRow > 0
               ? static_cast<int32_t>((count + static_cast<size_t>(perRow) - 1) / static_cast<size_t>(perRow))
               : 0;
}

// Cuts one row out of the flat list. With 13 squads at 6 per row, row 2 runs from 12 to min(13,
// 18) = 13 and holds a single squad.
std::vector<std::shared_ptr<Meta::Army::SquadData>> Slice(
    const std::vector<std::shared_ptr<Meta::Army::SquadData>>& all, int32_t row, int32_t perRow) {
    const size_t from = static_cast<size_t>(row) * static_cast<size_t>(perRow);
    // A row past the end must stop here, because the iterators below would otherwise start beyond
    // end().
    if (from >= all.size())
        return {};
    const size_t to = std::min(all.size(), from + static_cast<size_t>(perRow));
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
}

}  // namespace

UISetupWindowTempleFuse::UISetupWindowTempleFuse() = default;
UISetupWindowTempleFuse::~UISetupWindowTempleFuse() = default;

UIWindowTempleFuse::UIWindowTempleFuse()
    : UIWindowBase<UISetupWindowTempleFuse>(Platform::ComponentUpdates::Update) {}
UIWindowTempleFuse::~UIWindowTempleFuse() = default;

const Platform::SerializedMembers<UIWindowTempleFuse>& UIWindowTempleFuse::Serialized() {
    using T = UIWindowTempleFuse;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared afterwards. The strings are independent of the C++ names,
    // so renaming a member must leave its string alone. State computed at run time, such as
    // slotsData_, is not listed.
    static const M members{M::Member<&T::cardViews_>("_cardViews"),
                           M::Member<&T::swipesController_>("_swipesController"),
                           M::Member<&T::buttonLeft_>("_buttonLeft"),
                           M::Member<&T::buttonRight_>("_buttonRight"),
                           M::Member<&T::slots_>("_slots"),
                           M::Member<&T::infinityScroll_>("_infinityScroll"),
                           M::Member<&T::infinityElements_>("_infinityElements"),
                           M::Member<&T::entryCountInRow_>("_entryCountInRow"),
                           M::Member<&T::mainHeaderCategoryText_>("_mainHeaderCategoryText"),
                           M::Member<&T::availabilityText_>("_availabilityText"),
                           M::Member<&T::buttonFuse_>("_buttonFuse"),
                           M::Member<&T::buttonShowPopup_>("_buttonShowPopup"),
                           M::Member<&T::buttonBack_>("_buttonBack"),
                           M::Member<&T::alternativePopupRoot_>("_alternativePopupRoot")};
    return members;
}

const CurrencyVisibilitySet* UIWindowTempleFuse::CurrencyVisibilityEntries() {
    return CurrencySet({CurrencyVisibilityEntry::Coins, CurrencyVisibilityEntry::Gems});
}

// ---- creation and tear-down

void UIWindowTempleFuse::Initialize() {
    UIWindowBase<UISetupWindowTempleFuse>::Initialize();
    TakeCamera();
    // Besides wiring the taps, this flattens the tiles of all rows into squadViews_, which lets
    // OnSlotClick search for a squad's tile without walking the rows.
    for (const auto& weakRow : infinityElements_) {
        auto row = weakRow.lock();
        if (!row)
            continue;
        for (const auto& weakView : row->Items()) {
            if (auto view = weakView.lock()) {
                view->PointerDownEvent.Subscribe(
                    [this](UITempleFuseSquadInfo& tapped) { OnSquadClick(tapped); });
                squadViews_.push_back(view);
            }
        }
    }
    // One entry per slot view, empty at first. The two vectors share their index from here on, and
    // OnSquadClick relies on the equal size when it indexes slots_ with a position found in
    // slotsData_.
    slotsData_.assign(slots_.size(), std::nullopt);
    // The header only changes on a scroll; until then it names the category it starts in.
    ShowMainHeaderText();

    if (auto back = buttonBack_.lock())
        back->OnClick.Subscribe([this] { Close(); });
    if (auto rules = buttonShowPopup_.lock())
        rules->OnClick.Subscribe([this] { OpenRules(); });
    if (auto swipes = swipesController_.lock()) {
        // The token is kept because TearDown needs it to remove this handler.
        carouselToken_ =
            swipes->OnElementChangedEvent.Subscribe([this](int32_t index) { OnRarityCardChanged(index); });
    }
    if (auto fuse = buttonFuse_.lock())
        fuse->OnClick.Subscribe([this] { OnFuseClick(); });
    ServiceBus::Instance().Subscribe<EventCardsFusedPopupClosed>(
        this, &UIWindowTempleFuse::OnCardsFusedPopupClosed);
    subscribed_ = true;
    // The index is captured by value, so each handler keeps the number of its own slot.
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (auto slot = slots_[i].lock()) {
            slot->OnClick.Subscribe([this, i] { OnSlotClick(static_cast<int32_t>(i)); });
        }
    }
}

void UIWindowTempleFuse::TearDown() {
    UIWindowBase<UISetupWindowTempleFuse>::TearDown();
    // A token of 0 stands for no subscription. Clearing it here, like subscribed_ below, keeps a
    // second call from unsubscribing twice.
    if (auto swipes = swipesController_.lock(); swipes && carouselToken_ != 0) {
        swipes->OnElementChangedEvent.Unsubscribe(carouselToken_);
        carouselToken_ = 0;
    }
    if (subscribed_) {
        subscribed_ = false;
        ServiceBus::Instance().Unsubscribe<EventCardsFusedPopupClosed>(
            this, &UIWindowTempleFuse::OnCardsFusedPopupClosed);
    }
    GiveCameraBack();
}

void UIWindowTempleFuse::TakeCamera() {
    auto canvas = UIManager::Instance()->CoreCanvas();
    if (!canvas)
        return;
    canvas->SwitchCanvasMode(1);
    canvas->SetAlternativePopupRoot(alternativePopupRoot_.Get());
    auto uiCanvas = canvas->Canvas();
    auto camera = uiCanvas ? uiCanvas->WorldCamera() : nullptr;
    if (!camera)
        return;
    // These must be read before the setters below overwrite them; GiveCameraBack has no other
    // source for the old values.
    prevNearClipPlane_ = camera->NearClipPlane();
    prevFarClipPlane_ = camera->FarClipPlane();
    prevOrthographicSize_ = camera->OrthographicSize();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(CameraOrthographicSize);
    camera->SetNearClipPlane(CameraNearClip);
    camera->SetFarClipPlane(CameraFarClip);
    // Set only once the saved values are real, so an early return above leaves the camera
    // untouched on the way back too.
    cameraTaken_ = true;
}

void UIWindowTempleFuse::GiveCameraBack() {
    auto canvas = UIManager::Instance()->CoreCanvas();
    if (!canvas)
        return;
    // Without this check a window that never found a camera would write the zero defaults of the
    // saved fields into it.
    if (cameraTaken_) {
        cameraTaken_ = false;
        auto uiCanvas = canvas->Canvas();
        if (auto camera = uiCanvas ? uiCanvas->WorldCamera() : nullptr) {
            // The size and clip planes come from the saved values, while the projection is set to
            // perspective outright.
            camera->SetOrthographic(false);
            camera->SetOrthographicSize(prevOrthographicSize_);
            camera->SetNearClipPlane(prevNearClipPlane_);
            camera->SetFarClipPlane(prevFarClipPlane_);
        }
    }
    // Runs even when no camera was taken, since TakeCamera changes the canvas mode and popup root
    // before it looks for one.
    canvas->SwitchCanvasMode(0);
    canvas->SetAlternativePopupRoot(nullptr);
}

bool UIWindowTempleFuse::SetContent(UISetupWindowTempleFuse& setup) {
    (void)setup;
    std::vector<std::shared_ptr<Platform::Component>> cards;
    for (size_t i = 0; i < cardViews_.size(); ++i) {
        if (auto card = cardViews_[i].lock()) {
            // Cards 0, 1 and 2 get rarities 1, 2 and 3. OnRarityCardChanged maps the index back
            // with the same offset, so the two have to change together.
            card->SetRarity(RarityTypeLowerBorder + static_cast<int32_t>(i));
            cards.push_back(card);
        }
    }
    if (auto swipes = swipesController_.lock()) {
        swipes->SetElements(std::move(cards));
        swipes->SetCurrentElement(0, false);
    }
    // currentRarityType_ starts at 0, so the first call gets past the equality check and fills the
    // window. If the carousel has already reported card 0 by now, this does nothing.
    SetCurrentRarity(StartRarityType);
    auto& locator = ServiceLocator::Instance();
    const auto* alias = locator.GetInstance<Model::Configs::IConfigManager>()->Alias();
    if (const auto* content = alias != nullptr ? alias->ContentFuseIdRef() : nullptr) {
        ContentManagerClient::Visit(locator, *content);
    }
    return true;
}

// ---- rarity and content

void UIWindowTempleFuse::OnRarityCardChanged(int32_t index) {
    const auto count = static_cast<int32_t>(cardViews_.size());
    // The arrows disappear at the ends: with three cards, index 0 hides the left one and index 2
    // the right one.
    NodeActivation::SetActive(buttonLeft_, index > 0);
    NodeActivation::SetActive(buttonRight_, index < count - 1);
    SetCurrentRarity(index + 1);
}

void UIWindowTempleFuse::SetCurrentRarity(int32_t rarity) {
    // Choosing the same rarity again must not reach UpdateView, which would throw away the squads
    // already placed in the slots.
    if (rarity == currentRarityType_)
        return;
    currentRarityType_ = rarity;
    // Has to precede the header update, which reads the row counts and inventory list rebuilt
    // here.
    UpdateView();
    UpdateMainHeader();
}

// Resets the choice and rebuilds the list for the current rarity. The slots are emptied first
// because the rows are bound with slotsData_ and the fuse button is judged by it; stale entries
// would show up in both.
void UIWindowTempleFuse::UpdateView() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (auto slot = slots_[i].lock()) {
            // The listed squads are one rarity below the result.
            slot->SetRarityColor(currentRarityType_ - 1);
            slot->Clear();
        }
        if (i < slotsData_.size())
            slotsData_[i].reset();
    }
    RefreshContent();
    UpdateFuseAvailability();
}

void UIWindowTempleFuse::OnCardsFusedPopupClosed(const EventCardsFusedPopupClosed& event) {
    (void)event;
    // Called directly because the rarity has not changed, and SetCurrentRarity would return
    // without rereading the player's squads.
    UpdateView();
}

std::vector<UIWindowTempleFuse::SquadPtr> UIWindowTempleFuse::SortAndSelectSquads(
    const Meta::Managers::PlayerSquadsManager::SquadList& squads, int32_t rarity) {
    // Keeps the config found while filtering beside its squad, so the comparator needs no lookup
    // of its own.
    struct Entry {
        SquadPtr Squad;
        const Model::Configs::TroopsConfig* Troop;
    };
    auto cards = ServiceLocator::Instance().GetInstance<Meta::Managers::CardsHelper>();
    std::vector<Entry> entries;
    for (const auto& squad : squads) {
        if (!squad)
            continue;
        // The cast yields null for a unit whose config is not a troop, and such a squad is left
        // out.
        const auto* troop =
            dynamic_cast<const Model::Configs::TroopsConfig*>(cards->GetUnitConfig(squad->Name));
        if (troop == nullptr)
            continue;
        const auto* rarityRow = troop->RarityIdRef();
        if (rarityRow == nullptr || rarityRow->Order() != rarity)
            continue;
        entries.push_back({squad, troop});
    }
    // Level decides before Order: a level 2 squad with Order 9 comes ahead of a level 3 squad with
    // Order 1.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.Squad->Level != b.Squad->Level)
            return a.Squad->Level < b.Squad->Level;
        return a.Troop->Order() < b.Troop->Order();
    });
    std::vector<SquadPtr> selected;
    selected.reserve(entries.size());
    for (auto& entry : entries)
        selected.push_back(std::move(entry.Squad));
    return selected;
}

// Rebuilds both lists, the row counts and the scroll list's layout. numBattlefieldRows_ changes
// meaning on the way: it counts squad rows until the padding is settled, then also the caption row
// if both parts have squads.
void UIWindowTempleFuse::RefreshContent() {
    auto squads = ServiceLocator::Instance().GetInstance<Meta::Managers::PlayerSquadsManager>();
    auto inventory = SortAndSelectSquads(squads->InventorySquads(), currentRarityType_);
    auto battlefield = SortAndSelectSquads(squads->BattlefieldSquads(), currentRarityType_);
    numInventoryRows_ = RowsFor(inventory.size(), entryCountInRow_);
    numBattlefieldRows_ = RowsFor(battlefield.size(), entryCountInRow_);
    // The caption row separates the two parts, so it exists only when neither is empty.
    const bool bothParts = numInventoryRows_ > 0 && numBattlefieldRows_ > 0;

    contentInventory_ = std::move(inventory);
    contentBattlefield_.clear();
    // A full row of null entries stands in for the caption. At 6 per row the first real squad sits
    // at index 6, so Slice for battlefield row 1 starts exactly there.
    if (bothParts)
        contentBattlefield_.assign(static_cast<size_t>(entryCountInRow_), nullptr);
    contentBattlefield_.insert(contentBattlefield_.end(), battlefield.begin(), battlefield.end());

    auto list = infinityScroll_.lock();
    const float cell = list ? list->CellSize().y : 0.0f;
    const float spacing = list ? list->Spacing().y : 0.0f;
    // Spacing lies only between rows: 3 rows of 100 with spacing 10 give 320. With no rows the
    // result is minus one spacing, but the header choice does not read it while the inventory is
    // empty.
    inventoryHeight_ =
        cell * static_cast<float>(numInventoryRows_) + spacing * static_cast<float>(numInventoryRows_ - 1);
    if (!list) {
        // Counts the caption row here as well, so the totals agree with those of a window that has
        // a list.
        if (bothParts)
            ++numBattlefieldRows_;
        return;
    }

    auto padding = list->Padding();
    // Set on each refresh, so a large inset from a previous rarity does not linger.
    padding.Bottom = kDefaultBottomInset;
    // One or two rows may be too short to reach the top by scrolling. The count still excludes the
    // caption row here. For a viewport of 800, top padding 20 and two rows of 100 with spacing 10,
    // the inset becomes 800 - 20 - 210 = 570.
    if ((numBattlefieldRows_ == 1 || numBattlefieldRows_ == 2) && !contentInventory_.empty()) {
        auto viewport = list->Viewport();
        const float viewportHeight = viewport ? viewport->GetRect().height : 0.0f;
        const float battlefieldHeight = cell * static_cast<float>(numBattlefieldRows_) +
                                        spacing * static_cast<float>(numBattlefieldRows_ - 1);
        // Lets the battlefield part scroll up to the top of the viewport.
        padding.Bottom =
            static_cast<int32_t>(viewportHeight - static_cast<float>(padding.Top) - battlefieldHeight);
    }
    list->SetPadding(padding);
    // Must stay after the padding, or the caption row would be added to the battlefield height.
    if (bothParts)
        ++numBattlefieldRows_;

    std::vector<std::shared_ptr<Platform::Component>> rows;
    // An expired row goes in as null and is not skipped, which keeps positions equal to the
    // infinityElements_ index that the callbacks use.
    for (const auto& weakRow : infinityElements_)
        rows.push_back(weakRow.lock());
    list->SetContent(
        rows, numInventoryRows_ + numBattlefieldRows_, list->StartIndex(),
        [this](int32_t viewIndex, int32_t row) { OnElementEnabled(viewIndex, row); },
        [this](int32_t viewIndex) { OnElementDisabled(viewIndex); });
    list->SetPosition({0.0f, 0.0f});
}

void UIWindowTempleFuse::OnElementEnabled(int32_t viewIndex, int32_t row) {
    if (viewIndex < 0 || viewIndex >= static_cast<int32_t>(infinityElements_.size()))
        return;
    auto rowView = infinityElements_[static_cast<size_t>(viewIndex)].lock();
    if (!rowView)
        return;
    // viewIndex names the reusable row view, row the place in the whole list. With 3 inventory
    // rows and 2 battlefield rows plus caption, rows 0 to 2 are inventory, row 3 is the caption,
    // and rows 4 and 5 show battlefield slices 1 and 2.
    if (row < numInventoryRows_) {
        rowView->SetContent(Slice(contentInventory_, row, entryCountInRow_), false, slotsData_);
    } else {
        const int32_t battlefieldRow = row - numInventoryRows_;
        // With an empty inventory no placeholder row was inserted, so row 0 already holds squads
        // and must be drawn as such.
        if (battlefieldRow == 0 && !contentInventory_.empty()) {
            rowView->SetContent(Localization::Get("caption_on_the_field"));
        } else {
            rowView->SetContent(Slice(contentBattlefield_, battlefieldRow, entryCountInRow_), true,
                                slotsData_);
        }
    }
    rowView->SetVisibility(true);
}

void UIWindowTempleFuse::OnElementDisabled(int32_t viewIndex) {
    if (viewIndex < 0 || viewIndex >= static_cast<int32_t>(infinityElements_.size()))
        return;
    // Only hides the view; its old content stays until OnElementEnabled binds it again.
    if (auto rowView = infinityElements_[static_cast<size_t>(viewIndex)].lock())
        rowView->SetVisibility(false);
}

// ---- sticky header

void UIWindowTempleFuse::Update() {
    // Comes first because the snap below depends on which section the header now names.
    UpdateMainHeader();
    auto list = infinityScroll_.lock();
    if (!list)
        return;
    // One row further than the point where the header switches. With 3 inventory rows of 100 and
    // spacing 10, the switch is at 320 and the target at 320 + 110 = 430.
    const float target = inventoryHeight_ + list->CellSize().y + list->Spacing().y;
    // The half unit of tolerance ends the move even if the position settles slightly short of the
    // target.
    if (snapping_) {
        // One move at a time: it runs until it arrives or the player drags.
        if (list->IsDragging() || list->GetContentPosition() >= target - 0.5f)
            snapping_ = false;
        return;
    }
    // No snap while the barracks are showing, under the player's finger, or when there is no
    // inventory and so no caption row in the list.
    if (isBarracksCategoryShown_ || list->IsDragging() || numInventoryRows_ == 0)
        return;
    if (list->GetContentPosition() < target) {
        // Keeps the in-list header row under the sticky one.
        snapping_ = true;
        list->SetPositionWithTime({0.0f, target}, kSnapTime, EaseType::Linear);
    }
}

void UIWindowTempleFuse::UpdateMainHeader() {
    bool barracks = true;
    const bool battlefieldEmpty = numBattlefieldRows_ == 0;
    // Checked before the inventory, so a window with no squads at all still names the barracks.
    if (battlefieldEmpty) {
        barracks = true;
    } else if (contentInventory_.empty()) {
        barracks = false;
    } else {
        auto list = infinityScroll_.lock();
        // A position equal to inventoryHeight_ already counts as the battlefield.
        barracks = !list || list->GetContentPosition() < inventoryHeight_;
    }
    // This runs on each Update, so the text is looked up and set only when the section really
    // changes.
    if (barracks == isBarracksCategoryShown_)
        return;
    isBarracksCategoryShown_ = barracks;
    ShowMainHeaderText();
}

void UIWindowTempleFuse::ShowMainHeaderText() {
    if (auto text = mainHeaderCategoryText_.lock()) {
        text->SetText(Localization::Get(isBarracksCategoryShown_ ? "caption_in_the_barracks" : "caption_on_the_field"));
    }
}

// ---- choosing

void UIWindowTempleFuse::OnSquadClick(UITempleFuseSquadInfo& view) {
    if (view.IsChoosed() || !view.Squad())
        return;
    // The first gap is filled, not the end: if slot 0 was freed while the others are taken, the
    // next squad goes to slot 0.
    const auto empty =
        std::find_if(slotsData_.begin(), slotsData_.end(), [](const auto& slot) { return !slot; });
    // With every slot taken the tap is ignored and the tile stays unchosen.
    if (empty == slotsData_.end())
        return;
    const auto index = static_cast<size_t>(empty - slotsData_.begin());
    *empty = SquadDataInfo{view.Squad(), view.IsFromBattlefield()};
    if (auto slot = slots_[index].lock())
        slot->SetSquad(**empty);
    view.SetChoosed(true);
    UpdateFuseAvailability();
}

void UIWindowTempleFuse::OnSlotClick(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(slotsData_.size()))
        return;
    auto& data = slotsData_[static_cast<size_t>(index)];
    if (!data || !data->SquadData)
        return;
    // The tile that was tapped may since have been reused for another squad, so the match is by
    // squad Id. Inactive tiles are skipped because they can still hold old content. Finding none
    // is fine: the squad is scrolled out of view, and the slot is freed all the same.
    for (const auto& weakView : squadViews_) {
        auto view = weakView.lock();
        if (!view || view->Node() == nullptr || !view->Node()->ActiveInHierarchy())
            continue;
        if (view->Squad() && view->Squad()->Id == data->SquadData->Id) {
            view->SetChoosed(false);
            break;
        }
    }
    // Must follow the search, which reads the Id through this same entry.
    data.reset();
    if (auto slot = slots_[static_cast<size_t>(index)].lock())
        slot->Clear();
    UpdateFuseAvailability();
}

void UIWindowTempleFuse::UpdateFuseAvailability() {
    // std::all_of is true for an empty range, so the emptiness check keeps a window without slots
    // from offering the fuse.
    const bool available =
        !slotsData_.empty() &&
        std::all_of(slotsData_.begin(), slotsData_.end(), [](const auto& slot) { return slot.has_value(); });
    if (auto fuse = buttonFuse_.lock())
        fuse->SetVisibility(available);
    NodeActivation::SetActive(availabilityText_, !available);
    // Rarity 2, for example, looks up "caption_fuse_epic_troops".
    if (!available) {
        if (auto text = availabilityText_.lock()) {
            // Each language words its own sentence for the rarity.
            text->SetText(Localization::Get(
                Ember::Format("caption_fuse_{0}_troops", std::string(RarityName(currentRarityType_)))));
        }
    }
}

// Hands the current choice to the confirmation popup and relies on the button being visible only
// with all slots filled. The slots are left as they are; UpdateView empties them when
// EventCardsFusedPopupClosed arrives.
void UIWindowTempleFuse::OnFuseClick() {
    auto setup = std::make_shared<UISetupPopupFuse>();
    setup->SlotsData = slotsData_;
    setup->RarityType = currentRarityType_;
    UIManager::Instance()->ActivatePopup<UIPopupFuse>(setup);
}

void UIWindowTempleFuse::OpenRules() {
    UIManager::Instance()->ActivatePopup<UIPopupDescription>(std::make_shared<UISetupDescription>(
        Localization::Get("TempleFuseTitle"), Localization::Get("caption_event_rules"),
        Localization::Get("description_temple_fuse_rules"), "info_temple_fuse"));
}

}  // namespace Client
