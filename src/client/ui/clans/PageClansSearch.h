#pragma once
// The clans page's search mode for a player without a clan: the suggested clans six at a time,
// rotating on every reload; a search by clan name into a recycling list; and the clan creation
// form. A tap on a listed clan opens its info popup, from which the player joins. Main thread
// only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/clans/ClanMatchingService.h"
#include "client/ui/clans/ClanSearchList.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ScenePools.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/UiDump.h"

namespace Platform {
class InputField;
class RectTransform;
}  // namespace Platform

namespace Client {

class ClanInfoService;
class ClanSearchService;
class InfinityScroll2GridSizeProviderScene;
class UIButton;
class UIClanSettings;
class UISliderButtons3;

class PageClansSearch final : public UIBase, public Platform::IDumpedComponent {
public:
    enum class Tab : int32_t { BestForYou = 0, Search = 1, Create = 2 };
    static constexpr int32_t BestForYouMaxElementsCount = 6;
    static constexpr int32_t SearchLoadCount = 30;

    PageClansSearch();
    ~PageClansSearch() override;

    void SetContent(ClanList clanListResponse, std::string playerClanId);
    void ShowTabBestForYou() { ShowTab(Tab::BestForYou); }
    void ShowTabSearch() { ShowTab(Tab::Search); }

    // The handlers, as the controls call them.
    void OnTabClicked(int32_t index);
    void ButtonCreateClanClicked();
    void ButtonRefreshClicked();
    void ButtonSearchClicked();
    void ButtonResetSearchClicked();
    void ButtonInfoClicked();

    const ClanList& ClanListResponse() const { return clanList_; }
    const std::string& PlayerClanId() const { return playerClanId_; }
    const std::vector<int32_t>& CurrentIndices() const { return currentIndices_; }
    bool IsLoadingBestForYou() const { return loadingBestForYou_; }
    // The suggested rows shown now, in order.
    std::vector<std::shared_ptr<UIPageClansElement>> BestForYouRows() const;
    PageClanSearchRequester* Requester() const { return requester_.get(); }
    // The last suggested load and the last search started, for callers that wait on them.
    const std::optional<Tasks::Task<void>>& LastBestForYouLoad() const { return lastBestForYouLoad_; }
    const std::optional<Tasks::Task<void>>& LastSearch() const { return lastSearch_; }

    std::string DumpKind() const override { return "PageClansSearch"; }
    // tab, clans (the recommended clan ids joined by ","), shown (the positions shown), playerClanId.
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<PageClansSearch>& Serialized();

protected:
    void Initialize() override;

private:
    void ShowTab(Tab tab);
    void ShowTabCreate();
    void LoadBestForYou(const ClanList& clanListResponse);
    void StartBestForYouLoad();
    Tasks::Task<void> RunBestForYouLoad(std::shared_ptr<bool> alive);
    Tasks::Task<void> RunSearch(std::shared_ptr<bool> alive, std::string query);
    void CheckSearchResult(int32_t count);
    void ClanClicked(const ClanSearchCompositeDto& entry);
    void SetSearchResultShown(bool shown);
    ComponentObjectPoolSceneNodeUI<UIPageClansElement>* Pool();

    Platform::NodeHandle tabBestForYou_;
    std::weak_ptr<UIButton> buttonCreateClan_;
    std::weak_ptr<UIButton> buttonRefresh_;
    std::shared_ptr<const Platform::NodeTemplate> clanElementTemplate_;
    std::weak_ptr<Platform::RectTransform> clanElementRoot_;
    Platform::NodeHandle modeBestForYouResult_;
    Platform::NodeHandle modeNoBestForYouResult_;
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIPageClansElement>> bestForYouPool_;
    std::shared_ptr<ClanInfoService> clanInfoService_;
    std::vector<ClanSearchEntry> bestForYouClans_;
    std::vector<std::string> clanInfoRequestIds_;
    std::vector<int32_t> currentIndices_;
    // The list size the positions were made for; another size rebuilds them.
    size_t currentIndicesListSize_ = 0;
    bool loadingBestForYou_ = false;
    Platform::NodeHandle tabCreate_;
    std::weak_ptr<UIClanSettings> uiClanSettings_;
    std::shared_ptr<const Platform::NodeTemplate> clanSettingsTemplate_;
    Platform::NodeHandle tabSearch_;
    std::weak_ptr<Platform::InputField> inputFieldSearch_;
    std::weak_ptr<UIButton> buttonSearch_;
    std::weak_ptr<UIButton> buttonResetSearch_;
    std::weak_ptr<UIClanSearch> uiClanSearch_;
    Platform::NodeHandle searchRowsRoot_;
    int32_t searchRowCount_ = 10;
    std::weak_ptr<InfinityScroll2GridSizeProviderScene> sizeProvider_;
    Platform::NodeHandle modeSearchResult_;
    Platform::NodeHandle modeNoSearchResult_;
    // Shared with the search that made it, which may still be filtering when a later one replaces it.
    std::shared_ptr<PageClanSearchRequester> requester_;
    std::shared_ptr<ClanSearchService> clanSearchService_;
    std::weak_ptr<UISliderButtons3> tabButtons_;
    std::weak_ptr<UIButton> buttonInfo_;
    std::string playerClanId_;

    Tab tab_ = Tab::BestForYou;
    ClanList clanList_;
    std::optional<Tasks::Task<void>> lastBestForYouLoad_;
    std::optional<Tasks::Task<void>> lastSearch_;
    // Cleared when the page goes, so a load or search that resumes later leaves it alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PageClansSearch, "Client.PageClansSearch")
