// The squad cards, the reward and price cells, the battle-result list and the countdown over
// the bundled tables and settings assets, with recording sprite sources.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SharedControlsFixture.h"
#include "UiFrameworkFixture.h"
#include "TestNodes.h"
#include "client/config/Globals.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "base/Exceptions.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/MatchRewardExtension.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UICountdowns.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UISquadViews.h"
#include "client/util/format/TimeSpanFormat.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceRewardConfig.h"
#include "records/modes/MatchReward.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/state/MetaStateFixture.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "config/economy/IRewardBattlePass.h"
#include "config/economy/RewardCurrencyConfig.h"
#include "platform/ui/UiDump.h"
#include "support/Golden.h"
#include "records/army/PlayerData.h"
#include "services/economy/IPlayerWalletManager.h"

namespace UiTests {
namespace {

using Model::Configs::CurrencyConfig;

// The bundled tables with the economy's services over an in-memory save.
struct EconomyState : MetaStateTesting::MetaState {
    // The base supplies the locator and the clock. Both members below are built before this body
    // runs, so the config manager and the publisher are ready to be handed to the wallet services.
    EconomyState() {
        RegisterWalletServices(locator, *config.Manager(), publisher);
        // A fixed timestamp keeps whatever reads this clock the same from run to run. The timer
        // test takes its times from TimeUtils::Now instead.
        clock->SetTimestamp(1'700'000'000);
    }
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
    std::shared_ptr<Client::BufferedBusPublisher> publisher = std::make_shared<Client::BufferedBusPublisher>();
};

// Links one EconomyState and two recording sprite sources into process-wide slots for the length
// of a test. SetUp keeps what the sprite slots held before and TearDown puts it back, so a test
// must not leave early in a way that skips TearDown.
class RewardCellsTest : public UiFrameworkFixture {
protected:
    // The base goes first because nodes_ is built on its Engine(). The settings and component
    // types are registered before a test body can load an asset or a template that uses them.
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        nodes_ = std::make_unique<UiTests::TestNodes>(Engine());
        Client::RegisterSettingsAssetTypes();
        Client::RegisterFrameworkComponentTypes();
        state_ = std::make_unique<EconomyState>();
        // The global locator now points into state_, so lookups made by the cells reach this
        // test's services. That pointer must be cleared before state_ is released.
        Client::ServiceLocator::Instance().SetParent(&state_->locator);
        // Install returns the source that was in place, which is kept for TearDown. From here
        // sprite requests are recorded in bundles_ and resources_, where tests read them through
        // Requested.
        previousBundles_ = Client::IBundleSprites::Install(bundles_);
        previousResources_ = Client::IResourceSprites::Install(resources_);
    }
    // Undoes SetUp roughly backwards. The nodes are destroyed while state_ still exists, since
    // components may hold on to its services, and the global locator is detached before state_ is
    // freed. The base, which owns the engine used by nodes_, comes last.
    void TearDown() override {
        Client::IResourceSprites::Install(previousResources_);
        Client::IBundleSprites::Install(previousBundles_);
        Client::ServiceLocator::Instance().SetParent(nullptr);
        nodes_->DestroyAll();
        state_.reset();
        UiFrameworkFixture::TearDown();
    }

    Model::Configs::IConfigManager& Configs() { return *state_->config.Manager(); }
    const Meta::Managers::CurrencyAlias& Aliases() {
        return *state_->locator.GetInstance<Meta::Managers::CurrencyAlias>();
    }
    Platform::SceneNode& Node(const std::string& name, Platform::SceneNode* parent = nullptr) {
        return nodes_->Node(name, parent);
    }
    template <class C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        return nodes_->Add<C>(node);
    }
    // Makes a named child under the parent and puts one component on it, returning the component.
    // The child node is then reached through the component's Node().
    template <class C>
    std::shared_ptr<C> Part(const std::string& name, Platform::SceneNode& parent) {
        return Add<C>(Node(name, &parent));
    }
    // Writes straight into the wallet dictionary of the in-memory save, without going through the
    // wallet manager. Call it before SetContent on a price, which compares the price with the
    // stored amount.
    void SetAmount(const std::string& key, int32_t amount) {
        state_->Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary.SetItem(key, amount);
    }

    std::unique_ptr<EconomyState> state_;
    std::unique_ptr<TestNodes> nodes_;
    // Held by their concrete types, so that tests can read Requested after the same objects were
    // installed through the interfaces.
    std::shared_ptr<Client::SettableBundleSprites> bundles_ = std::make_shared<Client::SettableBundleSprites>();
    std::shared_ptr<Client::SettableResourceSprites> resources_ = std::make_shared<Client::SettableResourceSprites>();

private:
    std::shared_ptr<Client::IBundleSprites> previousBundles_;
    std::shared_ptr<Client::IResourceSprites> previousResources_;
};

// The full card with every reference set.
struct FullCard {
    std::shared_ptr<Client::UISquadView> view;
    Client::UISquadView::Parts parts;
    std::shared_ptr<Platform::Image> icon, gradient, star, border;
    std::shared_ptr<Platform::Label> count, name, level;
    // Plain pointers to nodes made through the fixture. They are valid until TearDown destroys the
    // nodes, so a card must not outlive its test.
    Platform::SceneNode* objectStar = nullptr;
    Platform::SceneNode* shining = nullptr;
};

// Runs the same values through two cells to show that they share one number format: UIBaseReward
// writes the bare amount, and UIAmount puts its prefix in front, so 9999 gives "9 999" and "+9
// 999".
TEST_F(RewardCellsTest, AmountsStayInFullUpToTheThresholdAndShortenAboveIt) {
    auto& root = Node("Cells");
    auto reward = Add<Client::UIBaseReward>(root);
    auto rewardLabel = Part<Platform::Label>("Amount", root);
    reward->SetParts(nullptr, rewardLabel);
    auto amount = Add<Client::UIAmount>(Node("Amount"));
    auto amountLabel = Part<Platform::Label>("Caption", *amount->Node());
    amount->SetCaption(amountLabel);
    struct Case {
        int32_t value;
        const char* text;
    };
    // 99999 and 100000 sit on the two sides of the threshold: the first keeps its digits, grouped
    // in threes, and the second becomes "100k". 1250000 moves on to millions and keeps two
    // decimals, "1.25M".
    for (const auto& c : {Case{0, "0"}, Case{9999, "9 999"}, Case{99999, "99 999"}, Case{100000, "100k"},
                          Case{1250000, "1.25M"}}) {
        reward->SetAmount(c.value);
        amount->SetContent(c.value, "+");
        EXPECT_EQ(rewardLabel->Text(), c.text) << c.value;
        EXPECT_EQ(amountLabel->Text(), std::string("+") + c.text) << c.value;
    }
}

class SquadCardsTest : public RewardCellsTest {
protected:
    // Builds a separate card on each call, with its own nodes and labels, so one test can hold two
    // cards and tell which of them was filled.
    FullCard MakeFull() {
        FullCard card;
        auto& root = Node("Full");
        card.icon = Part<Platform::Image>("Icon", root);
        card.gradient = Part<Platform::Image>("Gradient", root);
        card.count = Part<Platform::Label>("Count", root);
        card.name = Part<Platform::Label>("Name", root);
        card.objectStar = &Node("Star", &root);
        card.star = Part<Platform::Image>("RarityStar", root);
        card.level = Part<Platform::Label>("Level", root);
        card.border = Part<Platform::Image>("Border", root);
        card.shining = &Node("Shining", &root);
        // The list fills Parts by position, so it has to follow the order in which Parts declares
        // its fields. Icon and gradient are both images, and count and name are both labels, so
        // swapping such a pair would still compile and put content in the wrong place.
        card.parts = {card.icon, card.gradient, card.count, card.name, card.objectStar->Handle(),
                      card.star,  card.level,    card.border, card.shining->Handle()};
        card.view = Add<Client::UISquadView>(root);
        card.view->SetParts(card.parts);
        return card;
    }
    // The looked-up row is dereferenced unchecked, so the key has to exist in the bundled table.
    // The same holds for Troop.
    const Model::Configs::HeroConfig& Hero(const std::string& key) { return *Configs().HeroTable()->Item(key); }
    const Model::Configs::TroopsConfig& Troop(const std::string& key) { return *Configs().TroopsTable()->Item(key); }
};

// Fills one card as a hero, then as a troop, then as a hero again. Reusing the card shows that
// each SetContent also undoes what the previous kind left behind.
TEST_F(SquadCardsTest, TheFullCardTellsHeroesFromTroops) {
    auto card = MakeFull();
    const auto contents = Client::UIRewardContents::Instance();
    // The arguments after the row are level and count: 7 goes to the level label as it is, and 2
    // goes to the count label as "x2".
    card.view->SetContent(Hero("ember_knight"), 7, 2);
    EXPECT_FALSE(card.objectStar->ActiveSelf()) << "heroes show no type star";
    EXPECT_TRUE(card.shining->ActiveSelf());
    EXPECT_EQ(card.border->GetColor(), contents->colorGold_);
    EXPECT_EQ(card.level->Text(), "7");
    EXPECT_EQ(card.count->Text(), "x2");
    ASSERT_NE(card.icon->GetSprite(), nullptr);

    // The card still carries the hero look here, so these checks need the troop path to turn the
    // type star back on, switch the shining off and return the border from gold to the default
    // colour.
    card.view->SetContent(Troop("footman"), 3, 12);
    EXPECT_TRUE(card.objectStar->ActiveSelf());
    EXPECT_FALSE(card.shining->ActiveSelf());
    EXPECT_EQ(card.border->GetColor(), contents->colorDefault_);
    EXPECT_EQ(card.count->Text(), "x12");

    // The unit form takes the squad type from the row.
    card.view->SetContent(static_cast<const Model::Configs::IUnit&>(Hero("ember_knight")), 1, 1);
    // The footman left the shining off, so finding it on proves that the call through IUnit
    // recognised the row as a hero.
    EXPECT_TRUE(card.shining->ActiveSelf());
}

TEST_F(SquadCardsTest, TheFullCardTakesTheRarityLookAndSkipsMissingReferences) {
    auto card = MakeFull();
    // The expected look is read from the rarity settings for the footman's own rarity id, so the
    // checks follow the asset if its colours or sprites change.
    const auto* rarity = Client::RarityInfo::Instance()->GetRarity(Troop("footman").RarityIdRef());
    ASSERT_NE(rarity, nullptr);
    // A colour set beforehand, so that a match with the rarity's text colour further down must
    // come from SetContent and not from the label's starting state.
    card.level->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    card.view->SetContent(Troop("footman"), 3, 1);
    EXPECT_TRUE(card.gradient->Enabled());
    EXPECT_EQ(card.star->Enabled(), rarity->Star != nullptr);
    // ZeroColor in the settings stands for no text colour given. The label is compared only when
    // the rarity really has one.
    if (!(rarity->TextColor == Client::UISquadView::ZeroColor)) {
        EXPECT_EQ(card.level->GetColor(), rarity->TextColor);
    }

    // Without the shining node the border keeps its colour; nothing else fails.
    auto& bare = Node("Bare");
    auto border = Part<Platform::Image>("Border", bare);
    border->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    auto view = Add<Client::UISquadView>(bare);
    Client::UISquadView::Parts parts;
    parts.border = border;
    view->SetParts(parts);
    // With a shining node a hero's border turns gold, as the test above shows. Here that node is
    // unset, so the grey put on the border must survive, and the other unset parts must not make
    // the call fail.
    view->SetContent(Hero("ember_knight"), 1, 1);
    EXPECT_EQ(border->GetColor(), (Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(SquadCardsTest, TheCompactCardPicksItsSpriteByRarityAndShowsLevelStars) {
    auto& root = Node("Compact");
    Client::UISquadViewSimple::Parts parts;
    auto icon = Part<Platform::Image>("Icon", root);
    auto count = Part<Platform::Label>("Count", root);
    // The test keeps plain node pointers to read the active state, while the card gets handles to
    // the same nodes in the same order. Index i therefore means the same star in both lists.
    std::vector<Platform::SceneNode*> stars;
    for (int i = 0; i < 5; ++i) {
        stars.push_back(&Node("Star" + std::to_string(i), &root));
        parts.objectStars.push_back(stars.back()->Handle());
    }
    // The two sprites carry names so that the loop below can tell by name which of them the card
    // picked.
    auto epic = std::make_shared<Platform::Sprite>();
    epic->Name = "epic";
    auto legendary = std::make_shared<Platform::Sprite>();
    legendary->Name = "legendary";
    parts.squadIcon = icon;
    parts.captionCount = count;
    parts.spriteEpic = epic;
    parts.spriteLegendary = legendary;
    parts.useX = true;
    auto view = Add<Client::UISquadViewSimple>(root);
    view->SetParts(parts);

    struct Case {
        const Model::Configs::IUnit* unit;
        const char* sprite;
    };
    // Only ash_mage expects the legendary sprite. The other hero and both troops expect the epic
    // one, so being a hero is not what decides the choice. Each case gets level 3 and count 4, and
    // the checks after the loop read what the last one left.
    for (const auto& c : {Case{&Hero("ash_mage"), "legendary"}, Case{&Hero("ember_knight"), "epic"},
                          Case{&Troop("raider"), "epic"}, Case{&Troop("footman"), "epic"}}) {
        view->SetContent(*c.unit, 3, 4);
        EXPECT_EQ(icon->GetSprite()->Name, c.sprite) << c.unit->Key();
    }
    // A star is on when its index is below the level: level 3 lights stars 0, 1 and 2 and leaves 3
    // and 4 off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars[static_cast<size_t>(i)]->ActiveSelf(), i < 3) << i;
    // With useX the compact card puts the multiplication sign, U+00D7, before the count. The full
    // card writes a plain letter x, so the two texts are not interchangeable.
    EXPECT_EQ(count->Text(), "\u00d74");

    // The changed flag is handed over by another SetParts, and SetContent then has to run again to
    // rewrite the label: count 4 now reads "4".
    parts.useX = false;
    view->SetParts(parts);
    view->SetContent(Troop("footman"), 1, 4);
    EXPECT_EQ(count->Text(), "4");
}

// Takes one reward cell through its currency and chest modes. Each SetContent call must show its
// own mode node and hide the others, so the order of the calls matters to what is checked.
TEST_F(RewardCellsTest, TheRewardCellWritesAmountsByCurrencyAndHidesAnEmptyChest) {
    auto& root = Node("Reward");
    Client::UIReward::Parts parts;
    auto& currency = Node("Currency", &root);
    auto& squad = Node("Squad", &root);
    auto& chest = Node("Chest", &root);
    parts.modeCurrency = currency.Handle();
    parts.modeSquad = squad.Handle();
    parts.modeChest = chest.Handle();
    auto currencyImage = Part<Platform::Image>("Image", currency);
    auto currencyAmount = Part<Platform::Label>("Amount", currency);
    auto chestImage = Part<Platform::Image>("Image", chest);
    auto chestAmount = Part<Platform::Label>("Amount", chest);
    parts.currencyImage = currencyImage;
    parts.currencyAmount = currencyAmount;
    parts.chestImage = chestImage;
    parts.chestsAmount = chestAmount;
    auto reward = Add<Client::UIReward>(root);
    reward->SetParts(parts);
    const auto* resource = Configs().ResourceRewardTable()->Item("reward_gold");

    // The row is the gold one in this call and in the next, while the currency argument differs.
    // The form of the amount therefore follows the currency: a chest currency gives "x3", the soft
    // one a grouped number.
    reward->SetContentCurrency(resource, Aliases().TroopsChest(), 3);
    EXPECT_EQ(currencyAmount->Text(), "x3");
    EXPECT_TRUE(currency.ActiveSelf());
    EXPECT_FALSE(squad.ActiveSelf());
    EXPECT_FALSE(chest.ActiveSelf());
    // The icon is asked for exactly once, by the row's icon id. This has to be checked before the
    // next SetContentCurrency call, which could add another request.
    ASSERT_EQ(resources_->Requested.size(), 1u);
    EXPECT_EQ(resources_->Requested[0], resource->IconIdRef());

    // 12500 is below the shortening threshold of 100000, so it is written out as "12 500".
    reward->SetContentCurrency(resource, Aliases().Soft(), 12500);
    EXPECT_EQ(currencyAmount->Text(), "12 500");

    // With no chests the mode node still shows and only the amount's node is hidden. The call with
    // 3 that follows checks that the amount comes back.
    reward->SetContentChest(resource, 0);
    EXPECT_TRUE(chest.ActiveSelf());
    EXPECT_FALSE(currency.ActiveSelf());
    EXPECT_FALSE(chestAmount->Node()->ActiveSelf());
    reward->SetContentChest(resource, 3);
    EXPECT_TRUE(chestAmount->Node()->ActiveSelf());
    EXPECT_EQ(chestAmount->Text(), "x3");

    // The placement style scales the mode nodes to 1.1 and back to 1.0. Both scales are absolute,
    // so switching the style back and forth does not build up.
    reward->SetPlacementStyle(true);
    EXPECT_FLOAT_EQ(chest.GetTransform().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(squad.GetTransform().LocalScale().y, 1.1f);
    reward->SetPlacementStyle(false);
    EXPECT_FLOAT_EQ(currency.GetTransform().LocalScale().z, 1.0f);
}

// Checks the order in which the cell looks for a card: first the map entry for the unit's squad
// type, then the full card, then the compact one. Each card has its own count label, and a
// different count per call shows which card was filled.
TEST_F(SquadCardsTest, TheRewardCellShowsASquadOnItsMapEntryElseOnTheCards) {
    auto& root = Node("Reward");
    auto heroCard = MakeFull();
    auto fullCard = MakeFull();
    auto compact = Add<Client::UISquadViewSimple>(Node("Compact"));
    Client::UISquadViewSimple::Parts compactParts;
    auto compactCount = Part<Platform::Label>("Count", *compact->Node());
    compactParts.captionCount = compactCount;
    compact->SetParts(compactParts);

    Client::UIReward::Parts parts;
    // The map has an entry for "Hero" alone, so a troop finds none and goes on to the full card.
    parts.squadViews = {{"Hero", heroCard.view}};
    parts.squadView = fullCard.view;
    parts.squadViewSimple = compact;
    auto reward = Add<Client::UIReward>(root);
    reward->SetParts(parts);

    reward->SetContentSquad(&Hero("ember_knight"), 2, 5);
    EXPECT_TRUE(heroCard.view->IsVisible());
    EXPECT_EQ(heroCard.count->Text(), "x5");
    // The map entry took the hero, so the full card was never filled and its count label is still
    // empty.
    EXPECT_EQ(fullCard.count->Text(), "");

    reward->SetContentSquad(&Troop("footman"), 2, 6);
    EXPECT_FALSE(heroCard.view->IsVisible()) << "every map entry is hidden first";
    EXPECT_EQ(fullCard.count->Text(), "x6");

    // Without a full card the same troop lands on the compact one. Its useX was not set, so the
    // count reads "7" with no sign before it.
    parts.squadView.reset();
    reward->SetParts(parts);
    reward->SetContentSquad(&Troop("footman"), 2, 7);
    EXPECT_EQ(compactCount->Text(), "7");
}

TEST_F(RewardCellsTest, AMatchRewardsSpriteIsNoneWithoutAKeyAndAKeyTheTableLacksIsAnError) {
    using Meta::Modes::MatchRewardType;
    // The fields of a reward are its type, its count, whether it is given for a win only, and a
    // sprite key. An empty key is a valid case and yields no row.
    EXPECT_EQ(Client::MatchRewardExtension::GetSprite({MatchRewardType::OnlineRating, 1, false, ""}), nullptr);
    const auto* row = Client::MatchRewardExtension::GetSprite({MatchRewardType::OnlineRating, 1, false, "icon_ember_knight"});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Key(), "icon_ember_knight");
    // A key that is given but absent from the table throws instead of returning null, so callers
    // can take null to mean that no key was set.
    EXPECT_THROW(Client::MatchRewardExtension::GetSprite({MatchRewardType::OnlineRating, 1, false, "no_such_sprite"}),
                 Ember::KeyNotFoundException);
}

// Fills one cell twice, first with money and then with a reward that names its sprite, and checks
// after each where the icon came from.
TEST_F(RewardCellsTest, MatchRewardsTakeTheirIconFromTheCurrencyOrTheNamedSprite) {
    auto& root = Node("Match");
    auto icon = Part<Platform::Image>("Icon", root);
    auto amount = Part<Platform::Label>("Amount", root);
    auto cell = Add<Client::UIMatchReward>(root);
    cell->SetParts(icon, amount);
    // This position is what the emit getters are expected to report at the end of the test.
    root.GetTransform().SetPosition({12.0f, 34.0f, 0.0f});

    // Money takes the big icon of the soft currency's product entry, and the bundle source must
    // stay unasked. The count goes through the shared shortening, so 150000 reads "150k", while
    // the Count field keeps the full number.
    cell->SetContent({Meta::Modes::MatchRewardType::Money, 150000, false, ""});
    EXPECT_EQ(cell->RewardTypeType, Meta::Modes::MatchRewardType::Money);
    EXPECT_EQ(cell->Count, 150000);
    EXPECT_EQ(amount->Text(), "150k");
    EXPECT_EQ(icon->GetSprite(), Client::Products::Instance()->GetEntry(Aliases().Soft()).IconBig());
    EXPECT_TRUE(bundles_->Requested.empty());

    const std::string key = "icon_ember_knight";
    // A named sprite goes through the bundle source instead. One request in total proves that the
    // money reward before it made none.
    cell->SetContent({Meta::Modes::MatchRewardType::OnlineRating, 12, false, key});
    ASSERT_EQ(bundles_->Requested.size(), 1u);
    EXPECT_EQ(icon->GetSprite()->Name, key);
    EXPECT_EQ(amount->Text(), "12");

    // Read through the interface that reward emitters use. All seven getters return the same
    // point, the cell's own position with its z dropped, whatever reward the cell holds.
    const Client::IDelayedRewardEmitSource& emit = *cell;
    for (const auto point : {emit.GetEmitSoftPosition(), emit.GetEmitHardPosition(),
                             emit.GetEmitBattlePassPointsPosition(), emit.GetEmitTroopChestPosition(),
                             emit.GetEmitHeroChestPosition(), emit.GetEmitHuntMedalPosition(),
                             emit.GetEmitTalentCurrencyPosition()}) {
        EXPECT_EQ(point, (Platform::Vector2{12.0f, 34.0f}));
    }
}

TEST_F(RewardCellsTest, TheResultListFiltersWinOnlyRewardsAndKeepsEarlierCells) {
    auto& root = Node("List");
    auto list = Add<Client::UIMatchRewardsContainer>(root);
    const auto cellTemplate = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        Engine().LoadResource("UI/Tests/MatchRewardCell"));
    ASSERT_NE(cellTemplate, nullptr);
    // The second argument, a separate parent for the cells, is left null, so the list puts them
    // under its own node, as the last check confirms.
    list->SetParts(cellTemplate, nullptr);

    // A null reward list is accepted and makes no cells, even for a won match.
    list->SetContent(nullptr, true);
    EXPECT_TRUE(list->GetActiveRewardViews().empty());

    const std::vector<Meta::Modes::MatchReward> rewards{{Meta::Modes::MatchRewardType::Money, 10, false, ""},
                                                        {Meta::Modes::MatchRewardType::Crystals, 2, true, ""}};
    // The second argument tells whether the match was won. On a loss the crystals, marked as given
    // for a win only, are skipped, which leaves one cell for the money.
    list->SetContent(&rewards, false);
    ASSERT_EQ(list->GetActiveRewardViews().size(), 1u);
    EXPECT_EQ(list->GetRewardView(Meta::Modes::MatchRewardType::Crystals), nullptr);
    // A win lets both rewards through, and they are added to the cell already there: 1 + 2 = 3.
    // The money now has two cells, so a caller that wants a fresh list cannot rely on SetContent
    // to clear it.
    list->SetContent(&rewards, true);
    EXPECT_EQ(list->GetActiveRewardViews().size(), 3u) << "an earlier call's cells stay";
    ASSERT_NE(list->GetRewardView(Meta::Modes::MatchRewardType::Crystals), nullptr);
    EXPECT_EQ(list->GetRewardView(Meta::Modes::MatchRewardType::Crystals)->Count, 2);
    EXPECT_EQ(list->GetActiveRewardViews()[0]->Node()->Parent(), &root) << "the list's own node holds the cells";
}

TEST_F(RewardCellsTest, ThePriceColoursItsAmountByWhatTheWalletHolds) {
    auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/RewardCells"));
    ASSERT_NE(tmpl, nullptr);
    auto& cells = Engine().Instantiate(*tmpl, Core().WindowsRoot());
    // The price is found by position: the first child of the template, with its label as the
    // second child of that node's first child. Reordering the template's nodes breaks these
    // lookups.
    auto price = cells.Children()[0]->GetComponent<Client::UIPriceElement>();
    ASSERT_NE(price, nullptr);
    auto label = price->Node()->Children()[0]->Children()[1]->GetComponent<Platform::Label>();
    ASSERT_NE(label, nullptr);

    // With 100 held, a price of exactly 100 can be paid and turns green, while 101 is one too many
    // and turns red. The comparison therefore includes equality.
    SetAmount("gold", 100);
    price->SetContent({Aliases().Soft(), 100});
    EXPECT_EQ(label->Text(), "100");
    EXPECT_EQ(label->GetColor(), (Platform::Color{0, 1, 0, 1}));
    price->SetContent({Aliases().Soft(), 101});
    EXPECT_EQ(label->GetColor(), (Platform::Color{1, 0, 0, 1}));
}

TEST_F(RewardCellsTest, TheTimerCountsOnTheDeviceClockAndHidesOnceTheEndPassed) {
    auto& root = Node("Timer");
    auto text = Part<Platform::Label>("Text", root);
    auto timer = Add<Client::UITimer>(root);
    timer->SetParts(text, "mm\\:ss");
    // The end is counted from TimeUtils::Now, the clock the timer itself reads, and not from the
    // fixed clock in state_.
    const auto start = Client::TimeUtils::Now();
    timer->SetEndTime(start + std::chrono::seconds(65));
    while (Platform::Time::FrameCount() % 30 != 29) RunFrames(1);
    // The loop stops when the frame count is 29 past a multiple of 30, so this one frame lands on
    // the multiple, which is when the timer refreshes its text.
    RunFrames(1);
    ASSERT_TRUE(text->Node()->ActiveSelf());
    // Real time passes while the frames run, so the last digit is left out: anything from 01:05
    // down to 01:00 passes.
    EXPECT_EQ(text->Text().substr(0, 4), "01:0");

    timer->SetEndTime(Client::TimeUtils::Now() - std::chrono::seconds(1));
    EXPECT_TRUE(text->Node()->ActiveSelf()) << "it hides only at a 30th frame";
    // Any 30 consecutive frames include one whose count is a multiple of 30, so the refresh that
    // notices the passed end is sure to happen. It hides the text and clears the stored end.
    RunFrames(30);
    EXPECT_FALSE(text->Node()->ActiveSelf());
    EXPECT_FALSE(timer->End().has_value());
}

TEST(TimeSpanFormatTest, PatternsWriteTheirFields) {
    using Client::TimeSpan;
    struct Case {
        TimeSpan value;
        const char* pattern;
        const char* text;
    };
    // A TimeSpan counts ticks, 10,000,000 to the second, so 65.4 s becomes 654,000,000 ticks.
    const auto s = [](double seconds) { return TimeSpan(static_cast<int64_t>(seconds * 10'000'000)); };
    // A pattern writes just the fields it names and drops the rest: 3 h 1 min 5.4 s under minutes
    // and seconds is "01:05", without hours or fraction. A single h is not padded, hence "3:00".
    // 90061.25 s is 86400 + 3600 + 60 + 1.25, which gives "1d 01:01:01.25".
    for (const auto& c : {Case{s(65.4), "mm\\:ss", "01:05"}, Case{s(0), "mm\\:ss", "00:00"},
                          Case{s(3 * 3600 + 65.4), "mm\\:ss", "01:05"}, Case{s(3 * 3600 + 5), "h\\:mm", "3:00"},
                          Case{s(90061.25), "d'd 'hh\\:mm\\:ss\\.ff", "1d 01:01:01.25"}}) {
        EXPECT_EQ(Client::TimeSpanFormat::Format(c.value, c.pattern), c.text) << c.pattern;
    }
    // A colon must be escaped in a pattern. A bare one is rejected with an exception and is not
    // copied into the text.
    EXPECT_THROW(static_cast<void>(Client::TimeSpanFormat::Format(s(1), "mm:ss")), Ember::FormatException);
}

}  // namespace
}  // namespace UiTests

namespace UiTests {
namespace {

// Searches direct children only and returns the first with that name. A missing name throws with
// the name in the message, so a renamed template node is easy to trace.
Platform::SceneNode& Below(Platform::SceneNode& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return *child;
    }
    throw std::runtime_error("no child " + name);
}

// Fills the cells of one template with fixed content and compares the text dump with a stored
// file. A change to the template, the bundled tables or the formatting of these cells can change
// the dump, and then the stored file has to be updated on purpose.
TEST_F(SquadCardsTest, ASampleWindowOfCellsMatchesItsGolden) {
    const auto tmpl =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/RewardCells"));
    ASSERT_NE(tmpl, nullptr);
    auto& cells = Engine().Instantiate(*tmpl, Core().WindowsRoot());
    // The wallet is filled before the price is set, so the price of 250 is drawn as one that 100
    // gold cannot pay.
    SetAmount("gold", 100);
    Below(cells, "Price").GetComponent<Client::UIPriceElement>()->SetContent({Aliases().Soft(), 250});
    Below(cells, "FullCard").GetComponent<Client::UISquadView>()->SetContent(Hero("ember_knight"), 3, 2);
    Below(cells, "CompactCard").GetComponent<Client::UISquadViewSimple>()->SetContent(Troop("footman"), 2, 5);
    // The two amounts lie on the two sides of the shortening threshold, so the dump holds both
    // forms, "99 999" and "100k".
    Below(cells, "Amount1").GetComponent<Client::UIAmount>()->SetContent(99999, "");
    Below(cells, "Amount2").GetComponent<Client::UIAmount>()->SetContent(100000, "");
    Below(cells, "Chest").GetComponent<Client::UIReward>()->SetContentChest(
        Configs().ResourceRewardTable()->Item("reward_chest"), 3);
    RunFrames(1);
    std::string dump;
    std::istringstream lines(Platform::UiDump::Text());
    for (std::string line; std::getline(lines, line);) {
        // Keeps just the lines that mention the template, so other nodes in the scene cannot alter
        // the comparison. getline strips the line end, which is why it is added back.
        if (line.find("RewardCells") != std::string::npos) dump += line + "\n";
    }
    TestSupport::ExpectMatchesGolden("tests/client/ui/framework/reward_cells.dump.txt", dump);
}

}  // namespace
}  // namespace UiTests

namespace UiTests {
namespace {

TEST_F(RewardCellsTest, ARewardRowDrawsItselfOnTheCell) {
    auto& root = Node("Reward");
    Client::UIReward::Parts parts;
    auto& currency = Node("Currency", &root);
    auto& chest = Node("Chest", &root);
    parts.modeCurrency = currency.Handle();
    parts.modeChest = chest.Handle();
    auto amount = Part<Platform::Label>("Amount", currency);
    parts.currencyAmount = amount;
    auto reward = Add<Client::UIReward>(root);
    reward->SetParts(parts);
    // Bound to the interface, so SetContent receives a reward row without its concrete type and
    // the row itself has to choose the cell's mode. This one ends up in the currency mode with a
    // grouped amount, "1 000".
    const Model::Configs::IRewardBattlePass& row = *Configs().RewardCurrencyTable()->Item("reward_gold_large");
    reward->SetContent(row);
    EXPECT_TRUE(currency.ActiveSelf());
    EXPECT_FALSE(chest.ActiveSelf());
    EXPECT_EQ(amount->Text(), "1 000");
}

TEST_F(RewardCellsTest, TheRouletteSwitchesAvatarsOnRealTimeWhileShown) {
    auto& root = Node("Roulette");
    // The node is switched off while the component is added and given its target, then switched
    // on. The roulette picks its first avatar on becoming active, so the target has to be set by
    // then.
    Engine().SetActive(root, false);
    auto target = Part<Platform::Image>("Target", root);
    auto roulette = Add<Client::UIDummyAvatarsRoulette>(root);
    roulette->SetTarget(target);
    Engine().SetActive(root, true);
    ASSERT_EQ(resources_->Requested.size(), 1u) << "a random avatar as soon as it shows";
    ASSERT_NE(target->GetSprite(), nullptr);
    // Two frames of 0.1 s make 0.2 s, short of the 0.3 s interval, so no new avatar is due. The
    // next two bring the total to 0.4 s, which allows exactly one switch.
    RunFrames(2, 0.1);
    EXPECT_EQ(resources_->Requested.size(), 1u);
    RunFrames(2, 0.1);
    EXPECT_EQ(resources_->Requested.size(), 2u) << "0.3 s of real time later";
    // Half a second passes while hidden, longer than one interval, and the request count must not
    // move.
    Engine().SetActive(root, false);
    RunFrames(5, 0.1);
    EXPECT_EQ(resources_->Requested.size(), 2u) << "nothing while hidden";
}

TEST_F(RewardCellsTest, TheLeagueBadgeOverridesOnlyWhatIsGiven) {
    auto& root = Node("League");
    auto& gridNode = Node("Grid", &root);
    auto grid = Add<Platform::RectTransform>(gridNode);
    auto layout = Add<Platform::GridLayoutGroup>(gridNode);
    grid->SetAnchoredPosition({5, 6});
    layout->SetCellSize({10, 10});
    auto league = Add<Client::UILeagueItem>(root);
    league->SetParts(grid, layout);
    // A zero vector means not given, so the position and cell size set above stay. The flag has no
    // such neutral value: false hides the grid node on this very call.
    league->Override({0, 0}, {0, 0}, false);
    EXPECT_EQ(grid->AnchoredPosition(), (Platform::Vector2{5, 6}));
    EXPECT_EQ(layout->CellSize(), (Platform::Vector2{10, 10}));
    EXPECT_FALSE(gridNode.ActiveSelf());
    league->Override({1, 2}, {30, 40}, true);
    EXPECT_EQ(grid->AnchoredPosition(), (Platform::Vector2{1, 2}));
    EXPECT_EQ(layout->CellSize(), (Platform::Vector2{30, 40}));
    EXPECT_TRUE(gridNode.ActiveSelf());
}

}  // namespace
}  // namespace UiTests

namespace UiTests {
namespace {

// Covers the roulette when there is nothing to pick from: no sprite, no request, and a single log
// line however long it stays visible.
TEST_F(RewardCellsTest, AnEmptyQuickMatchSetShowsNothingAndSaysSoOnce) {
    // Replaces the whole table with one set whose avatar list is empty. It has to happen before
    // the node is switched on, because that is when the first avatar is picked.
    state_->config.SetTable("avatarSet", R"({"avatars_quick_match": {"Key": "avatars_quick_match", "avatars": []}})");
    auto& root = Node("Roulette");
    Engine().SetActive(root, false);
    auto target = Part<Platform::Image>("Target", root);
    auto roulette = Add<Client::UIDummyAvatarsRoulette>(root);
    roulette->SetTarget(target);
    Engine().SetActive(root, true);
    // 0.8 s covers the first pick and at least two further intervals of 0.3 s, so a message logged
    // on each attempt would be counted more than once below.
    RunFrames(8, 0.1);
    EXPECT_EQ(target->GetSprite(), nullptr);
    EXPECT_TRUE(resources_->Requested.empty());
    const auto lines = Logged();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("The quick-match avatar set is empty") != std::string::npos;
                            }),
              1);
}

}  // namespace
}  // namespace UiTests
