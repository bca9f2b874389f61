// The battle pass offer popups over the device's meta with the bundled game data, the normal
// pass widened to 20 levels (premium gems, free gold; premium level 2 three chests, premium
// level 6 a hero): the premium offers and their cards, the level packs, and the rewards grid
// with its balancing, its fixed seed and its season line.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/TransactionEvents.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIOfferControllers.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/battle_pass/UIWindowBattlePassArena.h"
#include "client/ui/shop/pass_offers/IBattlePassArenaHeader.h"
#include "client/ui/shop/pass_offers/PassOfferPopups.h"
#include "client/ui/shop/pass_offers/PassRewardsGrid.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/BattlepassArenaSettingsConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/PlacementOfferBattlepassLevelsConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/ContentManager.h"
#include "platform/EngineRandom.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/BattlePassManagerSaveData.h"
#include "services/economy/IPlayerWalletManager.h"

namespace PassOfferTests {

// The arena header of the pass windows as these popups see it.
class ArenaHeaderStandIn final : public Platform::Component, public Client::IBattlePassArenaHeader {
public:
    // Each call is appended rather than overwritten, so a test can check how often the header was
    // filled as well as with which unit. The pointers are borrowed from the config and compared by
    // address.
    void SetContent(const Model::Configs::IUnit* unit) override { Units.push_back(unit); }
    std::vector<const Model::Configs::IUnit*> Units;
};

// The normal pass window as the rewards popup opens it.
class UIWindowPassStandIn final : public Client::UIWindowBase<Client::UISetupWindowBattlePassAndQuests>,
                                  public Client::IBattlePassWindow {
public:
    // The three public calls go into one list in call order, so a test can compare the whole
    // sequence with a single vector.
    void ClearEffects() override { Calls.push_back("clear"); }
    // This untyped overload is the refresh of a window that is already open. It logs to Calls,
    // while the typed overload below logs to OpenedAt, which lets a test tell a refresh from an
    // opening.
    void SetContent(const std::shared_ptr<Client::AbstractUISetup>&) override { Calls.push_back("content"); }
    void PlayEffects() override { Calls.push_back("play"); }
    static const Platform::SerializedMembers<UIWindowPassStandIn>& Serialized() {
        static const Platform::SerializedMembers<UIWindowPassStandIn> members{};
        return members;
    }
    std::vector<std::string> Calls;
    std::vector<int32_t> OpenedAt;

protected:
    // Keeps the level the opener chose and reports success. Calls is left untouched here, so a
    // first opening adds nothing to the "clear", "content", "play" sequence.
    bool SetContent(Client::UISetupWindowBattlePassAndQuests& setup) override {
        OpenedAt.push_back(setup.Level);
        return true;
    }
};

// A transaction with its outcome fixed at construction. Start and Process do nothing and Exception
// is null, so with done set to false it stands for one that ended without completing and without
// an error.
class DoneTransaction final : public Client::Shop::ITransaction {
public:
    explicit DoneTransaction(bool done) : done_(done) {}
    bool IsDone() const override { return done_; }
    std::exception_ptr Exception() const override { return nullptr; }
    const Client::Shop::TransactionSettings& Settings() const override { return settings_; }
    void Start() override {}
    void Process() override {}

private:
    bool done_;
    Client::Shop::TransactionSettings settings_;
};

}  // namespace PassOfferTests

EMBER_TYPE_NAME(PassOfferTests::UIWindowPassStandIn, "Client.UIWindowBattlePassAndQuests")

namespace PassOfferTests {
namespace {

using namespace Client;
using Meta::Managers::BattlePassManager;
using FeatureTesting::ServerNow;

// Rows of this link are dropped from the bundled level table and written anew by WideSeasonLevels,
// so the expected record counts do not depend on the bundled season rows.
constexpr const char* SeasonLink = "battlepass_link_season_1";
// Start and end must match the schedule row the season runs on, or the slider fractions expected
// below no longer hold. They lie 2678400 apart, which divides by 4, so the quarter and half points
// are whole timestamps.
constexpr int64_t SeasonStart = 1767225600;
constexpr int64_t SeasonEnd = 1769904000;

// Reads through stream buffer iterators, which keep whitespace. A path that cannot be opened gives
// an empty string, which the JSON parser then rejects with an exception, so a wrong path shows up
// in SetUp.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bundled level rows of the other links, and 20 levels of the season link.
std::string WideSeasonLevels() {
    auto table = boost::json::parse(ReadFile(EMBER_SOURCE_DIR "/data/configs/common/battlepassLevels.json")).as_object();
    boost::json::object kept;
    for (const auto& [key, row] : table) {
        // Other links keep their bundled rows because the arena tests activate a pass on a link of
        // its own and need its levels.
        if (row.as_object().at("BattlepassLinkId").as_string() != SeasonLink) kept[key] = row;
    }
    const auto add = [&kept](int level, const std::string& type, const std::string& reward) {
        // Type and level together make the key unique, for example season_premium_2. The loop row
        // of level 20 becomes season_loop_20 and so does not overwrite season_free_20 or
        // season_premium_20.
        const std::string key = std::string("season_") + type + "_" + std::to_string(level);
        kept[key] = boost::json::object{{"Key", key}, {"BattlepassLinkId", SeasonLink}, {"Level", level},
                                        {"Type", type}, {"RewardId", reward}, {"IsShortcut", false}};
    };
    for (int level = 1; level <= 20; ++level) {
        add(level, "free", "reward_gold_small");
        // The two exceptions carry the grid tests: level 2 gives three chests and counts as three
        // records, and level 6 is the one hero among the premium rewards. Moving either changes
        // the counts and the committed grid.
        add(level, "premium", level == 2 ? "chest_troops_large" : level == 6 ? "reward_hero_ember_knight"
                                                                             : "reward_gems_small");
    }
    // The loop row shares level 20 with the last ordinary rows, so the maximum level stays 20, as
    // the grid test asserts before it runs its cases.
    add(20, "loop", "reward_gold_large");
    return boost::json::serialize(kept);
}

class PassOffersTest : public ScreenTests::ScreensFixture {
protected:
    PassOffersTest() : ScreensFixture("en") {}

    void SetUp() override {
        // The tables go in before the base SetUp runs, while everything that goes through meta_
        // comes after it. ZeroWindowTest follows the same order by setting its schedule table
        // before it calls this method.
        config_.SetTable("battlepassLevels", WideSeasonLevels());
        // The plain premium offers, the season's extra-level one with 4 levels, and a store pack.
        config_.SetTable("rewardPremiumBattlepass", R"({
          "premium_season_pass": {"key": "premium_season_pass", "ExtraLevels": 4, "BattlepassTypeId": "season_pass"},
          "premium_arena_pass": {"key": "premium_arena_pass", "ExtraLevels": 3, "BattlepassTypeId": "arena_pass"},
          "premium_season_pass_plain": {"key": "premium_season_pass_plain", "ExtraLevels": 0, "BattlepassTypeId": "season_pass"},
          "premium_arena_pass_plain": {"key": "premium_arena_pass_plain", "ExtraLevels": 0, "BattlepassTypeId": "arena_pass"}})");
        // The first pack has a currency and an amount but no SKU, the second a SKU but no
        // currency, which decides the button each one shows. The third has a complete row, yet
        // SetUp creates no offer for it, so it exists in the config but not in the offer service.
        config_.SetTable("offerBattlepassLevels", R"({
          "battlepass_levels_3": {"Key": "battlepass_levels_3", "Levels": 3, "BattlepassTypeId": "season_pass", "AnalyticsCategory": "battlepass", "CriteriaId": "", "SkuId": "", "PriceCurrencyId": "gems", "PriceCurrencyAmount": 450, "PurchaseCounterId": "", "IsPromoFlag": false},
          "battlepass_levels_store": {"Key": "battlepass_levels_store", "Levels": 10, "BattlepassTypeId": "season_pass", "AnalyticsCategory": "battlepass", "CriteriaId": "", "SkuId": "sku_gems_small", "PriceCurrencyId": "", "PriceCurrencyAmount": 0, "PurchaseCounterId": "", "IsPromoFlag": false},
          "battlepass_levels_unlisted": {"Key": "battlepass_levels_unlisted", "Levels": 5, "BattlepassTypeId": "season_pass", "AnalyticsCategory": "battlepass", "CriteriaId": "", "SkuId": "", "PriceCurrencyId": "gems", "PriceCurrencyAmount": 100, "PurchaseCounterId": "", "IsPromoFlag": false}})");
        // OfferId1 to OfferId3 fill the nodes Offer0 to Offer2 in this order, so the pack without
        // a created offer belongs to Offer2.
        config_.SetTable("placementOfferBattlepassLevels", R"({
          "battlepass_levels_packs": {"key": "battlepass_levels_packs", "OfferId1": "battlepass_levels_3", "OfferId2": "battlepass_levels_store", "OfferId3": "battlepass_levels_unlisted"}})");
        ScreensFixture::SetUp();
        // The function type is spelled out so that the lambda's pointer to the client wallet
        // converts to a pointer to the interface.
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Shop::PlayerWalletManagerClient>(); }));
        meta_->Register<Shop::TransactionService>();
        meta_->Register<Arena::BattlePassServiceClient>();
        RegisterShopAssetTypes();
        RegisterPassOfferTypes();
        // The popups' header is the pass windows' own.
        if (Platform::ResourceTypes::Find(Ember::TypeName<UIWindowBattlePassArenaHeader>()) == nullptr) {
            Platform::ResourceTypes::Register<UIWindowBattlePassArenaHeader>();
        }
        Platform::ResourceTypes::Register<UIWindowPassStandIn>();
        UIManager::RegisterOverlayClass<UIWindowPassStandIn>();
        Engine().AddResource("UI/UIWindowBattlePassAndQuests", [] {
            auto original = std::make_shared<Platform::NodeTemplate>();
            original->Name = "UIWindowBattlePassAndQuests";
            original->Components.emplace_back([] {
                return std::static_pointer_cast<Platform::Component>(std::make_shared<UIWindowPassStandIn>());
            });
            return std::shared_ptr<const Platform::NodeTemplate>(original);
        }());
        // The extra-levels offer of each pass is created before the plain one. The popups are
        // still expected to show the plain offer first, so that order cannot come from the order
        // of creation. battlepass_levels_unlisted is left out on purpose for the hidden pack.
        for (const char* key : {"premium_season_pass_offer", "premium_season_pass_plain_offer",
                                "premium_arena_pass_offer", "premium_arena_pass_plain_offer", "battlepass_levels_3",
                                "battlepass_levels_store"}) {
            AddOffer(key);
        }
        // Activation changes the meta state, so it goes through AtCommandTime like the creation of
        // the offers, and its buffered events are delivered before a test starts.
        AtCommandTime([this] { Pass().ActivateFirstTime(); });
    }
    // Popups are closed before windows, and two frames run so that the closing is worked off while
    // the services of the base fixture still exist.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        UIManager::Instance()->CloseAllActiveWindows();
        RunFrames(2);
        ScreensFixture::TearDown();
    }

    // Runs a change of the meta state as a command would: the clock stands at ServerNow and is
    // marked as executing for the length of the action. Buffered events are flushed after the mark
    // is cleared, and one frame lets listeners react before the caller goes on.
    void AtCommandTime(const std::function<void()>& action) {
        clock_->SetCurrentTimestamp(ServerNow);
        clock_->SetExecuting(true);
        action();
        clock_->SetExecuting(false);
        Get<BufferedBusPublisher>().Flush();
        RunFrames(1);
    }
    void AddOffer(const std::string& key) {
        AtCommandTime([this, &key] { Get<Meta::Managers::OfferService>().CreateOffer(key, -1); });
    }
    void RemoveOffer(const std::string& key) {
        AtCommandTime([this, &key] { Get<Meta::Managers::OfferService>().Remove(key); });
    }
    BattlePassManager& Pass() { return Get<BattlePassManager>(); }
    // Writes the experience straight into the save data instead of earning it, then checks that
    // the manager reads the same level back. The ASSERT leaves only this helper on a mismatch, so
    // the calling test runs on with a recorded failure. Call it before opening a popup, since the
    // rewards grid is built when the popup is filled.
    void SetLevel(int32_t level) {
        Section<Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData>().Experience =
            Pass().GetExperienceForLevel(level);
        ASSERT_EQ(Pass().GetCurrentLevel(), level);
    }
    // Name the popup type when calling; the setup type is deduced. Two frames pass before the
    // lookup, and the result is whatever popup is registered then, which can be null, so callers
    // check it before using a node.
    template <class TPopup, class TSetup>
    std::shared_ptr<TPopup> Open(std::shared_ptr<TSetup> setup) {
        UIManager::Instance()->ActivatePopup<TPopup>(std::move(setup));
        RunFrames(2);
        return UIManager::Instance()->FindPopup<TPopup>();
    }
    static Platform::SceneNode& At(const std::shared_ptr<UIOverlayWindowBase>& popup, const std::string& path) {
        return UiTests::NodeAt(*popup->Node(), path);
    }
    static bool Shown(const std::shared_ptr<UIOverlayWindowBase>& popup, const std::string& path) {
        // Asks for activity in the hierarchy, so a node also counts as hidden when one of its
        // parents is inactive.
        return At(popup, path).ActiveInHierarchy();
    }
    static std::string Text(const std::shared_ptr<UIOverlayWindowBase>& popup, const std::string& path) {
        auto label = At(popup, path).GetComponent<Platform::Label>();
        // The marker text separates a node without a label from a label whose text is empty.
        return label ? label->Text() : "<none>";
    }
    static int LiveChildren(Platform::SceneNode& node) {
        // A destroyed child can still be in the list, so it is skipped. Otherwise a replaced art
        // instance would be counted together with its successor.
        return static_cast<int>(std::count_if(node.Children().begin(), node.Children().end(),
                                              [](const auto& child) { return !child->IsDestroyed(); }));
    }
    // Sends the end event over the bus directly, with no run through the transaction service, so a
    // test decides alone whether the popups see a completed transaction.
    static void PublishEnded(std::shared_ptr<Shop::ITransaction> transaction) {
        EventTransactionEnded event(std::move(transaction));
        ServiceBus::Instance().PublishObject(event);
    }
    // Looks for a part of a line in the whole console output so far, so a message logged earlier
    // in the same test also counts.
    bool Logged(const std::string& text) {
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::shared_ptr<UIPopupBattlePassOfferRewards> OpenRewards() {
        return Open<UIPopupBattlePassOfferRewards>(std::make_shared<UISetupPopupBattlePassOfferRewards>());
    }
    // "<level>:<p|f><h?><*?>" per record: premium or free, hero, extra.
    static std::vector<std::string> Describe(const std::vector<PassRewardRecord>& records) {
        std::vector<std::string> out;
        for (const auto& r : records) {
            // A row without a type reads as free here, as does a row of type loop.
            const bool premium = r.Config->Type().value_or("") == "premium";
            // For instance, the hero of premium level 6 becomes "6:ph", and the free reward of
            // level 11 reached through extra levels becomes "11:f*".
            out.push_back(std::to_string(r.Config->Level()) + ":" + (premium ? "p" : "f") + (r.IsHero ? "h" : "") +
                          (r.IsExtra ? "*" : ""));
        }
        return out;
    }
    // Builds a grid the way the popup does, with the same seed, reward source and maximum level.
    // The generator is new on each call, so the result depends on the arguments and the current
    // pass alone and can be compared with the popup's own records.
    PassRewardsGrid Build(int32_t level, int32_t extra, int32_t rowSize = 3) {
        Platform::RandomGenerator random(UIPopupBattlePassOfferRewards::GridSeed);
        auto& pass = Pass();
        return PassRewardsGridBuilder::Build(
            [&pass](int32_t l, bool premium) { return pass.GetLevelReward(l, premium); }, level,
            pass.CurrentMaxLevel(), extra, rowSize, random);
    }
};

// ---- the premium offer popups

TEST_F(PassOffersTest, PremiumPopupShowsThePlainOfferFirstAndTheExtraLevelsOfferWithItsCaption) {
    auto popup = Open<UIPopupBattlePassOffer>(
        std::make_shared<UISetupPopupBattlePassOffer>(meta_->GetInstance<BattlePassManager>()));
    ASSERT_NE(popup, nullptr);
    auto controller = [&](const std::string& path) { return At(popup, path).GetComponent<UIOfferBattlePassController>(); };
    EXPECT_EQ(controller("DefaultOffer")->TransactionSource()->Offer()->OfferConfig()->Key(),
              "premium_season_pass_plain_offer");
    EXPECT_EQ(controller("LevelsOffer")->TransactionSource()->Offer()->OfferConfig()->Key(),
              "premium_season_pass_offer");
    EXPECT_FALSE(Shown(popup, "DefaultOffer/Levels"));
    EXPECT_TRUE(Shown(popup, "LevelsOffer/Levels"));
    // The 4 is the ExtraLevels value of premium_season_pass in the table from SetUp. The expected
    // text uses the same localization key, so a change of wording does not break the test.
    EXPECT_EQ(Text(popup, "LevelsOffer/Levels"), Ember::Format(Localization::Get("plus_levels_battlepass"), 4));
    // The layout's multiplier of 1.5 reads as 50 per cent off.
    EXPECT_TRUE(Shown(popup, "LevelsOffer/Discount"));
    EXPECT_EQ(Text(popup, "LevelsOffer/Discount/Caption"), "-50%");
    auto view = At(popup, "DefaultOffer").GetComponent<UIBattlePassOfferElementView>();
    // The plain card has no discount of its own to rely on, so the view is driven directly. The
    // flag decides visibility: with false the badge goes away although the percentage is still 35.
    view->SetDiscount(true, 35);
    EXPECT_EQ(Text(popup, "DefaultOffer/Discount/Caption"), "-35%");
    view->SetDiscount(false, 35);
    EXPECT_FALSE(Shown(popup, "DefaultOffer/Discount"));
    // The popup art, once however often the content is set.
    EXPECT_EQ(LiveChildren(At(popup, "Art")), 1);
    popup->InitializeWith(std::make_shared<UISetupPopupBattlePassOffer>(meta_->GetInstance<BattlePassManager>()));
    EXPECT_EQ(LiveChildren(At(popup, "Art")), 1);
}

TEST_F(PassOffersTest, FewerThanTwoOffersOfThePassTypeIsADataError) {
    // One season offer remains, which is one short of the plain and extra-levels pair that the
    // selection needs.
    RemoveOffer("premium_season_pass_plain_offer");
    auto& offers = Get<Meta::Managers::OfferService>();
    try {
        // The last argument is the popup's name and ends up in the message, which tells a designer
        // where the offers are lacking. FAIL is reached only when nothing was thrown.
        SelectPremiumPassOffers(offers, "season_pass", "UIPopupBattlePassOffer");
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_STREQ(error.what(), "Not enough offers to show in UIPopupBattlePassOffer");
    }
    // Through the popup the same error is logged and does not reach the caller. Whether a popup is
    // still found afterwards is left open; what counts is that no card was given an offer.
    auto popup = Open<UIPopupBattlePassOffer>(
        std::make_shared<UISetupPopupBattlePassOffer>(meta_->GetInstance<BattlePassManager>()));
    EXPECT_TRUE(Logged("Not enough offers to show in UIPopupBattlePassOffer"));
    // Nothing reached the cards.
    if (popup != nullptr) {
        EXPECT_EQ(At(popup, "DefaultOffer").GetComponent<UIOfferBattlePassController>()->TransactionSource(), nullptr);
    }
    // The arena pass still has both of its offers.
    EXPECT_EQ(SelectPremiumPassOffers(offers, "arena_pass", "UIPopupBattlePassArenaOffer").size(), 2u);
}

TEST_F(PassOffersTest, OnlyADoneTransactionClosesThePremiumPopups) {
    auto popup = Open<UIPopupBattlePassOffer>(
        std::make_shared<UISetupPopupBattlePassOffer>(meta_->GetInstance<BattlePassManager>()));
    ASSERT_NE(popup, nullptr);
    // First the event with an unfinished transaction, which must leave the popup open, then the
    // finished one. In the other order the popup would already be gone and the first check would
    // prove nothing.
    PublishEnded(std::make_shared<DoneTransaction>(false));
    RunFrames(2);
    EXPECT_NE(UIManager::Instance()->FindPopup<UIPopupBattlePassOffer>(), nullptr);
    PublishEnded(std::make_shared<DoneTransaction>(true));
    RunFrames(2);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupBattlePassOffer>(), nullptr);
}

TEST_F(PassOffersTest, ArenaPopupShowsTheFeaturedUnitAndTheSeasonCountdown) {
    // The arena pass is content that has to be unlocked first; its activation then runs at command
    // time like that of the season pass.
    Get<Meta::Managers::ContentManager>().Unlock(*config_->ContentTable()->Item("arena_battle_pass"));
    auto arena = meta_->GetInstance<Meta::Managers::BattlePassArenaManager>();
    AtCommandTime([&arena] { arena->ActivateBattlePass("battlepass_link_arena_1", 1); });
    auto setup = std::make_shared<UISetupPopupBattlePassArenaOffer>(arena);
    auto popup = Open<UIPopupBattlePassArenaOffer>(setup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup, "ArenaHeader"));
    EXPECT_EQ(Text(popup, "Countdown/Prefix"), Localization::Get("caption_ends_in"));
    auto controller = At(popup, "LevelsOffer").GetComponent<UIOfferBattlePassController>();
    EXPECT_EQ(controller->TransactionSource()->Offer()->OfferConfig()->Key(), "premium_arena_pass_offer");
    auto header = std::make_shared<ArenaHeaderStandIn>();
    Engine().AddComponent(At(popup, "ArenaHeader"), header);
    popup->InitializeWith(setup);
    ASSERT_EQ(header->Units.size(), 1u);
    // Two null pointers would compare equal as well, so the next line makes sure that a unit is
    // really there.
    EXPECT_EQ(header->Units[0], arena->CurrentSettings()->FeaturedUnitIdRef());
    EXPECT_NE(header->Units[0], nullptr);
    // The node carries the pass windows' own header beside the stand-in.
    EXPECT_NE(At(popup, "ArenaHeader").GetComponent<UIWindowBattlePassArenaHeader>(), nullptr);
}

// ---- the level packs

TEST_F(PassOffersTest, LevelPacksOfTheNormalPassShowTheirPricesAndHideAnUnknownOffer) {
    const auto* placement = config_->PlacementOfferBattlepassLevelsTable()->Item("battlepass_levels_packs");
    auto setup = std::make_shared<UISetupPopupBattlePassOfferLevels>(placement, meta_->GetInstance<BattlePassManager>());
    ASSERT_TRUE(setup->AnalyticsMetadata.has_value());
    ASSERT_EQ(setup->AnalyticsMetadata->Payload.size(), 1u);
    EXPECT_EQ(setup->AnalyticsMetadata->Payload[0].first, "Name");
    // The name is the pass type followed by a fixed suffix, so the arena pass gives
    // arena_passBattlePassLevelsOffer with the same placement.
    EXPECT_EQ(setup->AnalyticsMetadata->Payload[0].second, "season_passBattlePassLevelsOffer");
    auto popup = Open<UIPopupBattlePassOfferLevels>(setup);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup, "ArenaHeader"));
    EXPECT_EQ(LiveChildren(At(popup, "Art")), 1);
    EXPECT_TRUE(Shown(popup, "NormalBar"));
    EXPECT_FALSE(Shown(popup, "ArenaBar"));
    // The popup has one target for all names: an unknown name leads to the same object as the
    // points. The next line excludes the case where both are null.
    EXPECT_EQ(popup->GetTarget("anything").get(), popup->GetTarget("battle_pass_points").get());
    EXPECT_NE(popup->GetTarget("battle_pass_points"), nullptr);

    // A currency pack.
    EXPECT_TRUE(Shown(popup, "Offer0/SeasonIcon"));
    EXPECT_FALSE(Shown(popup, "Offer0/ArenaIcon"));
    EXPECT_EQ(Text(popup, "Offer0/SeasonIcon/Levels"), "3");
    EXPECT_EQ(Text(popup, "Offer0/PlusLevel"),
              Ember::Format(Localization::Get("caption_battlepass_plus_level_format"), 3));
    EXPECT_TRUE(Shown(popup, "Offer0/CurrencyButton"));
    EXPECT_FALSE(Shown(popup, "Offer0/StoreButton"));
    auto currency = At(popup, "Offer0/CurrencyButton").GetComponent<UICurrencyButtonController>();
    ASSERT_TRUE(currency->GivenContent().has_value());
    EXPECT_EQ(currency->GivenContent()->Amount, 450);
    EXPECT_EQ(currency->GivenContent()->AnalyticsSource.value_or(""), "battle_pass_levels");
    auto element = At(popup, "Offer0").GetComponent<UIPopupBattlePassOfferLevelsElement>();
    // The pack element itself is the transaction source of its button, so pressing the button
    // starts the transaction through the element, which can later recognise it.
    EXPECT_EQ(currency->GivenContent()->TransactionSource, element.get());
    // A store pack.
    EXPECT_TRUE(Shown(popup, "Offer1/StoreButton"));
    EXPECT_FALSE(Shown(popup, "Offer1/CurrencyButton"));
    EXPECT_EQ(Text(popup, "Offer1/SeasonIcon/Levels"), "10");
    // A key the offer service does not hold: the pack is hidden and the key logged.
    EXPECT_FALSE(Shown(popup, "Offer2"));
    EXPECT_TRUE(Logged("battlepass_levels_unlisted"));

    // Opening again leaves one art instance.
    popup->InitializeWith(setup);
    EXPECT_EQ(LiveChildren(At(popup, "Art")), 1);
}

TEST_F(PassOffersTest, LevelPacksOfTheArenaPassShowTheHeaderAndTheArenaBar) {
    Get<Meta::Managers::ContentManager>().Unlock(*config_->ContentTable()->Item("arena_battle_pass"));
    auto arena = meta_->GetInstance<Meta::Managers::BattlePassArenaManager>();
    AtCommandTime([&arena] { arena->ActivateBattlePass("battlepass_link_arena_1", 1); });
    const auto* placement = config_->PlacementOfferBattlepassLevelsTable()->Item("battlepass_levels_packs");
    auto setup = std::make_shared<UISetupPopupBattlePassOfferLevels>(placement, arena);
    // The placement is the one of the season pass test; the pass manager alone turns the popup
    // into its arena form.
    EXPECT_EQ(setup->AnalyticsMetadata->Payload[0].second, "arena_passBattlePassLevelsOffer");
    auto popup = Open<UIPopupBattlePassOfferLevels>(setup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup, "ArenaHeader"));
    EXPECT_FALSE(Shown(popup, "NormalBar"));
    EXPECT_TRUE(Shown(popup, "ArenaBar"));
    // The arena form shows its unit in the header and creates no art instance, where the season
    // form has one.
    EXPECT_EQ(LiveChildren(At(popup, "Art")), 0);
    // The packs show the arena icon entry.
    EXPECT_TRUE(Shown(popup, "Offer0/ArenaIcon"));
    EXPECT_FALSE(Shown(popup, "Offer0/SeasonIcon"));
    auto header = std::make_shared<ArenaHeaderStandIn>();
    Engine().AddComponent(At(popup, "ArenaHeader"), header);
    popup->InitializeWith(setup);
    ASSERT_EQ(header->Units.size(), 1u);
    EXPECT_EQ(header->Units[0], arena->CurrentSettings()->FeaturedUnitIdRef());
}

TEST_F(PassOffersTest, ALevelPackOwnsOnlyTheTransactionItStarted) {
    const auto* placement = config_->PlacementOfferBattlepassLevelsTable()->Item("battlepass_levels_packs");
    auto popup = Open<UIPopupBattlePassOfferLevels>(
        std::make_shared<UISetupPopupBattlePassOfferLevels>(placement, meta_->GetInstance<BattlePassManager>()));
    ASSERT_NE(popup, nullptr);
    auto element = At(popup, "Offer0").GetComponent<UIPopupBattlePassOfferLevelsElement>();
    DoneTransaction other(true);
    // Before a start the element has no pending transaction, and a foreign one must not be taken
    // for its own, even if it is done.
    EXPECT_FALSE(element->IsMyTransaction(other));
    element->RunTransaction();
    ASSERT_NE(element->PendingTransaction(), nullptr);
    // Ownership goes by the pending transaction itself, not by its state: the started one matches,
    // while the finished foreign one is still refused.
    EXPECT_TRUE(element->IsMyTransaction(*element->PendingTransaction()));
    EXPECT_FALSE(element->IsMyTransaction(other));
    // The started transaction gets a few frames to go on before the fixture is torn down.
    RunFrames(5);
}

// ---- the rewards grid

TEST_F(PassOffersTest, GridRecordsFollowTheLevelTheMaximumAndTheExtraLevels) {
    // A grid holds the premium records up to the level, then premium and free of each extra level
    // up to the maximum. Level 18 with 5 extra levels gives 18 plus 2 for the additional chests,
    // then 2 levels with 2 records each, 24 in all and 4 of them extra.
    struct Case {
        int32_t level;
        int32_t extra;
        size_t records;
        size_t extras;
        bool badge;
    };
    // Premium level 2 gives three chests, so it counts three records.
    const Case cases[] = {
        {3, 4, 13, 8, true},    // premium 1..3 (5), then premium and free of 4..7
        {20, 4, 22, 0, false},  // the last level: nothing extra
        {3, 0, 5, 0, false},    // no extra levels offered
        {18, 5, 24, 4, true},   // only two levels are left
        {1, 1, 5, 4, true},     // premium 1, then level 2's three chests and its free gold
    };
    // The cases at levels 18 and 20 depend on the cut at the maximum, so the test stops here if
    // the level table has another length.
    ASSERT_EQ(Pass().CurrentMaxLevel(), 20);
    for (const auto& c : cases) {
        const auto grid = Build(c.level, c.extra);
        EXPECT_EQ(grid.Records.size(), c.records) << c.level << "/" << c.extra;
        EXPECT_EQ(static_cast<size_t>(std::count_if(grid.Records.begin(), grid.Records.end(),
                                                    [](const auto& r) { return r.IsExtra; })),
                  c.extras)
            << c.level << "/" << c.extra;
        // The badge follows the extra records that really exist, not the number offered: at level
        // 20 four levels are offered, none is left, and the badge stays off.
        EXPECT_EQ(grid.HasBonus, c.badge) << c.level << "/" << c.extra;
    }
}

TEST_F(PassOffersTest, TheGridOfAFixedProgressIsTheCommittedOne) {
    // Produced by this code for level 7 with 4 extra levels in rows of 3, and reviewed once:
    // the 17 records (level 2 gives three chests), the one hero in the first row.
    const std::vector<std::string> golden = {
        "11:f*", "7:p", "6:ph", "4:p", "9:f*", "3:p", "10:p*", "2:p", "8:p*",
        "2:p", "10:f*", "5:p", "11:p*", "2:p", "9:p*", "1:p", "8:f*"};
    // The nine premium records of levels 1 to 7 and the eight of levels 8 to 11 make 17. The order
    // depends on the seed and on each draw from the generator, so an additional draw or a changed
    // order of draws alters the list even when the set of records stays the same.
    EXPECT_EQ(Describe(Build(7, 4).Records), golden);
}

TEST_F(PassOffersTest, ARowWithTwoHeroesMovesTheSecondPastTheRow) {
    // Levels 1..6 as hero, hero, plain | plain, plain, plain.
    auto& pass = Pass();
    auto plain = [&pass](int level) { return PassRewardRecord{pass.GetLevelReward(level, false), false, false}; };
    // The hero flag is set by hand. Of these levels only level 6 has a hero reward in the table,
    // so the balancing has to go by the flag and not by the reward.
    auto hero = [&pass](int level) { return PassRewardRecord{pass.GetLevelReward(level, true), true, false}; };
    // Which of the two heroes leaves the row is up to the generator, so the checks below are
    // written to hold for either choice over several seeds.
    for (int32_t seed = 0; seed < 6; ++seed) {
        std::vector<PassRewardRecord> records = {hero(1), hero(2), plain(3), plain(4), plain(5), plain(6)};
        Platform::RandomGenerator random(seed);
        PassRewardsGridBuilder::BalanceRow(records, 0, 3, random);
        // If slot 0 still has a hero, slot 1 lost its own, and the other way round. The ASSERT
        // after it makes sure that one hero did stay.
        const int moved = records[0].IsHero ? 1 : 0;  // the hero slot that lost its hero
        ASSERT_TRUE(records[1 - moved].IsHero) << seed;
        EXPECT_FALSE(records[static_cast<size_t>(moved)].IsHero) << seed;
        // The hero lands at the first plain index after the row, later plains move one on, and
        // the last plain takes the hero's old slot.
        EXPECT_TRUE(records[3].IsHero) << seed;
        // If slot 1 loses its hero, the result is hero 1, plain 6, plain 3, then hero 2, plain 4,
        // plain 5. Plain 4 and 5 each move one place on and keep their order, and plain 3 in the
        // row is not touched.
        EXPECT_EQ(records[static_cast<size_t>(moved)], plain(6)) << seed;
        EXPECT_EQ(records[4], plain(4)) << seed;
        EXPECT_EQ(records[5], plain(5)) << seed;
        EXPECT_EQ(records[2], plain(3)) << seed;
    }
}

TEST_F(PassOffersTest, ARowWithoutHeroTakesTheLastHeroAfterIt) {
    auto& pass = Pass();
    auto plain = [&pass](int level) { return PassRewardRecord{pass.GetLevelReward(level, false), false, false}; };
    auto hero = [&pass](int level) { return PassRewardRecord{pass.GetLevelReward(level, true), true, false}; };
    // Two heroes come after a row without one, at indexes 3 and 5. The later one, level 6, has to
    // move into the row, and the nearer one stays where it is.
    std::vector<PassRewardRecord> records = {plain(1), plain(2), plain(3), hero(4), plain(5), hero(6), plain(7)};
    Platform::RandomGenerator random(3);
    PassRewardsGridBuilder::BalanceRow(records, 0, 3, random);
    // Only the number of heroes in the row is checked, not the slot, so the test does not depend
    // on where the new hero lands.
    EXPECT_EQ(std::count_if(records.begin(), records.begin() + 3, [](const auto& r) { return r.IsHero; }), 1);
    EXPECT_TRUE(records[3].IsHero);
    EXPECT_FALSE(records[5].IsHero);
    // The hero must be moved, not copied: exactly one record of level 6 remains in the whole list.
    EXPECT_EQ(std::count(records.begin(), records.end(), hero(6)), 1);
    // A row of one hero stays as it is.
    const auto before = records;
    // The generator goes on from its state after the first call. That has no influence, because a
    // row with exactly one hero is left alone.
    PassRewardsGridBuilder::BalanceRow(records, 0, 3, random);
    EXPECT_EQ(records, before);
}

TEST_F(PassOffersTest, ShuffleIsStableForEqualKeys) {
    auto& pass = Pass();
    std::vector<PassRewardRecord> records;
    for (int level = 1; level <= 6; ++level) records.push_back({pass.GetLevelReward(level, false), false, false});
    // With one record every key is 0: nothing moves.
    std::vector<PassRewardRecord> one = {records[0]};
    Platform::RandomGenerator random(20);
    PassRewardsGridBuilder::Shuffle(one, random);
    EXPECT_EQ(one[0], records[0]);
    // Keys drawn the same way order the records the same way.
    auto a = records;
    auto b = records;
    // Two generators with the same seed draw the same keys, one for each list, so both lists must
    // end up in the same order.
    Platform::RandomGenerator ra(20);
    Platform::RandomGenerator rb(20);
    PassRewardsGridBuilder::Shuffle(a, ra);
    PassRewardsGridBuilder::Shuffle(b, rb);
    EXPECT_EQ(a, b);
    // Equality alone would also hold if both shuffles lost the same record, so this checks that
    // all six are still present.
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), records.begin(), records.end()));
}

TEST_F(PassOffersTest, RewardsPopupFillsRowsOfThreeWithExtraBadges) {
    // Level 3 with the 4 extra levels of the season offer is the first case of the grid test: 5
    // premium records and 8 extra ones.
    SetLevel(3);
    auto popup = OpenRewards();
    ASSERT_NE(popup, nullptr);
    const auto& records = popup->RandomizedRewards();
    ASSERT_EQ(records.size(), 13u);
    // The popup must agree with a grid built outside it from the same seed, level and extra
    // levels, which ties the tests of the builder to what the player sees.
    EXPECT_EQ(Describe(records), Describe(Build(3, 4).Records));
    EXPECT_TRUE(Shown(popup, "Bonus"));
    EXPECT_EQ(LiveChildren(At(popup, "Art")), 1);
    auto list = At(popup, "Rewards/List").GetComponent<InfinityScrollRect>();
    EXPECT_EQ(list->GetElementCount(), 5);  // 13 records in rows of 3
    const std::string content = "Rewards/List/Content/";
    for (int row = 0; row < 5; ++row) {
        for (int slot = 0; slot < 3; ++slot) {
            // Records fill the rows from left to right. The last row starts at index 12, the final
            // record, so its slots for 13 and 14 must be hidden.
            const size_t index = static_cast<size_t>(row * 3 + slot);
            const std::string path = content + "Row" + std::to_string(row) + "/Slot" + std::to_string(slot);
            ASSERT_EQ(Shown(popup, path), index < records.size()) << path;
            if (index < records.size()) {
                EXPECT_EQ(Shown(popup, path + "/Extra"), records[index].IsExtra) << path;
            }
        }
    }
    // The buy buttons take the plain and the extra-level offer.
    EXPECT_EQ(At(popup, "Buy").GetComponent<UIOfferBattlePassButtonController>()->TransactionSource()->Offer()
                  ->OfferConfig()->Key(),
              "premium_season_pass_plain_offer");
    EXPECT_EQ(At(popup, "BuyExtra").GetComponent<UIOfferBattlePassButtonController>()->TransactionSource()->Offer()
                  ->OfferConfig()->Key(),
              "premium_season_pass_offer");
}

TEST_F(PassOffersTest, RewardsPopupAtTheLastLevelHasNoExtraRecords) {
    SetLevel(20);
    auto popup = OpenRewards();
    ASSERT_NE(popup, nullptr);
    // Nineteen premium levels with one record each and level 2 with three make 22. The four extra
    // levels on offer have nothing left to unlock.
    EXPECT_EQ(popup->RandomizedRewards().size(), 22u);
    EXPECT_FALSE(Shown(popup, "Bonus"));
    EXPECT_TRUE(std::none_of(popup->RandomizedRewards().begin(), popup->RandomizedRewards().end(),
                             [](const auto& r) { return r.IsExtra; }));
}

TEST_F(PassOffersTest, TwoOpeningsGiveOneGridAndLeaveTheEngineSequence) {
    SetLevel(7);
    // Puts the shared engine sequence at a known point. The popup uses a generator of its own, so
    // two fillings must not advance this one.
    Platform::EngineRandom::InitState(5);
    auto first = OpenRewards();
    ASSERT_NE(first, nullptr);
    // A copy is taken because the next call fills the popup's own list again.
    const auto grid = first->RandomizedRewards();
    first->InitializeWith(std::make_shared<UISetupPopupBattlePassOfferRewards>());
    EXPECT_EQ(first->RandomizedRewards(), grid);
    // The next value after both fillings is compared with the first value after the same start
    // state. They match if nothing was drawn in between, and the wide range makes a chance match
    // very unlikely.
    const int32_t after = Platform::EngineRandom::Range(0, 1 << 30);
    Platform::EngineRandom::InitState(5);
    EXPECT_EQ(Platform::EngineRandom::Range(0, 1 << 30), after);
}

TEST_F(PassOffersTest, SeasonLineShowsTheElapsedPartAndTheTimeLeft) {
    struct Case {
        int64_t now;
        float slider;
    };
    const int64_t window = SeasonEnd - SeasonStart;
    const Case cases[] = {{SeasonStart + window / 4, 0.25f}, {SeasonStart + window / 2, 0.5f}};
    for (const auto& c : cases) {
        // The time is set before the popup opens, because the slider is filled from it. A quarter
        // of the window is 669600 after the start, which gives 0.25.
        cloud_->Initialize(c.now);
        auto popup = OpenRewards();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(At(popup, "Season/Slider").GetComponent<Platform::Slider>()->Value(), c.slider);
        EXPECT_FALSE(Text(popup, "Season/Ends").empty());
        // The popup is closed between the cases so that the next one opens afresh and takes the
        // new time.
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
    }
}

TEST_F(PassOffersTest, SeasonCaptionRefreshesEveryFifteenthFrame) {
    // A point shortly after the start keeps the season running, so there is still time left for
    // the caption to show.
    cloud_->Initialize(SeasonStart + 1000);
    auto popup = OpenRewards();
    ASSERT_NE(popup, nullptr);
    auto& caption = *At(popup, "Season/Ends").GetComponent<Platform::Label>();
    // The marker is text the popup would not write itself, so its disappearance shows that a
    // refresh has taken place.
    caption.SetText("stale");
    int frames = 0;
    // The limit of 40 ends the loop with a failed check if the refresh does not come, where it
    // would otherwise run for ever.
    while (caption.Text() == "stale" && frames < 40) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_NE(caption.Text(), "stale");
    // Opening the popup has already used up some frames of the first interval, so the first
    // refresh may come early but no later than the fifteenth frame.
    EXPECT_LE(frames, 15);
    caption.SetText("stale");
    // The loop stopped right on a refresh, so a full interval begins here: fourteen frames leave
    // the marker alone and the fifteenth replaces it.
    RunFrames(14);
    EXPECT_EQ(caption.Text(), "stale");
    RunFrames(1);
    EXPECT_NE(caption.Text(), "stale");
}

TEST_F(PassOffersTest, ADoneTransactionOpensThePassWindowThenClosesTheRewardsPopup) {
    SetLevel(3);
    auto popup = OpenRewards();
    ASSERT_NE(popup, nullptr);
    PublishEnded(std::make_shared<DoneTransaction>(true));
    RunFrames(2);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupBattlePassOfferRewards>(), nullptr);
    auto window = UIManager::Instance()->FindWindow<UIWindowPassStandIn>();
    ASSERT_NE(window, nullptr);
    int32_t level = -1;
    bool isGold = false;
    // The window is expected to open at the first level with a reward to collect, or at -1 when
    // there is none. The variable is set again on failure, so a value left in it by the call does
    // not count.
    if (!Pass().GetFirstEligibleRewardLevel(level, isGold)) level = -1;
    EXPECT_EQ(window->OpenedAt, std::vector<int32_t>{level});
    // Again while the window is the active one: cleared, refreshed and replayed in place.
    popup = OpenRewards();
    ASSERT_NE(popup, nullptr);
    // Called directly this time, with the pass window still open from the first part. The window
    // object must be the same one, and its calls come in this order: effects cleared, content set,
    // effects played.
    popup->OpenBattlepassWindow();
    EXPECT_EQ(window->Calls, (std::vector<std::string>{"clear", "content", "play"}));
}

TEST_F(PassOffersTest, ThePassActivationClosesTheRewardsPopup) {
    auto popup = OpenRewards();
    ASSERT_NE(popup, nullptr);
    // The event is published by hand with the type of the season pass; the pass itself is not
    // activated again, so the closing comes from the event alone.
    Meta::BusEvents::BattlePass::EventBattlePassActivated event(Pass().BattlePassType());
    ServiceBus::Instance().PublishObject(event);
    RunFrames(2);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupBattlePassOfferRewards>(), nullptr);
}

// A season whose schedule row starts and ends at once.
class ZeroWindowTest : public PassOffersTest {
protected:
    void SetUp() override {
        // Start and end share one value. The table is set before the inherited SetUp because that
        // is where the pass is activated, and the inherited SetUp does not replace the schedule
        // table.
        const std::string at = std::to_string(ServerNow + 1);
        config_.SetTable("battlepassSchedule", R"({"battlepass_schedule_1": {"Key": "battlepass_schedule_1", "BattlepassLinkId": "battlepass_link_season_1", "Number": 1, "StartAt": )" + at + R"(, "EndAt": )" + at + "}}");
        PassOffersTest::SetUp();
    }
};

TEST_F(ZeroWindowTest, AScheduleWindowOfNoLengthShowsAFullSlider) {
    // The popup needs a running pass, so the test first makes sure that the empty window did not
    // prevent the activation.
    ASSERT_TRUE(Pass().IsActive());
    auto popup = OpenRewards();
    ASSERT_NE(popup, nullptr);
    // With a length of zero there is no fraction to work out by division, so the popup has to use
    // a fixed value, and that is the full slider.
    EXPECT_FLOAT_EQ(At(popup, "Season/Slider").GetComponent<Platform::Slider>()->Value(), 1.0f);
}

}  // namespace
}  // namespace PassOfferTests
