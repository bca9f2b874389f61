/*
 * Feeds clan search results into a recycling list and filters them by name. The requester wraps
 * each listed clan in a shared entry; SetFilterString loads the missing infos and then builds the
 * filtered list that GetItem serves by row index. Load and LoadFullData ask ClanInfoService for
 * infos, and CopyLoadedInfo carries what that service holds into the entries. A row bound through
 * SetContent shows a placeholder while its entry has no info, and hands the entry to its callback
 * on a tap. No rows are offered until a non-empty filter has been set.
 */
#include "client/ui/clans/ClanSearchList.h"

#include <algorithm>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanConstantsConfig.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.PageClanSearchRequester");
    return logger;
}

void SetText(const std::weak_ptr<Platform::Label>& part, const std::string& text) {
    if (auto label = part.lock()) label->SetText(text);
}

std::string TextOf(const std::weak_ptr<Platform::Label>& part) {
    auto label = part.lock();
    return label != nullptr ? label->Text() : std::string();
}

}  // namespace

ClanSearchCompositeDto::ClanSearchCompositeDto(Net::ClanListEntry listEntry) : ListEntry(std::move(listEntry)) {}
ClanSearchCompositeDto::~ClanSearchCompositeDto() = default;

std::string ClanSearchLowerCase(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Bytes of multi-byte UTF-8 characters fall outside this range and stay as they are. For
        // example K is 75, and 75 - 65 + 97 gives 107, which is k.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// ---- requester

PageClanSearchRequester::PageClanSearchRequester(const std::vector<Net::ClanListEntry>& clanList) {
    clanList_.reserve(clanList.size());
    for (const auto& entry : clanList) clanList_.push_back(std::make_shared<ClanSearchCompositeDto>(entry));
    auto& locator = ServiceLocator::Instance();
    clanInfoService_ = locator.GetInstance<ClanInfoService>();
    serverRequestManager_ = locator.GetInstance<Net::ClanServerRequestManager>();
}

PageClanSearchRequester::~PageClanSearchRequester() = default;

void PageClanSearchRequester::CopyLoadedInfo(ClanSearchCompositeDto& entry) const {
    if (clanInfoService_ == nullptr) return;
    auto [found, info] = clanInfoService_->GetLoadedInfo(entry.ListEntry.ClanId.value_or(""));
    // An id that is not loaded leaves the entry as it was, so an info copied earlier is not wiped.
    if (found) entry.SetFullData(std::move(info));
}

// The index counts rows of the filtered list, and at() throws std::out_of_range for one outside
// it. The info is copied on each read, which is how an answer that arrived after Load reaches the
// row.
ClanSearchEntry PageClanSearchRequester::GetItem(int32_t rowIndex) const {
    const auto& entry = clanListFiltered_.at(static_cast<size_t>(rowIndex));
    CopyLoadedInfo(*entry);
    return entry;
}

// Collects the ids in a range of the unfiltered list that the cache does not hold. With 50 clans,
// start 40 and count 20 cover 40 to 49; start -5 and count 10 cover 0 to 9, because the start is
// raised to 0 before the count is added. A negative count or a start past the end gives no ids.
// Without the service each id in the range counts as missing, so callers test for the service
// themselves.
std::vector<std::string> PageClanSearchRequester::MissingIds(int32_t startIndex, int32_t count) const {
    std::vector<std::string> ids;
    const auto size = static_cast<int32_t>(clanList_.size());
    const int32_t from = std::max(startIndex, 0);
    const int32_t to = std::min(size, from + std::max(count, 0));
    for (int32_t i = from; i < to; ++i) {
        const std::string id = clanList_[static_cast<size_t>(i)]->ListEntry.ClanId.value_or("");
        if (clanInfoService_ == nullptr || !clanInfoService_->GetLoadedInfo(id).first) ids.push_back(id);
    }
    return ids;
}

void PageClanSearchRequester::Load(int32_t startIndex, int32_t count) {
    if (serverRequestManager_ != nullptr && serverRequestManager_->IsBusy()) return;
    auto ids = MissingIds(startIndex, count);
    if (ids.empty() || clanInfoService_ == nullptr) return;
    // The answers land in the info cache; GetItem copies them in.
    auto service = clanInfoService_;
    // The lambda captures nothing and takes the service and ids as parameters: a coroutine keeps
    // its parameters in its frame, while captures would die with the temporary closure at the end
    // of this statement.
    Tasks::Forget([](std::shared_ptr<ClanInfoService> infos, std::vector<std::string> clanIds) -> Tasks::Task<void> {
        co_await infos->GetClanInfos(std::move(clanIds));
    }(service, std::move(ids)),
                  nullptr, "The clan infos of a search page");
}

Tasks::Task<void> PageClanSearchRequester::LoadFullData() {
    auto ids = MissingIds(0, static_cast<int32_t>(clanList_.size()));
    if (!ids.empty() && clanInfoService_ != nullptr) co_await clanInfoService_->GetClanInfos(std::move(ids));
    for (const auto& entry : clanList_) CopyLoadedInfo(*entry);
}

// The text is taken by value because it is still read after the wait. The previous filtered rows
// stay in place until the load has ended.
Tasks::Task<void> PageClanSearchRequester::SetFilterString(std::string filterString) {
    if (filterString.empty()) {
        clanListFiltered_.clear();
        co_return;
    }
    try {
        co_await LoadFullData();
    } catch (...) {
        // A failed load is only logged; the filter still runs over the clans whose entries already
        // have their info.
        Logger()->Error(Ember::Format("Error when loading the searched clans: {0}",
                                      Ember::ExceptionText(std::current_exception())));
    }
    filterString_ = ClanSearchLowerCase(filterString);
    clanListFiltered_.clear();
    for (const auto& entry : clanList_) {
        // The name comes from the loaded info and not from the list entry, so a clan without info
        // is skipped.
        const auto& name = entry->ClanInfoResponse.Name;
        if (!name.has_value() || name->empty()) continue;
        // Matches anywhere in the name and keeps the order of clanList_: the filter WOL becomes
        // wol and is found at position 4 of red wolves.
        if (ClanSearchLowerCase(*name).find(filterString_) != std::string::npos) clanListFiltered_.push_back(entry);
    }
}

// ---- row

UIPageClansElement::UIPageClansElement() = default;
UIPageClansElement::~UIPageClansElement() = default;

void UIPageClansElement::Activate() {
    if (clickWired_) return;
    auto button = clanInfoButton_.lock();
    if (button == nullptr) return;
    // The handler holds the row weakly, so the subscription does not keep it in memory and a click
    // arriving after the row is gone does nothing.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    clickToken_ = button->OnClick.Subscribe([self] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get()))
            static_cast<UIPageClansElement&>(*alive).ClanInfoClicked();
    });
    clickWired_ = true;
}

void UIPageClansElement::TearDown() {
    if (!clickWired_) return;
    if (auto button = clanInfoButton_.lock()) button->OnClick.Unsubscribe(clickToken_);
    clickWired_ = false;
}

void UIPageClansElement::SetContent(const ClanSearchEntry& contentEntry, int32_t /*dataIndex*/) {
    // The row always holds what it is bound to, so a tap never reports a clan shown before.
    entry_ = contentEntry;
    if (contentEntry == nullptr || contentEntry->IsEmpty()) {
        // IsRequireRequest reports this flag, marking the row as one whose info still has to be
        // asked for.
        isRequireRequest_ = true;
        SetMode(Mode::Loading);
        return;
    }
    isRequireRequest_ = false;
    SetMode(Mode::Content);
    const auto& info = contentEntry->ClanInfoResponse;
    if (auto flag = uiClanFlag_.lock()) flag->SetContent(info.AvatarColor, info.Avatar);
    SetText(captionClanName_, info.Name.value_or(""));
    int32_t limit = 0;
    if (auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        configs != nullptr && configs->ClanConstants() != nullptr) {
        limit = configs->ClanConstants()->MaxMembersCount();
    }
    // Member count and rating come from the list entry, name and flag from the loaded info. With
    // 12 members and a limit of 50 this reads 12/50; without the clan constants the limit stays 0.
    SetText(captionClanMembers_, Ember::Format("{0}/{1}", contentEntry->ListEntry.MembersCount, limit));
    SetText(captionClanPoints_, NumFormatExtensions::ToStringLeadingSpaces(contentEntry->ListEntry.Rating));
}

void UIPageClansElement::Reset() {
    SetMode(Mode::Loading);
    SetText(captionClanName_, "");
    SetText(captionClanMembers_, "0/0");
    SetText(captionClanPoints_, "0");
}

void UIPageClansElement::SetSize(Platform::Vector2 /*size*/) {}

std::shared_ptr<Platform::RectTransform> UIPageClansElement::LayoutRect() const {
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

void UIPageClansElement::SetMode(Mode mode) {
    mode_ = mode;
    NodeActivation::SetActive(modeLoading_, mode == Mode::Loading);
    NodeActivation::SetActive(modeContent_, mode == Mode::Content);
}

void UIPageClansElement::ClanInfoClicked() {
    // An entry still without its info ignores taps, so the callback receives only entries whose
    // info has a clan id.
    if (entry_ == nullptr || entry_->IsEmpty() || !callbackAction_) return;
    callbackAction_(*entry_);
}

void UIPageClansElement::DumpValues(Platform::DumpedValues& values) const {
    values.emplace_back("clan", entry_ != nullptr ? entry_->ListEntry.ClanId.value_or("") : std::string());
    // Read back from the labels, so the dump gives the text they hold and not the values in the
    // entry.
    values.emplace_back("name", TextOf(captionClanName_));
    values.emplace_back("members", TextOf(captionClanMembers_));
    values.emplace_back("points", TextOf(captionClanPoints_));
}

const Platform::SerializedMembers<UIPageClansElement>& UIPageClansElement::Serialized() {
    using T = UIPageClansElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::modeLoading_>("_modeLoading"),
                           M::Member<&T::modeContent_>("_modeContent"),
                           M::Member<&T::uiClanFlag_>("_uiClanFlag"),
                           M::Member<&T::captionClanName_>("_captionClanName"),
                           M::Member<&T::captionClanMembers_>("_captionClanMembers"),
                           M::Member<&T::captionClanPoints_>("_captionClanPoints"),
                           M::Member<&T::clanInfoButton_>("_clanInfoButton")};
    return members;
}

// ---- list

UIClanSearch::UIClanSearch() = default;
UIClanSearch::~UIClanSearch() = default;

void UIClanSearch::SetElementsClickCallback(const UIPageClansElement::Callback& callback) {
    // Reaches the elements that exist at the time of the call, and each keeps its own copy of the
    // callback.
    for (const auto& view : GetElements()) {
        if (view != nullptr) view->SetCallbackAction(callback);
    }
}

void UIClanSearch::ElementCountValidation(int32_t count) {
    if (countValidationCallback_) countValidationCallback_(count);
}

const Platform::SerializedMembers<UIClanSearch>& UIClanSearch::Serialized() {
    using T = UIClanSearch;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::objectRoot_>("_objectRoot"),
                           M::Member<&T::infinityScroll2_>("_infinityScroll2"),
                           M::Member<&T::dataSourceDefaultCount_>("_dataSourceDefaultCount"),
                           M::Member<&T::infinityElements_>("_infinityElements")};
    return members;
}

}  // namespace Client
