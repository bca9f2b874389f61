/*
 * Keeps three tabs in step with two coroutine loads, one for suggestions and one for name
 * searches. Initialize resolves the services, wires the controls and builds the rows; SetContent
 * then stores the list and starts the first suggestions load, and later loads start from button
 * handlers. Each load carries its own copy of alive_ and tests it after a wait before it touches
 * the page again. Suggestions allow one load at a time, guarded by loadingBestForYou_, while
 * searches may overlap and share the result list through requester_. Rows of both lists report
 * taps to ClanClicked.
 */
#include "client/ui/clans/PageClansSearch.h"

#include <algorithm>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanSearchService.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/ui/clans/UIClanSettings.h"
#include "client/ui/clans/UIPopupClanInfo.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.PageClansSearch");
    return logger;
}

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// The comma goes in only once there is text before it, so 3 and 4 give "3,4" and an empty vector
// gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

}  // namespace

PageClansSearch::PageClansSearch() = default;

// Suspended loads hold their own shared pointer to the flag, so they can still read it after the
// page's memory is gone.
PageClansSearch::~PageClansSearch() {
    *alive_ = false;
    // The list reads the requester until it is bound again; unbind before it goes.
    if (auto list = uiClanSearch_.lock()) list->SetContent(nullptr, nullptr, 0);
}

void PageClansSearch::Initialize() {
    // Callbacks capture this weak pointer, not the page itself, so a button or row held by the
    // page cannot keep it alive in a cycle. shared_from_this yields the component base, hence the
    // casts back to PageClansSearch.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    const auto wire = [&self](const std::weak_ptr<UIButton>& part, void (PageClansSearch::*method)()) {
        if (auto button = part.lock()) {
            // The buttons are part of the page and go with it.
            button->OnClick.Subscribe([self, method] {
                if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<PageClansSearch&>(*alive).*method)();
            });
        }
    };
    if (auto tabs = tabButtons_.lock()) {
        tabs->OnSliderButtonClicked.Subscribe([self](int32_t index) {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<PageClansSearch&>(*alive).OnTabClicked(index);
        });
    }
    // Builds the pool early if the template is set. The result is dropped because later users call
    // Pool() again and handle null themselves.
    static_cast<void>(Pool());
    clanInfoService_ = Resolve<ClanInfoService>();
    wire(buttonCreateClan_, &PageClansSearch::ButtonCreateClanClicked);
    wire(buttonRefresh_, &PageClansSearch::ButtonRefreshClicked);

    clanSearchService_ = Resolve<ClanSearchService>();
    // Before the first search neither pane is right, so both start hidden; SetSearchResultShown
    // later shows exactly one of them.
    NodeActivation::SetActive(modeSearchResult_, false);
    NodeActivation::SetActive(modeNoSearchResult_, false);
    // Typing does nothing until the search button.
    if (auto input = inputFieldSearch_.lock()) input->AddOnValueChanged([](const std::string&) {});
    wire(buttonSearch_, &PageClansSearch::ButtonSearchClicked);
    wire(buttonResetSearch_, &PageClansSearch::ButtonResetSearchClicked);
    wire(buttonInfo_, &PageClansSearch::ButtonInfoClicked);

    // Our layouts do not nest: the rows of the result list and the creation form are made here.
    const auto engine = Platform::Engine::Current();
    auto list = uiClanSearch_.lock();
    // A list that already has elements keeps them. Otherwise searchRowCount_ rows are made, Row0
    // to Row9 with the default of 10, and the list recycles them however many clans are found.
    if (list != nullptr && clanElementTemplate_ != nullptr && searchRowsRoot_.Get() != nullptr && list->GetElements().empty()) {
        std::vector<std::weak_ptr<UIPageClansElement>> rows;
        for (int32_t i = 0; i < searchRowCount_; ++i) {
            auto& row = engine->Instantiate(*clanElementTemplate_, searchRowsRoot_.Get());
            row.SetName("Row" + std::to_string(i));
            rows.push_back(row.GetComponent<UIPageClansElement>());
        }
        list->SetElements(std::move(rows));
    }
    // A form already linked by the layout is kept; one is created only when the link is empty and
    // both the template and its parent are set.
    if (uiClanSettings_.expired() && clanSettingsTemplate_ != nullptr && tabCreate_.Get() != nullptr) {
        uiClanSettings_ = engine->Instantiate(*clanSettingsTemplate_, tabCreate_.Get()).GetComponent<UIClanSettings>();
    }
}

// Created on first need and null for as long as there is no row template, so callers must test the
// result. Without a root the rows go under the page's own node.
ComponentObjectPoolSceneNodeUI<UIPageClansElement>* PageClansSearch::Pool() {
    if (bestForYouPool_ == nullptr && clanElementTemplate_ != nullptr) {
        auto root = clanElementRoot_.lock();
        bestForYouPool_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIPageClansElement>>(
            clanElementTemplate_, root != nullptr ? root->Node() : Node());
    }
    return bestForYouPool_.get();
}

// The slider and the tab contents are separate, so both are set here. playerClanId_ is stored for
// the info popup, and clanList_ keeps the list as received, while LoadBestForYou works on wrapped
// copies of its entries.
void PageClansSearch::SetContent(ClanList clanListResponse, std::string playerClanId) {
    if (auto tabs = tabButtons_.lock()) tabs->SetIndex(static_cast<int32_t>(Tab::BestForYou));
    ShowTab(Tab::BestForYou);
    playerClanId_ = std::move(playerClanId);
    clanList_ = std::move(clanListResponse);
    LoadBestForYou(clanList_);
}

void PageClansSearch::ShowTab(Tab tab) {
    tab_ = tab;
    NodeActivation::SetActive(tabBestForYou_, tab == Tab::BestForYou);
    NodeActivation::SetActive(tabSearch_, tab == Tab::Search);
    NodeActivation::SetActive(tabCreate_, tab == Tab::Create);
}

// The indices follow the values of Tab. Create takes a different route from the other two because
// its form must be filled as it opens; an index outside 0 to 2 throws.
void PageClansSearch::OnTabClicked(int32_t index) {
    switch (index) {
        case 0:
            ShowTab(Tab::BestForYou);
            break;
        case 1:
            ShowTab(Tab::Search);
            break;
        case 2:
            ShowTabCreate();
            break;
        default:
            throw Ember::ArgumentException(Ember::Format("PageHeroes, Tab index {0} is not exists", index));
    }
}

// The form is set up in creation mode on every opening, whether the player came by the tab or by
// the create button.
void PageClansSearch::ShowTabCreate() {
    ShowTab(Tab::Create);
    if (auto form = uiClanSettings_.lock())
        form->SetContent(UISetupPopupClanSettings(UISetupPopupClanSettings::Mode::Creation), nullptr);
}

void PageClansSearch::ButtonCreateClanClicked() {
    if (auto tabs = tabButtons_.lock()) tabs->SetIndexAnimated(static_cast<int32_t>(Tab::Create));
    ShowTabCreate();
}

void PageClansSearch::ButtonInfoClicked() {
    UIManager::Instance()->ActivatePopup<UIPopupLongText>(std::make_shared<UISetupPopupLongText>(
        Localization::Get("caption_clans"), Localization::Get("description_clans_rules"), "info_clans"));
}

// ---- suggested clans

void PageClansSearch::LoadBestForYou(const ClanList& clanListResponse) {
    // A null list counts as empty. Entries get new composites each time, so details fetched for an
    // earlier list are not carried over.
    bestForYouClans_.clear();
    if (clanListResponse != nullptr) {
        for (const auto& entry : *clanListResponse) bestForYouClans_.push_back(std::make_shared<ClanSearchCompositeDto>(entry));
    }
    // The choice of pane depends on the list alone and is made before any clan details arrive.
    const bool any = !bestForYouClans_.empty();
    NodeActivation::SetActive(modeBestForYouResult_, any);
    NodeActivation::SetActive(modeNoBestForYouResult_, !any);
    StartBestForYouLoad();
}

void PageClansSearch::ButtonRefreshClicked() { StartBestForYouLoad(); }

void PageClansSearch::StartBestForYouLoad() {
    // This test must come before the emplace, which would otherwise replace the stored task of a
    // load that is still running.
    if (loadingBestForYou_) return;
    lastBestForYouLoad_.emplace(RunBestForYouLoad(alive_));
    Tasks::Forget(*lastBestForYouLoad_, Logger(), "The best for you clans load");
}

// Picks the next positions, fetches the details still missing for them, then fills pooled rows in
// the same order. The flag is passed by value so that the coroutine frame owns a reference to it.
Tasks::Task<void> PageClansSearch::RunBestForYouLoad(std::shared_ptr<bool> alive) {
    if (loadingBestForYou_) co_return;
    loadingBestForYou_ = true;
    std::exception_ptr failure;
    try {
        const size_t size = bestForYouClans_.size();
        const auto count = static_cast<int32_t>(std::min<size_t>(size, BestForYouMaxElementsCount));
        // A list of another size than the positions were made for starts over from the first clan.
        if (!currentIndices_.empty() && currentIndicesListSize_ != size) currentIndices_.clear();
        // The first load takes the positions from 0 up: 0 to 5 for ten clans, 0 to 2 for three,
        // none for an empty list.
        if (currentIndices_.empty()) {
            for (int32_t i = 0; i < count; ++i) currentIndices_.push_back(i);
            currentIndicesListSize_ = size;
        } else if (count == BestForYouMaxElementsCount) {
            // Each position moves on by six and wraps. With ten clans 0,1,2,3,4,5 becomes
            // 6,7,8,9,0,1 and then 2,3,4,5,6,7. The branch needs at least six clans, so the modulo
            // never divides by zero and no clan appears twice; a shorter list is already shown
            // whole and stays put.
            for (int32_t i = 0; i < BestForYouMaxElementsCount; ++i) {
                auto& position = currentIndices_.at(static_cast<size_t>(i));
                position = static_cast<int32_t>((static_cast<size_t>(position) + BestForYouMaxElementsCount) % size);
            }
        }
        // Rows go back before the wait, so the previous clans do not stay up while the new ones
        // load.
        if (auto* pool = Pool()) pool->ReleaseAll();
        clanInfoRequestIds_.clear();
        for (const int32_t position : currentIndices_) {
            const auto& entry = bestForYouClans_.at(static_cast<size_t>(position));
            // Only entries without details are requested, so a clan that comes round again costs
            // no second fetch.
            if (entry->IsEmpty()) clanInfoRequestIds_.push_back(entry->ListEntry.ClanId.value_or(""));
        }
        // The entries of this load, so a new list handed in meanwhile does not mix in.
        std::vector<ClanSearchEntry> shown;
        // These are shared pointers, so the entries survive a clear of bestForYouClans_ during the
        // wait.
        for (const int32_t position : currentIndices_) shown.push_back(bestForYouClans_.at(static_cast<size_t>(position)));
        if (!clanInfoRequestIds_.empty() && clanInfoService_ != nullptr) {
            co_await clanInfoService_->GetClanInfos(clanInfoRequestIds_);
            if (!*alive) co_return;
        }
        // The request's own result is not used; details are read back from the service by id, also
        // for entries that needed no request. Without a service the entries get an empty response
        // and the rows still appear.
        for (const auto& entry : shown) {
            entry->SetFullData(clanInfoService_ != nullptr
                                   ? clanInfoService_->GetLoadedInfo(entry->ListEntry.ClanId.value_or("")).second
                                   : Net::NetGetClanInfoResponse{});
        }
        std::weak_ptr<Platform::Component> self = shared_from_this();
        const auto engine = Platform::Engine::Current();
        int32_t sibling = 0;
        for (const auto& entry : shown) {
            auto* pool = Pool();
            if (pool == nullptr) break;
            auto row = pool->Get();
            if (row == nullptr) continue;
            // Pooled rows can come back in any order, so the sibling index puts them in the order
            // of the positions. BestForYouRows relies on this when it walks the children.
            if (auto* node = row->Node()) engine->SetSiblingIndex(*node, sibling++);
            row->SetContent(entry, 0);
            row->SetCallbackAction([self](const ClanSearchCompositeDto& clan) {
                if (auto page = self.lock(); Platform::IsAlive(page.get())) static_cast<PageClansSearch&>(*page).ClanClicked(clan);
            });
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // An exception from the wait skips the check inside the try block, so the flag is tested again
    // before members are used.
    if (!*alive) co_return;
    // Reached after success and failure alike; if it stayed set, every later refresh would return
    // at once.
    loadingBestForYou_ = false;
    if (failure != nullptr) {
        Logger()->Error(Ember::Format("Error when requesting best for you clans: {0}", Ember::ExceptionText(failure)));
    }
}

// Reads the rows from the scene, not from the pool, and skips inactive children. An unset root
// gives an empty vector.
std::vector<std::shared_ptr<UIPageClansElement>> PageClansSearch::BestForYouRows() const {
    std::vector<std::shared_ptr<UIPageClansElement>> rows;
    auto root = clanElementRoot_.lock();
    auto* node = root != nullptr ? root->Node() : nullptr;
    if (node == nullptr) return rows;
    for (const auto& child : node->Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto row = child->GetComponent<UIPageClansElement>()) rows.push_back(row);
    }
    return rows;
}

// ---- search

void PageClansSearch::ButtonSearchClicked() {
    auto input = inputFieldSearch_.lock();
    const std::string query = input != nullptr ? input->Text() : std::string();
    // An empty query leaves the current results as they are.
    if (query.empty()) return;
    // Nothing here waits for an earlier search, so a second one can start while the first is still
    // running.
    lastSearch_.emplace(RunSearch(alive_, query));
    Tasks::Forget(*lastSearch_, Logger(), "The clan search");
}

// Fetches the matches, binds a new requester to the list, then filters and refreshes. Failures go
// to the player as a popup, unlike those of the suggestions, which are only logged.
Tasks::Task<void> PageClansSearch::RunSearch(std::shared_ptr<bool> alive, std::string query) {
    std::exception_ptr failure;
    try {
        if (clanSearchService_ == nullptr) throw Ember::InvalidOperationException("No clan search service");
        const ClanList result = co_await clanSearchService_->SearchClans(query);
        if (!*alive) co_return;
        static const std::vector<Net::ClanListEntry> none;
        auto requester = std::make_shared<PageClanSearchRequester>(result != nullptr ? *result : none);
        // The first SearchLoadCount rows are asked for before the list is bound and starts
        // reading. A null result was turned into an empty list above.
        requester->Load(0, SearchLoadCount);
        auto list = uiClanSearch_.lock();
        auto provider = sizeProvider_.lock();
        // The list gets plain pointers, so requester_ has to keep the bound requester alive.
        if (list != nullptr) list->SetContent(requester.get(), provider.get(), 0);
        // The old requester goes once the list reads the new one.
        requester_ = requester;
        if (list != nullptr) {
            std::weak_ptr<Platform::Component> self = shared_from_this();
            list->SetElementsClickCallback([self](const ClanSearchCompositeDto& clan) {
                if (auto page = self.lock(); Platform::IsAlive(page.get())) static_cast<PageClansSearch&>(*page).ClanClicked(clan);
            });
            // Set before the filter and the refresh, so that a count they report can already
            // switch the panes.
            list->SetCountValidationCallback([self](int32_t count) {
                if (auto page = self.lock(); Platform::IsAlive(page.get())) static_cast<PageClansSearch&>(*page).CheckSearchResult(count);
            });
        }
        co_await requester->SetFilterString(query);
        if (!*alive) co_return;
        // The list shows whichever requester the last completed search bound.
        if (auto shownList = uiClanSearch_.lock()) shownList->RefreshContent(0);
    } catch (...) {
        failure = std::current_exception();
    }
    // With the page gone a failed search ends silently, with no popup over whatever is shown by
    // then.
    if (failure == nullptr || !*alive) co_return;
    ClanExceptionHandler handler(
        [](const std::exception_ptr& exception, const std::string& description, const std::vector<std::string>& codes) {
            ClanErrorHandlerService::ShowErrorPopup(exception, description, codes);
        },
        true);
    handler.Handle(failure);
}

void PageClansSearch::CheckSearchResult(int32_t count) { SetSearchResultShown(count >= 1); }

void PageClansSearch::SetSearchResultShown(bool shown) {
    NodeActivation::SetActive(modeSearchResult_, shown);
    NodeActivation::SetActive(modeNoSearchResult_, !shown);
}

void PageClansSearch::ButtonResetSearchClicked() {
    if (auto input = inputFieldSearch_.lock()) input->SetTextWithoutNotify("");
    SetSearchResultShown(false);
}

// The popup gets the details the entry holds at the time of the tap, and the player's clan id from
// the last SetContent.
void PageClansSearch::ClanClicked(const ClanSearchCompositeDto& entry) {
    UIManager::Instance()->ActivatePopup<UIPopupClanInfo>(
        std::make_shared<UISetupPopupClanInfo>(entry.ClanInfoResponse, playerClanId_));
}

void PageClansSearch::DumpValues(Platform::DumpedValues& values) const {
    // Indexed by the value of tab_, so the order must match the Tab enum.
    static constexpr const char* tabs[]{"BestForYou", "Search", "Create"};
    std::vector<std::string> ids;
    if (clanList_ != nullptr) {
        for (const auto& clan : *clanList_) ids.push_back(clan.ClanId.value_or(""));
    }
    std::vector<std::string> shown;
    // Positions change at the start of a load, so they can be ahead of the rows on screen until
    // its details arrive.
    for (const int32_t position : currentIndices_) shown.push_back(std::to_string(position));
    values.emplace_back("tab", tabs[static_cast<int32_t>(tab_)]);
    values.emplace_back("clans", Joined(ids));
    values.emplace_back("shown", Joined(shown));
    values.emplace_back("playerClanId", playerClanId_);
}

const Platform::SerializedMembers<PageClansSearch>& PageClansSearch::Serialized() {
    using T = PageClansSearch;
    using M = Platform::SerializedMembers<T>;
    // The strings are the keys the fields are bound by; a field can be renamed freely, but its
    // string must keep matching the serialized layout.
    static const M members{M::Member<&T::tabBestForYou_>("_tabBestForYou"),
                           M::Member<&T::buttonCreateClan_>("_buttonCreateClan"),
                           M::Member<&T::buttonRefresh_>("_buttonRefresh"),
                           M::Member<&T::clanElementTemplate_>("_clanElementTemplate"),
                           M::Member<&T::clanElementRoot_>("_clanElementRoot"),
                           M::Member<&T::modeBestForYouResult_>("_modeBestForYouResult"),
                           M::Member<&T::modeNoBestForYouResult_>("_modeNoBestForYouResult"),
                           M::Member<&T::tabCreate_>("_tabCreate"),
                           M::Member<&T::uiClanSettings_>("_uiClanSettings"),
                           M::Member<&T::clanSettingsTemplate_>("_clanSettingsTemplate"),
                           M::Member<&T::tabSearch_>("_tabSearch"),
                           M::Member<&T::inputFieldSearch_>("_inputFieldSearch"),
                           M::Member<&T::buttonSearch_>("_buttonSearch"),
                           M::Member<&T::buttonResetSearch_>("_buttonResetSearch"),
                           M::Member<&T::uiClanSearch_>("_uiClanSearch"),
                           M::Member<&T::searchRowsRoot_>("_searchRowsRoot"),
                           M::Member<&T::searchRowCount_>("_searchRowCount"),
                           M::Member<&T::sizeProvider_>("_sizeProvider"),
                           M::Member<&T::modeSearchResult_>("_modeSearchResult"),
                           M::Member<&T::modeNoSearchResult_>("_modeNoSearchResult"),
                           M::Member<&T::tabButtons_>("_tabButtons"),
                           M::Member<&T::buttonInfo_>("_buttonInfo")};
    return members;
}

}  // namespace Client
