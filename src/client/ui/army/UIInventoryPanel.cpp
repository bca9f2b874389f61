/*
 * Builds the squad list of the inventory panel and keeps it in step with the game. RefreshContent
 * is the hub: it sorts the squads into content_, hands the recycled list a row count, and the list
 * calls back to fill each row widget with its slice of content_. Bus events, sort clicks and a
 * confirmed merge lead back to it, and it does nothing while isActive_ is false. Initialize must
 * run first, since it fetches the services that later calls use. Visibility and frame are class
 * statics, so PanelState can answer for the panel without a pointer to it.
 */
#include "client/ui/army/UIInventoryPanel.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/CameraTarget.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/persistence/sections/UpgradeHelper.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISquadInfo.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/economy/AliasConfig.h"
#include "meta/army/FormationEvents.h"
#include "meta/army/FormationService.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/army/ArmyCommands.h"

namespace Client {

namespace {

using SquadPtr = std::shared_ptr<Meta::Army::SquadData>;
namespace Squads = Meta::CommandProcessor::Commands::Squads;

// Looks up everything the sort compares in one go. A troop or level missing from the tables
// throws, naming the squad's id, so a single bad squad stops the whole sort instead of landing in
// an arbitrary place.
SquadSortKeys KeysOf(const Meta::Army::SquadData& squad, Model::Configs::IConfigManager& configs) {
    Model::Configs::TroopsConfig* troop = nullptr;
    if (!configs.TroopsTable()->TryGetValue(squad.Name, troop) || troop == nullptr)
        throw Ember::KeyNotFoundException(Ember::Format("Troop '{0}' of squad {1} is not found", squad.Name, squad.Id));
    Model::Configs::IUnitStats* stats = nullptr;
    if (!troop->LevelStats().TryGetValue(squad.Level, stats) || stats == nullptr)
        throw Ember::KeyNotFoundException(
            Ember::Format("Troop '{0}' has no level {1} (squad {2})", squad.Name, squad.Level, squad.Id));
    // Rarity is the one optional key: a troop without one gets 0, which sorts after every positive
    // rarity order.
    const auto* rarity = troop->RarityIdRef();
    return {squad.Level, stats->Power(), rarity != nullptr ? rarity->Order() : 0, troop->Order(), squad.Id};
}

// Negative when a comes first on this key (higher first).
int32_t Desc(int32_t a, int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }
// Lower first, the mirror of Desc. Both compare rather than subtract, so extreme values cannot
// overflow and flip the sign.
int32_t Asc(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Null when there is no save provider or it has no settings section, so callers must check before
// use.
std::shared_ptr<SettingsData> SettingsSection() {
    auto saves = FindService<Meta::Managers::SaveData::ISaveDataProvider>(ServiceLocator::Instance());
    if (!saves)
        return nullptr;
    // The provider owns the section; the aliasing pointer only keeps the provider alive.
    SettingsData* settings = saves->Get<SettingsData>();
    return settings != nullptr ? std::shared_ptr<SettingsData>(saves, settings) : nullptr;
}

// Without a camera controller the request is dropped, not queued.
void SetCameraTarget(CameraTarget target) {
    if (MainCameraController::HasInstance())
        MainCameraController::Instance()->SetCameraLerpTarget(target);
}

// A rectangle that is gone, or whose node is inactive in the hierarchy, counts as not containing
// the pointer.
bool ContainsPointer(const std::weak_ptr<Platform::RectTransform>& weak) {
    auto rect = weak.lock();
    if (!rect || rect->Node() == nullptr || !rect->Node()->ActiveInHierarchy())
        return false;
    // Held in a local so that the raw pointer passed below stays valid for the whole call.
    const auto camera = rect->EventCamera();
    return Platform::RectTransform::RectangleContainsScreenPoint(*rect, Platform::Input::Current()->PointerPosition(),
                                                                 camera.get());
}

// What the squad card and the battle views read of the panel, answered by its class-wide state.
class PanelState final : public IInventoryPanelState {
public:
    ~PanelState() override = default;
    UISquadInfo* DragSquadUI() const override { return dragSquadUI_; }
    // This and the frame come from class statics, not from a panel object, so the installed state
    // still has an answer once the panel is gone.
    bool IsVisible() const override { return UIInventoryPanel::IsPanelVisible(); }
    Platform::Rect SquadsInventoryFrame() const override { return UIInventoryPanel::SquadsInventoryFrame(); }
    void SetIsReturnToPanel(bool value) override { isReturnToPanel_ = value; }

private:
    UISquadInfo* dragSquadUI_ = nullptr;
    bool isReturnToPanel_ = false;
};

}  // namespace

// The argument only selects the overload and its value is ignored. The table is static, so the
// returned span stays valid after the call.
std::span<const std::pair<std::string_view, SquadSortType>> SerializedEnumNames(SquadSortType) {
    static constexpr std::pair<std::string_view, SquadSortType> names[]{
        {"Level", SquadSortType::Level}, {"Power", SquadSortType::Power}, {"Rare", SquadSortType::Rare}};
    return names;
}

std::string_view SquadSortTypeName(SquadSortType type) {
    // Reads the same table as the serializer, so a name reported to metrics cannot drift from the
    // serialized one.
    for (const auto& [name, value] : SerializedEnumNames(type)) {
        if (value == type)
            return name;
    }
    return {};
}

const Platform::SerializedMembers<SortEntry>& SortEntry::Serialized() {
    using M = Platform::SerializedMembers<SortEntry>;
    // Built once on the first call and shared afterwards. The quoted names are independent of the
    // C++ identifiers, so renaming a member here does not rename its serialized key.
    static const M members{M::Member<&SortEntry::SortType>("SortType"), M::Member<&SortEntry::SortSprite>("SortSprite"),
                           M::Member<&SortEntry::LocalizationKey>("LocalizationKey")};
    return members;
}

// The chosen key decides first, the other two break ties, then the lower troop order and finally
// the lower id. Sorting by Level, {Level 5, Power 100} against {Level 5, Power 120} gives order[0]
// = 0 and order[1] = 1, so the result is false and the stronger squad comes first. Two squads with
// identical keys give false both ways, as std::stable_sort requires.
bool SquadSortLess(const SquadSortKeys& a, const SquadSortKeys& b, SquadSortType sortType) {
    int32_t order[3]{};
    switch (sortType) {
        case SquadSortType::Level:
            order[0] = Desc(a.Level, b.Level);
            order[1] = Desc(a.Power, b.Power);
            order[2] = Desc(a.Rarity, b.Rarity);
            break;
        case SquadSortType::Power:
            order[0] = Desc(a.Power, b.Power);
            order[1] = Desc(a.Level, b.Level);
            order[2] = Desc(a.Rarity, b.Rarity);
            break;
        case SquadSortType::Rare:
            order[0] = Desc(a.Rarity, b.Rarity);
            order[1] = Desc(a.Power, b.Power);
            order[2] = Desc(a.Level, b.Level);
            break;
        default:
            throw Ember::ArgumentOutOfRangeException("sortType");
    }
    // The first non-zero entry settles it; negative means a goes first.
    for (const int32_t o : order) {
        if (o != 0)
            return o < 0;
    }
    if (const int32_t o = Asc(a.TroopOrder, b.TroopOrder); o != 0)
        return o < 0;
    return a.Id < b.Id;
}

std::vector<SquadPtr> SortInventorySquads(const std::vector<SquadPtr>& squads, SquadSortType sortType,
                                          Model::Configs::IConfigManager& configs) {
    // Checked up front because the comparator never runs for an empty or single-squad list, and a
    // bad sort type would then pass unnoticed.
    if (sortType != SquadSortType::Level && sortType != SquadSortType::Power && sortType != SquadSortType::Rare)
        throw Ember::ArgumentOutOfRangeException("sortType");
    // Keys are read once per squad and carried along, so the comparisons do no table lookups.
    struct Entry {
        SquadSortKeys Keys;
        SquadPtr Squad;
    };
    std::vector<Entry> entries;
    entries.reserve(squads.size());
    for (const auto& squad : squads) {
        // Null squads are dropped here, so the result may be shorter than the input and holds no
        // null pointers.
        if (squad)
            entries.push_back({KeysOf(*squad, configs), squad});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [sortType](const Entry& a, const Entry& b) { return SquadSortLess(a.Keys, b.Keys, sortType); });
    std::vector<SquadPtr> sorted;
    sorted.reserve(entries.size());
    for (auto& entry : entries)
        sorted.push_back(std::move(entry.Squad));
    return sorted;
}

// ---- row

UIInventoryPanelRow::UIInventoryPanelRow() = default;
UIInventoryPanelRow::~UIInventoryPanelRow() = default;

// Walks the tiles, not the squads: with six tiles and two squads, tiles 0 and 1 are filled and 2
// to 5 are hidden. Squads beyond the last tile are ignored, so a row needs at least as many tiles
// as the panel's squads per row.
void UIInventoryPanelRow::SetContent(std::span<const SquadPtr> squads) {
    for (size_t i = 0; i < items_.size(); ++i) {
        auto item = items_[i].lock();
        if (!item)
            continue;
        if (i < squads.size() && squads[i]) {
            item->SetVisibility(true);
            // The upgrade mark comes from a cache that the panel's RefreshContent clears before it
            // refills the rows.
            item->SetContent(*squads[i], UpgradeHelper::IsCanUpgradeCached(squads[i]));
        } else {
            item->SetVisibility(false);
        }
    }
}

const Platform::SerializedMembers<UIInventoryPanelRow>& UIInventoryPanelRow::Serialized() {
    using M = Platform::SerializedMembers<UIInventoryPanelRow>;
    static const M members{M::Member<&UIInventoryPanelRow::items_>("_items")};
    return members;
}

// ---- panel

bool UIInventoryPanel::isVisible_ = false;
// Keeps the last published frame; neither tear-down nor destruction resets it.
Platform::Rect UIInventoryPanel::squadsInventoryFrame_;

UIInventoryPanel::UIInventoryPanel() = default;

// Destroyed with its scene, the panel only leaves the bus: the camera may have gone first.
UIInventoryPanel::~UIInventoryPanel() { LeaveBus(); }

const Platform::SerializedMembers<UIInventoryPanel>& UIInventoryPanel::Serialized() {
    using T = UIInventoryPanel;
    using M = Platform::SerializedMembers<T>;
    // The string "_squadsInventoryFrame" fills squadsInventoryFrameRect_, the layout rectangle,
    // and not the static squadsInventoryFrame_, which PublishFrame computes from it.
    static const M members{
        M::Member<&T::animationOpen_>("_animationOpen"),
        M::Member<&T::animationClose_>("_animationClose"),
        M::Member<&T::animationTime_>("_animationTime"),
        M::Member<&T::useAlpha_>("_useAlpha"),
        M::Member<&T::buttonMergeAll_>("_buttonMergeAll"),
        M::Member<&T::buttonWithdrawAll_>("_buttonWithdrawAll"),
        M::Member<&T::buttonsClose_>("_buttonsClose"),
        M::Member<&T::buttonEye_>("_buttonEye"),
        M::Member<&T::buttonEyeEffectToggle_>("_buttonEyeEffectToggle"),
        M::Member<&T::buttonFormations_>("_buttonFormations"),
        M::Member<&T::captionCurrentFormation_>("_captionCurrentFormation"),
        M::Member<&T::buttonSortSquads_>("_buttonSortSquads"),
        M::Member<&T::buttonSortImage_>("_buttonSortImage"),
        M::Member<&T::buttonSortCaption_>("_buttonSortCaption"),
        M::Member<&T::sorts_>("_sorts"),
        M::Member<&T::squadsInventoryFrameRect_>("_squadsInventoryFrame"),
        M::Member<&T::infinityScroll_>("_infinityScroll"),
        M::Member<&T::infinityElements_>("_infinityElements"),
        M::Member<&T::entryCountInRow_>("_entryCountInRow"),
        M::Member<&T::deleteSquadZone_>("_deleteSquadZone"),
        M::Member<&T::deleteSquadZoneImage_>("_deleteSquadZoneImage"),
        M::Member<&T::deleteSquadZoneTime_>("_deleteSquadZoneTime"),
        M::Member<&T::zoomThreshold_>("_zoomThreshold"),
        M::Member<&T::mergeRewardEmitSource_>("_mergeRewardEmitSource"),
    };
    return members;
}

// Fetches the services and wires the buttons. Each layout reference is weak and checked, so a
// template without one of the buttons simply lacks that action.
void UIInventoryPanel::Initialize() {
    UIBaseAnimated::Initialize();
    auto& locator = ServiceLocator::Instance();
    playerSquadsManager_ = locator.GetInstance<Meta::Managers::PlayerSquadsManager>();
    mergeService_ = locator.GetInstance<Meta::Managers::MergeService>();
    contentManager_ = locator.GetInstance<Meta::Managers::ContentManager>();
    formationService_ = locator.GetInstance<Meta::Managers::FormationService>();
    // The frame is written before PanelState is installed, so the first reader through the slot
    // already gets the measured value.
    PublishFrame();
    InventoryPanelSlot::Install(std::make_shared<PanelState>());

    if (auto button = buttonSortSquads_.lock())
        button->OnClick.Subscribe([this] { SortClick(); });
    if (auto button = buttonMergeAll_.lock())
        button->OnClick.Subscribe([this] { MergeAllClick(); });
    if (auto button = buttonWithdrawAll_.lock())
        button->OnClick.Subscribe([this] { WithdrawAllClick(); });
    for (const auto& weak : buttonsClose_) {
        if (auto button = weak.lock())
            button->OnClick.Subscribe([this] { Close(); });
    }
    if (auto button = buttonEye_.lock())
        button->OnClick.Subscribe([this] { EyeClick(); });
    if (auto button = buttonFormations_.lock())
        button->OnClick.Subscribe([this] { FormationsClick(); });
    SetEyeLook();
}

// If the layout rectangle is missing, the earlier frame is kept. It runs at initialisation and
// again on each activation, so a changed layout is picked up on reopening.
void UIInventoryPanel::PublishFrame() {
    auto rect = squadsInventoryFrameRect_.lock();
    if (!rect)
        return;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite and serve as the minimum and maximum of the frame.
    squadsInventoryFrame_ = Platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void UIInventoryPanel::SetEyeLook() {
    auto toggle = buttonEyeEffectToggle_.lock();
    auto settings = SettingsSection();
    if (toggle && settings)
        toggle->SetState(settings->IsInventoryEye);
}

void UIInventoryPanel::Activate() {
    UIBaseAnimated::Activate();
    isVisible_ = true;
    // Must be set before RefreshContent below, which returns at once while the panel is inactive.
    isActive_ = true;
    PublishFrame();
    SetDeleteSquadZoneVisibility(false);
    // Sent after the flags are set, so a listener that asks IsPanelVisible during the event
    // already gets true.
    ServiceBus::Instance().Publish(EventInventoryVisibility(true));
    RefreshContent();
    RefreshLockedContent();
    MetricsWrapper::Instance().ReportEvent("inventory_open");
}

// With isActive_ cleared, a bus event that still arrives no longer rebuilds the list. The flags
// change before the event goes out, so listeners see the panel as hidden.
void UIInventoryPanel::TearDown() {
    UIBaseAnimated::TearDown();
    isVisible_ = false;
    isActive_ = false;
    ServiceBus::Instance().Publish(EventInventoryVisibility(false));
}

void UIInventoryPanel::Subscribe() {
    UIBaseAnimated::Subscribe();
    SetCameraTarget(CameraTarget::Inventory);
    // Guards against a second registration, which would make each event run its handler twice.
    if (!subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<EventArmyDrag>(this, &UIInventoryPanel::OnArmyDrag);
        bus.Subscribe<Meta::Managers::EventFormationNameUpdated>(this, &UIInventoryPanel::OnFormationNameUpdated);
        bus.Subscribe<Meta::BusEvents::EventContentUnlocked>(this, &UIInventoryPanel::OnContentUnlocked);
        bus.Subscribe<Meta::Managers::EventSquadsChangedInventory>(this, &UIInventoryPanel::OnSquadsChangedInventory);
        subscribed_ = true;
    }
    // Zoom is optional: without the service the panel works but does not close on a pinch. The
    // handle is kept because LeaveBus uses it to remove the hook.
    if (auto zoom = FindService<ZoomService>(ServiceLocator::Instance()))
        zoomHandle_ = zoom->AddOnZoom([this](float value) { OnZoom(value); });
}

// Hands the camera back and then leaves the bus. The destructor calls LeaveBus alone, so camera
// work belongs here and not in LeaveBus.
void UIInventoryPanel::Unsubscribe() {
    UIBaseAnimated::Unsubscribe();
    SetCameraTarget(CameraTarget::BattleSetup);
    LeaveBus();
}

// Runs from both Unsubscribe and the destructor, so it may be called twice; the flag turns the
// second bus removal into a no-op. The list must mirror the one in Subscribe, or a handler would
// stay registered for a destroyed panel.
void UIInventoryPanel::LeaveBus() {
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventArmyDrag>(this, &UIInventoryPanel::OnArmyDrag);
        bus.Unsubscribe<Meta::Managers::EventFormationNameUpdated>(this, &UIInventoryPanel::OnFormationNameUpdated);
        bus.Unsubscribe<Meta::BusEvents::EventContentUnlocked>(this, &UIInventoryPanel::OnContentUnlocked);
        bus.Unsubscribe<Meta::Managers::EventSquadsChangedInventory>(this,
                                                                    &UIInventoryPanel::OnSquadsChangedInventory);
        subscribed_ = false;
    }
    // Outside the guard because Subscribe also takes the zoom hook outside it.
    zoomHandle_.Remove();
}

// ---- events

void UIInventoryPanel::OnArmyDrag(const EventArmyDrag& e) {
    SetDeleteSquadZoneVisibility(e.IsBeginDrag());
    // A battlefield move or delete changes the merge candidates without an inventory event.
    if (!e.IsBeginDrag())
        RefreshContent();
}

void UIInventoryPanel::OnSquadsChangedInventory(const Meta::Managers::EventSquadsChangedInventory&) {
    RefreshContent();
}

void UIInventoryPanel::OnContentUnlocked(const Meta::BusEvents::EventContentUnlocked&) { RefreshLockedContent(); }

// Formations are matched by key, not by pointer. A rename of any formation other than the current
// one leaves the caption alone.
void UIInventoryPanel::OnFormationNameUpdated(const Meta::Managers::EventFormationNameUpdated& e) {
    const auto current = formationService_ ? formationService_->GetCurrentFormation() : nullptr;
    if (e.Formation && current && e.Formation->Key() == current->Key())
        RefreshFormationCaption();
}

void UIInventoryPanel::OnZoom(float value) {
    if (std::fabs(value) > zoomThreshold_ && value < 0.0f)
        Close();
}

// ---- content

int32_t UIInventoryPanel::RowCount() const {
    // Also keeps the division below from dividing by zero.
    if (entryCountInRow_ <= 0 || content_.empty())
        return 0;
    const auto perRow = static_cast<size_t>(entryCountInRow_);
    // Rounds up so that a partly filled last row counts: 13 squads at 6 per row give (13 + 5) / 6
    // = 3, and 12 give 17 / 6 = 2.
    return static_cast<int32_t>((content_.size() + perRow - 1) / perRow);
}

// Rebuilds the list from the player's squads, then the captions. content_ has to be replaced
// before the list is told to refill, because RowCount and the row callbacks read it.
void UIInventoryPanel::RefreshContent() {
    if (!isActive_)
        return;
    // Cleared first so that the tiles filled below work out their upgrade marks afresh.
    UpgradeHelper::ClearCache();
    // Null when no sort entries are configured; the list is then sorted by level and the sort
    // caption stays as it was.
    const SortEntry* entry =
        currentSortIndex_ >= 0 && currentSortIndex_ < static_cast<int32_t>(sorts_.size())
            ? &sorts_[static_cast<size_t>(currentSortIndex_)]
            : nullptr;
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    content_ = SortInventorySquads(playerSquadsManager_->InventorySquads(),
                                   entry != nullptr ? entry->SortType : SquadSortType::Level, *configs);
    if (auto caption = buttonSortCaption_.lock(); caption && entry != nullptr)
        caption->SetText(Localization::Get(entry->LocalizationKey));

    if (auto list = infinityScroll_.lock()) {
        auto content = list->Content();
        // Remembered before the refill and put back after it, so a refresh during play does not
        // move the player's scroll position.
        const Platform::Vector2 position = content ? content->AnchoredPosition() : Platform::Vector2{};
        // A row widget that is gone stays in as null. Dropping it would shift the indices, and the
        // view index in the callbacks would no longer match infinityElements_.
        std::vector<std::shared_ptr<Platform::Component>> rows;
        rows.reserve(infinityElements_.size());
        for (const auto& weak : infinityElements_)
            rows.push_back(weak.lock());
        list->SetContent(
            rows, RowCount(), list->StartIndex(),
            [this](int32_t viewIndex, int32_t row) { OnElementEnabled(viewIndex, row); },
            [this](int32_t viewIndex) { OnElementDisabled(viewIndex); });
        if (content)
            content->SetAnchoredPosition(position);
    }
    RefreshFormationCaption();
}

// viewIndex picks the recycled row widget, row the slice of squads it must show; the two differ
// once the list is scrolled.
void UIInventoryPanel::OnElementEnabled(int32_t viewIndex, int32_t row) {
    if (viewIndex < 0 || viewIndex >= static_cast<int32_t>(infinityElements_.size()) || row < 0)
        return;
    auto view = infinityElements_[static_cast<size_t>(viewIndex)].lock();
    if (!view)
        return;
    const size_t perRow = static_cast<size_t>(std::max(entryCountInRow_, 0));
    // Both ends are clamped to the list. With 13 squads at 6 per row, row 2 covers 12 to 13, a
    // single squad, and row 3 covers 13 to 13, an empty span that hides all its tiles.
    const size_t from = std::min(content_.size(), static_cast<size_t>(row) * perRow);
    const size_t to = std::min(content_.size(), from + perRow);
    // The span points into content_ and is good only until the next refresh replaces it, so the
    // row must not keep it.
    view->SetContent(std::span<const SquadPtr>(content_.data() + from, to - from));
    view->SetVisibility(true);
}

// Hides the row as a whole; its tiles keep their old squads until the widget is enabled for
// another row.
void UIInventoryPanel::OnElementDisabled(int32_t viewIndex) {
    if (viewIndex < 0 || viewIndex >= static_cast<int32_t>(infinityElements_.size()))
        return;
    if (auto view = infinityElements_[static_cast<size_t>(viewIndex)].lock())
        view->SetVisibility(false);
}

void UIInventoryPanel::RefreshFormationCaption() {
    auto caption = captionCurrentFormation_.lock();
    if (!caption || !formationService_)
        return;
    auto client = FindService<FormationServiceClient>(ServiceLocator::Instance());
    if (!client)
        return;
    const auto current = formationService_->GetCurrentFormation();
    caption->SetText(client->GetFormationName(current.get()));
}

// Shows or hides the buttons whose features unlock with progress. It runs on activation and
// whenever content is unlocked, and unlike RefreshContent it does not check isActive_.
void UIInventoryPanel::RefreshLockedContent() {
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* alias = configs->Alias();
    // A missing content reference or content manager counts as locked, so incomplete data hides a
    // button instead of showing it.
    auto unlocked = [this](const Model::Configs::ContentConfig* content) {
        return content != nullptr && contentManager_ && contentManager_->IsUnlocked(*content);
    };
    NodeActivation::SetActive(buttonMergeAll_, alias != nullptr && unlocked(alias->ContentMergeAllButtonIdRef()));
    NodeActivation::SetActive(buttonWithdrawAll_, alias != nullptr && unlocked(alias->ContentRecallAllButtonIdRef()));
    const bool formations = alias != nullptr && unlocked(alias->ContentPlayerFormationIdRef());
    NodeActivation::SetActive(captionCurrentFormation_, formations);
    NodeActivation::SetActive(buttonFormations_, formations);
}

// ---- buttons

void UIInventoryPanel::SortClick() {
    // Without this check the modulo below would divide by zero.
    if (sorts_.empty())
        return;
    // Steps through the entries and wraps: with three, 2 becomes (2 + 1) % 3 = 0. Nothing resets
    // the index on closing, so the chosen order is still there when the same panel reopens.
    currentSortIndex_ = (currentSortIndex_ + 1) % static_cast<int32_t>(sorts_.size());
    const SortEntry& entry = sorts_[static_cast<size_t>(currentSortIndex_)];
    if (auto image = buttonSortImage_.lock())
        image->SetSprite(entry.SortSprite);
    // Needs the new index in place, since it reads the sort type and the caption from it. The
    // sprite is set only above.
    RefreshContent();
    MetricsWrapper::Instance().ReportEvent("inventory_sort",
                                           {{"sortType", std::string(SquadSortTypeName(entry.SortType))}});
}

void UIInventoryPanel::MergeAllClick() {
    auto manager = UIManager::Instance();
    // With nothing to merge the player gets a plain message, and neither the confirmation nor the
    // command follows.
    if (!mergeService_->IsMergeAvailableInventory()) {
        manager->ActivatePopup<UIPopupMessage>(std::make_shared<UISetupPopupMessage>(
            Localization::Get("MergeAllWarningTitle"), Localization::Get("MergeAllWarningNoMergeTitle"), std::string(),
            UIButtonStyle::Gold, nullptr, false));
        return;
    }
    manager->ActivatePopup<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
        Localization::Get("MergeAllWarningTitle"), Localization::Get("MergeAllWarningDesc"),
        [this] {
            // Runs only once the player confirms. The command goes first, so the reward animation
            // and the redraw come after the merge has been requested.
            ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(), Squads::SquadMergeAllCommand());
            if (auto source = mergeRewardEmitSource_.lock())
                ICurrencyFlyIn::Current()->TryPlayAnimationEvent(mergeService_->Placement(), *source);
            RefreshContent();
            MetricsWrapper::Instance().ReportEvent("inventory_merge_all");
        },
        nullptr));
}

// Unlike the merge, the confirmed callback does not redraw; the list is rebuilt when
// EventSquadsChangedInventory arrives.
void UIInventoryPanel::WithdrawAllClick() {
    UIManager::Instance()->ActivatePopup<UIPopupConfirmation>(std::make_shared<UISetupPopupConfirmation>(
        Localization::Get("WithdrawAllWarningTitle"), Localization::Get("WithdrawAllWarningDesc"),
        [] {
            ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(), Squads::SquadWithdrawAllCommand());
        },
        nullptr));
}

void UIInventoryPanel::EyeClick() {
    auto settings = SettingsSection();
    if (!settings)
        return;
    // Changes the provider's own settings section through the pointer, not a copy, so later
    // readers of that section see the new value.
    settings->IsInventoryEye = !settings->IsInventoryEye;
    const bool isVisible = settings->IsInventoryEye;
    ServiceBus::Instance().Publish(EventButtonInventoryEyeClicked(isVisible));
    ShowEyeHint(isVisible);
}

// Static and independent of the panel's state, so other views can show the same hint. The text is
// two lines: the eye caption, then its show or hide wording.
void UIInventoryPanel::ShowEyeHint(bool isVisible) {
    UIManager::Instance()->ShowHint(Localization::Get("caption_inventory_eye") + "\n" +
                                    Localization::Get(isVisible ? "caption_inventory_eye_show"
                                                                : "caption_inventory_eye_hide"));
}

void UIInventoryPanel::FormationsClick() {
    // The formation slots are opened by name: they live with their own views.
    const auto setup = UIManager::FindSetupClass("Client.UISetupPopupFormations");
    // No setup class under that name means the click does nothing.
    if (setup == nullptr)
        return;
    UIManager::Instance()->ActivatePopupByName("Client.UIPopupFormations", setup());
}

// Only asks for the screen switch. The visibility flags are cleared in TearDown, not here.
void UIInventoryPanel::Close() { GameScreenSwitch::Current()->SwitchToBattleSettings(); }

// ---- delete zone and hits

void UIInventoryPanel::SetDeleteSquadZoneVisibility(bool isVisible) {
    // Grows the zone in or shrinks it away. It is hidden by scale alone; the node's active state
    // is not touched.
    auto zone = deleteSquadZone_.lock();
    auto image = deleteSquadZoneImage_.lock();
    // Off at the start of both directions, and on again only once the zone has fully grown, so the
    // image takes no raycasts while moving or hidden.
    if (image)
        image->SetRaycastTarget(false);
    if (!zone || zone->Node() == nullptr)
        return;
    // Stops a tween still running from a quick drag, otherwise two would drive the same scale at
    // once.
    zoneTween_.Kill();
    Platform::Transform& transform = zone->Node()->GetTransform();
    if (!isVisible) {
        zoneTween_ = Platform::Tween::Scale(transform, 0.0f, deleteSquadZoneTime_);
        zoneTween_.SetEase(Platform::Ease::InBack);
        return;
    }
    // Showing restarts from zero even if the zone was half shrunk, whereas hiding starts from
    // whatever scale it has reached.
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    // The tween may outlast the image, so its callback holds only a weak reference and checks it.
    std::weak_ptr<Platform::Image> weakImage = image;
    zoneTween_ = Platform::Tween::Scale(transform, 1.0f, deleteSquadZoneTime_);
    zoneTween_.SetEase(Platform::Ease::OutBack).OnComplete([weakImage] {
        if (auto target = weakImage.lock())
            target->SetRaycastTarget(true);
    });
}

// A test against the rectangle, not a raycast, so it does not depend on the image's raycast flag.
bool UIInventoryPanel::IsDeletingSquad() const { return ContainsPointer(deleteSquadZone_); }

bool UIInventoryPanel::IsPointerInInventoryFrame() const { return ContainsPointer(squadsInventoryFrameRect_); }

// Goes through the raycast hits in order and climbs from each graphic to the nearest squad tile
// above it. The pointer returned is not owning, so use it at once and do not store it.
UISquadInfo* UIInventoryPanel::GetSquadInfoUIUnderMouse(const UISquadInfo* exclude) const {
    const auto events = Platform::EventSystem::Current();
    if (!events)
        return nullptr;
    for (const auto& graphic : events->RaycastAll(Platform::Input::Current()->PointerPosition())) {
        for (Platform::SceneNode* node = graphic ? graphic->Node() : nullptr; node != nullptr; node = node->Parent()) {
            if (auto tile = node->GetComponent<UISquadInfo>()) {
                if (tile.get() != exclude)
                    return tile.get();
                // The nearest tile is the excluded one, so this chain is given up and the next hit
                // is tried. That is how a tile lying beneath the excluded one is found.
                break;
            }
        }
    }
    return nullptr;
}

}  // namespace Client
