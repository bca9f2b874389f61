/*
 * Loads the battle history in a coroutine, turns it into rows and hands them to a scroll list that
 * calls back into the popup for its contents. Opening shows the loading state and starts a first
 * load; a change event cancels the running load and starts a quiet one. Each load ends in one of
 * the display modes, unless it was cancelled, outlived the popup or failed as a reload. The
 * scroll's callbacks read rows_, so the rows are replaced before the scroll is told to fill
 * itself.
 */
#include "client/ui/modes/arena/UIPopupVengeance.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/ArenaBattlePopupHelpers.h"
#include "platform/ui/RectTransform.h"

namespace Client::Arena {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Arena.UIPopupVengeance");
    return logger;
}

// A missing side is left out rather than counted as 0. Ends of 100 and 250 give 250, and a lone
// battle ending at 100 gives 100. A row without either side would give 0, but BuildRows does not
// create one.
int32_t LatestEnd(const UIPopupVengeanceContent& row) {
    const int32_t battle = row.Battle ? row.Battle->BattleEndAt : 0;
    const int32_t revenge = row.Revenge ? row.Revenge->BattleEndAt : 0;
    if (!row.Battle) return revenge;
    if (!row.Revenge) return battle;
    return std::max(battle, revenge);
}

}  // namespace

UISetupPopupVengeance::UISetupPopupVengeance(PvpLeaderBoardItemDto player) : Player(std::move(player)) {}
UISetupPopupVengeance::~UISetupPopupVengeance() = default;

UIPopupVengeance::UIPopupVengeance() = default;
UIPopupVengeance::~UIPopupVengeance() = default;

void UIPopupVengeance::Initialize() {
    UIPopupBase::Initialize();
    padding_ = Platform::RectOffset{};
    vengeance_ = ServiceLocator::Instance().GetInstance<PvpVengeanceService>();
    for (const auto& element : elements_) {
        if (auto view = element.lock(); view && view->Node() != nullptr) {
            rectTransforms_.push_back(Platform::RectTransform::Of(*view->Node()));
        }
    }
}

void UIPopupVengeance::Subscribe() {
    UIPopupBase::Subscribe();
    // The bus is given this object and this method, and Unsubscribe has to name the same pair to
    // take the entry out again.
    ServiceBus::Instance().Subscribe<EventPvpVengeanceChanged>(this, &UIPopupVengeance::OnHistoryChanged);
}

void UIPopupVengeance::Unsubscribe() {
    UIPopupBase::Unsubscribe();
    ServiceBus::Instance().Unsubscribe<EventPvpVengeanceChanged>(this, &UIPopupVengeance::OnHistoryChanged);
}

void UIPopupVengeance::Final() {
    UIPopupBase::Final();
    // Load tests its token after the wait, so an answer that arrives after this point is dropped
    // without touching the popup.
    cancellation_.Cancel();
}

bool UIPopupVengeance::SetContent(UISetupPopupVengeance& setup) {
    player_ = setup.Player;
    // The loading state is set before Load starts, because Load may finish without waiting and set
    // its own mode. The other order could cover a finished list with the spinner.
    SetMode(Mode::Loading);
    Tasks::Forget(Load(cancellation_.Token(), true), Logger(), "The revenge history");
    return true;
}

void UIPopupVengeance::OnHistoryChanged(EventPvpVengeanceChanged&) {
    // The load in flight is cancelled first, so its older answer cannot overwrite the newer one.
    // The source is then replaced because a cancelled one stays cancelled, and the new load would
    // stop at its first check.
    cancellation_.Cancel();
    cancellation_ = Tasks::CancellationTokenSource();
    Tasks::Forget(Load(cancellation_.Token(), false), Logger(), "The revenge history");
}

void UIPopupVengeance::SetMode(Mode mode) {
    mode_ = mode;
    if (auto loading = loadingAnimation_.lock()) {
        NodeActivation::SetActive(loading->Node(), mode == Mode::Loading);
        if (mode == Mode::Loading) loading->PlayAnimation();
    }
    NodeActivation::SetActive(content_, mode == Mode::Content);
    NodeActivation::SetActive(empty_, mode == Mode::Empty);
}

Tasks::Task<void> UIPopupVengeance::Load(Tasks::CancellationToken token, bool first) {
    // Taken before the first suspension, while the popup certainly exists. After the wait, members
    // are reached through the result of alive() and no longer through this.
    const Popups::Alive<UIPopupVengeance> alive(*this);
    // The local copy keeps the service alive during the wait, even if the popup and its own
    // pointer are gone by then.
    auto service = vengeance_;
    std::vector<Net::PvpArenaHistoryBattle> battles;
    std::exception_ptr failure;
    try {
        // A missing service is thrown so that it takes the same path as a failed request.
        if (service == nullptr) throw Ember::InvalidOperationException("No arena history service");
        const HistoryList* history = co_await service->GetHistory(false);
        // The battles are copied because BuildRows consumes its input and the service's list must
        // stay whole. A null history leaves the vector empty, which ends in the Empty mode.
        if (history != nullptr) battles = *history;
    } catch (...) {
        failure = std::current_exception();
    }
    // This comes before the failure is looked at, so a cancelled load shows no error either.
    if (token.IsCancellationRequested()) co_return;
    auto* self = alive();
    if (self == nullptr) co_return;
    if (failure) {
        // A failed reload keeps the list shown; a failed first load would spin for ever.
        if (!first) {
            Logger()->Warning("The revenge history could not be reloaded");
            co_return;
        }
        StandardExceptionHandler handler(
            [](const std::exception_ptr&, const std::string& description, const std::vector<std::string>&) {
                UIManager::Instance()->ShowHint(description);
            },
            true);
        handler.Handle(failure);
        self->rows_.clear();
        self->SetMode(Mode::Empty);
        co_return;
    }
    self->rows_ = BuildRows(std::move(battles));
    if (self->rows_.empty()) {
        self->SetMode(Mode::Empty);
        co_return;
    }
    self->SetMode(Mode::Content);
    // The popup is passed twice because it provides both the contents and the sizes.
    if (auto scroll = self->scroll_.lock()) scroll->SetContent(self, self, 0);
}

std::vector<UIPopupVengeanceContent> UIPopupVengeance::BuildRows(std::vector<Net::PvpArenaHistoryBattle> battles) {
    // Newest first is needed for the pairing. A revenge ends after the battle it answers, so it is
    // taken first and finds that battle still in the list. With the oldest first, the battle would
    // already stand in a row of its own.
    std::stable_sort(battles.begin(), battles.end(),
                     [](const auto& a, const auto& b) { return a.BattleEndAt > b.BattleEndAt; });
    std::vector<UIPopupVengeanceContent> rows;
    while (!battles.empty()) {
        // The battle leaves the list before the search, so it cannot be paired with itself, and
        // each pass shortens the list until the loop ends. Example: b (end 200, avenges a), c
        // (150), a (100). b is taken and finds a, giving the row a with b; c then gets a row of
        // its own.
        Net::PvpArenaHistoryBattle revenge = std::move(battles.front());
        battles.erase(battles.begin());
        if (!revenge.RevengedBattleId.has_value() || revenge.RevengedBattleId->empty()) {
            rows.push_back({std::move(revenge), std::nullopt});
            continue;
        }
        const auto avenged = std::find_if(battles.begin(), battles.end(), [&](const auto& other) {
            return other.BattleId.has_value() && *other.BattleId == *revenge.RevengedBattleId;
        });
        if (avenged != battles.end()) {
            // The contents are moved out before the erase, since erasing makes the iterator
            // invalid.
            rows.push_back({std::move(*avenged), std::move(revenge)});
            battles.erase(avenged);
        } else if (revenge.MatchToken.has_value() && !revenge.MatchToken->empty()) {
            // The avenged battle is not in the list. The revenge is kept alone only if it has a
            // match token; without one it is dropped.
            rows.push_back({std::nullopt, std::move(revenge)});
        }
    }
    // Availability outranks time: an avengeable row that ended at 50 stands above a settled one
    // that ended at 300. Within each group the later end comes first, and ties keep their order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const bool availableA = UIPopupVengeanceElement::IsRevengeAvailable(a);
        const bool availableB = UIPopupVengeanceElement::IsRevengeAvailable(b);
        if (availableA != availableB) return availableA;
        return LatestEnd(a) > LatestEnd(b);
    });
    return rows;
}

int32_t UIPopupVengeance::ContentLength() const { return static_cast<int32_t>(rows_.size()); }

std::vector<std::shared_ptr<Platform::RectTransform>> UIPopupVengeance::RectTransforms() const {
    return rectTransforms_;
}

void UIPopupVengeance::ElementEnabled(int32_t index, int32_t dataIndex) {
    // index names a view slot and dataIndex a row. They are checked separately, since the views
    // are reused and the number of rows can change with a reload.
    if (index < 0 || static_cast<size_t>(index) >= elements_.size()) return;
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= rows_.size()) return;
    if (auto element = elements_[static_cast<size_t>(index)].lock()) {
        element->SetContent(rows_[static_cast<size_t>(dataIndex)], player_);
        element->SetVisibility(true);
    }
}

void UIPopupVengeance::ElementDisabled(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= elements_.size()) return;
    if (auto element = elements_[static_cast<size_t>(index)].lock()) element->SetVisibility(false);
}

Platform::Vector2 UIPopupVengeance::GetElementSize(int32_t dataIndex) const {
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= rows_.size()) return doubleElementSize_;
    const auto& row = rows_[static_cast<size_t>(dataIndex)];
    // Exactly one side present gives the single size. Both sides give the double size, which is
    // also the answer for an index out of range.
    return row.Battle.has_value() != row.Revenge.has_value() ? singleElementSize_ : doubleElementSize_;
}

const Platform::SerializedMembers<UIPopupVengeance>& UIPopupVengeance::Serialized() {
    using T = UIPopupVengeance;
    using M = Platform::SerializedMembers<T>;
    // The table also lists buttonClose_ and targetTransform_, which this class inherits. The
    // strings are the names used for binding, so a renamed C++ member keeps its string.
    static const M members{M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::content_>("_content"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::empty_>("_empty"),
                           M::Member<&T::singleElementSize_>("_singleElementSize"),
                           M::Member<&T::doubleElementSize_>("_doubleElementSize"),
                           M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform")};
    return members;
}

}  // namespace Client::Arena
