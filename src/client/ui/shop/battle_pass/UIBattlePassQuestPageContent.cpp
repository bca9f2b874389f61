/*
 * Fills the quest tab of a battle pass: the page takes one pooled group per quest type, and each
 * group takes one pooled entry per quest, sorted so that unclaimed quests come first. Data flows
 * down through the SetContent calls, and a refresh releases the views and fills them again.
 * Entries follow claim and progress events themselves, while the page rebuilds on regenerated
 * quests and on an upgraded or activated pass. A claim goes out as a command from the entry's
 * button. Opening the page and every claimed reward end in a scroll to the first claimable entry,
 * which reads laid out positions and so has to wait for the layout after a rebuild.
 */
#include "client/ui/shop/battle_pass/UIBattlePassQuestPageContent.h"

#include <algorithm>
#include <exception>

#include "base/Format.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/shop/battle_pass/UIBattlePassPageContent.h"
#include "client/util/Localization.h"
#include "client/util/ScenePools.h"
#include "config/IConfigManager.h"
#include "config/economy/QuestConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/QuestEvents.h"
#include "meta/progression/QuestManager.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/EventDailyQuestReward.h"
#include "records/progression/ProgressionCommands.h"
#include "records/progression/QuestManagerSaveData.h"
#include "services/progression/ICriteriaChecker.h"

namespace Client {
namespace {

using Meta::Progression::QuestGroupType;
using EntryState = UIQuestEntryView::UIQuestEntryViewState;

// The logger is created on the first call and shared by all later ones.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIBattlePassQuestPageContent");
    return logger;
}

template <class T>
std::shared_ptr<T> Service() {
    return FindService<T>(ServiceLocator::Instance());
}

// The result is matched against the group names in the serialized key lists, so these strings have
// to agree with that data. Every type other than Special maps to "Daily".
std::string GroupName(QuestGroupType type) { return type == QuestGroupType::Special ? "Special" : "Daily"; }

// The first pair whose group name matches wins. A type without a pair yields the plain text
// "unknown", which does not go through localization.
std::string KeyText(const std::vector<std::pair<std::string, std::string>>& keys, QuestGroupType type) {
    const std::string name = GroupName(type);
    for (const auto& [group, key] : keys) {
        if (group == name) return Localization::Get(key);
    }
    return "unknown";
}

// Pooled nodes keep the sibling position of their earlier use. Moving each one to the end as it is
// taken makes the sibling order equal the order of the calls. With 5 children the node goes to
// index 4. A node without a parent is left alone.
void MoveToLastSibling(Platform::SceneNode* node) {
    if (node == nullptr || node->Parent() == nullptr) return;
    Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(node->Parent()->Children().size()) - 1);
}

// A missing pass manager counts as not upgraded, so premium quests stay locked in that case.
bool IsPassUpgraded() {
    const auto pass = Service<Meta::Managers::BattlePassManager>();
    return pass != nullptr && pass->IsUpgraded();
}

}  // namespace

// The keys apply in this order: unclaimed before claimed, free before premium, completed before
// unfinished, then the lower Order. An unfinished free quest therefore stands above a completed
// premium one, and a claimed quest goes to the bottom whatever its other values are. Elements
// equal in all four keys keep their relative order.
void SortQuestElements(std::vector<QuestSortElement>& elements) {
    std::stable_sort(elements.begin(), elements.end(), [](const QuestSortElement& a, const QuestSortElement& b) {
        if (a.IsRewardClaimed != b.IsRewardClaimed) return !a.IsRewardClaimed;
        if (a.IsPremium != b.IsPremium) return !a.IsPremium;
        if (a.IsCompleted != b.IsCompleted) return a.IsCompleted;
        return a.Order < b.Order;
    });
}

// ----- entry

UIQuestEntryView::UIQuestEntryView() = default;
// The bus was given a raw pointer to this entry, so a subscription must not outlive it.
UIQuestEntryView::~UIQuestEntryView() {
    if (subscribed_) Unsubscribe();
}

// The handler is attached once and reads the entry's fields at click time, so a view reused for
// another quest needs no new handler.
void UIQuestEntryView::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { OnButtonClick(); });
}

// Rebinds a view that may have shown another quest before, which is why the claimed and premium
// flags are overwritten each time. The fields are stored first because RefreshContent at the end
// derives the state, the button and the text from them.
void UIQuestEntryView::SetContent(std::shared_ptr<Meta::Managers::SaveData::Quests::QuestManagerEntry> questEntry,
                                  const Model::Configs::QuestConfig* questConfig, bool isPremium, bool isRewardClaimed,
                                  QuestGroupType questType) {
    entry_ = std::move(questEntry);
    config_ = questConfig;
    questType_ = questType;
    isPremium_ = isPremium;
    isRewardClaimed_ = isRewardClaimed;
    if (config_ != nullptr) {
        // A reward the quest does not give is hidden rather than shown as "0".
        const auto show = [](const std::weak_ptr<Platform::Label>& cell, int64_t amount) {
            NodeActivation::SetActive(cell, amount > 0);
            if (auto label = cell.lock()) label->SetText(std::to_string(amount));
        };
        show(rewardSoft_, config_->RewardSoft());
        show(rewardHard_, config_->RewardHard());
        show(rewardBattlePassPoints_, config_->RewardBattlepass());
    }
    if (auto layout = layoutElement_.lock()) layout->SetMinSize(Platform::RectTransform::Axis::Vertical, isPremium ? heightPremium_ : heightDefault_);
    if (auto image = background_.lock()) image->SetColor(isPremium ? colorPremium_ : colorDefault_);
    NodeActivation::SetActive(premiumPart_, isPremium);
    NodeActivation::SetActive(premiumShine_, isPremium && !isRewardClaimed);
    RefreshContent();
}

// The pointer belongs to the criteria object inside entry_ and must not be kept beyond it. The
// result is null without an entry, without criteria, or when the criteria do not implement the
// checker interface; callers handle that case.
Meta::Managers::ICriteriaChecker* UIQuestEntryView::Checker() const {
    return entry_ != nullptr ? dynamic_cast<Meta::Managers::ICriteriaChecker*>(entry_->Criteria.get()) : nullptr;
}

// Recomputes the state and the description from the current data, so it can be called again after
// any progress change. A claimed reward outranks completion: a completed quest shows Claim only
// until it is claimed.
void UIQuestEntryView::RefreshContent() {
    auto* checker = Checker();
    const bool completed = checker != nullptr && checker->IsCompleted();
    SetState(isRewardClaimed_ ? EntryState::Done : completed ? EntryState::Claim : EntryState::Normal);
    // Saved progress and the configured count are the fallback when there is no checker. A save of
    // 3 with a count of 5 then gives "(3/5)" and the config's text; with a checker all three
    // values come from it.
    int32_t progress = entry_ != nullptr ? entry_->SavedProgress : 0;
    int32_t target = config_ != nullptr ? config_->Count() : 0;
    std::string text;
    if (checker != nullptr) {
        progress = checker->Progress();
        target = checker->TargetProgress();
        text = checker->GetDescriptionLocalized();
    } else if (config_ != nullptr) {
        text = Localization::Get(config_->Desctiption_Localized().value_or(""));
    }
    if (auto label = description_.lock()) label->SetText(Ember::Format("({0}/{1}) {2}", progress, target, text));
}

// Asks for the pass state on every call instead of storing it, so a click after an upgrade is
// judged by the new state even if the button still has its old style.
bool UIQuestEntryView::IsUnavailableByPremium() const { return isPremium_ && !IsPassUpgraded(); }

// Brings the button and the done marks in line with the state. Calling it again with the same
// state is harmless, which matters because a claim can reach it both from the click and from the
// claimed event.
void UIQuestEntryView::SetState(EntryState state) {
    state_ = state;
    auto button = button_.lock();
    if (button) button->SetVisibility(state != EntryState::Done);
    for (const auto& node : doneNodes_) NodeActivation::SetActive(node, state == EntryState::Done);
    // The button is hidden in this state, so its style and caption can stay as they are; the next
    // state other than Done sets both.
    if (state == EntryState::Done) return;
    if (auto style = buttonStyle_.lock()) {
        // The premium lock is tested first: a completed but locked quest gets the gray style,
        // while its caption below is still the claim text.
        style->SetStyle(IsUnavailableByPremium() ? UIButtonStyle::Gray
                        : state == EntryState::Claim  ? UIButtonStyle::Gold
                                                 : UIButtonStyle::Green);
    }
    if (button) button->SetContent(Localization::Get(state == EntryState::Claim ? "quest_claim" : "Go_Button"));
}

void UIQuestEntryView::OnButtonClick() {
    if (config_ == nullptr) return;
    // The lock comes before the state check, so a locked premium quest leads to the pass offer
    // even when it is completed, and no claim command is sent for it.
    if (IsUnavailableByPremium()) {
        UIBattlePassPageContentHelper::OpenBattlePassOffer(Service<Meta::Managers::BattlePassManager>().get());
        return;
    }
    if (state_ == EntryState::Claim) {
        // Done only once the claim went through: a refused claim keeps the quest's own state.
        try {
            ServiceLocatorExtensions::ProcessCommand(
                ServiceLocator::Instance(), Meta::CommandProcessor::Commands::DailyQuest::DailyQuestClaimRewardCommand(
                                                config_->Key(), questType_));
        } catch (const std::exception& error) {
            Logger()->Error(Ember::Format("Quest {0} could not be claimed: {1}", config_->Key(), error.what()));
            // isRewardClaimed_ is still false here unless a claimed event has set it, so the state
            // is taken from the checker again.
            RefreshContent();
            return;
        }
        isRewardClaimed_ = true;
        SetState(EntryState::Done);
        return;
    }
    // Reached when the quest is neither locked nor claimable. The checker's own reaction to the
    // click runs first, then the event goes out, also for a quest without a checker.
    if (auto* checker = Checker()) checker->OnGoClick();
    Meta::Managers::EventQuestGoClicked clicked(config_);
    ServiceBus::Instance().Publish(clicked);
}

std::shared_ptr<Platform::RectTransform> UIQuestEntryView::Rect() const {
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

// An unset point falls back to the entry's own node, so an effect still starts at the entry.
// Without any node the result is a default vector. The z coordinate is dropped.
Platform::Vector2 UIQuestEntryView::PointOf(const Platform::NodeHandle& point) const {
    const Platform::SceneNode* node = point.Get();
    if (node == nullptr) node = Node();
    if (node == nullptr) return {};
    const Platform::Vector3 position = node->GetTransform().Position();
    return {position.x, position.y};
}

// Every subscribed entry receives every claim, so the quest key decides whether this one is meant.
// Comparing keys rather than config pointers does not depend on both sides holding the same
// object.
void UIQuestEntryView::OnRewardClaimed(Meta::Managers::EventQuestRewardClaimed& event) {
    if (event.Config == nullptr || config_ == nullptr || event.Config->Key() != config_->Key()) return;
    isRewardClaimed_ = true;
    SetState(EntryState::Done);
}

// A full refresh rather than a new number, because the progress may have completed the quest and
// turned the button from go to claim. The entry keeps its place in the list until the group is
// filled again.
void UIQuestEntryView::OnProgressChanged(Meta::Managers::EventQuestProgressChanged& event) {
    if (config_ != nullptr && event.QuestId == config_->Key()) RefreshContent();
}

// The flag makes repeated calls harmless and tells the destructor whether there is anything to
// undo. Each handler added here needs its counterpart in Unsubscribe.
void UIQuestEntryView::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::Managers::EventQuestRewardClaimed>(this, &UIQuestEntryView::OnRewardClaimed);
    bus.Subscribe<Meta::Managers::EventQuestProgressChanged>(this, &UIQuestEntryView::OnProgressChanged);
}

void UIQuestEntryView::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventQuestRewardClaimed>(this, &UIQuestEntryView::OnRewardClaimed);
    bus.Unsubscribe<Meta::Managers::EventQuestProgressChanged>(this, &UIQuestEntryView::OnProgressChanged);
}

// Pairs each serialized name with the member it belongs to. The strings have to match the stored
// data, so renaming a member must leave its string unchanged. The table is built once, on first
// use.
const Platform::SerializedMembers<UIQuestEntryView>& UIQuestEntryView::Serialized() {
    using T = UIQuestEntryView;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::button_>("_button"),
                           M::Member<&T::buttonStyle_>("_buttonStyle"),
                           M::Member<&T::description_>("_description"),
                           M::Member<&T::doneNodes_>("_doneNodes"),
                           M::Member<&T::rewardSoft_>("_rewardSoft"),
                           M::Member<&T::rewardHard_>("_rewardHard"),
                           M::Member<&T::rewardBattlePassPoints_>("_rewardBattlePassPoints"),
                           M::Member<&T::layoutElement_>("_layoutElement"),
                           M::Member<&T::heightDefault_>("_heightDefault"),
                           M::Member<&T::heightPremium_>("_heightPremium"),
                           M::Member<&T::background_>("_background"),
                           M::Member<&T::colorDefault_>("_colorDefault"),
                           M::Member<&T::colorPremium_>("_colorPremium"),
                           M::Member<&T::premiumPart_>("_premiumPart"),
                           M::Member<&T::premiumShine_>("_premiumShine"),
                           M::Member<&T::emitSoft_>("_emitSoft"),
                           M::Member<&T::emitHard_>("_emitHard"),
                           M::Member<&T::emitBattlePassPoints_>("_emitBattlePassPoints")};
    return members;
}

// ----- group

UIQuestGroup::UIQuestGroup() = default;
UIQuestGroup::~UIQuestGroup() = default;

// The type is stored first because UpdateQuestList reads it. Without a quest manager or a group of
// this type the countdown is given 0 as its time, while the title and list are still updated.
void UIQuestGroup::SetContent(QuestGroupType type) {
    type_ = type;
    const auto quests = Service<Meta::Managers::DailyQuestManager>();
    const auto* group = quests != nullptr ? quests->GetGroup(type) : nullptr;
    if (auto label = title_.lock()) label->SetText(KeyText(titleKeys_, type));
    if (auto timer = countdown_.lock()) {
        timer->SetContent(KeyText(countdownKeys_, type), group != nullptr ? group->GetTimeOfNextGeneration() : 0);
    }
    UpdateQuestList();
}

void UIQuestGroup::UpdateQuestList() {
    // The pool is made on the first fill and kept for later ones. Without an entry template there
    // is no pool, and the group lists nothing.
    if (!pool_ && entryTemplate_) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIQuestEntryView>>(entryTemplate_, entriesContainer_.Get());
    }
    if (!pool_) return;
    // All views go back before new ones are taken, so a refill reuses them. taken_ is emptied with
    // them, as it has to hold just the views now on show, in display order.
    pool_->ReleaseAll();
    taken_.clear();
    for (const auto& element : GetSorted(type_)) {
        auto entry = pool_->Get();
        if (!entry) continue;
        MoveToLastSibling(entry->Node());
        entry->SetContent(element.Quest, element.QuestConfig, element.IsPremium, element.IsRewardClaimed, type_);
        taken_.push_back(std::move(entry));
    }
}

// Returns null when the config service, the quest table or the row is missing. The row belongs to
// the table.
const Model::Configs::QuestConfig* UIQuestGroup::GetQuest(const std::string& questId) {
    const auto configs = Service<Model::Configs::IConfigManager>();
    const auto* table = configs != nullptr ? configs->QuestTable() : nullptr;
    Model::Configs::QuestConfig* row = nullptr;
    if (table == nullptr || !table->TryGetValue(questId, row)) return nullptr;
    return row;
}

// Collects the active and the completed quests of one type and sorts them for display. Quests of
// other types are skipped before their config is looked up. Without a quest manager the list is
// empty.
std::vector<QuestSortElement> UIQuestGroup::GetSorted(QuestGroupType type) {
    std::vector<QuestSortElement> result;
    const auto quests = Service<Meta::Managers::QuestManager>();
    if (quests == nullptr) return result;
    auto add = [&](const auto& entries, int32_t firstOrder, bool claimed) {
        int32_t order = firstOrder;
        for (auto&& [key, entry] : entries) {
            if (entry == nullptr || entry->QuestGroup != type) continue;
            const auto* config = GetQuest(key);
            // Every listed quest comes from the quest table.
            if (config == nullptr) throw Ember::KeyNotFoundException(Ember::Format("Quest {0} is not in the quest table", key));
            QuestSortElement element;
            element.IsRewardClaimed = claimed;
            element.Quest = entry;
            element.QuestConfig = config;
            // Skipped entries use up no number: for a daily, a special and a daily quest in the
            // active list, the Daily group assigns 0 and 1.
            element.Order = order++;
            element.IsPremium = config->IsPremium();
            const auto* checker = dynamic_cast<const Meta::Managers::ICriteriaChecker*>(entry->Criteria.get());
            // A claimed quest counts as completed without asking its checker. An active quest
            // without a checker counts as unfinished.
            element.IsCompleted = claimed || (checker != nullptr && checker->IsCompleted());
            result.push_back(std::move(element));
        }
    };
    add(quests->ActiveQuests(), 0, false);
    // Starting at 10 does not limit the number of active quests. With 12 of them the orders 0 to
    // 11 overlap those of the completed ones, but the claimed flag is compared first and keeps the
    // two sets apart.
    add(quests->CompletedQuests(), 10, true);
    SortQuestElements(result);
    return result;
}

// The pointer is meant for immediate use: after the next refill the same view may show another
// quest. Hidden views are passed over, and null means the quest is not on show in this group.
UIQuestEntryView* UIQuestGroup::FindViewForQuest(const std::string& questId) const {
    for (const auto& entry : taken_) {
        if (entry->IsVisible() && entry->Config() != nullptr && entry->Config()->Key() == questId) return entry.get();
    }
    return nullptr;
}

// Finds the topmost claimable entry by its position on screen, so the layout must have placed the
// entries before. Premium entries count only with an upgraded pass, since a click on a locked one
// opens the offer instead of claiming.
UIQuestEntryView* UIQuestGroup::GetFirstClaimQuest() const {
    const bool upgraded = IsPassUpgraded();
    UIQuestEntryView* best = nullptr;
    float bestY = 0.0f;
    for (const auto& entry : taken_) {
        if (!entry->IsVisible() || entry->State() != EntryState::Claim) continue;
        if (entry->IsPremium() && !upgraded) continue;
        const auto rect = entry->Rect();
        const float y = rect ? rect->AnchoredPosition().y : 0.0f;
        // Larger y is higher up: of entries at -80 and -240 the one at -80 wins. At equal y the
        // earlier one in the list stays.
        if (best == nullptr || y > bestY) {
            best = entry.get();
            bestY = y;
        }
    }
    return best;
}

// Returns a copy of the list, so a later refill does not change it under the caller, although the
// views themselves are shared.
std::vector<std::shared_ptr<UIQuestEntryView>> UIQuestGroup::Entries() const { return taken_; }

std::shared_ptr<Platform::RectTransform> UIQuestGroup::Rect() const {
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

const Platform::SerializedMembers<UIQuestGroup>& UIQuestGroup::Serialized() {
    using T = UIQuestGroup;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::entryTemplate_>("_entryTemplate"),
                           M::Member<&T::entriesContainer_>("_entriesContainer"),
                           M::Member<&T::title_>("_title"),
                           M::Member<&T::countdown_>("_countdown"),
                           M::Member<&T::titleKeys_>("_titleKeys"),
                           M::Member<&T::countdownKeys_>("_countdownKeys")};
    return members;
}

// ----- page

UIBattlePassQuestPageContent::UIBattlePassQuestPageContent() : UIBase(Platform::ComponentUpdates::Update) {}
// Ends the bus subscription, which holds a raw pointer to the page, and stops a scroll that is
// still running.
UIBattlePassQuestPageContent::~UIBattlePassQuestPageContent() {
    if (subscribed_) Unsubscribe();
    scrollTween_.Kill(false);
}

// Without a group template no pool exists, and Refresh then returns without doing anything.
void UIBattlePassQuestPageContent::Initialize() {
    if (groupTemplate_) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIQuestGroup>>(groupTemplate_, contentRoot_.Get());
    }
}

// The content is rebuilt before the event is published, so listeners find the page already filled.
void UIBattlePassQuestPageContent::Activate() {
    Refresh();
    EventQuestsPageOpened opened;
    ServiceBus::Instance().Publish(opened);
    // The layout places the entries during this frame; the scroll reads them on the next.
    framesToScroll_ = 1;
}

// Counts down to a single scroll. Starting from 1, the first call lowers the counter to 0 and
// returns; the second lowers it to -1 and scrolls; from then on the first check ends the call
// until the page is activated again.
void UIBattlePassQuestPageContent::Update() {
    if (framesToScroll_ < 0) return;
    if (framesToScroll_-- > 0) return;
    ScrollToElement(GetFirstClaimElementRect());
}

// Rebuilds both groups from the current quest data. It does not scroll by itself, so a refresh
// caused by an event leaves the scroll position to the caller.
void UIBattlePassQuestPageContent::Refresh() {
    if (!pool_) return;
    pool_->ReleaseAll();
    groups_.clear();
    // This order puts Daily above Special on the page and also decides which group is searched
    // first for a claimable quest.
    for (const auto type : {QuestGroupType::Daily, QuestGroupType::Special}) {
        auto group = pool_->Get();
        if (!group) continue;
        MoveToLastSibling(group->Node());
        group->SetContent(type);
        groups_.push_back(std::move(group));
    }
}

// Returns the entry's place relative to the content by adding the group's y to the entry's y. A
// group at -400 with an entry at -120 and a height of 100 gives y -520 and height 100. The width
// is not needed and stays 0. A default rect means there is nothing to claim.
Platform::Rect UIBattlePassQuestPageContent::GetFirstClaimElementRect() const {
    for (const auto& group : groups_) {
        const auto* entry = group->GetFirstClaimQuest();
        if (entry == nullptr) continue;
        const auto entryRect = entry->Rect();
        const auto groupRect = group->Rect();
        if (!entryRect || !groupRect) continue;
        return Platform::Rect(entryRect->AnchoredPosition().x,
                              groupRect->AnchoredPosition().y + entryRect->AnchoredPosition().y, 0.0f,
                              entryRect->GetRect().height);
    }
    return Platform::Rect();
}

void UIBattlePassQuestPageContent::ScrollToElement(const Platform::Rect& rect) {
    // The all-zero rect is the sign for no target, so the page stays where it is. A real entry at
    // the origin still passes because its height is not 0.
    if (rect.x == 0.0f && rect.y == 0.0f && rect.width == 0.0f && rect.height == 0.0f) return;
    auto scroll = scrollView_.lock();
    auto content = scroll ? scroll->Content() : nullptr;
    auto viewport = scroll ? scroll->Viewport() : nullptr;
    if (!content || !viewport) return;
    const float viewportHeight = viewport->GetRect().height;
    // Content shorter than the viewport would give a negative limit, and std::clamp requires the
    // upper bound not to be below the lower one. Content of 500 in a viewport of 600 gives 0,
    // hence no scrolling.
    const float limit = std::max(content->GetRect().height - viewportHeight, 0.0f);
    // Puts the middle of the entry in the middle of the viewport, taking rect.y as its top edge.
    // For y -520, height 100 and a viewport of 600 this is 50 + 520 - 300 = 270. An entry at -120
    // gives -130, which is clamped to 0, the top of the list.
    const float target = std::clamp(rect.height / 2.0f - rect.y - viewportHeight / 2.0f, 0.0f, limit);
    // An earlier scroll is stopped first, otherwise two tweens would write the same position.
    scrollTween_.Kill(false);
    // The tween callbacks hold the content weakly, so a tween neither keeps it alive nor touches
    // it after its destruction: reading then gives 0 and writing does nothing.
    std::weak_ptr<Platform::RectTransform> weak = content;
    scrollTween_ = Platform::Tween::To(
        [weak] {
            auto target = weak.lock();
            return target ? target->AnchoredPosition().y : 0.0f;
        },
        [weak](float y) {
            if (auto target = weak.lock()) target->SetAnchoredPosition({target->AnchoredPosition().x, y});
        },
        target, ScrollTime);
    scrollTween_.SetEase(Platform::Ease::InOutSine);
}

void UIBattlePassQuestPageContent::OnDailyQuestRegenerated(Meta::Managers::EventDailyQuestRegenerated&) { Refresh(); }

// The first group that shows the quest supplies the entry from which the reward animation starts.
// If no group shows it, no animation is played from this page.
void UIBattlePassQuestPageContent::OnDailyQuestReward(Meta::Managers::EventDailyQuestReward& event) {
    for (const auto& group : groups_) {
        if (auto* entry = group->FindViewForQuest(event.QuestId)) {
            if (auto flyIn = ICurrencyFlyIn::Current()) flyIn->TryPlayAnimationEvent(event.Placement, *entry);
            return;
        }
    }
}

// The list is not rebuilt here: the claimed entry marks itself done through its own subscription
// and keeps its place, and the page moves on to the next claimable one.
void UIBattlePassQuestPageContent::OnQuestRewardClaimed(Meta::Managers::EventQuestRewardClaimed&) {
    ScrollToElement(GetFirstClaimElementRect());
}

// An upgrade unlocks the premium quests, but the entries choose their button style when their
// state is set, so they have to be filled again to lose the gray one.
void UIBattlePassQuestPageContent::OnBattlePassUpgraded(Meta::BusEvents::BattlePass::EventBattlePassUpgraded&) {
    Refresh();
}

void UIBattlePassQuestPageContent::OnBattlePassActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated&) {
    Refresh();
}

void UIBattlePassQuestPageContent::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::Managers::EventDailyQuestRegenerated>(this, &UIBattlePassQuestPageContent::OnDailyQuestRegenerated);
    bus.Subscribe<Meta::Managers::EventDailyQuestReward>(this, &UIBattlePassQuestPageContent::OnDailyQuestReward);
    bus.Subscribe<Meta::Managers::EventQuestRewardClaimed>(this, &UIBattlePassQuestPageContent::OnQuestRewardClaimed);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassUpgraded>(this,
                                                                        &UIBattlePassQuestPageContent::OnBattlePassUpgraded);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &UIBattlePassQuestPageContent::OnBattlePassActivated);
}

void UIBattlePassQuestPageContent::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Cancels a scroll still waiting for its frame; it is not resumed by subscribing again, only
    // by another Activate.
    framesToScroll_ = -1;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventDailyQuestRegenerated>(this,
                                                                &UIBattlePassQuestPageContent::OnDailyQuestRegenerated);
    bus.Unsubscribe<Meta::Managers::EventDailyQuestReward>(this, &UIBattlePassQuestPageContent::OnDailyQuestReward);
    bus.Unsubscribe<Meta::Managers::EventQuestRewardClaimed>(this, &UIBattlePassQuestPageContent::OnQuestRewardClaimed);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassUpgraded>(
        this, &UIBattlePassQuestPageContent::OnBattlePassUpgraded);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &UIBattlePassQuestPageContent::OnBattlePassActivated);
}

const Platform::SerializedMembers<UIBattlePassQuestPageContent>& UIBattlePassQuestPageContent::Serialized() {
    using T = UIBattlePassQuestPageContent;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::groupTemplate_>("_groupTemplate"), M::Member<&T::contentRoot_>("_contentRoot"),
                           M::Member<&T::scrollView_>("_scrollView")};
    return members;
}

}  // namespace Client
