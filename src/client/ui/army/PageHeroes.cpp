/*
 * Runs the heroes page: a tab strip over heroes, troops and hero collections, with captions that
 * count what the player has found. Each unit tab cuts its config rows into lines of fixed width,
 * found units first, then a divider, then the rest, and gives the scroll a set of reusable line
 * views. The scroll calls back with a view index and a row index, and the tab fills that view from
 * content_. Initialize has to run before a tab is shown, since it fills the tab map. A found hero
 * reaches the page and the heroes tab through separate subscriptions.
 */
#include "client/ui/army/PageHeroes.h"

#include <algorithm>
#include <deque>

#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/ui/army/HeroCards.h"
#include "client/ui/army/UITroopCard.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/SquadsManager.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

// The three lookups run anew on each call, and their callers test for null: a missing service
// leads to empty lists and zero counts, not to a failure.
std::shared_ptr<Model::Configs::IConfigManager> Configs() {
    return ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
}
std::shared_ptr<Meta::Managers::HeroesManager> Heroes() {
    return ServiceLocator::Instance().GetInstance<Meta::Managers::HeroesManager>();
}
std::shared_ptr<Meta::Managers::SquadsManager> Squads() {
    return ServiceLocator::Instance().GetInstance<Meta::Managers::SquadsManager>();
}

// The displayed rows (Order >= 0, IsDisplayed), stably sorted by Order.
template <class TRow, class TTable>
std::vector<const TRow*> Displayed(TTable* table) {
    // Holds pointers to the table's rows, not copies, so the result must not outlive the config
    // table.
    std::vector<const TRow*> rows;
    if (table == nullptr) return rows;
    for (auto&& [key, row] : *table) {
        if (row->Order() >= 0 && row->IsDisplayed()) rows.push_back(row);
    }
    // Stable, so rows with equal Order keep their table order: Orders 2, 1, 2 become 1, 2, 2 with
    // the first 2 still ahead of the other. The captions use only the size, but the tabs rely on
    // this order.
    std::stable_sort(rows.begin(), rows.end(), [](const TRow* a, const TRow* b) { return a->Order() < b->Order(); });
    return rows;
}

// One caption can be spread over several labels, and all get the same text; those that no longer
// exist are skipped.
void SetTexts(const std::vector<std::weak_ptr<Platform::Label>>& labels, const std::string& text) {
    for (const auto& label : labels) {
        if (auto l = label.lock()) l->SetText(text);
    }
}

}  // namespace

AbstractHeroesPageTab::AbstractHeroesPageTab() = default;
AbstractHeroesPageTab::~AbstractHeroesPageTab() = default;

// ---- lines

template <class TCard, class TRow>
HeroesPageTabLine<TCard, TRow>::HeroesPageTabLine() = default;
template <class TCard, class TRow>
HeroesPageTabLine<TCard, TRow>::~HeroesPageTabLine() = default;

template <class TCard, class TRow>
void HeroesPageTabLine<TCard, TRow>::SetMode(bool items) {
    // The two nodes are switched together, so a line shows either the divider or its cards, never
    // both.
    NodeActivation::SetActive(modeStub_, !items);
    NodeActivation::SetActive(modeItems_, items);
}

template <class TCard, class TRow>
void HeroesPageTabLine<TCard, TRow>::SetContent(const std::vector<const TRow*>& row) {
    // Runs over the cards, not the entries, because a reused line may still show cards from its
    // previous row. With three cards and the row {a, b, null}, the third card is hidden. Entries
    // beyond the number of cards would not appear, so entryCountInRow_ has to fit the line's
    // layout.
    for (size_t i = 0; i < items_.size(); ++i) {
        auto card = items_[i].lock();
        if (!card) continue;
        const TRow* entry = i < row.size() ? row[i] : nullptr;
        card->SetVisibility(entry != nullptr);
        if (entry != nullptr) Fill(*card, *entry);
    }
}

// The template bodies live in this source file, so a line for another pair of card and row types
// needs its own instantiation here, or linking fails.
template class HeroesPageTabLine<UIHeroCardController, Model::Configs::HeroConfig>;
template class HeroesPageTabLine<UITroopCard, Model::Configs::TroopsConfig>;

HeroesPageTabHeroesLine::HeroesPageTabHeroesLine() = default;
HeroesPageTabHeroesLine::~HeroesPageTabHeroesLine() = default;

void HeroesPageTabHeroesLine::Fill(UIHeroCardController& card, const Model::Configs::HeroConfig& row) {
    auto heroes = Heroes();
    // Without the manager the hero is shown as not found.
    card.SetContent(row, heroes && heroes->IsHeroFound(row.Key()));
}

const Platform::SerializedMembers<HeroesPageTabHeroesLine>& HeroesPageTabHeroesLine::Serialized() {
    using T = HeroesPageTabHeroesLine;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::items_>("_items"), M::Member<&T::modeStub_>("_modeStub"),
                           M::Member<&T::modeItems_>("_modeItems")};
    return members;
}

HeroesPageTabTroopsLine::HeroesPageTabTroopsLine() = default;
HeroesPageTabTroopsLine::~HeroesPageTabTroopsLine() = default;

void HeroesPageTabTroopsLine::Fill(UITroopCard& card, const Model::Configs::TroopsConfig& row) {
    auto squads = Squads();
    // A missing SquadsManager likewise makes the troop count as not found.
    card.SetContent(row, squads && squads->SquadIsFound(row.Key()), true, nullptr);
}

const Platform::SerializedMembers<HeroesPageTabTroopsLine>& HeroesPageTabTroopsLine::Serialized() {
    using T = HeroesPageTabTroopsLine;
    using M = Platform::SerializedMembers<T>;
    // The same three members as in the heroes line; the table is tied to the concrete type, so
    // each line class lists them itself.
    static const M members{M::Member<&T::items_>("_items"), M::Member<&T::modeStub_>("_modeStub"),
                           M::Member<&T::modeItems_>("_modeItems")};
    return members;
}

// ---- unit tabs

template <class TLine, class TRow>
HeroesPageTabUnits<TLine, TRow>::HeroesPageTabUnits() = default;
template <class TLine, class TRow>
HeroesPageTabUnits<TLine, TRow>::~HeroesPageTabUnits() = default;

// Rebuilds the whole list on each call. The new rows are assembled in a local vector and then
// replace content_, which is kept even when there is no scroll to show it.
template <class TLine, class TRow>
void HeroesPageTabUnits<TLine, TRow>::RefreshContent() {
    std::deque<const TRow*> found;
    std::deque<const TRow*> notFound;
    // Both queues receive the rows in display order, so the sorting holds within each group.
    for (const auto* row : DisplayedRows()) (IsFound(*row) ? found : notFound).push_back(row);
    // The count comes from the layout. At zero the loop below would never empty its queue, and a
    // negative value would turn into a huge size, so at least one entry per row is enforced.
    const auto perRow = static_cast<size_t>(std::max(1, entryCountInRow_));
    std::vector<Row> content;
    auto fill = [&](std::deque<const TRow*>& queue) {
        while (!queue.empty()) {
            // Slots start as null and the last row of a group may stay partly empty: five units at
            // three per row give {1, 2, 3} and {4, 5, null}. The line hides the card of a null
            // slot.
            std::vector<const TRow*> slots(perRow, nullptr);
            for (size_t i = 0; i < perRow && !queue.empty(); ++i) {
                slots[i] = queue.front();
                queue.pop_front();
            }
            content.emplace_back(std::move(slots));
        }
    };
    fill(found);
    // The empty optional is the divider between the groups and is added even if one of them is
    // empty. Five found and four not found units at three per row make 2 + 1 + 2 = 5 rows.
    content.emplace_back(std::nullopt);
    fill(notFound);
    content_ = std::move(content);

    auto scroll = infinityScroll_.lock();
    if (!scroll) return;
    std::vector<std::shared_ptr<Platform::Component>> views;
    for (const auto& line : infinityElements_) {
        if (auto l = line.lock()) views.push_back(l);
    }
    // The callbacks read content_, so it has to be complete before this call. They capture this as
    // a plain pointer, so the scroll must not call them once the tab is gone.
    scroll->SetContent(
        views, static_cast<int32_t>(content_.size()), 0, [this](int32_t line, int32_t row) { OnElementEnabled(line, row); },
        [this](int32_t line) { OnElementDisabled(line); });
}

// The first index selects one of the reusable views, the second a row of content_; the two are
// unrelated, as the same view serves different rows while scrolling.
template <class TLine, class TRow>
void HeroesPageTabUnits<TLine, TRow>::OnElementEnabled(int32_t line, int32_t row) {
    if (line < 0 || static_cast<size_t>(line) >= infinityElements_.size()) return;
    auto view = infinityElements_[static_cast<size_t>(line)].lock();
    if (!view) return;
    view->SetVisibility(true);
    if (row < 0 || static_cast<size_t>(row) >= content_.size()) return;
    const auto& entry = content_[static_cast<size_t>(row)];
    if (!entry) {
        view->SetMode(false);
        return;
    }
    // Has to be set each time, because the view may have shown the divider before.
    view->SetMode(true);
    view->SetContent(*entry);
}

template <class TLine, class TRow>
void HeroesPageTabUnits<TLine, TRow>::OnElementDisabled(int32_t line) {
    if (line < 0 || static_cast<size_t>(line) >= infinityElements_.size()) return;
    // Only hides the view; its old content stays until the next OnElementEnabled overwrites it.
    if (auto view = infinityElements_[static_cast<size_t>(line)].lock()) view->SetVisibility(false);
}

template class HeroesPageTabUnits<HeroesPageTabHeroesLine, Model::Configs::HeroConfig>;
template class HeroesPageTabUnits<HeroesPageTabTroopsLine, Model::Configs::TroopsConfig>;

HeroesPageTabHeroes::HeroesPageTabHeroes() = default;
HeroesPageTabHeroes::~HeroesPageTabHeroes() = default;

std::vector<const Model::Configs::HeroConfig*> HeroesPageTabHeroes::DisplayedRows() const {
    auto configs = Configs();
    // Without configs the list is empty, and the tab then consists of the divider row alone.
    return Displayed<Model::Configs::HeroConfig>(configs ? configs->HeroTable() : nullptr);
}

bool HeroesPageTabHeroes::IsFound(const Model::Configs::HeroConfig& row) const {
    auto heroes = Heroes();
    return heroes && heroes->IsHeroFound(row.Key());
}

// The troops tab below defines no such handler; its list is rebuilt when RefreshContent is called.
void HeroesPageTabHeroes::Subscribe() {
    ServiceBus::Instance().Subscribe<Meta::Managers::EventHeroFound>(this, &HeroesPageTabHeroes::OnHeroFound);
}

void HeroesPageTabHeroes::Unsubscribe() {
    // Names the same event, object and method as Subscribe, so the two have to be changed
    // together.
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventHeroFound>(this, &HeroesPageTabHeroes::OnHeroFound);
}

// A full rebuild is needed because the hero moves to the other group, which can shift every later
// row and change their number. At three per row, three found and three missing take 3 rows; after
// one more find, four and two take 2 + 1 + 1 = 4.
void HeroesPageTabHeroes::OnHeroFound(Meta::Managers::EventHeroFound&) { RefreshContent(); }

const Platform::SerializedMembers<HeroesPageTabHeroes>& HeroesPageTabHeroes::Serialized() {
    using T = HeroesPageTabHeroes;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::infinityScroll_>("_infinityScroll"),
                           M::Member<&T::infinityElements_>("_infinityElements"),
                           M::Member<&T::entryCountInRow_>("_entryCountInRow")};
    return members;
}

HeroesPageTabTroops::HeroesPageTabTroops() = default;
HeroesPageTabTroops::~HeroesPageTabTroops() = default;

std::vector<const Model::Configs::TroopsConfig*> HeroesPageTabTroops::DisplayedRows() const {
    auto configs = Configs();
    return Displayed<Model::Configs::TroopsConfig>(configs ? configs->TroopsTable() : nullptr);
}

bool HeroesPageTabTroops::IsFound(const Model::Configs::TroopsConfig& row) const {
    auto squads = Squads();
    return squads && squads->SquadIsFound(row.Key());
}

const Platform::SerializedMembers<HeroesPageTabTroops>& HeroesPageTabTroops::Serialized() {
    using T = HeroesPageTabTroops;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::infinityScroll_>("_infinityScroll"),
                           M::Member<&T::infinityElements_>("_infinityElements"),
                           M::Member<&T::entryCountInRow_>("_entryCountInRow")};
    return members;
}

// ---- the page

PageHeroes::PageHeroes() = default;
PageHeroes::~PageHeroes() = default;

void PageHeroes::Initialize() {
    if (auto buttons = tabButtons_.lock()) buttons->OnSliderButtonClicked.Subscribe([this](int32_t index) { SwitchPage(index); });
    // The map is filled from the layout references, which are locked again on each use; a tab that
    // is absent is simply skipped in ShowTab.
    tabs_.clear();
    tabs_[Tab::Heroes] = heroesPageTabHeroes_;
    tabs_[Tab::Troops] = heroesPageTabTroops_;
    tabs_[Tab::HeroCollections] = heroesPageTabHeroCollection_;
    if (auto reminder = uiReminderHeroCollections_.lock()) reminder->SetContent(CollectionReminderSource());
}

void PageHeroes::Subscribe() {
    ServiceBus::Instance().Subscribe<Meta::Managers::EventHeroFound>(this, &PageHeroes::OnHeroFound);
}

void PageHeroes::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventHeroFound>(this, &PageHeroes::OnHeroFound);
}

// Leaves the cards alone, since the heroes tab rebuilds them through its own subscription.
void PageHeroes::OnHeroFound(Meta::Managers::EventHeroFound&) {
    RefreshHeroesCaption();
    RefreshHeroCollection();
}

// Created on first request and then kept, so repeated calls return the same source.
// CollectionReminderSource works the same way and is first needed in Initialize.
std::shared_ptr<IReminderSource> PageHeroes::ReminderSource() {
    if (!heroesReminderSource_) heroesReminderSource_ = std::make_shared<HeroesReminderSource>();
    return heroesReminderSource_;
}

std::shared_ptr<HeroCollectionReminderSource> PageHeroes::CollectionReminderSource() {
    if (!heroCollectionReminderSource_) heroCollectionReminderSource_ = std::make_shared<HeroCollectionReminderSource>();
    return heroCollectionReminderSource_;
}

void PageHeroes::RefreshContent() {
    RefreshHeroesCaption();
    RefreshTroopsCaption();
    RefreshHeroCollection();
    auto heroes = Heroes();
    // Opens on the heroes once at least one has been found; with none, or without the manager, it
    // opens on the troops.
    const Tab start = heroes && !heroes->FoundHeroes().empty() ? Tab::Heroes : Tab::Troops;
    if (auto buttons = tabButtons_.lock()) buttons->SetIndex(static_cast<int32_t>(start));
    // Forced, so the tab rebuilds its content even if it is already visible; unforced, ShowTab
    // would only ask it for RefreshOpenedContent.
    ShowTab(start, true);
}

// Asking the already open page to refresh moves it on to the next tab instead of reloading the
// current one.
void PageHeroes::RefreshOpenedContent() { CycleTabs(); }

// The index is cast directly, so the order of the strip's buttons has to follow the values of Tab.
// An index with no entry in tabs_ would hide every tab.
void PageHeroes::SwitchPage(int32_t index) { ShowTab(static_cast<Tab>(index), false); }

void PageHeroes::ShowTab(Tab tab, bool force) {
    for (const auto& [key, weak] : tabs_) {
        auto view = weak.lock();
        if (!view) continue;
        // Choosing the tab that is already open does not rebuild it; the tab decides in
        // RefreshOpenedContent what a repeated click means.
        if (key == tab && view->IsVisible() && !force) {
            view->RefreshOpenedContent();
            continue;
        }
        // Runs for the other tabs too, which is what hides the one shown before; only the chosen
        // tab has its content refreshed.
        view->SetVisibility(key == tab);
        if (key == tab) view->RefreshContent();
    }
}

void PageHeroes::CycleTabs() {
    auto buttons = tabButtons_.lock();
    // The current index is kept by the strip and not by the page, so without a strip there is
    // nothing to cycle.
    if (!buttons) return;
    // Leaves the last tab out while collections are unavailable: from index 1 the next is (1 + 1)
    // % 2 = 0, but with collections (1 + 1) % 3 = 2. This relies on collections being the last
    // button.
    const int32_t n = CollectionsAvailable() ? 3 : 2;
    buttons->SliderButtonClicked((buttons->CurrentIndex() + 1) % n);
}

// Decides both whether the button is shown and whether cycling includes the tab, so the two agree.
// A missing service counts as unavailable.
bool PageHeroes::CollectionsAvailable() const {
    auto service = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroCollectionService>();
    return service && service->IsAvailable();
}

void PageHeroes::RefreshHeroesCaption() {
    auto heroes = Heroes();
    auto configs = Configs();
    const auto opened = heroes ? heroes->FoundHeroes().size() : 0u;
    // Uses the same filter as the heroes tab, so rows that are not displayed do not raise the
    // total.
    const auto total = Displayed<Model::Configs::HeroConfig>(configs ? configs->HeroTable() : nullptr).size();
    SetTexts(tabHeroesText_, Ember::Format("{0} {1}/{2}", Localization::Get(LocalizationKeyHeroes), opened, total));
}

// Called from RefreshContent; the found-hero event does not update this caption.
void PageHeroes::RefreshTroopsCaption() {
    auto squads = Squads();
    auto configs = Configs();
    const auto opened = squads ? squads->FoundSquads().size() : 0u;
    const auto total = Displayed<Model::Configs::TroopsConfig>(configs ? configs->TroopsTable() : nullptr).size();
    SetTexts(tabTroopsText_, Ember::Format("{0} {1}/{2}", Localization::Get(LocalizationKeyTroops), opened, total));
}

// Switches only the button; a collections tab that is already open is left as it is.
void PageHeroes::RefreshHeroCollection() { NodeActivation::SetActive(tabButtonHeroCollection_, CollectionsAvailable()); }

const Platform::SerializedMembers<PageHeroes>& PageHeroes::Serialized() {
    using T = PageHeroes;
    using M = Platform::SerializedMembers<T>;
    // A member missing from this list would not be filled from the layout. Its weak reference
    // would stay empty, and the code that locks it would skip its work without any error.
    static const M members{M::Member<&T::rootTransform_>("_rootTransform"),
                           M::Member<&T::tabButtons_>("_tabButtons"),
                           M::Member<&T::tabButtonHeroCollection_>("_tabButtonHeroCollection"),
                           M::Member<&T::tabHeroesText_>("_tabHeroesText"),
                           M::Member<&T::tabTroopsText_>("_tabTroopsText"),
                           M::Member<&T::heroesPageTabHeroes_>("_heroesPageTabHeroes"),
                           M::Member<&T::heroesPageTabTroops_>("_heroesPageTabTroops"),
                           M::Member<&T::heroesPageTabHeroCollection_>("_heroesPageTabHeroCollection"),
                           M::Member<&T::uiReminderHeroCollections_>("_uiReminderHeroCollections")};
    return members;
}

}  // namespace Client
