/*
 * Shows the race rules popup, which switches between a points table and the place rewards of the
 * group or the global board. Every showing starts on the rules view, filled at once from local
 * configs. Picking a rewards view puts the shared rewards tab into its loading state and starts a
 * task that finds the race in the schedule, requests the reward table and hands the matching rows
 * to that tab. The tab feeds them to a scrolling list, whose place rows draw their reward cells
 * from a pool. Leaving a view cancels its load, and a failed load ends as an error text in the
 * rewards tab.
 */
#include "client/ui/modes/race/UIPopupRaceRules.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/logging/ILog.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/features/server_configs/ServerConfigRewardsRequester.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIRewardCells.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/RacePointConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client::Race {
namespace {

// The function-local static looks the logger up once, on first use, and C++ makes that first use
// thread-safe.
std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Race.UIPopupRaceRules");
    return logger;
}

// Looks the manager up on each call instead of caching it. The result may be null, and both
// callers test it before they touch a table.
std::shared_ptr<Model::Configs::IConfigManager> Configs() {
    return ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
}

// Gives null both for a missing table and for a key the table doesn't hold, so callers can pass an
// id without checking it first. The caller names Row, while Table is deduced from the argument.
template <class Row, class Table>
const Row* Find(Table* table, const std::string& key) {
    Row* row = nullptr;
    return table != nullptr && table->TryGetValue(key, row) ? row : nullptr;
}

}  // namespace

UISetupPopupRaceRules::UISetupPopupRaceRules(std::string raceId) : RaceId(std::move(raceId)) {}
UISetupPopupRaceRules::~UISetupPopupRaceRules() = default;

// ---- a place row

UIPopupRacePlaceElement::UIPopupRacePlaceElement() = default;
UIPopupRacePlaceElement::~UIPopupRacePlaceElement() = default;

// Builds the cell pool from the template, with the rewards root as parent. Without a template
// pool_ stays null, and TakeCell then returns no cells.
void UIPopupRacePlaceElement::Initialize() {
    if (rewardTemplate_ != nullptr) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIReward>>(rewardTemplate_, rewardsRoot_.Get());
    }
}

// Hands out one pooled cell as the last of the row and records it in cells_. The result is null
// when there is no pool, so SetContent tests each cell before filling it.
std::shared_ptr<UIReward> UIPopupRacePlaceElement::TakeCell() {
    // Covers a row that gets its content before Initialize has run: the pool is then made on
    // demand.
    if (pool_ == nullptr) Initialize();
    if (pool_ == nullptr) return nullptr;
    auto cell = pool_->Get();
    // Cells handed out line up in the order they were asked for.
    if (auto* node = cell ? cell->Node() : nullptr) {
        // INT32_MAX asks for the last place among the siblings. A reused cell may still sit where
        // an earlier entry left it, and without this move the cells could show in another order
        // than the rewards.
        if (auto engine = Platform::Engine::Current()) engine->SetSiblingIndex(*node, INT32_MAX);
    }
    cells_.push_back(cell);
    return cell;
}

// Draws one reward entry: first the place caption, then one cell per reward. The same row object
// is refilled as the list scrolls, so each call has to set or clear everything the previous entry
// left behind.
void UIPopupRacePlaceElement::SetContent(const ServerRewardConfigTableEntry& entry) {
    // A medal needs a single place from 1 to 3. An entry 2 to 2 gets a medal, 4 to 4 gets the
    // plain caption "4", and 2 to 3 is a range, so it gets the plain caption "2-3" although both
    // places are within the medal places.
    const bool single = entry.PlaceMinIn == entry.PlaceMaxIn;
    const bool medal = single && entry.PlaceMinIn >= FirstPlaceMin && entry.PlaceMinIn <= FirstPlaceMax;
    NodeActivation::SetActive(medalImage_, medal);
    NodeActivation::SetActive(captionMedalPlace_, medal);
    NodeActivation::SetActive(captionPlace_, !medal);
    if (medal) {
        // Turns the place into a zero-based index, so place 3 picks sprite and color 2. Both lists
        // come from the resource and may be shorter, hence the separate size checks; a missing
        // entry leaves the previous sprite or color.
        const auto index = static_cast<size_t>(entry.PlaceMinIn - FirstPlaceMin);
        if (auto image = medalImage_.lock(); image && index < medalSprites_.size()) {
            image->SetSprite(medalSprites_[index]);
        }
        if (auto caption = captionMedalPlace_.lock()) {
            caption->SetText(std::to_string(entry.PlaceMinIn));
            if (index < medalColors_.size()) caption->SetColor(medalColors_[index]);
        }
    } else if (auto caption = captionPlace_.lock()) {
        caption->SetText(single ? std::to_string(entry.PlaceMinIn)
                                : Ember::Format("{0}-{1}", entry.PlaceMinIn, entry.PlaceMaxIn));
    }

    // The previous entry's cells go back to the pool before new ones are taken, so scrolling
    // reuses cells instead of adding more. Both steps come before the config check, so a row
    // without configs shows its caption and no rewards.
    if (pool_ != nullptr) pool_->ReleaseAll();
    cells_.clear();
    const auto configs = Configs();
    if (configs == nullptr) return;
    // Rewards are drawn by kind: heroes, squads, chests, then currencies. Each kind is optional in
    // the entry, and an absent one is skipped.
    if (entry.Hero) {
        for (const auto& [id, count] : *entry.Hero) {
            if (auto cell = TakeCell()) {
                // Heroes use the squad cell with a fixed level of 1. An id the table doesn't know
                // still takes a cell, filled with a null config and the count.
                cell->SetContentSquad(Find<Model::Configs::HeroConfig>(configs->HeroTable(), id), 1, count);
            }
        }
    }
    if (entry.Squad) {
        for (const auto& [id, count] : *entry.Squad) {
            // The key names a troop level, not a troop, so the row supplies both the troop and its
            // level. Without a row the cell gets a null troop and level 0.
            const auto* level = Find<Model::Configs::TroopsLevelConfig>(configs->TroopsLevelTable(), id);
            if (auto cell = TakeCell()) {
                cell->SetContentSquad(level ? level->TroopIdRef() : nullptr, level ? level->Level() : 0, count);
            }
        }
    }
    if (entry.Chest) {
        for (const auto& [id, count] : *entry.Chest) {
            // The cell draws the resource the chest config refers to, not the chest config itself.
            const auto* chest = Find<Model::Configs::RewardChestConfig>(configs->RewardChestTable(), id);
            if (auto cell = TakeCell()) cell->SetContentChest(chest ? chest->ResourceIdRef() : nullptr, count);
        }
    }
    if (entry.Currency) {
        for (const auto& [id, amount] : *entry.Currency) {
            if (auto cell = TakeCell()) {
                cell->SetContentCurrency(Find<Model::Configs::CurrencyConfig>(configs->CurrencyTable(), id), amount);
            }
        }
    }
}

// Ties each field set from the resource to its stored name. The table is built on the first call
// and shared afterwards. Runtime state such as pool_ and cells_ is left out on purpose of the
// split: it is made by Initialize and SetContent.
const Platform::SerializedMembers<UIPopupRacePlaceElement>& UIPopupRacePlaceElement::Serialized() {
    using T = UIPopupRacePlaceElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::rewardTemplate_>("_rewardTemplate"),
                           M::Member<&T::rewardsRoot_>("_rewardsRoot"),
                           M::Member<&T::medalImage_>("_medalImage"),
                           M::Member<&T::captionMedalPlace_>("_captionMedalPlace"),
                           M::Member<&T::captionPlace_>("_captionPlace"),
                           M::Member<&T::medalSprites_>("_medalSprites"),
                           M::Member<&T::medalColors_>("_medalColors")};
    return members;
}

// ---- the rewards view shared by both reward tabs

UIPopupRaceRulesTabRewards::UIPopupRaceRulesTabRewards() = default;
UIPopupRaceRulesTabRewards::~UIPopupRaceRulesTabRewards() = default;

// Takes over the rows, switches to the content view and has the list bind them, starting at row 0.
// An empty vector is valid and gives a list with no rows.
void UIPopupRaceRulesTabRewards::SetContent(std::vector<ServerRewardConfigTableEntry> rewards) {
    // The rows are stored before the list is filled because the bind callback reads them by index
    // from rewards_.
    rewards_ = std::move(rewards);
    SetMode(Mode::Content);
    auto list = list_.lock();
    if (list == nullptr) return;
    std::vector<std::shared_ptr<Platform::Component>> views;
    views.reserve(elements_.size());
    // Expired elements stay in as null, so an index in views names the same element in elements_.
    // The callbacks below rely on that match.
    for (const auto& element : elements_) views.push_back(element.lock());
    list->SetContent(
        views, static_cast<int32_t>(rewards_.size()), 0,
        [this](int32_t element, int32_t row) {
            // element is the index of a reusable view and row the index of a reward entry; the two
            // differ as soon as the list scrolls. Both are checked because the callback outlives
            // this call, while rewards_ can be replaced by a later one.
            if (element < 0 || static_cast<size_t>(element) >= elements_.size()) return;
            if (row < 0 || static_cast<size_t>(row) >= rewards_.size()) return;
            if (auto view = elements_[static_cast<size_t>(element)].lock()) {
                view->SetContent(rewards_[static_cast<size_t>(row)]);
                view->SetVisibility(true);
            }
        },
        [this](int32_t element) {
            if (element < 0 || static_cast<size_t>(element) >= elements_.size()) return;
            if (auto view = elements_[static_cast<size_t>(element)].lock()) view->SetVisibility(false);
        });
}

// Switches to the error view and shows the text. The rows of the last successful load stay in
// rewards_, though their node is hidden.
void UIPopupRaceRulesTabRewards::SetError(const std::string& description) {
    SetMode(Mode::Error);
    if (auto caption = captionError_.lock()) caption->SetText(description);
}

void UIPopupRaceRulesTabRewards::SetLoading() { SetMode(Mode::Loading); }

// Exactly one of content, error and loading is shown. Loading hides both nodes and leaves only the
// animation, which is started anew each time that mode is entered.
void UIPopupRaceRulesTabRewards::SetMode(Mode mode) {
    mode_ = mode;
    NodeActivation::SetActive(contentNode_, mode == Mode::Content);
    NodeActivation::SetActive(errorNode_, mode == Mode::Error);
    if (auto animation = loadingAnimation_.lock()) {
        animation->SetVisibility(mode == Mode::Loading);
        if (mode == Mode::Loading) animation->PlayAnimation();
    }
}

const Platform::SerializedMembers<UIPopupRaceRulesTabRewards>& UIPopupRaceRulesTabRewards::Serialized() {
    using T = UIPopupRaceRulesTabRewards;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::list_>("_list"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::captionError_>("_captionError"),
                           M::Member<&T::contentNode_>("_contentNode"),
                           M::Member<&T::errorNode_>("_errorNode"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation")};
    return members;
}

// ---- the rules tab

UIPopupRaceRulesTabRules::UIPopupRaceRulesTabRules() = default;
UIPopupRaceRulesTabRules::~UIPopupRaceRulesTabRules() = default;

// Fills four captions per rarity from the race point table. Captions are rewritten on each call,
// so without configs they end up blank instead of keeping old numbers.
void UIPopupRaceRulesTabRules::RefreshContent() {
    const auto configs = Configs();
    auto* table = configs ? configs->RacePointTable() : nullptr;
    // The order has to match Rarities, since one index picks both the rarity id and its captions.
    const std::array<const std::vector<std::weak_ptr<Platform::Label>>*, 4> captions{
        &captionsCommon_, &captionsRare_, &captionsEpic_, &captionsLegendary_};
    for (size_t r = 0; r < Rarities.size(); ++r) {
        std::vector<int32_t> points;
        if (table != nullptr) {
            for (auto&& [key, row] : *table) {
                // Stops after four matches. Points are taken in the table's own order, not sorted
                // by level: if the rows for a rarity come as levels 1, 2, 3, 4, 5, the first four
                // are shown, and level 5 would fail the limit below anyway.
                if (points.size() == 4) break;
                if (row->RarityId() == Rarities[r] && row->Level() < LevelRestriction) points.push_back(row->Points());
            }
        }
        // With fewer rows than captions the rest stay empty.
        const auto& labels = *captions[r];
        for (size_t i = 0; i < labels.size(); ++i) {
            if (auto label = labels[i].lock()) label->SetText(i < points.size() ? std::to_string(points[i]) : "");
        }
    }
}

const Platform::SerializedMembers<UIPopupRaceRulesTabRules>& UIPopupRaceRulesTabRules::Serialized() {
    using T = UIPopupRaceRulesTabRules;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionsCommon_>("_captionsCommon"),
                           M::Member<&T::captionsRare_>("_captionsRare"),
                           M::Member<&T::captionsEpic_>("_captionsEpic"),
                           M::Member<&T::captionsLegendary_>("_captionsLegendary")};
    return members;
}

// ---- the popup

UIPopupRaceRules::UIPopupRaceRules() = default;
UIPopupRaceRules::~UIPopupRaceRules() = default;

// Wires the tab buttons and creates the handler that turns a load failure into a log entry and an
// error view. The base runs first, as the overrides build on its setup.
void UIPopupRaceRules::Initialize() {
    UIPopupBase<UISetupPopupRaceRules>::Initialize();
    if (auto button = buttonRules_.lock()) button->OnClick.Subscribe([this] { OpenRules(); });
    if (auto button = buttonGroup_.lock()) button->OnClick.Subscribe([this] { OpenGroupRewards(); });
    if (auto button = buttonGlobal_.lock()) button->OnClick.Subscribe([this] { OpenGlobalRewards(); });
    exceptionHandler_ = std::make_unique<StandardExceptionHandler>(
        [this](const std::exception_ptr& exception, const std::string& description, const std::vector<std::string>&) {
            // The exception itself goes to the log, while the player sees only the description the
            // handler derived from it.
            Logger()->Error(Ember::ExceptionText(exception));
            if (auto tab = tabRewards_.lock()) tab->SetError(description);
        },
        true);
}

// The race id is stored before anything opens, because LoadRewards reads it when a rewards view is
// picked.
bool UIPopupRaceRules::SetContent(UISetupPopupRaceRules& setup) {
    raceServerId_ = setup.RaceId;
    OpenRules();
    return true;
}

// Cancels a running load when the popup goes away, so its result is dropped at the check after the
// wait.
void UIPopupRaceRules::TearDown() { loads_.Dispose(); }

// Both reward modes show the same nodes; what tells them apart is mode_, the active toggle and the
// rows that get loaded.
void UIPopupRaceRules::SetMode(Mode mode) {
    mode_ = mode;
    const bool rewards = mode != Mode::Rules;
    NodeActivation::SetActive(rulesNode_, !rewards);
    NodeActivation::SetActive(groupRewardsNode_, rewards);
    NodeActivation::SetActive(globalRewardsNode_, rewards);
}

// Also the entry point on each showing, called from SetContent.
void UIPopupRaceRules::OpenRules() {
    // A rewards load may still be waiting and would otherwise fill its tab behind the rules view.
    // OpenRewards uses loads_ again later, so disposing must leave it able to take new work.
    loads_.Dispose();
    SetMode(Mode::Rules);
    if (auto toggles = toggleGroup_.lock()) toggles->SetActiveInGroup(0);
    if (auto tab = tabRules_.lock()) tab->RefreshContent();
}

void UIPopupRaceRules::OpenGroupRewards() { OpenRewards(Mode::GroupRewards, 1); }

void UIPopupRaceRules::OpenGlobalRewards() { OpenRewards(Mode::GlobalRewards, 2); }

// Shared path of both reward buttons. The loading state is set before the task starts, so rows or
// an error from the other board are hidden while the new ones are on their way.
void UIPopupRaceRules::OpenRewards(Mode mode, int32_t toggle) {
    SetMode(mode);
    if (auto toggles = toggleGroup_.lock()) toggles->SetActiveInGroup(toggle);
    if (auto tab = tabRewards_.lock()) tab->SetLoading();
    const bool isGlobal = mode == Mode::GlobalRewards;
    // A switch cancels the previous tab's load, so only the shown tab draws.
    static_cast<void>(loads_.Process(
        [this, isGlobal](Tasks::CancellationToken cancellation) { return LoadRewards(isGlobal, cancellation); }));
}

// Loads the place rewards of one board and draws them. Everything before the wait reads popup
// state; after it, no member is touched until the popup is known to be alive and this load still
// the current one.
Tasks::Task<void> UIPopupRaceRules::LoadRewards(bool isGlobal, Tasks::CancellationToken cancellation) {
    // A weak reference lets the popup be destroyed during the wait; the task finds that out on
    // resuming and doesn't keep the popup alive.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    const std::string raceId = raceServerId_;
    std::exception_ptr failure;
    std::vector<ServerRewardConfigTableEntry> rewards;
    try {
        auto schedule = ServiceLocator::Instance().GetInstance<Races::RaceServiceScheduleClient>();
        const Net::NetRaceSeasonResponse* race = nullptr;
        if (schedule != nullptr) {
            for (const auto& record : schedule->Schedule()) {
                // The scan doesn't stop at a match, so with duplicate ids the last record counts.
                // The pointer refers into the schedule and is used only before the wait.
                if (record.RaceId == raceId) race = &record;
            }
        }
        // A missing schedule client ends here too, since race then stays null.
        if (race == nullptr) throw Ember::Exception("Can't find race, id: " + raceId);
        const std::string leagueId =
            (isGlobal ? race->GlobalLeagueRewardId : race->LocalLeagueRewardId).value_or("");
        auto requester = ServiceLocator::Instance().GetInstance<ServerConfigs::ServerConfigRewardsRequester>();
        if (requester == nullptr) throw Ember::InvalidOperationException("No server reward config requester");
        const auto table = co_await requester->RequestConfig(ConfigName);
        rewards = table.GetLeagueRewards(leagueId);
    } catch (...) {
        // The error is kept instead of handled on the spot, because the handler belongs to the
        // popup, which may be gone by now.
        failure = std::current_exception();
    }
    // The locked pointer keeps the popup in memory to the end of the function. A cancelled load
    // ends silently even if it failed, so an abandoned tab never shows its error over the current
    // one.
    const auto alive = self.lock();
    if (!Platform::IsAlive(alive.get()) || cancellation.IsCancellationRequested()) co_return;
    if (failure) {
        if (exceptionHandler_) exceptionHandler_->Handle(failure);
        co_return;
    }
    if (auto tab = tabRewards_.lock()) tab->SetContent(std::move(rewards));
}

// buttonClose_ isn't declared in this class; it is inherited and only gets its stored name here.
const Platform::SerializedMembers<UIPopupRaceRules>& UIPopupRaceRules::Serialized() {
    using T = UIPopupRaceRules;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::buttonRules_>("_buttonRules"),
                           M::Member<&T::buttonGroup_>("_buttonGroup"),
                           M::Member<&T::buttonGlobal_>("_buttonGlobal"),
                           M::Member<&T::toggleGroup_>("_toggleGroup"),
                           M::Member<&T::groupRewardsNode_>("_groupRewardsNode"),
                           M::Member<&T::globalRewardsNode_>("_globalRewardsNode"),
                           M::Member<&T::rulesNode_>("_rulesNode"),
                           M::Member<&T::tabRewards_>("_tabRewards"),
                           M::Member<&T::tabRules_>("_tabRules")};
    return members;
}

}  // namespace Client::Race
