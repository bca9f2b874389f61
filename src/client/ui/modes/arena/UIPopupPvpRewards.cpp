/*
 * Fills the arena rewards popup: past seasons with a claim button, leagues with their rewards, and
 * a rules text. SwitchPage shows one view and asks a loading tab to refresh; the tab gets its data
 * in CallAsyncLoadContent, sorts it and binds it to row views in SetContent. Rows draw their
 * reward cells from a pool that is emptied before it is refilled. A claim sends a command, plays
 * the fly-in from the row, then redraws the row from the manager's history. Callbacks and
 * coroutines hold weak pointers and check that the component is alive before they touch it.
 */
#include "client/ui/modes/arena/UIPopupPvpRewards.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/PvpLeagueConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/PvpRewardManager.h"
#include "platform/Device.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/modes/ModesCommands.h"

namespace Client::Arena {

namespace {

using Reward = UIPopupPvpPlaceView::UIPopupPvpPlaceViewReward;

// Filled once, by the first card that starts.
std::map<std::string, int32_t>& SortOrder() {
    // One map for all cards. As a function-local static it is built on the first call, so it does
    // not depend on the order in which other statics are set up.
    static std::map<std::string, int32_t> order;
    return order;
}
// Returned by reference so that Initialize can both test and set it.
bool& SortOrderFilled() {
    static bool filled = false;
    return filled;
}

// A missing currency config gives an empty id, which spares the callers a null check.
std::string IdOf(const Model::Configs::CurrencyConfig* currency) { return currency != nullptr ? currency->Key() : ""; }

// A label that no longer exists is skipped without an error, so callers can set texts without
// looking at each label first.
void SetText(const std::weak_ptr<Platform::Label>& label, std::string text) {
    if (auto target = label.lock()) target->SetText(std::move(text));
}

// Keeps a null in the slot of a row that is gone instead of dropping it. The list's callbacks use
// the view index to look into rows_, so positions must match: if row 1 of 0 to 2 were dropped,
// view 2 would arrive as index 1.
std::vector<std::shared_ptr<Platform::Component>> ViewsOf(const auto& rows) {
    std::vector<std::shared_ptr<Platform::Component>> views;
    views.reserve(rows.size());
    for (const auto& row : rows) views.push_back(row.lock());
    return views;
}

}  // namespace

// ---- place card

UIPopupPvpPlaceView::UIPopupPvpPlaceView() = default;
UIPopupPvpPlaceView::~UIPopupPvpPlaceView() = default;

// A currency that is not in the map gets -1 and therefore sorts ahead of the known ones, which
// start at 0.
int32_t UIPopupPvpPlaceView::SortOrderOf(const std::string& currencyId) {
    const auto& order = SortOrder();
    const auto it = order.find(currencyId);
    return it != order.end() ? it->second : -1;
}

void UIPopupPvpPlaceView::Initialize() {
    const auto alias = ServiceLocator::Instance().GetInstance<Meta::Managers::CurrencyAlias>();
    if (alias != nullptr) {
        softId_ = IdOf(alias->Soft());
        hardId_ = IdOf(alias->Hard());
        huntMedalId_ = IdOf(alias->HuntMedal());
        // The first card that finds the alias service fills the shared order: hunt medal, then
        // hard, then soft. If the service is missing the flag stays false, so a later card can
        // still do it. The three ids above belong to the card and are read each time.
        if (!SortOrderFilled()) {
            SortOrderFilled() = true;
            SortOrder()[huntMedalId_] = 0;
            SortOrder()[hardId_] = 1;
            SortOrder()[softId_] = 2;
        }
    }
    // The click callback holds the card weakly: it does not prolong the card's life, and a click
    // that comes after the card is gone does nothing.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    if (auto button = buttonClaim_.lock()) {
        button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                // The cast holds because self was taken from this same object.
                static_cast<UIPopupPvpPlaceView&>(*alive).ButtonClaimRewardClicked();
            }
        });
    }
}

// The pool is made on first use, not in the constructor, because the template and the root are
// serialized members that are still empty at construction.
ComponentObjectPoolSceneNode<UICurrencyReward>& UIPopupPvpPlaceView::Cells() {
    if (cells_ == nullptr) {
        cells_ = std::make_unique<ComponentObjectPoolSceneNode<UICurrencyReward>>(cellTemplate_, cellRoot_.Get());
    }
    return *cells_;
}

void UIPopupPvpPlaceView::SetRound(const std::string& text) { SetText(captionTitle_, text); }

void UIPopupPvpPlaceView::SetDate(int64_t startAt, int64_t endAt) {
    // One culture serves both halves, so the two dates in the text have the same format.
    const std::string culture = Platform::Device::InstalledUICulture();
    const std::string text = DateTimeHelper::ToShortDateString(DateTimeHelper::GetTime(startAt), culture) + " - " +
                             DateTimeHelper::ToShortDateString(DateTimeHelper::GetTime(endAt), culture);
    for (const auto& caption : captionDates_) SetText(caption, text);
}

// Shows either the unranked panel, when there are no rewards, or the qualifying panel with one
// cell per reward. GroupRewards has already merged equal currencies for history rows; this method
// does no merging of its own.
void UIPopupPvpPlaceView::SetRewards(const std::vector<Reward>& rewards) {
    if (rewards.empty()) {
        NodeActivation::SetActive(unranked_, true);
        NodeActivation::SetActive(qualifying_, false);
        return;
    }
    NodeActivation::SetActive(qualifying_, true);
    NodeActivation::SetActive(unranked_, false);
    auto& cells = Cells();
    // Cells go back to the pool first. A card is filled more than once, and without this the cells
    // of the previous entry would stay beside the new ones.
    cells.ReleaseAll(true);
    shownCurrencies_.clear();
    // Sorts a copy, as the argument is const. The sort is stable, so currencies of equal rank,
    // such as several unlisted ones at -1, keep the order they came in. Soft, unlisted, hunt medal
    // have ranks 2, -1, 0 and come out as unlisted, hunt medal, soft.
    std::vector<Reward> sorted = rewards;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Reward& a, const Reward& b) {
        return SortOrderOf(a.CurrencyId) < SortOrderOf(b.CurrencyId);
    });
    for (const Reward& reward : sorted) {
        if (cellTemplate_ == nullptr) break;
        auto cell = cells.Get();
        if (cell == nullptr) continue;
        // A cell taken from the pool may sit anywhere among its siblings. Moving each one to the
        // last place, index 3 of 4 children for instance, makes the order on screen follow the
        // sorted order.
        if (auto* node = cell->Node(); node != nullptr && node->Parent() != nullptr) {
            Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(node->Parent()->Children().size()) - 1);
        }
        cell->SetContent(reward.CurrencyId, reward.Amount);
        shownCurrencies_.push_back(reward.CurrencyId);
        const auto icon = cell->Icon();
        // Falls back from the icon's node to the cell's own node, and to an empty handle if
        // neither exists, so the fly-in still has a starting point when only the icon is missing.
        const Platform::NodeHandle iconNode = icon != nullptr && icon->Node() != nullptr ? icon->Node()->Handle()
                                              : cell->Node() != nullptr                  ? cell->Node()->Handle()
                                                                                         : Platform::NodeHandle();
        // Remembers where each known currency is drawn, for the GetEmit methods below. If a
        // currency came twice, the last cell would win.
        if (reward.CurrencyId == softId_) softIcon_ = iconNode;
        if (reward.CurrencyId == hardId_) hardIcon_ = iconNode;
        if (reward.CurrencyId == huntMedalId_) huntMedalIcon_ = iconNode;
    }
}

// Button and mark are opposites: one call shows one of them and hides the other, so a card with
// nothing left to claim carries the mark.
void UIPopupPvpPlaceView::SetClaimAvailable(bool isClaimAvailable) {
    if (auto button = buttonClaim_.lock()) button->SetVisibility(isClaimAvailable);
    NodeActivation::SetActive(claimedMark_, !isClaimAvailable);
}

// Reads the position at the time of the call, so it follows a card that has scrolled. A missing
// node gives the zero vector, and the z part is dropped.
Platform::Vector2 UIPopupPvpPlaceView::PositionOf(const Platform::NodeHandle& icon) {
    const auto* node = icon.Get();
    if (node == nullptr) return {};
    const Platform::Vector3 position = node->GetTransform().Position();
    return {position.x, position.y};
}

Platform::Vector2 UIPopupPvpPlaceView::GetEmitSoftPosition() const { return PositionOf(softIcon_); }
Platform::Vector2 UIPopupPvpPlaceView::GetEmitHardPosition() const { return PositionOf(hardIcon_); }
Platform::Vector2 UIPopupPvpPlaceView::GetEmitHuntMedalPosition() const { return PositionOf(huntMedalIcon_); }
Platform::Vector2 UIPopupPvpPlaceView::GetEmitBattlePassPointsPosition() const {
    throw Ember::NotImplementedException("GetEmitBattlePassPointsPosition");
}
Platform::Vector2 UIPopupPvpPlaceView::GetEmitTroopChestPosition() const {
    throw Ember::NotImplementedException("GetEmitTroopChestPosition");
}
Platform::Vector2 UIPopupPvpPlaceView::GetEmitHeroChestPosition() const {
    throw Ember::NotImplementedException("GetEmitHeroChestPosition");
}
Platform::Vector2 UIPopupPvpPlaceView::GetEmitTalentCurrencyPosition() const {
    throw Ember::NotImplementedException("GetEmitTalentCurrencyPosition");
}

// The card's members, listed by each card kind.
#define EMBER_PLACE_VIEW_MEMBERS(T)                                                                         \
    M::Member<&T::captionTitle_>("_captionTitle"), M::Member<&T::captionDates_>("_captionDates"),         \
        M::Member<&T::qualifying_>("_qualifying"), M::Member<&T::unranked_>("_unranked"),                 \
        M::Member<&T::cellTemplate_>("_cellTemplate"), M::Member<&T::cellRoot_>("_cellRoot"),             \
        M::Member<&T::buttonClaim_>("_buttonClaim"), M::Member<&T::claimedMark_>("_claimedMark")

// ---- history entry

UIPopupPvpRewardsTabHistoryElement::UIPopupPvpRewardsTabHistoryElement() = default;
UIPopupPvpRewardsTabHistoryElement::~UIPopupPvpRewardsTabHistoryElement() = default;

void UIPopupPvpRewardsTabHistoryElement::Initialize() { UIPopupPvpPlaceView::Initialize(); }

// Adds up the league and the points rewards into one amount per currency, in the order in which
// currencies first appear. League rewards of A 50 and B 10 with points rewards of A 30 give A 80
// and B 10. A list that is absent adds nothing; if both are absent the result is empty, and
// SetRewards shows the unranked panel.
std::vector<Reward> UIPopupPvpRewardsTabHistoryElement::GroupRewards(const PvpSeasonRewardDto& entry) {
    std::vector<Reward> grouped;
    const auto add = [&grouped](const std::optional<std::vector<Meta::Managers::SaveData::Pvp::PvpSeasonRewardAmountDto>>& list) {
        if (!list.has_value()) return;
        for (const auto& amount : *list) {
            const auto it = std::find_if(grouped.begin(), grouped.end(),
                                         [&amount](const Reward& reward) { return reward.CurrencyId == amount.CurrencyId; });
            if (it != grouped.end()) {
                it->Amount += amount.Amount;
            } else {
                grouped.push_back(Reward{amount.CurrencyId, amount.Amount});
            }
        }
    };
    add(entry.RewardsLeague);
    add(entry.RewardsPoints);
    return grouped;
}

void UIPopupPvpRewardsTabHistoryElement::SetContent(const PvpSeasonRewardDto& entry) {
    // The row keeps its own copy, because a later click on the claim button needs the season's key
    // and number.
    entry_ = entry;
    SetRound(Ember::Format("{0} {1}", Localization::Get("caption_season"), entry.SeasonNumber));
    SetDate(entry.StartAt, entry.EndAt);
    if (auto placement = leaguePlacement_.lock()) placement->SetContent(entry.LeagueId);
    // Zero or fewer points appear as a dash, so 0 gives "-" while 1 is printed as a number.
    SetText(captionPoints_, entry.MaxPoints < 1 ? std::string("-") : NumFormatExtensions::ToStringLeadingSpaces(entry.MaxPoints));
    SetText(captionPlace_, Ember::Format("{0} {1}", Localization::Get("caption_rank_dots"), entry.GlobalLeaderboardPlace));
    SetRewards(GroupRewards(entry));
    // One unclaimed kind is enough to offer the button, since the click asks for both kinds in a
    // single command.
    SetClaimAvailable(entry.HasRewardsLeagueToGather() || entry.HasRewardsPointsToGather());
}

// Claims the row's season, plays the fly-in and then redraws the row. The three steps depend on
// this order.
void UIPopupPvpRewardsTabHistoryElement::ButtonClaimRewardClicked() {
    // A click before the first SetContent has no season to claim.
    if (!entry_.has_value()) return;
    using Meta::Modes::PvpSeasonRewardType;
    auto& locator = ServiceLocator::Instance();
    // The command names both reward kinds and labels the currency change with the season, for
    // example "season_7" for season 7. It has to come before the manager is read, or the redraw
    // below would show the state from before the claim.
    ServiceLocatorExtensions::ProcessCommand(
        locator, Meta::CommandProcessor::Commands::Pvp::PvpGatherSeasonRewardsCommand(
                     entry_->SeasonKey, {PvpSeasonRewardType::League, PvpSeasonRewardType::Points},
                     Meta::Economy::CurrencyChangeInfo("arena_season_end", Ember::Format("season_{0}", entry_->SeasonNumber))));
    const auto rewards = locator.GetInstance<Meta::Managers::PvpRewardManager>();
    if (rewards == nullptr) return;
    // Runs while the row still shows the cells being claimed. The row is handed over as the source
    // and its icon handles point into those cells, which SetContent below gives back to the pool.
    if (const auto flyIn = ICurrencyFlyIn::Current()) {
        flyIn->TryPlayAnimationEvent(rewards->SeasonEndPlacementLeague, *this);
        flyIn->TryPlayAnimationEvent(rewards->SeasonEndPlacementPoints, *this);
    }
    // Looks the season up again by key and shows its new state. Without a match the row stays as
    // it is. Returning right after SetContent matters too, since that call overwrites entry_,
    // which the loop compares against.
    for (const auto& entry : rewards->GetHistory()) {
        if (entry.SeasonKey == entry_->SeasonKey) {
            SetContent(entry);
            return;
        }
    }
}

const Platform::SerializedMembers<UIPopupPvpRewardsTabHistoryElement>& UIPopupPvpRewardsTabHistoryElement::Serialized() {
    using T = UIPopupPvpRewardsTabHistoryElement;
    using M = Platform::SerializedMembers<T>;
    // The strings are the names under which the members are serialized. They are separate from the
    // C++ names, so a member can be renamed freely, but changing a string cuts the link to data
    // stored under it. The table is built once and shared by later calls.
    static const M members{EMBER_PLACE_VIEW_MEMBERS(T), M::Member<&T::leaguePlacement_>("_leaguePlacement"),
                           M::Member<&T::captionPoints_>("_captionPoints"), M::Member<&T::captionPlace_>("_captionPlace")};
    return members;
}

// ---- history tab

UIPopupPvpRewardsTabHistory::UIPopupPvpRewardsTabHistory() = default;
UIPopupPvpRewardsTabHistory::~UIPopupPvpRewardsTabHistory() = default;

// Despite the name there is no waiting here: the history is copied from the manager, sorted and
// shown within this one call.
void UIPopupPvpRewardsTabHistory::CallAsyncLoadContent() {
    const auto rewards = ServiceLocator::Instance().GetInstance<Meta::Managers::PvpRewardManager>();
    // Cleared first, so that a missing manager leads to the empty state and not to seasons from an
    // earlier load.
    history_.clear();
    if (rewards != nullptr) history_ = rewards->GetHistory();
    // Latest season first: end times 300, 100, 200 become 300, 200, 100. Seasons that end at the
    // same time keep the manager's order.
    std::stable_sort(history_.begin(), history_.end(),
                     [](const PvpSeasonRewardDto& a, const PvpSeasonRewardDto& b) { return a.EndAt > b.EndAt; });
    // Set before RefreshContent, so that call already finds the tab loaded.
    isLoaded_ = true;
    RefreshContent();
}

void UIPopupPvpRewardsTabHistory::SetContent() {
    // List and empty notice exclude each other, and both are switched even when the list component
    // itself cannot be locked below.
    const bool any = !history_.empty();
    NodeActivation::SetActive(list_, any);
    NodeActivation::SetActive(noContent_, !any);
    auto list = list_.lock();
    if (list == nullptr) return;
    // The first callback binds a row to a view, the second hides a view. View index and row index
    // are different things: with 5 views and 40 seasons, view 2 may show row 17.
    list->SetContent(
        ViewsOf(rows_), static_cast<int32_t>(history_.size()), 0,
        [this](int32_t viewIndex, int32_t row) {
            if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rows_.size()) return;
            // The callback reads history_ when it is called and not a copy from binding time, so
            // the row is checked against the present size.
            if (row < 0 || static_cast<size_t>(row) >= history_.size()) return;
            if (auto view = rows_[static_cast<size_t>(viewIndex)].lock()) {
                // The view may have been hidden by the other callback earlier, so it is shown
                // again before it is filled.
                view->SetVisibility(true);
                view->SetContent(history_[static_cast<size_t>(row)]);
            }
        },
        [this](int32_t viewIndex) {
            if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rows_.size()) return;
            if (auto view = rows_[static_cast<size_t>(viewIndex)].lock()) view->SetVisibility(false);
        });
}

const Platform::SerializedMembers<UIPopupPvpRewardsTabHistory>& UIPopupPvpRewardsTabHistory::Serialized() {
    using T = UIPopupPvpRewardsTabHistory;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_REWARDS_TAB_MEMBERS(T), M::Member<&T::list_>("_list"), M::Member<&T::rows_>("_rows"),
                           M::Member<&T::noContent_>("_noContent")};
    return members;
}

// ---- exchange header

UIPvpRewardsExchangeHeader::UIPvpRewardsExchangeHeader() = default;
UIPvpRewardsExchangeHeader::~UIPvpRewardsExchangeHeader() = default;

// Captions come first and the icon last, so the texts are in place even when a service needed for
// the icon is missing.
void UIPvpRewardsExchangeHeader::SetContent(int32_t rewardPointsThreshold, const std::string& rewardPointsCurrencyId) {
    // The inner node is switched on here, together with its first content.
    NodeActivation::SetActive(inner_, true);
    SetText(captionCount_, Ember::Format(Localization::Get("caption_arena_exchange2"), rewardPointsThreshold));
    // A season that names no exchange currency leaves the caption empty rather than showing the
    // lookup of the bare key.
    SetText(captionCurrency_,
            rewardPointsCurrencyId.empty() ? std::string() : Localization::Get("currency_plural_" + rewardPointsCurrencyId));
    auto icon = icon_.lock();
    const auto products = Products::Instance();
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // Without the icon, the product list or the currency table there is no sprite to look up, and
    // the icon stays as it was.
    if (icon == nullptr || products == nullptr || configs == nullptr || configs->CurrencyTable() == nullptr) return;
    Model::Configs::CurrencyConfig* currency = nullptr;
    configs->CurrencyTable()->TryGetValue(rewardPointsCurrencyId, currency);
    icon->SetSprite(products->GetEntry(currency).Icon);
}

const Platform::SerializedMembers<UIPvpRewardsExchangeHeader>& UIPvpRewardsExchangeHeader::Serialized() {
    using T = UIPvpRewardsExchangeHeader;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::inner_>("_inner"), M::Member<&T::icon_>("_icon"),
                           M::Member<&T::captionCurrency_>("_captionCurrency"), M::Member<&T::captionCount_>("_captionCount")};
    return members;
}

// ---- qualifying league

UIPopupPvpRewardsTabQualifyingRewardsElement::UIPopupPvpRewardsTabQualifyingRewardsElement() = default;
UIPopupPvpRewardsTabQualifyingRewardsElement::~UIPopupPvpRewardsTabQualifyingRewardsElement() = default;

// Creates the pool at start. SetContent goes through Cells() as well, so it also works if it
// happens to run first.
void UIPopupPvpRewardsTabQualifyingRewardsElement::Initialize() { Cells(); }

ComponentObjectPoolSceneNode<UICurrencyReward>& UIPopupPvpRewardsTabQualifyingRewardsElement::Cells() {
    if (cells_ == nullptr) {
        cells_ = std::make_unique<ComponentObjectPoolSceneNode<UICurrencyReward>>(cellTemplate_, cellRoot_.Get());
    }
    return *cells_;
}

// Row views are reused for different leagues, so points, cells and placement are each set or
// cleared on every call.
void UIPopupPvpRewardsTabQualifyingRewardsElement::SetContent(const LeagueEntry& league) {
    SetText(captionPoints_, NumFormatExtensions::ToStringLeadingSpaces(league.MinPoints));
    auto& cells = Cells();
    // Done before the early return further down, so a league without rewards shows no cells
    // instead of those of the previous league.
    cells.ReleaseAll(true);
    if (auto placement = leaguePlacement_.lock()) {
        const std::string key = league.PvpLeagueKey.value_or("");
        const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        const auto* table = configs != nullptr ? configs->PvpLeagueTable() : nullptr;
        Model::Configs::PvpLeagueConfig* row = nullptr;
        // Tested from left to right: an empty key or a missing table stops the chain before the
        // lookup. Any failure hides the placement, so the row does not keep showing another
        // league's.
        if (key.empty() || table == nullptr || !table->TryGetValue(key, row) || row == nullptr) {
            placement->SetVisibility(false);
        } else {
            // Needed because an earlier league without a config row may have hidden this same
            // view.
            placement->SetVisibility(true);
            placement->SetContent(*row);
        }
    }
    if (!league.SeasonRewards.has_value() || cellTemplate_ == nullptr) return;
    // Unlike the place card, this keeps the rewards in the order of the league's list and does not
    // merge equal currencies.
    for (const auto& reward : *league.SeasonRewards) {
        auto cell = cells.Get();
        if (cell == nullptr) continue;
        if (auto* node = cell->Node(); node != nullptr && node->Parent() != nullptr) {
            Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(node->Parent()->Children().size()) - 1);
        }
        cell->SetContent(reward.CurrencyId.value_or(""), reward.Amount);
    }
}

const Platform::SerializedMembers<UIPopupPvpRewardsTabQualifyingRewardsElement>&
UIPopupPvpRewardsTabQualifyingRewardsElement::Serialized() {
    using T = UIPopupPvpRewardsTabQualifyingRewardsElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionPoints_>("_captionPoints"), M::Member<&T::cellTemplate_>("_cellTemplate"),
                           M::Member<&T::cellRoot_>("_cellRoot"), M::Member<&T::leaguePlacement_>("_leaguePlacement")};
    return members;
}

// ---- qualifying tab

UIPopupPvpRewardsTabQualifyingRewards::UIPopupPvpRewardsTabQualifyingRewards() = default;
UIPopupPvpRewardsTabQualifyingRewards::~UIPopupPvpRewardsTabQualifyingRewards() = default;

// Declines every exception, leaving it to the standard handler that HandleFailure tries next.
bool UIPopupPvpRewardsTabQualifyingRewards::Handle(const std::exception_ptr&, const std::vector<std::string>&) {
    return false;
}

// The task is dropped, so nobody sees an exception that leaves Load. That is why Load catches
// failures in both of its stages itself.
void UIPopupPvpRewardsTabQualifyingRewards::CallAsyncLoadContent() { static_cast<void>(Load()); }

Tasks::Task<void> UIPopupPvpRewardsTabQualifyingRewards::Load() {
    // Taken before the first suspension, while the tab surely exists. After co_await the tab may
    // be gone, and this must not be used until the weak pointer has been locked.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // The failure is stored and not handled inside the catch, because handling it touches the tab,
    // and the check that the tab is alive has to come first for success and failure alike.
    std::exception_ptr failure;
    Net::NetGetSeasonInfoResult season;
    try {
        const auto seasons = ServiceLocator::Instance().GetInstance<PvpSeasonManager>();
        // Thrown into the surrounding catch, so a missing manager takes the same path to the error
        // display as a failed request.
        if (seasons == nullptr) throw Ember::InvalidOperationException("No arena season manager");
        season = co_await seasons->GetSeasonAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    // The locked pointer stays in scope to the end of the coroutine, which keeps the tab in
    // existence while it is being filled.
    const auto alive = self.lock();
    if (!Platform::IsAlive(alive.get())) co_return;
    if (failure != nullptr) {
        HandleFailure(failure);
        co_return;
    }
    // A second guard for the filling itself: an exception from the header or the rows also ends in
    // HandleFailure and is not lost with the dropped task.
    try {
        // The header is filled before the leagues are looked at, so the exchange rate appears even
        // when the season lists no leagues.
        if (auto header = header_.lock()) {
            header->SetContent(season.RewardPointsThreshold, season.RewardPointsCurrencyId.value_or(""));
        }
        std::vector<LeagueEntry> leagues = season.PvpLeagues.value_or(std::vector<LeagueEntry>{});
        // Highest league on top: minimum points of 0, 1200, 400 become 1200, 400, 0. Equal
        // thresholds keep the order of the season data.
        std::stable_sort(leagues.begin(), leagues.end(),
                         [](const LeagueEntry& a, const LeagueEntry& b) { return a.MinPoints > b.MinPoints; });
        leagues_ = std::move(leagues);
        if (leagues_.empty()) {
            // Nothing to show: an empty list, and the next switch asks again.
            SetMode(Mode::Content);
            SetContent();
        } else {
            RefreshContent();
        }
    } catch (...) {
        HandleFailure(std::current_exception());
    }
}

// Offers the failure to this tab's own Handle first and stops if that takes it. Otherwise the
// standard handler works out a description and codes, and its callback logs the exception and puts
// the tab into error mode.
void UIPopupPvpRewardsTabQualifyingRewards::HandleFailure(const std::exception_ptr& failure) {
    if (ExceptionExtensionHandle::Handle(failure, *this)) return;
    StandardExceptionHandler handler(
        [this](const std::exception_ptr& exception, const std::string& description, const std::vector<std::string>& codes) {
            LogManager::GetLogger<UIPopupPvpRewardsTabQualifyingRewards>()->Error(
                Ember::Format("UIPopupPvpRewardsTabQualifyingRewards exception: {0}", Ember::ExceptionText(exception)));
            SetErrorMode(description, codes);
        },
        true);
    ExceptionExtensionHandle::Handle(failure, handler);
}

// Binds leagues_ the way the history tab binds history_, with one callback to fill a view and one
// to hide it. There is no separate notice for the empty case: no leagues means a list of zero
// rows.
void UIPopupPvpRewardsTabQualifyingRewards::SetContent() {
    auto list = list_.lock();
    if (list == nullptr) return;
    list->SetContent(
        ViewsOf(rows_), static_cast<int32_t>(leagues_.size()), 0,
        [this](int32_t viewIndex, int32_t row) {
            if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rows_.size()) return;
            if (row < 0 || static_cast<size_t>(row) >= leagues_.size()) return;
            if (auto view = rows_[static_cast<size_t>(viewIndex)].lock()) {
                view->SetVisibility(true);
                view->SetContent(leagues_[static_cast<size_t>(row)]);
            }
        },
        [this](int32_t viewIndex) {
            if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rows_.size()) return;
            if (auto view = rows_[static_cast<size_t>(viewIndex)].lock()) view->SetVisibility(false);
        });
}

const Platform::SerializedMembers<UIPopupPvpRewardsTabQualifyingRewards>& UIPopupPvpRewardsTabQualifyingRewards::Serialized() {
    using T = UIPopupPvpRewardsTabQualifyingRewards;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_REWARDS_TAB_MEMBERS(T), M::Member<&T::list_>("_list"), M::Member<&T::rows_>("_rows"),
                           M::Member<&T::header_>("_header")};
    return members;
}

// ---- rules tab

UIPopupPvpRewardsTabRules::UIPopupPvpRewardsTabRules() = default;
UIPopupPvpRewardsTabRules::~UIPopupPvpRewardsTabRules() = default;

// Picks the text once, at start, so a flag that changes later is not noticed until Initialize runs
// again. If the flag service is missing, the default rules are shown.
void UIPopupPvpRewardsTabRules::Initialize() {
    const auto flags = ServiceLocator::Instance().GetInstance<AuthFlagsService>();
    const bool additional = flags != nullptr && flags->IsAdditionalAbRules();
    SetText(captionRules_, Localization::Get(additional ? additionalRulesKey_ : defaultRulesKey_));
}

const Platform::SerializedMembers<UIPopupPvpRewardsTabRules>& UIPopupPvpRewardsTabRules::Serialized() {
    using T = UIPopupPvpRewardsTabRules;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionRules_>("_captionRules"), M::Member<&T::defaultRulesKey_>("_defaultRulesKey"),
                           M::Member<&T::additionalRulesKey_>("_additionalRulesKey")};
    return members;
}

// ---- popup

UISetupPopupPvpRewards::UISetupPopupPvpRewards(Tab targetTab) : TargetTab(targetTab) {}
UISetupPopupPvpRewards::~UISetupPopupPvpRewards() = default;

UIPopupPvpRewards::UIPopupPvpRewards() = default;
UIPopupPvpRewards::~UIPopupPvpRewards() = default;

// Rules leaves the switch and shares the final return, so a value outside the enum also yields
// rules_ and each path returns a valid reference.
UIPopupPvpRewards::TabParts& UIPopupPvpRewards::Parts(Tab tab) {
    switch (tab) {
        case Tab::History:
            return history_;
        case Tab::QualifyingRewards:
            return qualifying_;
        case Tab::Rules:
            break;
    }
    return rules_;
}

std::shared_ptr<UILeaguePlacement> UIPopupPvpRewards::Placement() const { return leaguePlacement_.lock(); }

void UIPopupPvpRewards::Initialize() {
    UIPopupBase::Initialize();
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // The tab is captured by value, so each button keeps its own tab after the loop has moved on.
    for (const Tab tab : {Tab::History, Tab::QualifyingRewards, Tab::Rules}) {
        if (auto button = Parts(tab).Button.lock()) {
            button->OnClick.Subscribe([self, tab] {
                if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                    static_cast<UIPopupPvpRewards&>(*alive).SwitchPage(tab);
                }
            });
        }
    }
    if (auto button = buttonInfo_.lock()) {
        button->OnClick.Subscribe([self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                NodeActivation::SetActive(static_cast<UIPopupPvpRewards&>(*alive).infoPanel_, true);
            }
        });
    }
    // The panel starts closed, whatever state the scene was saved in, and opens through the info
    // button.
    NodeActivation::SetActive(infoPanel_, false);
}

// The page is switched at once, while the league placement follows when the player's data arrives.
// The popup does not wait for it, and a failure there does not change the result.
bool UIPopupPvpRewards::SetContent(UISetupPopupPvpRewards& setup) {
    SwitchPage(setup.TargetTab);
    static_cast<void>(SetLeague());
    return true;
}

// Goes through all three tabs, so selecting one also deselects the other two. A missing toggle or
// view is skipped without stopping the rest.
void UIPopupPvpRewards::SwitchPage(Tab tab) {
    for (const Tab each : {Tab::History, Tab::QualifyingRewards, Tab::Rules}) {
        auto& parts = Parts(each);
        if (auto toggle = parts.Toggle.lock()) toggle->SetState(each == tab);
        if (auto view = parts.View.lock()) view->SetVisibility(each == tab);
    }
    // The rules text is set in that tab's Initialize, so there is nothing to load or refresh.
    if (tab == Tab::Rules) return;
    // The view is already visible when it is refreshed. Picking the current tab again refreshes it
    // once more. A view that is gone, or is not a loading tab, gives null and is left alone.
    if (auto view = std::dynamic_pointer_cast<AbstractUIPopupPvpRewardsTabWithLoading>(Parts(tab).View.lock())) {
        view->RefreshContent();
    }
}

Tasks::Task<void> UIPopupPvpRewards::SetLeague() {
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // Declared outside the try block because it is used after it, once the popup is known to be
    // alive.
    int32_t maxPoints = 0;
    try {
        const auto players = ServiceLocator::Instance().GetInstance<PvpPlayerManager>();
        if (players == nullptr) throw Ember::InvalidOperationException("No arena player manager");
        const PlayerInfoHolder holder = co_await players->GetPlayerAsync();
        maxPoints = holder->Data().MaxPoints;
    } catch (...) {
        // Logging uses no member of the popup, so it can come before the alive check. The
        // placement keeps its earlier state and the rest of the popup goes on working.
        LogManager::GetLogger<UIPopupPvpRewards>()->Error(std::current_exception(), "The player's arena profile failed");
        co_return;
    }
    const auto alive = self.lock();
    if (!Platform::IsAlive(alive.get())) co_return;
    if (auto placement = leaguePlacement_.lock()) placement->SetContentAsync(maxPoints);
}

const Platform::SerializedMembers<UIPopupPvpRewards::TabParts>& UIPopupPvpRewards::TabParts::Serialized() {
    using T = TabParts;
    using M = Platform::SerializedMembers<T>;
    // These keys have no leading underscore, unlike those in the other tables. They must match the
    // stored names exactly, so they should not be adjusted to look alike.
    static const M members{M::Member<&T::Button>("button"), M::Member<&T::Toggle>("toggle"), M::Member<&T::View>("view")};
    return members;
}

const Platform::SerializedMembers<UIPopupPvpRewards>& UIPopupPvpRewards::Serialized() {
    using T = UIPopupPvpRewards;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::history_>("_history"),
                           M::Member<&T::qualifying_>("_qualifying"), M::Member<&T::rules_>("_rules"),
                           M::Member<&T::leaguePlacement_>("_leaguePlacement"), M::Member<&T::infoPanel_>("_infoPanel"),
                           M::Member<&T::buttonInfo_>("_buttonInfo")};
    return members;
}

// Registers the component types that have a member table above; TabParts is left out, being a part
// of the popup and not a component. The popup is registered twice, as a resource type and as an
// overlay class with the UI manager, which also gets the setup class. A new row or tab type needs
// its own line here.
void RegisterPvpRewardsTypes() {
    Platform::ResourceTypes::Register<UIPopupPvpRewardsTabHistoryElement>();
    Platform::ResourceTypes::Register<UIPopupPvpRewardsTabHistory>();
    Platform::ResourceTypes::Register<UIPvpRewardsExchangeHeader>();
    Platform::ResourceTypes::Register<UIPopupPvpRewardsTabQualifyingRewardsElement>();
    Platform::ResourceTypes::Register<UIPopupPvpRewardsTabQualifyingRewards>();
    Platform::ResourceTypes::Register<UIPopupPvpRewardsTabRules>();
    Platform::ResourceTypes::Register<UIPopupPvpRewards>();
    UIManager::RegisterOverlayClass<UIPopupPvpRewards>();
    UIManager::RegisterSetupClass<UISetupPopupPvpRewards>();
}

}  // namespace Client::Arena
