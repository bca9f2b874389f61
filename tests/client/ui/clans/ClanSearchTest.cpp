// The clan search page and its list pieces over the real clan info and search services and a
// loopback clan server: the requester's paging and name filter, the row view, the suggested
// tab's rotation, the search flow and the tabs.

#include "client/ui/clans/PageClansSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "ClanIconsFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/config/Globals.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/ClanCreateService.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanManageService.h"
#include "client/features/clans/ClanSearchService.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/clans/ClanSearchList.h"
#include "client/ui/clans/TestControlPageClanSearchRequester.h"
#include "client/ui/clans/UIClanSettings.h"
#include "client/ui/clans/UIPopupClanInfo.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ClanTesting {
namespace {

using namespace Client;

// Gives one response object without separators, so several can be joined with commas into a single
// server answer.
std::string InfoOf(const std::string& id, const std::string& name) {
    return R"({"ClanInfoResponse":{"ClanId":")" + id + R"(","Name":")" + name +
           R"(","Description":"d","Avatar":1,"AvatarColor":2,"HashCode":"h","RegionId":"country_fr"}})";
}
std::string NotFound(const std::string& id) { return R"({"ClanNotFoundResponse":{"ClanId":")" + id + R"("}})"; }
// Search hits carry only id, member count and rating. Names must come from separate info
// responses, which is why search tests answer with both.
std::string SearchResult(const std::vector<std::string>& ids) {
    std::string clans;
    for (const auto& id : ids) clans += std::string(clans.empty() ? "" : ",") + R"({"ClanId":")" + id + R"(","MembersCount":3,"Rating":100})";
    return R"({"ClanSearchResponse":{"Clans":[)" + clans + "]}}";
}
// Gives each entry distinct values: Listed(2) holds c0 with 1 member and rating 1000, and c1 with
// 2 members and rating 1001.
std::vector<Net::ClanListEntry> Listed(int count, const std::string& prefix = "c") {
    std::vector<Net::ClanListEntry> list(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        list[static_cast<size_t>(i)].ClanId = prefix + std::to_string(i);
        list[static_cast<size_t>(i)].MembersCount = i + 1;
        list[static_cast<size_t>(i)].Rating = 1000 + i;
    }
    return list;
}
// The infos of every clan of Listed(count, prefix), named after their ids.
std::string InfosOf(int count, const std::string& prefix = "c") {
    std::string all;
    for (int i = 0; i < count; ++i) all += std::string(all.empty() ? "" : ",") + InfoOf(prefix + std::to_string(i), "Clan " + prefix + std::to_string(i));
    return all;
}

// Sets up config, services, bundles, UI types and a canvas in that order, so that a clan prefab
// can be instantiated and filled by the test body.
class ClanSearchFixture : public ClanFixture {
protected:
    ClanSearchFixture() : ClanFixture("en") {}
    void SetUp() override {
        // Supplies the clan limits before the base set-up runs. MaxMembersCount is the 25 that the
        // row test later reads in "12/25".
        config_.SetTable("clanConstants",
                         R"({"MaxMembersCount":25,"NameMinCharacters":3,"NameMaxCharacters":16,"DescriptionMinCharacters":0,)"
                         R"("DescriptionMaxCharacters":120,"ChatMinMessageLength":1,"ChatMaxMessageLength":200,)"
                         R"("CreateCurrencyId":"gems","CreateCurrencyAmount":500,"EditCurrencyId":"gems","EditCurrencyAmount":100})");
        ClanFixture::SetUp();
        // Client lookups fall through to the test's own services. The parent is a raw pointer, so
        // TearDown clears it before the base class is torn down.
        ServiceLocator::Instance().SetParent(meta_.get());
        RegisterPlayerClanServices(*meta_);
        meta_->Register<ClanSearchService>();
        meta_->Register<ClanCreateService>();
        meta_->Register<ClanManageService>();
        // The creation form reads the wallet through the client's wrapper, outside a command.
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Shop::PlayerWalletManagerClient>(); }));
        previousBundles_ = InstallClanIcons(*meta_, config_.Manager());
        UiTests::RegisterTestViews();
        RegisterFrameworkComponentTypes();
        RegisterClanScreenTypes();
        canvas_ = UiTests::MakeCoreCanvas(Engine()).Node();
        Globals::Instance();
        // Points the global localization at this fixture's texts, which the caption checks also
        // read through Localization::Get.
        Localization::SetProcessSource(&texts_);
    }
    // Undoes the set-up while the services still exist: popups get two frames to close before the
    // former bundles return and the locator loses its parent.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
        Platform::AssetBundles::Install(previousBundles_);
        ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    template <class T>
    std::shared_ptr<T> Make(const std::string& resource) {
        // Loads a node template by resource name and instantiates it under the canvas. An unknown
        // resource throws, while a template lacking the component is left for the caller's null
        // check.
        auto engine = Platform::Engine::Current();
        auto loaded = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(resource));
        if (loaded == nullptr) throw std::runtime_error("no " + resource);
        return engine->Instantiate(*loaded, canvas_).GetComponent<T>();
    }
    static Platform::SceneNode& Child(Platform::SceneNode& node, const std::string& path) {
        // Walks the path one name at a time, inactive nodes included. For "Tabs2/Search" the first
        // step takes characters 0 to 4, the next starts at 6, and start then becomes 13, past the
        // size of 12, which ends the loop. Among siblings of the same name the last one wins, and
        // a step without a match throws.
        Platform::SceneNode* at = &node;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            Platform::SceneNode* next = nullptr;
            for (const auto& child : at->Children()) {
                if (child->Name() == path.substr(start, end - start)) next = child.get();
            }
            if (next == nullptr) throw std::runtime_error("no " + path);
            at = next;
            start = end + 1;
        }
        return *at;
    }
    static std::string Text(Platform::SceneNode& root, const std::string& path) {
        return Child(root, path).GetComponent<Platform::Label>()->Text();
    }
    size_t InfoRequests() const {
        size_t count = 0;
        // Matching the start of the request, closing quote included, counts info requests and
        // leaves out ClanSearch ones.
        for (const auto& request : ClanRequests()) count += request.rfind(R"({"ClanInfo")", 0) == 0 ? 1 : 0;
        return count;
    }
    // The setups of the popups of that setup class asked for, in order.
    template <class TSetup>
    std::vector<const TSetup*> Opened() const {
        // The pointers refer to setups held by the UI manager's activations, so they are for
        // immediate checks and not for keeping.
        std::vector<const TSetup*> out;
        for (const auto& activation : UIManager::Instance()->Activations()) {
            if (const auto* setup = activation.SetupAs<TSetup>()) out.push_back(setup);
        }
        return out;
    }

    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    Platform::SceneNode* canvas_ = nullptr;
};

// ---- the list pieces

using ClanSearchListTest = ClanSearchFixture;

TEST_F(ClanSearchListTest, TheFilterKeepsTheLoadedClansWhoseNameContainsTheQuery) {
    std::vector<Net::ClanListEntry> list(4);
    for (size_t i = 0; i < list.size(); ++i) list[i].ClanId = "k" + std::to_string(i);
    // k3 is answered as not found, so it never gets a name that the filter could match.
    Answer(InfoOf("k0", "Raven Guard") + "," + InfoOf("k1", "Oakhill") + "," + InfoOf("k2", "AURORA") + "," + NotFound("k3"));
    PageClanSearchRequester requester(list);
    // Building the requester sends nothing, and its count stays 0 until a filter has been applied,
    // although four clans were passed in.
    EXPECT_EQ(requester.TotalCount(), 0);
    EXPECT_TRUE(ClanRequests().empty());

    // The filter first fetches the infos of the whole list, since names are not part of the list
    // entries. The query is lowered to "ra", which matches the start of "Raven Guard" and the end
    // of "AURORA" but nothing in "Oakhill".
    auto filter = requester.SetFilterString("rA");
    RunUntilDone(filter);
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{R"({"ClanInfo":{"ClanIds":["k0","k1","k2","k3"]}})"});
    EXPECT_EQ(requester.FilterString(), "ra");
    ASSERT_EQ(requester.TotalCount(), 2);
    EXPECT_EQ(requester.GetItem(0)->ClanInfoResponse.Name, "Raven Guard");
    EXPECT_EQ(requester.GetItem(1)->ClanInfoResponse.Name, "AURORA");
    // The entries are the requester's own, shared with whoever shows them.
    EXPECT_EQ(requester.GetItem(1), requester.ClanList()[2]);

    // An empty query drops all matches, yet FilterString still reports the last query that was not
    // empty.
    auto empty = requester.SetFilterString("");
    RunUntilDone(empty);
    EXPECT_EQ(requester.TotalCount(), 0);
    EXPECT_EQ(requester.FilterString(), "ra");

    // Only ASCII letters are lowered; other bytes match as they are.
    EXPECT_EQ(ClanSearchLowerCase("ÄRGER Clan"), "Ärger clan");
}

TEST_F(ClanSearchListTest, LoadAsksOnceForTheMissingInfosOfItsRangeOfTheWholeList) {
    PageClanSearchRequester requester(Listed(45));
    Answer(InfosOf(30));
    // The arguments are a start and a count over the unfiltered list, so this covers c0 to c29 of
    // the 45 although no filter is set.
    requester.Load(0, 30);
    Settle(5);
    // The expected text is built in list order, so the check also fixes the order of ids and that
    // all thirty go in one request.
    std::string first = R"({"ClanInfo":{"ClanIds":[)";
    for (int i = 0; i < 30; ++i) first += std::string(i == 0 ? "" : ",") + "\"c" + std::to_string(i) + "\"";
    first += "]}}";
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{first});

    // Everything of the range cached: nothing is sent.
    requester.Load(5, 10);
    Settle(5);
    EXPECT_EQ(InfoRequests(), 1u);

    // While the clan server is busy nothing is sent either.
    auto running = Get<ClanInfoService>().GetClanInfos({"other"});
    ASSERT_TRUE(Get<Net::ClanServerRequestManager>().IsBusy());
    // This load is dropped, not queued: once the other request has finished, the count is still 2
    // and the last request is the one for "other".
    requester.Load(30, 10);
    RunUntilDone(running);
    Settle(3);
    EXPECT_EQ(InfoRequests(), 2u);
    EXPECT_EQ(ClanRequests().back(), R"({"ClanInfo":{"ClanIds":["other"]}})");

    // All missing ones, then every entry holds its info.
    Answer(InfosOf(45));
    // With c0 to c29 cached and the load of c30 onwards dropped, the full load has to ask for
    // exactly the 15 ids from c30 to c44.
    auto full = requester.LoadFullData();
    RunUntilDone(full);
    ASSERT_EQ(InfoRequests(), 3u);
    EXPECT_EQ(ClanRequests().back().find(R"({"ClanInfo":{"ClanIds":["c30","c31",)"), 0u);
    EXPECT_NE(ClanRequests().back().find(R"("c44"]}})"), std::string::npos);
    for (const auto& entry : requester.ClanList()) EXPECT_FALSE(entry->IsEmpty()) << *entry->ListEntry.ClanId;
}

TEST_F(ClanSearchListTest, ARowShowsItsClanOrThePlaceholderAndATapReportsOnlyTheBoundClan) {
    auto row = Make<UIPageClansElement>("UI/Clans/UIPageClansElement");
    ASSERT_NE(row, nullptr);
    Net::ClanListEntry listed;
    listed.ClanId = "A";
    listed.MembersCount = 12;
    listed.Rating = 23456;
    // The entry joins two sources: member count and rating come from the list, while name and flag
    // come from the info set below.
    auto withInfo = std::make_shared<ClanSearchCompositeDto>(listed);
    Net::NetGetClanInfoResponse info;
    info.ClanId = "A";
    info.Name = "Ashen Watch";
    info.Avatar = 1;
    info.AvatarColor = 2;
    withInfo->SetFullData(info);
    std::vector<std::string> taps;
    // Records the id from each reported clan, so a tap that reports nothing leaves the vector
    // unchanged.
    row->SetCallbackAction([&taps](const ClanSearchCompositeDto& clan) { taps.push_back(*clan.ClanInfoResponse.ClanId); });

    row->SetContent(withInfo, 3);
    EXPECT_EQ(row->CurrentMode(), UIPageClansElement::Mode::Content);
    EXPECT_FALSE(row->IsRequireRequest());
    EXPECT_TRUE(Child(*row->Node(), "Content").ActiveSelf());
    EXPECT_FALSE(Child(*row->Node(), "Loading").ActiveSelf());
    EXPECT_EQ(Text(*row->Node(), "Content/Name"), "Ashen Watch");
    // The 12 comes from the list entry and the 25 from the clan constants, while the rating 23456
    // is shown with a space between thousands.
    EXPECT_EQ(Text(*row->Node(), "Content/Members"), "12/25");
    EXPECT_EQ(Text(*row->Node(), "Content/Points"), "23 456");
    Child(*row->Node(), "Button").GetComponent<UIButton>()->PerformNormalClick();
    EXPECT_EQ(taps, std::vector<std::string>{"A"});

    // Recycled onto a clan whose info is not there yet: the placeholder, and a tap does nothing.
    Net::ClanListEntry other;
    other.ClanId = "B";
    auto withoutInfo = std::make_shared<ClanSearchCompositeDto>(other);
    // The same row object is bound again, as a recycling list does, so nothing of clan A may stay
    // reachable through it.
    row->SetContent(withoutInfo, 4);
    EXPECT_EQ(row->CurrentMode(), UIPageClansElement::Mode::Loading);
    // The row signals that its entry still needs an info request, while it already holds that
    // entry.
    EXPECT_TRUE(row->IsRequireRequest());
    EXPECT_EQ(row->Entry(), withoutInfo);
    Child(*row->Node(), "Button").GetComponent<UIButton>()->PerformNormalClick();
    EXPECT_EQ(taps, std::vector<std::string>{"A"});

    // Reset blanks the texts as well as switching to the placeholder, so a row without a clan
    // keeps no old values.
    row->Reset();
    EXPECT_EQ(row->CurrentMode(), UIPageClansElement::Mode::Loading);
    EXPECT_EQ(Text(*row->Node(), "Content/Name"), "");
    EXPECT_EQ(Text(*row->Node(), "Content/Members"), "0/0");
    EXPECT_EQ(Text(*row->Node(), "Content/Points"), "0");
    EXPECT_TRUE(row->IsRequireRequest());
}

TEST_F(ClanSearchListTest, TheDeveloperRequesterMakesOneHundredClansEveryFlagCanDraw) {
    using Fake = DevTest::TestControlPageClanSearchRequester;
    // The entries are static and shared by every instance, so they are emptied here and again at
    // the end to keep tests independent.
    Fake::Entries().clear();
    Fake requester;
    // The count is 100 even while there are no entries, so an item lookup before Generate throws
    // instead of returning null.
    EXPECT_EQ(requester.TotalCount(), 100);
    EXPECT_THROW(static_cast<void>(requester.GetItem(5)), Ember::KeyNotFoundException);
    // Load only fills in entries that exist; it does not create them.
    requester.Load(0, 10);
    EXPECT_TRUE(Fake::Entries().empty());

    Fake::Generate();
    ASSERT_EQ(Fake::Entries().size(), 100u);
    const auto first = requester.GetItem(0);
    const std::string firstId = *first->ListEntry.ClanId;
    // A second Generate keeps the existing entries, which the unchanged pointer of item 0 shows.
    Fake::Generate();
    EXPECT_EQ(requester.GetItem(0), first);
    for (const auto& [key, entry] : Fake::Entries()) {
        // rfind with position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(entry->ListEntry.ClanId->rfind("clan_", 0), 0u);
        EXPECT_GE(entry->ListEntry.MembersCount, 1);
        EXPECT_LT(entry->ListEntry.MembersCount, 50);
        EXPECT_GE(entry->ListEntry.Rating, 100);
        EXPECT_LT(entry->ListEntry.Rating, 9999);
        EXPECT_TRUE(entry->IsEmpty());
    }

    // The first range runs from 95 to 104 and so reaches past the last entry at 99, which must be
    // harmless. Together with 0 to 94 it covers all hundred entries.
    requester.Load(95, 10);
    requester.Load(0, 95);
    auto row = Make<UIPageClansElement>("UI/Clans/UIPageClansElement");
    for (const auto& [key, entry] : Fake::Entries()) {
        SCOPED_TRACE(key);
        ASSERT_FALSE(entry->IsEmpty());
        EXPECT_EQ(entry->ClanInfoResponse.ClanId, entry->ListEntry.ClanId);
        EXPECT_EQ(entry->ClanInfoResponse.Name, "Clan_" + std::to_string(key));
        EXPECT_EQ(entry->ClanInfoResponse.Description, "Clan_Desc_" + std::to_string(key));
        EXPECT_EQ(entry->ClanInfoResponse.HashCode->size(), 36u);
        EXPECT_EQ(entry->ClanInfoResponse.RegionId, "it");
        // Binding each entry to a real row makes it draw the generated flag, so an avatar or
        // colour without a matching symbol would surface here.
        EXPECT_NO_THROW(row->SetContent(entry, key));
    }
    // Rows that have their info keep it.
    const auto info = first->ClanInfoResponse.HashCode;
    // Loading the row again must leave its info alone; an unchanged hash code shows that it was
    // not generated anew.
    requester.Load(0, 1);
    EXPECT_EQ(first->ClanInfoResponse.HashCode, info);
    EXPECT_EQ(*first->ListEntry.ClanId, firstId);
    Fake::Entries().clear();
}

// ---- the page

class PageClansSearchTest : public ClanSearchFixture {
protected:
    void SetUp() override {
        ClanSearchFixture::SetUp();
        // The page is made only after the base set-up has registered the types and services, and
        // it gets one frame to start.
        page_ = Make<PageClansSearch>("UI/Clans/PageClansSearch");
        ASSERT_NE(page_, nullptr);
        RunFrames(1);
    }
    void TearDown() override {
        // Releases the test's hold on the page before the base class takes down the services it
        // uses.
        page_.reset();
        ClanSearchFixture::TearDown();
    }
    void Show(int count, const std::string& playerClanId = "") {
        // Hands the page a fresh list of count clans, c0 onwards, and waits until the rows can be
        // inspected.
        page_->SetContent(std::make_shared<const std::vector<Net::ClanListEntry>>(Listed(count)), playerClanId);
        AwaitLoad();
    }
    void AwaitLoad() {
        // The page may not have started any load, so the wait is conditional; the extra settling
        // lets the rows catch up with the finished load.
        if (page_->LastBestForYouLoad().has_value()) RunUntilDone(*page_->LastBestForYouLoad());
        Settle(2);
    }
    void Refresh() {
        // Goes through the real button, so the wiring from the button to the reload is tested too.
        Child(*page_->Node(), "Tabs2/BestForYou/ButtonRefresh").GetComponent<UIButton>()->PerformNormalClick();
        AwaitLoad();
    }
    // The clan ids of the suggested rows shown, in order.
    std::vector<std::string> Suggested() {
        std::vector<std::string> ids;
        for (const auto& row : page_->BestForYouRows()) ids.push_back(row->Entry()->ListEntry.ClanId.value_or(""));
        return ids;
    }
    static std::vector<std::string> Ids(const std::vector<int>& positions) {
        // Turns list positions into the ids given by Listed, so expectations can be written as
        // numbers: {6, 0} becomes c6 and c0.
        std::vector<std::string> ids;
        for (int p : positions) ids.push_back("c" + std::to_string(p));
        return ids;
    }
    void Search(const std::string& query) {
        // Types the query and taps search without waiting, which lets a test act while the search
        // is still running.
        Child(*page_->Node(), "Tabs2/Search/Input").GetComponent<Platform::InputField>()->SetText(query);
        Child(*page_->Node(), "Tabs2/Search/ButtonSearch").GetComponent<UIButton>()->PerformNormalClick();
    }
    void AwaitSearch() {
        // A search that was refused leaves nothing to wait for, hence the check before running the
        // task.
        if (page_->LastSearch().has_value()) RunUntilDone(*page_->LastSearch());
        Settle(2);
    }
    bool Shown(const std::string& path) { return Child(*page_->Node(), path).ActiveSelf(); }

    std::shared_ptr<PageClansSearch> page_;
};

// Each load shows up to six clans, starting where the previous one stopped and wrapping at the end
// of the list. With nine clans the second load takes 6, 7, 8 and wraps to 0, 1, 2, and the third
// goes on from 3. With five clans every load shows the same five in the same order.
TEST_F(PageClansSearchTest, TheSuggestedTabShowsSixClansAndRotatesBySixOnEveryReload) {
    struct Case {
        const char* What;
        int Clans;
        std::vector<std::vector<int>> Loads;
    };
    const std::vector<Case> cases{
        {"nine clans", 9, {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 0, 1, 2}, {3, 4, 5, 6, 7, 8}}},
        {"fourteen clans", 14, {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, {12, 13, 0, 1, 2, 3}}},
        {"five clans never rotate", 5, {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}},
        {"none", 0, {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case needs a new page, since the rotation position belongs to the page and would
        // carry over.
        page_ = Make<PageClansSearch>("UI/Clans/PageClansSearch");
        RunFrames(1);
        // Infos are supplied for every clan of the case, so all the rows must end up showing
        // content.
        Answer(InfosOf(c.Clans));
        Show(c.Clans);
        EXPECT_EQ(Shown("Tabs2/BestForYou/Result"), c.Clans > 0);
        EXPECT_EQ(Shown("Tabs2/BestForYou/NoResult"), c.Clans == 0);
        for (size_t load = 0; load < c.Loads.size(); ++load) {
            SCOPED_TRACE(load);
            // Show has already done the first load, so only the later ones need a refresh.
            if (load > 0) Refresh();
            EXPECT_EQ(Suggested(), Ids(c.Loads[load]));
        }
        for (const auto& row : page_->BestForYouRows()) EXPECT_EQ(row->CurrentMode(), UIPageClansElement::Mode::Content);
        // Removes this case's page from the canvas before the next one is created there.
        Platform::Engine::Current()->Destroy(*page_->Node());
        RunFrames(1);
    }
}

// Rotation is tied to the list size. After 9 clans have been rotated once, a list of 4 starts at
// 0, and going back to 9 starts at 0 again instead of resuming the earlier position.
TEST_F(PageClansSearchTest, ARecommendedListOfAnotherSizeStartsTheRotationOver) {
    Answer(InfosOf(9));
    Show(9);
    Refresh();
    EXPECT_EQ(Suggested(), Ids({6, 7, 8, 0, 1, 2}));
    Show(4);
    EXPECT_EQ(Suggested(), Ids({0, 1, 2, 3}));
    // These are positions in the recommended list, in the order of the rows.
    EXPECT_EQ(page_->CurrentIndices(), (std::vector<int32_t>{0, 1, 2, 3}));
    Show(9);
    EXPECT_EQ(Suggested(), Ids({0, 1, 2, 3, 4, 5}));
}

TEST_F(PageClansSearchTest, ARefreshDuringALoadIsIgnoredAndAMissingInfoShowsThePlaceholder) {
    // Only c0 to c2 get an info, so of the six rows shown the last three have none.
    Answer(InfosOf(3));
    // The content is set directly, not through Show, because Show would wait for the load that
    // this test has to interrupt.
    page_->SetContent(std::make_shared<const std::vector<Net::ClanListEntry>>(Listed(9)), "");
    EXPECT_TRUE(page_->IsLoadingBestForYou());
    // Had this refresh counted, there would be a second request or the rows would have moved on to
    // 6, 7, 8, 0, 1, 2.
    page_->ButtonRefreshClicked();
    AwaitLoad();
    EXPECT_FALSE(page_->IsLoadingBestForYou());
    EXPECT_EQ(InfoRequests(), 1u);
    EXPECT_EQ(Suggested(), Ids({0, 1, 2, 3, 4, 5}));
    const auto rows = page_->BestForYouRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]->CurrentMode(), UIPageClansElement::Mode::Content);
    EXPECT_EQ(rows[5]->CurrentMode(), UIPageClansElement::Mode::Loading);
}

TEST_F(PageClansSearchTest, SetContentSelectsTheSuggestedTabAndATapOpensTheClanInfo) {
    Answer(InfosOf(2));
    // Leaves the suggested tab first; otherwise the return to index 0 below would prove nothing.
    page_->OnTabClicked(1);
    EXPECT_TRUE(Shown("Tabs2/Search"));
    Show(2, "mine");
    EXPECT_EQ(page_->PlayerClanId(), "mine");
    EXPECT_EQ(Child(*page_->Node(), "Tabs").GetComponent<UISliderButtons3>()->CurrentIndex(), 0);
    EXPECT_TRUE(Shown("Tabs2/BestForYou"));
    EXPECT_FALSE(Shown("Tabs2/Search"));
    EXPECT_FALSE(Shown("Tabs2/Create"));

    // The second row shows c1. The popup setup must carry that clan's full info together with the
    // player's clan id given to SetContent.
    Child(*page_->BestForYouRows()[1]->Node(), "Button").GetComponent<UIButton>()->PerformNormalClick();
    const auto infos = Opened<UISetupPopupClanInfo>();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0]->ClanInfo.ClanId, "c1");
    EXPECT_EQ(infos[0]->ClanInfo.Name, "Clan c1");
    EXPECT_EQ(infos[0]->PlayerClanId, "mine");
}

TEST_F(PageClansSearchTest, TheTabsTheCreateButtonAndTheRules) {
    try {
        // The tabs have indices 0 to 2, so 3 is the first invalid one. FAIL is reached only if
        // nothing was thrown, and the message is compared as the page words it.
        page_->OnTabClicked(3);
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("PageHeroes, Tab index 3 is not exists"), std::string::npos) << e.what();
    }
    // The create button works by switching tabs: the slider must move to index 2 along with the
    // visible content.
    Child(*page_->Node(), "Tabs2/BestForYou/ButtonCreateClan").GetComponent<UIButton>()->PerformNormalClick();
    RunFrames(2);
    EXPECT_EQ(Child(*page_->Node(), "Tabs").GetComponent<UISliderButtons3>()->CurrentIndex(), 2);
    EXPECT_TRUE(Shown("Tabs2/Create"));
    EXPECT_FALSE(Shown("Tabs2/BestForYou"));
    // The settings form is the first child under the create tab and becomes visible with it.
    auto form = Child(*page_->Node(), "Tabs2/Create").Children().front()->GetComponent<UIClanSettings>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsVisible());

    Child(*page_->Node(), "ButtonInfo").GetComponent<UIButton>()->PerformNormalClick();
    // The rules open as a generic long text popup, so caption, text and analytics value are what
    // identify it.
    const auto rules = Opened<UISetupPopupLongText>();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]->Caption, Localization::Get("caption_clans"));
    EXPECT_EQ(rules[0]->Text, Localization::Get("description_clans_rules"));
    ASSERT_TRUE(rules[0]->AnalyticsMetadata.has_value());
    EXPECT_EQ(rules[0]->AnalyticsMetadata->Payload.front().second, "info_clans");
}

TEST_F(PageClansSearchTest, ASearchShowsTheClansNamedLikeTheQueryAndClearHidesThem) {
    // One answer serves the whole test: the search hits together with the infos that the name
    // filter needs afterwards.
    Answer(SearchResult({"s0", "s1", "s2"}) + "," + InfoOf("s0", "Raven Guard") + "," + InfoOf("s1", "Oakhill") + "," +
           InfoOf("s2", "Aurora"));
    page_->OnTabClicked(1);
    // An empty query is not sent to the server and leaves the result view hidden.
    Search("");
    Settle(3);
    EXPECT_TRUE(ClanRequests().empty());
    EXPECT_FALSE(Shown("Tabs2/Search/Result"));

    Search("ra");
    AwaitSearch();
    // Only the first request is the search itself; the requests for clan infos follow it.
    EXPECT_EQ(ClanRequests().front(), R"({"ClanSearch":{"Query":"ra"}})");
    ASSERT_NE(page_->Requester(), nullptr);
    // The server returned three clans, but the page filters them again by name: "Raven Guard" and
    // "Aurora" contain "ra", "Oakhill" does not.
    EXPECT_EQ(page_->Requester()->TotalCount(), 2);
    EXPECT_TRUE(Shown("Tabs2/Search/Result"));
    EXPECT_FALSE(Shown("Tabs2/Search/NoResult"));
    auto list = Child(*page_->Node(), "Tabs2/Search/Result/List").GetComponent<UIClanSearch>();
    std::shared_ptr<UIPageClansElement> row;
    // The list reuses its row objects, so a slot's number says nothing about its row. The search
    // is for the displayed slot bound to row 0, and the element at the same slot index is its
    // view.
    for (size_t slot = 0; slot < list->Entries().size(); ++slot) {
        if (list->Entries()[slot].IsDisplayed && list->Entries()[slot].RowIndex == 0) row = list->GetElements()[slot];
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(*row->Node(), "Content/Name"), "Raven Guard");
    Child(*row->Node(), "Button").GetComponent<UIButton>()->PerformNormalClick();
    ASSERT_EQ(Opened<UISetupPopupClanInfo>().size(), 1u);
    EXPECT_EQ(Opened<UISetupPopupClanInfo>()[0]->ClanInfo.ClanId, "s0");

    // Clear hides the results even while a search runs; that search then shows its own.
    Search("ra");
    // Tapped without awaiting the search, so the input and the results are cleared while it is
    // still pending.
    Child(*page_->Node(), "Tabs2/Search/ButtonResetSearch").GetComponent<UIButton>()->PerformNormalClick();
    EXPECT_EQ(Child(*page_->Node(), "Tabs2/Search/Input").GetComponent<Platform::InputField>()->Text(), "");
    EXPECT_FALSE(Shown("Tabs2/Search/Result"));
    EXPECT_TRUE(Shown("Tabs2/Search/NoResult"));
    AwaitSearch();
    EXPECT_TRUE(Shown("Tabs2/Search/Result"));

    // No listed name contains the query: the empty view.
    Search("zz");
    AwaitSearch();
    EXPECT_EQ(page_->Requester()->TotalCount(), 0);
    EXPECT_FALSE(Shown("Tabs2/Search/Result"));
    EXPECT_TRUE(Shown("Tabs2/Search/NoResult"));
}

TEST_F(PageClansSearchTest, AFailedSearchOpensTheClanErrorPopup) {
    // With an empty answer the search has no response to read, and the failure must surface as an
    // exception popup.
    Answer("");
    page_->OnTabClicked(1);
    Search("ra");
    // The wait also covers a search that fails, so the popup has been requested by the time it is
    // looked up.
    AwaitSearch();
    const auto errors = Opened<UISetupPopupException>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->WindowCaption, Localization::Get("caption_internal_error"));
    ClanErrorHandlerService::CompleteExceptionHandle(nullptr);
}

}  // namespace
}  // namespace ClanTesting
