#pragma once
// The pieces of the clan search page's two lists: the entry pairing a listed clan with its info
// once loaded, the requester that feeds a server search result into the recycling list and
// filters it by clan name, the row view with its loading placeholder, and the list view.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/responses/ClanResponses.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/UiDump.h"

namespace Client::Net {
class ClanServerRequestManager;
}
namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class ClanInfoService;
class UIButton;
class UIClanFlag;

// One listed clan; its info is filled in place later. The requester's lists and the row
// showing it share the one object.
class ClanSearchCompositeDto {
public:
    explicit ClanSearchCompositeDto(Net::ClanListEntry listEntry);
    ~ClanSearchCompositeDto();

    void SetFullData(Net::NetGetClanInfoResponse info) { ClanInfoResponse = std::move(info); }
    bool IsEmpty() const { return !ClanInfoResponse.ClanId.has_value() || ClanInfoResponse.ClanId->empty(); }

    Net::ClanListEntry ListEntry;
    Net::NetGetClanInfoResponse ClanInfoResponse;
};

using ClanSearchEntry = std::shared_ptr<ClanSearchCompositeDto>;

// Lower-cases ASCII letters only and keeps every other byte, so both sides of the name match
// take the same mapping whatever the script.
std::string ClanSearchLowerCase(const std::string& text);

class PageClanSearchRequester final : public IInfinityScroll2Requester<ClanSearchEntry> {
public:
    explicit PageClanSearchRequester(const std::vector<Net::ClanListEntry>& clanList);
    ~PageClanSearchRequester() override;

    int32_t TotalCount() const override { return static_cast<int32_t>(clanListFiltered_.size()); }
    // The filtered entry, with its info copied in when the cache holds it.
    ClanSearchEntry GetItem(int32_t rowIndex) const override;
    // Asks, without waiting, for the missing infos of that range of the unfiltered list;
    // nothing while the clan server is busy.
    void Load(int32_t startIndex, int32_t count) override;
    // Loads every missing info, then keeps the clans whose name contains the text.
    Tasks::Task<void> SetFilterString(std::string filterString);
    Tasks::Task<void> LoadFullData();

    const std::vector<ClanSearchEntry>& ClanList() const { return clanList_; }
    const std::string& FilterString() const { return filterString_; }

private:
    std::vector<std::string> MissingIds(int32_t startIndex, int32_t count) const;
    void CopyLoadedInfo(ClanSearchCompositeDto& entry) const;

    std::vector<ClanSearchEntry> clanList_;
    std::vector<ClanSearchEntry> clanListFiltered_;
    std::shared_ptr<ClanInfoService> clanInfoService_;
    std::shared_ptr<Net::ClanServerRequestManager> serverRequestManager_;
    std::string filterString_;
};

class UIPageClansElement final : public UIBase,
                                 public IInfinityScroll2ElementRequest<ClanSearchEntry>,
                                 public Platform::IDumpedComponent {
public:
    enum class Mode : int32_t { Loading = 0, Content = 1 };
    using Callback = std::function<void(const ClanSearchCompositeDto&)>;

    UIPageClansElement();
    ~UIPageClansElement() override;

    bool IsRequireRequest() const override { return isRequireRequest_; }
    void SetRequireRequest(bool value) { isRequireRequest_ = value; }
    void Reset() override;
    // The row keeps its authored size.
    void SetSize(Platform::Vector2 size) override;
    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    void SetContent(const ClanSearchEntry& contentEntry, int32_t dataIndex) override;
    void SetVisibility(bool isVisible) override { UIBase::SetVisibility(isVisible); }

    void SetMode(Mode mode);
    void SetCallbackAction(Callback callback) { callbackAction_ = std::move(callback); }
    Mode CurrentMode() const { return mode_; }
    const ClanSearchEntry& Entry() const { return entry_; }
    // What a tap on the row does.
    void ClanInfoClicked();

    std::string DumpKind() const override { return "UIPageClansElement"; }
    // clan (the clan id shown), name, members, points.
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<UIPageClansElement>& Serialized();

protected:
    void Activate() override;
    void TearDown() override;

private:
    Platform::NodeHandle modeLoading_;
    Platform::NodeHandle modeContent_;
    std::weak_ptr<UIClanFlag> uiClanFlag_;
    std::weak_ptr<Platform::Label> captionClanName_;
    std::weak_ptr<Platform::Label> captionClanMembers_;
    std::weak_ptr<Platform::Label> captionClanPoints_;
    std::weak_ptr<UIButton> clanInfoButton_;
    ClanSearchEntry entry_;
    Callback callbackAction_;
    bool isRequireRequest_ = false;
    Mode mode_ = Mode::Loading;
    bool clickWired_ = false;
    uint64_t clickToken_ = 0;
};

class UIClanSearch final : public UIInfinityScroll2Template<ClanSearchEntry, UIPageClansElement> {
public:
    UIClanSearch();
    ~UIClanSearch() override;

    void SetElementsClickCallback(const UIPageClansElement::Callback& callback);
    void SetCountValidationCallback(std::function<void(int32_t)> callback) {
        countValidationCallback_ = std::move(callback);
    }
    void ElementCountValidation(int32_t count) override;

    static const Platform::SerializedMembers<UIClanSearch>& Serialized();

private:
    std::function<void(int32_t)> countValidationCallback_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPageClansElement, "Client.UIPageClansElement")
EMBER_TYPE_NAME(Client::UIClanSearch, "Client.UIClanSearch")
