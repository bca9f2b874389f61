/*
 * Draws hero collections as tiles on a tab, as a window for one collection with its heroes and
 * tasks, and as a popup listing the bonuses. The config table supplies the rows and their order,
 * while HeroCollectionService supplies completed tasks, the last claimed index and the bonuses;
 * the views read these again on each refresh. Claiming runs in a loop: a task row sends a command,
 * and the views redraw when the claimed event arrives on the bus. The claimed index counts from
 * zero, so one is added wherever a count or an art stage is needed. A view has nothing to draw
 * before its SetContent, or RefreshContent for the tab.
 */
#include "client/ui/army/HeroCollectionScreens.h"

#include <algorithm>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ISfxClipPlayer.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/army/HeroCards.h"
#include "client/ui/army/HeroCollectionViews.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/InfinityScrollRectScroller.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/RichTextSharedAutoSize.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSetConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/HeroCollectionConfig.h"
#include "config/economy/HeroCollectionTaskConfig.h"
#include "config/LocalizationConfig.h"
#include "meta/army/HeroCollectionEvents.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/army/ArmyCommands.h"
#include "records/army/HeroCollectionBonusStruct.h"

namespace Client {
namespace {

using Meta::Managers::EventHeroCollectionRewardClaimed;
using Meta::Managers::EventHeroProgressChanged;
using Meta::Managers::HeroCollectionService;
using Model::Configs::HeroCollectionConfig;
using Model::Configs::HeroCollectionTaskConfig;
using Bonus = Meta::Army::HeroCollectionBonusStruct;

// May give null. The views that refresh on events then skip the work, while the window and the
// bonuses popup throw from SetContent.
std::shared_ptr<HeroCollectionService> CollectionService() {
    return ServiceLocator::Instance().GetInstance<HeroCollectionService>();
}

// Throws at once when the service is absent, so the callers can dereference the result without a
// check.
std::shared_ptr<BundlesTemplateService> Templates() {
    auto templates = ServiceLocator::Instance().GetInstance<BundlesTemplateService>();
    if (!templates) throw Ember::InvalidOperationException("No template service");
    return templates;
}

// An unbound or destroyed label is skipped, which lets a layout leave out captions it does not
// need.
void SetLabel(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->SetText(text);
}

// Turns a count into a fraction: 3 of 4 gives 0.75. A total of 0 gives 0 and avoids the division,
// and nothing is clamped here, so 5 of 4 would pass 1.25 on.
void SetSlider(const std::weak_ptr<Platform::Slider>& slider, int32_t value, int32_t total) {
    if (auto s = slider.lock()) s->SetValue(total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f);
}

std::string NameOf(const HeroCollectionConfig& collection) {
    return collection.NameRef() != nullptr ? collection.NameRef()->Value() : std::string();
}

// The value is already in percent and is not multiplied by 100. The plus sign is fixed, so zero is
// written with it as well.
std::string Percent(float value) { return "+" + Bonus::Format(value) + "%"; }

template <class TView>
std::vector<std::shared_ptr<IInfinityScroll2Element<HeroCollectionRow>>> Views(
    const std::vector<std::weak_ptr<TView>>& elements) {
    std::vector<std::shared_ptr<IInfinityScroll2Element<HeroCollectionRow>>> views;
    // Keeps the serialized order and drops elements that no longer exist, so the result may be
    // shorter than the input and its positions may shift.
    for (const auto& weak : elements) {
        if (auto view = weak.lock()) views.push_back(view);
    }
    return views;
}

}  // namespace

// ---- rules

namespace HeroCollectionRules {

// A collection counts as empty when it has no hero set or when its set lists no heroes. The tile,
// the header and the popup row all use this test to choose between their empty and normal layouts.
bool IsEmpty(const HeroCollectionConfig& collection) {
    const auto* set = collection.HeroSetIdRef();
    return set == nullptr || set->Heroes().empty();
}

// The tab and the bonuses popup both take their rows from here, which keeps their order the same.
// A missing config manager or table gives an empty list, and null rows are left out, so the
// callers may dereference each entry.
std::vector<HeroCollectionRow> Displayed() {
    std::vector<HeroCollectionRow> rows;
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* table = configs ? configs->HeroCollectionTable() : nullptr;
    if (table == nullptr) return rows;
    for (auto&& [key, row] : *table) {
        if (row != nullptr) rows.push_back(row);
    }
    // The stable sort keeps rows of equal Order in table order. Rows A, B and C with orders 3, 1
    // and 1 come out as B, C, A on every call.
    std::stable_sort(rows.begin(), rows.end(),
                     [](HeroCollectionRow a, HeroCollectionRow b) { return a->Order() < b->Order(); });
    return rows;
}

// True while a completed task still waits behind the last claimed one. With 3 tasks completed and
// a last claimed index of 1, 1 + 1 < 3 holds; once the index is 2, 3 < 3 fails and nothing is left
// to claim.
bool IsClaimable(const HeroCollectionService& service, const std::string& collectionKey) {
    const auto completed = static_cast<int32_t>(service.GetCollectionTasksCompleted(collectionKey).size());
    return completed > 0 && service.GetLastClaimedIndex(collectionKey) + 1 < completed;
}

// Translates between two lists: the service's index counts within its valid collections, while the
// scroll needs a position among the displayed rows. If the service answers 2 and that collection
// stands fifth on screen, the result is 4. The result is -1 when no collection qualifies, when the
// index lies past the valid list, or when the collection is not displayed.
int32_t DisplayedTarget(const HeroCollectionService& service, const std::vector<HeroCollectionRow>& displayed) {
    const int32_t index = service.GetLastCollectionIndexWithAnyCompletedTask();
    if (index < 0) return -1;
    const auto valid = service.GetValidCollections();
    if (static_cast<size_t>(index) >= valid.size()) return -1;
    // Matches by address, so both lists have to point at the same config rows.
    const auto it = std::find(displayed.begin(), displayed.end(), valid[static_cast<size_t>(index)]);
    return it == displayed.end() ? -1 : static_cast<int32_t>(it - displayed.begin());
}

}  // namespace HeroCollectionRules

// ---- tile

UIHeroCollectionElement::UIHeroCollectionElement() = default;
UIHeroCollectionElement::~UIHeroCollectionElement() = default;

// Null while the element has no node.
std::shared_ptr<Platform::RectTransform> UIHeroCollectionElement::LayoutRect() const {
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

void UIHeroCollectionElement::Initialize() {
    templates_ = Templates();
    // The illustration cache loads through the service held in templates_, so that has to be
    // assigned first.
    cache_ = std::make_unique<VurevadTemplateCache<UIHeroCollectionIllustration>>(*templates_);
    if (auto button = buttonOpenCollection_.lock()) button->OnClick.Subscribe([this] { ButtonOpenClicked(); });
    // The claim button opens the collection window just as the open button does; the claim itself
    // is made there, from a task row.
    if (auto button = buttonClaimReward_.lock()) button->OnClick.Subscribe([this] { ButtonOpenClicked(); });
    if (auto button = buttonComingSoon_.lock()) button->OnClick.Subscribe([this] { ButtonComingSoonClicked(); });
}

void UIHeroCollectionElement::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventHeroProgressChanged>(this, &UIHeroCollectionElement::OnProgress);
    bus.Subscribe<EventHeroCollectionRewardClaimed>(this, &UIHeroCollectionElement::OnClaimed);
}

void UIHeroCollectionElement::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventHeroProgressChanged>(this, &UIHeroCollectionElement::OnProgress);
    bus.Unsubscribe<EventHeroCollectionRewardClaimed>(this, &UIHeroCollectionElement::OnClaimed);
}

// Neither event is inspected, so a change to any hero or collection redraws this tile. That costs
// a few service reads but needs no knowledge of which heroes the collection requires.
void UIHeroCollectionElement::OnClaimed(EventHeroCollectionRewardClaimed&) { Refresh(); }
void UIHeroCollectionElement::OnProgress(EventHeroProgressChanged&) { Refresh(); }

// The scroll reuses a fixed set of tiles, so a tile can be handed another collection at any time;
// Refresh therefore sets each part again instead of assuming its former state. The index is not
// needed.
void UIHeroCollectionElement::SetContent(const HeroCollectionRow& entry, int32_t) {
    contentEntry_ = entry;
    Refresh();
}

// Leaves the tile untouched while it has no collection or the service is missing.
void UIHeroCollectionElement::Refresh() {
    auto service = CollectionService();
    if (contentEntry_ == nullptr || !service) return;
    const auto& key = contentEntry_->Key();
    const bool claimable = HeroCollectionRules::IsClaimable(*service, key);
    const std::string name = NameOf(*contentEntry_);
    SetLabel(captionCollectionName_, name);
    SetLabel(captionCollectionName2_, name);
    // Only the first caption gives way to the claim state; the second one keeps the same name set
    // and is not switched here.
    NodeActivation::SetActive(captionCollectionName_, !claimable);
    // The cache exists only after Initialize, so a refresh before that skips the art and still
    // fills the rest.
    if (contentEntry_->IllustrationIdRef() != nullptr && cache_) {
        auto art = cache_->SetOnRoot(contentEntry_->IllustrationIdRef(), artRoot_.Get());
        // The stage equals the number of claimed tasks: a last claimed index of 1 means two
        // claimed, hence stage 2.
        art->SetStage(service->GetLastClaimedIndex(key) + 1);
    }
    const bool empty = HeroCollectionRules::IsEmpty(*contentEntry_);
    NodeActivation::SetActive(modeEmpty_, empty);
    NodeActivation::SetActive(modeContent_, !empty);
    if (auto button = buttonClaimReward_.lock()) button->SetVisibility(claimable);
}

// A tile that has not been filled ignores the click, because the window's SetContent throws on a
// null collection.
void UIHeroCollectionElement::ButtonOpenClicked() {
    if (contentEntry_ == nullptr) return;
    UIManager::Instance()->ActivateWindow<UIWindowHeroCollection>(
        std::make_shared<UISetupWindowHeroCollection>(contentEntry_));
}

void UIHeroCollectionElement::ButtonComingSoonClicked() {
    UIManager::Instance()->ShowHint(Localization::Get("lock_coming_soon"));
}

const Platform::SerializedMembers<UIHeroCollectionElement>& UIHeroCollectionElement::Serialized() {
    using T = UIHeroCollectionElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::artRoot_>("_artRoot"),
                           M::Member<&T::captionCollectionName_>("_captionCollectionName"),
                           M::Member<&T::captionCollectionName2_>("_captionCollectionName2"),
                           M::Member<&T::modeContent_>("_modeContent"),
                           M::Member<&T::modeEmpty_>("_modeEmpty"),
                           M::Member<&T::buttonOpenCollection_>("_buttonOpenCollection"),
                           M::Member<&T::buttonComingSoon_>("_buttonComingSoon"),
                           M::Member<&T::buttonClaimReward_>("_buttonClaimReward")};
    return members;
}

// ---- jump buttons

HeroesPageTabHeroCollectionScrollerButtons::HeroesPageTabHeroCollectionScrollerButtons() = default;
HeroesPageTabHeroCollectionScrollerButtons::~HeroesPageTabHeroCollectionScrollerButtons() = default;

// The row list is kept by address and not copied, so the caller must keep that same vector alive.
// In return, later changes to its contents are seen without another call.
void HeroesPageTabHeroCollectionScrollerButtons::SetContent(std::shared_ptr<HeroCollectionService> service,
                                                            const std::vector<HeroCollectionRow>* displayed) {
    service_ = std::move(service);
    displayed_ = displayed;
}

// Worked out afresh on each call, so the answer follows the service and the current rows. -1 means
// there is no target to jump to, which is also the answer before SetContent.
int32_t HeroesPageTabHeroCollectionScrollerButtons::GetCurrentTarget() {
    if (!service_ || displayed_ == nullptr) return -1;
    return HeroCollectionRules::DisplayedTarget(*service_, *displayed_);
}

const Platform::SerializedMembers<HeroesPageTabHeroCollectionScrollerButtons>&
HeroesPageTabHeroCollectionScrollerButtons::Serialized() {
    return MembersOf<HeroesPageTabHeroCollectionScrollerButtons>();
}

// ---- tab

HeroesPageTabHeroCollection::HeroesPageTabHeroCollection() = default;
HeroesPageTabHeroCollection::~HeroesPageTabHeroCollection() = default;

// Looked up on first use and then kept. A failed lookup is not remembered, so the next call tries
// again.
std::shared_ptr<HeroCollectionService> HeroesPageTabHeroCollection::Service() {
    if (!service_) service_ = CollectionService();
    return service_;
}

void HeroesPageTabHeroCollection::Initialize() {
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { ButtonInfoClicked(); });
    if (auto popup = popupInfo_.lock()) {
        // The popup is told which button opens it and starts hidden; ButtonInfoClicked shows it.
        popup->SetOpenButton(buttonInfo_.lock());
        popup->SetVisibility(false);
    }
    if (auto button = buttonCollectionBonuses_.lock())
        button->OnClick.Subscribe([this] { ButtonCollectionBonusesClicked(); });
    if (auto buttons = scrollerButtons_.lock()) {
        // Passes the address of rows_, which is still empty at this point, so the first update
        // finds no target. RefreshContent assigns into the same vector and updates the buttons
        // again.
        buttons->SetContent(Service(), &rows_);
        buttons->UpdateButtons();
    }
    // The tab owns the tween provider and the scroll receives a raw pointer, so tween_ must stay
    // alive as long as the scroll may animate.
    tween_ = std::make_unique<InfinityScroll2TweeningProvider>(EaseType::Linear);
    if (auto scroll = infinityScroll2_.lock()) scroll->SetTweenProvider(tween_.get());
}

void HeroesPageTabHeroCollection::Subscribe() {
    ServiceBus::Instance().Subscribe<EventHeroCollectionRewardClaimed>(this, &HeroesPageTabHeroCollection::OnClaimed);
}

void HeroesPageTabHeroCollection::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<EventHeroCollectionRewardClaimed>(this, &HeroesPageTabHeroCollection::OnClaimed);
}

// Rebuilds the tab from config and service. The rows have to be assigned before the provider is
// built from them and before the jump buttons are updated, since both read rows_.
void HeroesPageTabHeroCollection::RefreshContent() {
    RefreshBonus();
    rows_ = HeroCollectionRules::Displayed();
    if (auto scroll = infinityScroll2_.lock()) {
        // Owned here because the scroll gets only a raw pointer to it; replacing provider_
        // therefore has to be followed by SetContent, as it is below. Without a grid the scroll is
        // given a null size provider.
        provider_ = std::make_unique<InfinityScroll2DefaultContentProvider<HeroCollectionRow>>(rows_, Views(infinityElements_));
        auto grid = grid_.lock();
        scroll->SetContent(provider_.get(), grid ? static_cast<IInfinityScroll2SizeProvider*>(grid.get()) : nullptr, 0);
    }
    if (auto buttons = scrollerButtons_.lock()) buttons->UpdateButtons();
    // The visit is reported only if the config manager, the alias row and its collection content
    // all exist; the tab is already filled by then, so a missing link costs just this step.
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* alias = configs ? configs->Alias() : nullptr;
    if (alias != nullptr && alias->ContentHeroCollectionIdRef() != nullptr)
        ContentManagerClient::Visit(*alias->ContentHeroCollectionIdRef());
}

// Returns to the first row when the tab is opened, but leaves a running scroll animation to finish
// instead of cutting it off.
void HeroesPageTabHeroCollection::RefreshOpenedContent() {
    auto scroll = infinityScroll2_.lock();
    if (scroll && !scroll->IsAnimating()) scroll->SetIndex(0);
}

// Without the service a default Bonus is shown, so the captions are still written. Each caption
// takes its active colour only for a bonus above 0; health and damage are judged separately, so
// one can be lit while the other is not.
void HeroesPageTabHeroCollection::RefreshBonus() {
    auto service = Service();
    const Bonus bonus = service ? service->GetBonusAll() : Bonus{};
    if (auto caption = captionHpBonus_.lock()) {
        caption->SetText(Ember::Format(Localization::GetTranslation(LocalizationHpBonus, "hp bonus {0}"),
                                       bonus.HealthBonusString()));
        caption->SetColor(bonus.HealthBonus > 0 ? colorHpBonusActive_ : colorBonusIsNotActive_);
    }
    if (auto caption = captionDmgBonus_.lock()) {
        caption->SetText(Ember::Format(Localization::GetTranslation(LocalizationDmgBonus, "dmg bonus {0}"),
                                       bonus.DamageBonusString()));
        caption->SetColor(bonus.DamageBonus > 0 ? colorDmgBonusActive_ : colorBonusIsNotActive_);
    }
}

// A claim changes the totals and the look of the tiles, but not which collections exist or their
// order, as those come from config. So the rows and the provider are kept and only the visible
// tiles are redrawn.
void HeroesPageTabHeroCollection::OnClaimed(EventHeroCollectionRewardClaimed&) {
    RefreshBonus();
    if (auto scroll = infinityScroll2_.lock()) scroll->RefreshVisibleElements();
}

void HeroesPageTabHeroCollection::ButtonInfoClicked() {
    if (auto popup = popupInfo_.lock()) popup->SetVisibility(true);
}

void HeroesPageTabHeroCollection::ButtonCollectionBonusesClicked() {
    UIManager::Instance()->ActivatePopup<UIPopupHeroCollection>(std::make_shared<UISetupPopupHeroCollection>());
}

const Platform::SerializedMembers<HeroesPageTabHeroCollection>& HeroesPageTabHeroCollection::Serialized() {
    using T = HeroesPageTabHeroCollection;
    using M = Platform::SerializedMembers<T>;
    // The strings need not follow the field names: grid_ is listed as "_infinityScroll2Grid".
    // Check the string, not the field, when matching serialized data.
    static const M members{M::Member<&T::captionHpBonus_>("_captionHpBonus"),
                           M::Member<&T::captionDmgBonus_>("_captionDmgBonus"),
                           M::Member<&T::colorHpBonusActive_>("_colorHpBonusActive"),
                           M::Member<&T::colorDmgBonusActive_>("_colorDmgBonusActive"),
                           M::Member<&T::colorBonusIsNotActive_>("_colorBonusIsNotActive"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::popupInfo_>("_popupInfo"),
                           M::Member<&T::infinityScroll2_>("_infinityScroll2"),
                           M::Member<&T::grid_>("_infinityScroll2Grid"),
                           M::Member<&T::infinityElements_>("_infinityElements"),
                           M::Member<&T::scroller_>("_scroller"),
                           M::Member<&T::scrollerButtons_>("_scrollerButtons"),
                           M::Member<&T::buttonCollectionBonuses_>("_buttonCollectionBonuses")};
    return members;
}

// ---- header

UIHeroCollectionHeader::UIHeroCollectionHeader() = default;
UIHeroCollectionHeader::~UIHeroCollectionHeader() = default;

void UIHeroCollectionHeader::Initialize() {
    templates_ = Templates();
    // SetContent skips the art while this cache is missing, so Initialize has to run before the
    // header is filled.
    cache_ = std::make_unique<VurevadTemplateCache<UIHeroCollectionIllustration>>(*templates_);
}

void UIHeroCollectionHeader::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventHeroCollectionRewardClaimed>(this, &UIHeroCollectionHeader::OnClaimed);
    bus.Subscribe<EventHeroProgressChanged>(this, &UIHeroCollectionHeader::OnProgress);
}

void UIHeroCollectionHeader::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventHeroCollectionRewardClaimed>(this, &UIHeroCollectionHeader::OnClaimed);
    bus.Unsubscribe<EventHeroProgressChanged>(this, &UIHeroCollectionHeader::OnProgress);
}

// Updates the numbers first, then moves the art to its new stage with an animation. SetContent
// sets the stage directly instead, because opening a collection is not a change the player has
// just made.
void UIHeroCollectionHeader::OnClaimed(EventHeroCollectionRewardClaimed&) {
    SetProgress();
    auto service = CollectionService();
    if (artCacheInstance_ && contentEntry_ != nullptr && service)
        artCacheInstance_->SetStageAnimated(service->GetLastClaimedIndex(contentEntry_->Key()) + 1);
}

// Hero progress can change the number of missing heroes but not the claimed index, so the art is
// left alone.
void UIHeroCollectionHeader::OnProgress(EventHeroProgressChanged&) { SetProgress(); }

void UIHeroCollectionHeader::SetContent(const HeroCollectionConfig& entry) {
    // Stored before SetProgress runs, which returns early without a collection. The config row is
    // held by address and must outlive the header's use of it.
    contentEntry_ = &entry;
    SetLabel(captionCollection_, NameOf(entry));
    const bool empty = HeroCollectionRules::IsEmpty(entry);
    SetContentMode(empty ? ContentMode::Template : ContentMode::Common);
    if (!empty && entry.IllustrationIdRef() != nullptr && cache_)
        artCacheInstance_ = cache_->SetOnRoot(entry.IllustrationIdRef(), rootArtCommon_.Get());
    SetProgress();
    auto service = CollectionService();
    // Repeats the null check on the art because there is none if the collection has no
    // illustration or the cache is missing.
    if (artCacheInstance_ && service) artCacheInstance_->SetStage(service->GetLastClaimedIndex(entry.Key()) + 1);
}

// Picks one of three displays, in this order: all tasks claimed, nothing claimed while heroes are
// missing, and otherwise progress. The completed case returns before the required heroes are
// counted, since that number is not shown there.
void UIHeroCollectionHeader::SetProgress() {
    auto service = CollectionService();
    if (contentEntry_ == nullptr || !service) return;
    const auto& key = contentEntry_->Key();
    const auto taskCount = static_cast<int32_t>(service->GetCollectionTasks(key).size());
    const Bonus current = service->GetBonus(key);
    const Bonus maximum = service->GetBonusMax(key);
    // A count, not an index: with a last claimed index of 2 and five tasks it is 3, and the slider
    // below reads "3/5".
    const int32_t claimed = service->GetLastClaimedIndex(key) + 1;
    auto bonus = collectionBonus_.lock();
    if (claimed == taskCount) {
        SetMode(Mode::Completed);
        // The finished collection passes only the current values; the other displays also pass the
        // maximum, so the player sees what can still be gained.
        if (bonus) bonus->SetContent(current.DamageBonus, current.HealthBonus);
        return;
    }
    int32_t missing = 0;
    auto heroes = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroesManager>();
    for (const auto* hero : service->GetRequiredHeroes(key)) {
        // Level 0 is what marks a required hero as missing. Without the manager none are counted,
        // and the header falls through to the progress display.
        if (heroes && heroes->GetLevel(*hero) == 0) ++missing;
    }
    if (bonus) bonus->SetContent(current.DamageBonus, maximum.DamageBonus, current.HealthBonus, maximum.HealthBonus);
    // Missing heroes matter only until the first claim. With two heroes missing and nothing
    // claimed the header shows the missing count; with one task claimed and the same two missing
    // it shows progress.
    if (claimed <= 0 && missing > 0) {
        SetMode(Mode::NotStarted);
        SetLabel(captionHeroesMissing_,
                 Ember::Format(Localization::GetTranslation("caption_hero_missing_format", "missing heroes: {0}"), missing));
        return;
    }
    SetMode(Mode::Progress);
    SetSlider(modeProgressSlider_, claimed, taskCount);
    SetLabel(captionSlider_, Ember::Format("{0}/{1}", claimed, taskCount));
}

// Sets all three roots on each call, so exactly one display is switched on whichever was shown
// before.
void UIHeroCollectionHeader::SetMode(Mode mode) {
    mode_ = mode;
    NodeActivation::SetActive(modeMaxLevel_, mode == Mode::Completed);
    NodeActivation::SetActive(modeProgress_, mode == Mode::Progress);
    NodeActivation::SetActive(modeHeroMissing_, mode == Mode::NotStarted);
}

// The template layout stands in for a collection without heroes; the two roots are always switched
// together.
void UIHeroCollectionHeader::SetContentMode(ContentMode mode) {
    NodeActivation::SetActive(contentModeCommon_, mode == ContentMode::Common);
    NodeActivation::SetActive(contentModeTemplate_, mode == ContentMode::Template);
}

const Platform::SerializedMembers<UIHeroCollectionHeader>& UIHeroCollectionHeader::Serialized() {
    using T = UIHeroCollectionHeader;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::contentModeCommon_>("_contentModeCommon"),
                           M::Member<&T::captionCollection_>("_captionCollection"),
                           M::Member<&T::rootArtCommon_>("_rootArtCommon"),
                           M::Member<&T::collectionBonus_>("_collectionBonus"),
                           M::Member<&T::contentModeTemplate_>("_contentModeTemplate"),
                           M::Member<&T::modeMaxLevel_>("_modeMaxLevel"),
                           M::Member<&T::modeProgress_>("_modeProgress"),
                           M::Member<&T::modeProgressSlider_>("_modeProgressSlider"),
                           M::Member<&T::captionSlider_>("_captionSlider"),
                           M::Member<&T::modeHeroMissing_>("_modeHeroMissing"),
                           M::Member<&T::captionHeroesMissing_>("_captionHeroesMissing")};
    return members;
}

// ---- task rows

IHeroCollectionTaskElementDataProvider::~IHeroCollectionTaskElementDataProvider() = default;

// Keeps the task by address and shares the service. The getters dereference the service unchecked,
// so it must not be null; the window makes sure of that before it builds any provider.
DefaultHeroCollectionTaskElementDataProvider::DefaultHeroCollectionTaskElementDataProvider(
    const HeroCollectionTaskConfig& task, std::shared_ptr<HeroCollectionService> service)
    : task_(&task), service_(std::move(service)) {}
DefaultHeroCollectionTaskElementDataProvider::~DefaultHeroCollectionTaskElementDataProvider() = default;

// Progress, target and claimed state are asked from the service on each call and never stored, so
// a row can be redrawn after an event with the same provider.
int32_t DefaultHeroCollectionTaskElementDataProvider::Progress() const { return service_->GetTaskProgress(task_->Key()); }
int32_t DefaultHeroCollectionTaskElementDataProvider::TargetProgress() const {
    return service_->GetTaskProgressTarget(task_->Key());
}
bool DefaultHeroCollectionTaskElementDataProvider::IsClaimed() const { return service_->IsClaimed(*task_); }

UIWindowHeroCollectionTaskElement::UIWindowHeroCollectionTaskElement() = default;
UIWindowHeroCollectionTaskElement::~UIWindowHeroCollectionTaskElement() = default;

void UIWindowHeroCollectionTaskElement::Initialize() {
    if (auto button = buttonClaim_.lock()) button->OnClick.Subscribe([this] { ButtonClaimClicked(); });
}

void UIWindowHeroCollectionTaskElement::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventHeroProgressChanged>(this, &UIWindowHeroCollectionTaskElement::OnProgress);
    bus.Subscribe<EventHeroCollectionRewardClaimed>(this, &UIWindowHeroCollectionTaskElement::OnClaimed);
}

void UIWindowHeroCollectionTaskElement::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventHeroProgressChanged>(this, &UIWindowHeroCollectionTaskElement::OnProgress);
    bus.Unsubscribe<EventHeroCollectionRewardClaimed>(this, &UIWindowHeroCollectionTaskElement::OnClaimed);
}

// Any claim or hero progress redraws the row, without checking whether it concerns this task; one
// claim can cover several rows at once.
void UIWindowHeroCollectionTaskElement::OnClaimed(EventHeroCollectionRewardClaimed&) { RefreshContent(); }
void UIWindowHeroCollectionTaskElement::OnProgress(EventHeroProgressChanged&) { RefreshContent(); }

// Only stores the provider; the row shows nothing new until RefreshContent is called, as FillTasks
// does right after it.
void UIWindowHeroCollectionTaskElement::SetContent(std::shared_ptr<IHeroCollectionTaskElementDataProvider> dataProvider) {
    dataProvider_ = std::move(dataProvider);
}

// Empty for a row without a provider. The window compares this key with the claimed tasks to find
// the rows that pay out.
std::string UIWindowHeroCollectionTaskElement::TaskId() const {
    return dataProvider_ ? dataProvider_->Task().Key() : std::string();
}

// Reads progress, target and claimed state once each, so the slider, caption and button of one
// redraw agree with one another.
void UIWindowHeroCollectionTaskElement::RefreshContent() {
    if (!dataProvider_) return;
    const auto& task = dataProvider_->Task();
    SetLabel(captionTaskDescription_, task.DescriptionRef() != nullptr ? task.DescriptionRef()->Value() : std::string());
    const int32_t progress = dataProvider_->Progress();
    const int32_t target = dataProvider_->TargetProgress();
    const bool claimed = dataProvider_->IsClaimed();
    SetSlider(sliderProgress_, progress, target);
    // Shows the count while the target is ahead and a text from the target on: with a target of 5,
    // progress 4 reads "4/5", while 5 or 6 shows the completed text and never "6/5".
    SetLabel(captionSlider_,
             progress < target ? Ember::Format("{0}/{1}", progress, target) : Localization::Get(LocalizationCompleted));
    NodeActivation::SetActive(modeDone_, claimed);
    // Offered only between completion and claiming. Once the claim is recorded the button goes and
    // the done mark above takes over.
    if (auto button = buttonClaim_.lock()) button->SetVisibility(!claimed && progress >= target);

    // A row shows one bonus kind. Health decides: above 0 it supplies both sprite and number,
    // otherwise the damage sprite and value are used.
    const bool health = task.HealthBonus() > 0;
    if (auto image = imageRewardBonus_.lock()) image->SetSprite(health ? spriteRewardHealth_ : spriteRewardDamage_);
    SetLabel(captionRewardBonus_, Percent(health ? task.HealthBonus() : task.DamageBonus()));
    if (auto reward = currencyReward_.lock()) reward->SetContent(task.RewardCurrencyIdRef(), task.RewardAmount());
}

void UIWindowHeroCollectionTaskElement::ButtonClaimClicked() {
    // A pooled row may exist before it has a task, and there is no collection to claim for then.
    // The row itself is not changed here; it redraws when the claimed event arrives.
    if (!dataProvider_) return;
    // The collection claims every waiting task, not only this one.
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::HeroCollection::HeroCollectionClaimRewardCommand(
            dataProvider_->Task().HeroCollectionId()));
}

const Platform::SerializedMembers<UIWindowHeroCollectionTaskElement>& UIWindowHeroCollectionTaskElement::Serialized() {
    using T = UIWindowHeroCollectionTaskElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::imageRewardBonus_>("_imageRewardBonus"),
                           M::Member<&T::spriteRewardHealth_>("_spriteRewardHealth"),
                           M::Member<&T::spriteRewardDamage_>("_spriteRewardDamage"),
                           M::Member<&T::captionRewardBonus_>("_captionRewardBonus"),
                           M::Member<&T::captionTaskDescription_>("_captionTaskDescription"),
                           M::Member<&T::currencyReward_>("_currencyReward"),
                           M::Member<&T::buttonClaim_>("_buttonClaim"),
                           M::Member<&T::sliderProgress_>("_sliderProgress"),
                           M::Member<&T::captionSlider_>("_captionSlider"),
                           M::Member<&T::modeDone_>("_modeDone"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

// ---- window

UISetupWindowHeroCollection::UISetupWindowHeroCollection() = default;
// Holds the collection by address. The default constructor leaves the choice of collection to the
// caller, and the window refuses a null one.
UISetupWindowHeroCollection::UISetupWindowHeroCollection(const HeroCollectionConfig* contentEntry)
    : ContentEntry(contentEntry) {}
UISetupWindowHeroCollection::~UISetupWindowHeroCollection() = default;

UIWindowHeroCollection::UIWindowHeroCollection() = default;
UIWindowHeroCollection::~UIWindowHeroCollection() = default;

void UIWindowHeroCollection::Initialize() {
    UIWindowBase::Initialize();
    // A second way to close, besides the button listed as "_buttonClose".
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { ButtonInfoClicked(); });
    if (auto button = buttonShowFullArt_.lock()) button->OnClick.Subscribe([this] { ButtonShowFullArtClicked(); });
    if (auto button = buttonCloseFullArt_.lock()) button->OnClick.Subscribe([this] { ButtonCloseFullArtClicked(); });
    if (auto popup = popupInfo_.lock()) {
        popup->SetOpenButton(buttonInfo_.lock());
        popup->SetVisibility(false);
    }
    // The full art starts hidden, and its instance is made only when the player first asks for it.
    NodeActivation::SetActive(rootFullArt_, false);
}

void UIWindowHeroCollection::Subscribe() {
    // The base class has subscriptions of its own, so its version has to be called here and in
    // Unsubscribe.
    UIWindowBase::Subscribe();
    ServiceBus::Instance().Subscribe<EventHeroCollectionRewardClaimed>(this, &UIWindowHeroCollection::OnClaimed);
}

void UIWindowHeroCollection::Unsubscribe() {
    UIWindowBase::Unsubscribe();
    ServiceBus::Instance().Unsubscribe<EventHeroCollectionRewardClaimed>(this, &UIWindowHeroCollection::OnClaimed);
}

// Fails loudly on a null collection or a missing service, before any part of the window changes.
// The later steps depend on this: FillHeroes and FillTasks use service_ and contentEntry_ without
// checking them.
bool UIWindowHeroCollection::SetContent(UISetupWindowHeroCollection& setup) {
    if (setup.ContentEntry == nullptr) throw Ember::ArgumentNullException("ContentEntry");
    service_ = CollectionService();
    if (!service_) throw Ember::InvalidOperationException("No hero collection service");
    contentEntry_ = setup.ContentEntry;
    if (auto header = heroCollectionHeader_.lock()) header->SetContent(*contentEntry_);
    FillHeroes();
    FillTasks();
    return true;
}

// The layout has a fixed row of card slots. With five slots and three required heroes, slots 0 to
// 2 are filled and 3 and 4 are hidden; heroes beyond the last slot are not shown.
void UIWindowHeroCollection::FillHeroes() {
    const auto heroes = service_->GetRequiredHeroes(contentEntry_->Key());
    auto manager = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroesManager>();
    for (size_t i = 0; i < heroCards_.size(); ++i) {
        auto card = heroCards_[i].lock();
        if (!card) continue;
        card->SetVisibility(i < heroes.size());
        // Without the manager each hero is drawn as not found. The same i < size() test guards the
        // index, since the loop runs over the slots and not the heroes.
        if (i < heroes.size()) card->SetContent(*heroes[i], manager && manager->IsHeroFound(heroes[i]->Key()));
    }
}

// Builds the task rows from scratch: the old ones go back to the pool, the tasks are sorted, and
// each gets a row in that order. It runs when the window is filled, not on a claim, so rows keep
// their places while the player is claiming.
void UIWindowHeroCollection::FillTasks() {
    // Made on first use and kept, so a refill can reuse rows. Without a template there is no pool
    // and the task list stays empty.
    if (!pool_ && taskElementTemplate_)
        pool_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIWindowHeroCollectionTaskElement>>(taskElementTemplate_,
                                                                                                    rootContents_.Get());
    tasks_.clear();
    if (!pool_) return;
    pool_->ReleaseAll();
    // The claimed and completed states are taken once per task before sorting, so the comparison
    // stays consistent and does not ask the service again for each pair.
    struct Entry {
        std::shared_ptr<IHeroCollectionTaskElementDataProvider> Provider;
        bool Claimed;
        bool Completed;
    };
    std::vector<Entry> entries;
    for (auto* task : service_->GetCollectionTasks(contentEntry_->Key())) {
        auto provider = std::make_shared<DefaultHeroCollectionTaskElementDataProvider>(*task, service_);
        entries.push_back({provider, provider->IsClaimed(), provider->Progress() >= provider->TargetProgress()});
    }
    // Unclaimed tasks come first, among them the completed ones, then lower target levels. Take A
    // claimed at level 1, B completed at level 3, C unfinished at level 5 and D completed at level
    // 2: the order becomes D, B, C, A. Full ties keep the service's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.Claimed != b.Claimed) return !a.Claimed;
        if (a.Completed != b.Completed) return a.Completed;
        return a.Provider->Task().TargetLevel() < b.Provider->Task().TargetLevel();
    });
    std::vector<std::shared_ptr<Platform::Label>> descriptions;
    for (auto& entry : entries) {
        auto element = pool_->Get();
        // The number of rows placed so far is the index of this one. It has to be set explicitly
        // because a row reused from the pool may still sit at its former place among its siblings.
        if (auto* node = element->Node()) Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(tasks_.size()));
        element->SetContent(entry.Provider);
        element->RefreshContent();
        if (auto caption = element->DescriptionCaption()) descriptions.push_back(caption);
        tasks_.push_back(element);
    }
    // Runs after the loop, since a shared text size can be found only when all the descriptions
    // have been filled in.
    if (auto autoSize = sharedAutoSize_.lock()) {
        autoSize->SetContent(descriptions);
        autoSize->RefreshMinSize();
    }
}

// Plays the reward effects for the rows that were just claimed. The rows redraw themselves through
// their own handler; here each visible row whose task is in the event sends out its currency
// animation, and hidden rows are skipped.
void UIWindowHeroCollection::OnClaimed(EventHeroCollectionRewardClaimed& event) {
    auto flyIn = ICurrencyFlyIn::Current();
    for (const auto& element : tasks_) {
        if (!element || !element->IsVisible()) continue;
        if (std::find(event.Tasks.begin(), event.Tasks.end(), element->TaskId()) == event.Tasks.end()) continue;
        // A missing emit source or fly-in service drops only the animation; the claim has already
        // happened.
        if (auto emit = element->EmitSource(); emit && flyIn)
            flyIn->TryPlayAnimationEvent(HeroCollectionService::Placement(), *emit);
    }
    const float now = Platform::Time::RealtimeSinceStartup();
    // Keeps the sound from overlapping itself. A clip of 2 seconds started at time 10 blocks
    // another until 12, so a claim at 11 is silent and one at 13 plays. Without a clip the length
    // counts as 0.
    if (now > tsStainedGlassSfx_) {
        ISfxClipPlayer::Current()->PlaySFX(sfxStainedGlass_, 0.0f);
        tsStainedGlassSfx_ = now + (sfxStainedGlass_ ? sfxStainedGlass_->Length : 0.0f);
    }
}

void UIWindowHeroCollection::ButtonInfoClicked() {
    if (auto popup = popupInfo_.lock()) popup->SetVisibility(true);
}

void UIWindowHeroCollection::ButtonShowFullArtClicked() {
    // The root is shown first, so when the art already exists, or cannot be made, the button still
    // opens the full view.
    NodeActivation::SetActive(rootFullArt_, true);
    // The copy is made once; later openings only show the root again.
    if (fullArtInstance_.Get() != nullptr || contentEntry_ == nullptr) return;
    auto header = heroCollectionHeader_.lock();
    const auto& shown = header ? header->Illustration() : nullptr;
    auto* root = rootFullArt_.Get();
    // The header's art has to exist because its width sets the scale further down.
    if (!shown || shown->Node() == nullptr || root == nullptr || contentEntry_->IllustrationIdRef() == nullptr) return;
    // The copy is made from the illustration's template and not from the header's instance, so it
    // starts without whatever state that instance has reached. Its stage is therefore set
    // separately below.
    const auto original = Templates()->LoadSceneNode(contentEntry_->IllustrationIdRef());
    if (!original) return;
    auto engine = Platform::Engine::Current();
    auto& clone = engine->Instantiate(*original, root);
    fullArtInstance_ = clone.Handle();
    if (auto art = clone.GetComponent<UIHeroCollectionIllustration>())
        art->SetStage(service_ ? service_->GetLastClaimedIndex(contentEntry_->Key()) + 1 : 0);
    auto rect = Platform::RectTransform::Of(clone);
    auto rootRect = Platform::RectTransform::Of(*root);
    auto shownRect = Platform::RectTransform::Of(*shown->Node());
    if (!rect) return;
    // Anchors and pivot all go to the centre, so the position of zero centres the art and the
    // rotation and scaling below turn around its middle.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // Sideways, so that the art's width fills the root's height.
    clone.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // A header art 960 wide in a root 1920 high gives a scale of 1920 / 960 = 2. If either size
    // cannot be read, or the width is 0, the scale stays 1. One factor on all axes keeps the
    // proportions.
    const float width = shownRect ? shownRect->GetRect().width : 0.0f;
    const float scale = width > 0.0f && rootRect ? rootRect->GetRect().height / width : 1.0f;
    clone.GetTransform().SetLocalScale({scale, scale, scale});
}

// Only hides the root; the art inside is kept for the next opening.
void UIWindowHeroCollection::ButtonCloseFullArtClicked() { NodeActivation::SetActive(rootFullArt_, false); }

const Platform::SerializedMembers<UIWindowHeroCollection>& UIWindowHeroCollection::Serialized() {
    using T = UIWindowHeroCollection;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::heroCollectionHeader_>("_heroCollectionHeader"),
                           M::Member<&T::heroCards_>("_heroCards"),
                           M::Member<&T::rootContents_>("_rootContents"),
                           M::Member<&T::taskElementTemplate_>("_taskElementTemplate"),
                           M::Member<&T::sharedAutoSize_>("_sharedAutoSize"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::popupInfo_>("_popupInfo"),
                           M::Member<&T::sfxStainedGlass_>("_sfxStainedGlass"),
                           M::Member<&T::buttonShowFullArt_>("_buttonShowFullArt"),
                           M::Member<&T::buttonCloseFullArt_>("_buttonCloseFullArt"),
                           M::Member<&T::rootFullArt_>("_rootFullArt")};
    return members;
}

// ---- bonuses popup

UIPopupHeroCollectionInfinityElement::UIPopupHeroCollectionInfinityElement() = default;
UIPopupHeroCollectionInfinityElement::~UIPopupHeroCollectionInfinityElement() = default;

std::shared_ptr<Platform::RectTransform> UIPopupHeroCollectionInfinityElement::LayoutRect() const {
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

// Fills a reusable row from its collection. An empty collection gets just its name and the empty
// layout, and returns before any bonus is read. The index is not used.
void UIPopupHeroCollectionInfinityElement::SetContent(const HeroCollectionRow& entry, int32_t) {
    contentEntry_ = entry;
    if (entry == nullptr) return;
    SetLabel(captionCollectionName_, NameOf(*entry));
    const bool empty = HeroCollectionRules::IsEmpty(*entry);
    NodeActivation::SetActive(modeEmpty_, empty);
    NodeActivation::SetActive(modeContent_, !empty);
    auto service = CollectionService();
    if (empty || !service) return;
    const auto& key = entry->Key();
    const Bonus current = service->GetBonus(key);
    const Bonus maximum = service->GetBonusMax(key);
    // The maximum decides which bonus blocks appear, so a bonus that can be earned is shown even
    // while its current value is still 0.
    NodeActivation::SetActive(modeHpBonus_, maximum.HealthBonus > 0);
    NodeActivation::SetActive(modeDmgBonus_, maximum.DamageBonus > 0);
    const float x = current.HealthBonus > 0 ? current.HealthBonus : current.DamageBonus;
    const float y = maximum.HealthBonus > 0 ? maximum.HealthBonus : maximum.DamageBonus;
    const std::string text = "+" + Bonus::Format(x) + "% (MAX " + Bonus::Format(y) + "%)";
    // The caption follows the maximum as well: with a maximum of 0 for health and 8 for damage,
    // the text goes to the damage caption. The other caption is left as it was.
    SetLabel(maximum.HealthBonus > 0 ? captionBonusHpValue_ : captionBonusDamageValue_, text);
    const int32_t claimed = service->GetLastClaimedIndex(key) + 1;
    const auto taskCount = static_cast<int32_t>(service->GetCollectionTasks(key).size());
    // Slider and caption use the same pair: a last claimed index of 1 with four tasks gives "2/4"
    // and a slider at 0.5.
    SetSlider(sliderProgress_, claimed, taskCount);
    SetLabel(captionSlider_, Ember::Format("{0}/{1}", claimed, taskCount));
}

const Platform::SerializedMembers<UIPopupHeroCollectionInfinityElement>&
UIPopupHeroCollectionInfinityElement::Serialized() {
    using T = UIPopupHeroCollectionInfinityElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionCollectionName_>("_captionCollectionName"),
                           M::Member<&T::sliderProgress_>("_sliderProgress"),
                           M::Member<&T::captionSlider_>("_captionSlider"),
                           M::Member<&T::modeEmpty_>("_modeEmpty"),
                           M::Member<&T::modeContent_>("_modeContent"),
                           M::Member<&T::modeHpBonus_>("_modeHpBonus"),
                           M::Member<&T::captionBonusHpValue_>("_captionBonusHpValue"),
                           M::Member<&T::modeDmgBonus_>("_modeDmgBonus"),
                           M::Member<&T::captionBonusDamageValue_>("_captionBonusDamageValue")};
    return members;
}

UISetupPopupHeroCollection::UISetupPopupHeroCollection() = default;
UISetupPopupHeroCollection::~UISetupPopupHeroCollection() = default;

UIPopupHeroCollection::UIPopupHeroCollection() = default;
UIPopupHeroCollection::~UIPopupHeroCollection() = default;

// Shows the totals above a scroll list of the collections. Nothing is subscribed here, so the
// numbers are those of the moment the popup was opened.
bool UIPopupHeroCollection::SetContent(UISetupPopupHeroCollection&) {
    auto service = CollectionService();
    if (!service) throw Ember::InvalidOperationException("No hero collection service");
    const Bonus total = service->GetBonusAll();
    SetLabel(captionHpBonus_, Percent(total.HealthBonus));
    SetLabel(captionDmgBonus_, Percent(total.DamageBonus));
    rows_ = HeroCollectionRules::Displayed();
    if (auto scroll = infinityScroll2_.lock()) {
        // Both the rows and the provider are members because the scroll goes on using the raw
        // provider pointer after this call returns.
        provider_ = std::make_unique<InfinityScroll2DefaultContentProvider<HeroCollectionRow>>(rows_, Views(infinityElements_));
        auto grid = grid_.lock();
        scroll->SetContent(provider_.get(), grid ? static_cast<IInfinityScroll2SizeProvider*>(grid.get()) : nullptr, 0);
    }
    return true;
}

const Platform::SerializedMembers<UIPopupHeroCollection>& UIPopupHeroCollection::Serialized() {
    using T = UIPopupHeroCollection;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::captionHpBonus_>("_captionHpBonus"),
                           M::Member<&T::captionDmgBonus_>("_captionDmgBonus"),
                           M::Member<&T::infinityScroll2_>("_infinityScroll2"),
                           M::Member<&T::grid_>("_infinityScroll2Grid"),
                           M::Member<&T::infinityElements_>("_infinityElements")};
    return members;
}

// ---- registration

void RegisterHeroCollectionScreenTypes() {
    static std::once_flag once;
    // Lets several callers ask for the registration while it runs only once; callers on other
    // threads wait until it is done. If it throws, the flag stays unset and the next call tries
    // again.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<InfinityScrollRect2>();
        ResourceTypes::Register<InfinityScroll2GridSizeProviderScene>();
        ResourceTypes::Register<InfinityScrollRect2Scroller>();
        ResourceTypes::Register<RichTextSharedAutoSize>();
        ResourceTypes::Register<UISimplePopup>();
        ResourceTypes::Register<UIHeroCollectionElement>();
        ResourceTypes::Register<HeroesPageTabHeroCollectionScrollerButtons>();
        ResourceTypes::Register<HeroesPageTabHeroCollection>();
        ResourceTypes::Register<UIHeroCollectionHeader>();
        ResourceTypes::Register<UIWindowHeroCollectionTaskElement>();
        ResourceTypes::Register<UIWindowHeroCollection>();
        ResourceTypes::Register<UIPopupHeroCollectionInfinityElement>();
        ResourceTypes::Register<UIPopupHeroCollection>();
        // The window and the popup are each registered together with their setup class, besides
        // their resource type above. An overlay added to this file needs all three entries.
        UIManager::RegisterOverlayClass<UIWindowHeroCollection>();
        UIManager::RegisterSetupClass<UISetupWindowHeroCollection>();
        UIManager::RegisterOverlayClass<UIPopupHeroCollection>();
        UIManager::RegisterSetupClass<UISetupPopupHeroCollection>();
    });
}

}  // namespace Client
