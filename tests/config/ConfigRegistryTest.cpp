/*
 * Checks the registry that hands out config tables and the lazy references that rows resolve
 * through it. The first tests go through the generated property list and pin down names, kinds,
 * and the order and number of loads behind single, keyed and composite properties. The later ones
 * use a small hand-written row to show when a lookup runs, which outcome it keeps and when it
 * throws. TestRegistry supplies the rows a test adds, makes up two-row tables on request and
 * counts loads by table name, which is how a cached value is told from a new load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestRegistry.h"
#include "config/ConfigRef.h"
#include "config/ConfigRows.h"
#include "config/economy/ActionOfferConfig.h"

namespace Model::Configs {
namespace {

using Testing::TestRegistry;

// Keeps the map's own iteration order, so a comparison with the result checks the order of the
// keys as well as the keys themselves.
template <typename Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    for (auto&& entry : map) keys.push_back(entry.first);
    return keys;
}

TEST(ConfigRegistryTest, PropertiesFollowTheTableListInOrderAndNaming) {
    const auto& properties = ConfigManagerGenerated::Properties();
    // The sum of the three kinds counted below: 275 keyed, 8 single and 15 composite. Adding a
    // table or composite means changing the total, the count of its kind and the index limits in
    // this test.
    ASSERT_EQ(properties.size(), 298u);

    int keyed = 0, single = 0, composite = 0;
    for (size_t i = 0; i < properties.size(); ++i) {
        const auto& p = properties[i];
        if (p.Kind == ConfigPropertyKind::Composite) {
            ++composite;
            // The 283 properties backed by a table fill the indexes 0 to 282, so a composite may
            // not appear before 283.
            EXPECT_GE(i, 283u) << p.Name;
            EXPECT_TRUE(p.TableName.empty()) << p.Name;
            continue;
        }
        p.Kind == ConfigPropertyKind::Keyed ? ++keyed : ++single;
        // The property is the table name with an upper-case first letter, plus "Table" when keyed.
        std::string expected(p.TableName);
        // toupper is defined only for EOF and values that fit an unsigned char, and a plain char
        // may be negative, hence the inner cast. For example, abilityMelee becomes AbilityMelee
        // and, being keyed, AbilityMeleeTable.
        expected[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(expected[0])));
        if (p.Kind == ConfigPropertyKind::Keyed) expected += "Table";
        EXPECT_EQ(p.Name, expected);
        // Compares addresses: the lookup must return the entry of the list itself and not a copy.
        EXPECT_EQ(ConfigManagerGenerated::FindProperty(p.Name), &p);
    }
    EXPECT_EQ(keyed, 275);
    EXPECT_EQ(single, 8);
    EXPECT_EQ(composite, 15);

    EXPECT_EQ(properties[0].Name, "Alias");
    EXPECT_EQ(properties[6].Name, "ArmyFieldConfigTable");
    EXPECT_EQ(properties[282].Name, "ColorTable");
    EXPECT_EQ(properties[283].Name, "AbilityTable");
    EXPECT_EQ(properties[297].Name, "PlacementOfferTable");

    std::vector<std::string> singles;
    for (const auto& p : properties) {
        if (p.Kind == ConfigPropertyKind::Single) singles.emplace_back(p.Name);
    }
    EXPECT_EQ(singles, (std::vector<std::string>{"Alias", "Constants", "CommunityConstants", "Credentials",
                                                 "Subscriptions", "ClanConstants", "PvpConstants", "StatAlias"}));

    struct Named {
        const char* property;
        const char* table;
    };
    // The rule is applied without exceptions: armyFieldConfig keeps its own Config before Table is
    // added, digits and underscores stay as they are, and a single such as constants gets no
    // suffix.
    for (auto [property, table] : {Named{"AbilityMeleeTable", "abilityMelee"},
                                   Named{"ArmyFieldConfigTable", "armyFieldConfig"},
                                   Named{"CampaignMigration_180Table", "campaignMigration_180"},
                                   Named{"Constants", "constants"}}) {
        const auto* p = ConfigManagerGenerated::FindProperty(property);
        ASSERT_NE(p, nullptr) << property;
        EXPECT_EQ(p->TableName, table);
    }
    // The lookup is case-sensitive, and a single property is not found under a keyed name, so both
    // of these miss.
    EXPECT_EQ(ConfigManagerGenerated::FindProperty("abilityMeleeTable"), nullptr);
    EXPECT_EQ(ConfigManagerGenerated::FindProperty("ConstantsTable"), nullptr);
}

TEST(ConfigRegistryTest, EveryLoadedTableReadsRowsNamedAfterIt) {
    TestRegistry registry;
    registry.MakeMissingTables = true;
    for (const auto& p : ConfigManagerGenerated::Properties()) {
        // A composite has an empty table name and no row class of its own, so there is nothing to
        // compare here.
        if (p.Kind == ConfigPropertyKind::Composite) continue;
        void* value = p.Read(registry);
        ASSERT_NE(value, nullptr) << p.Name;
        // Every row class answers its own table's name and got the loading manager.
        const IConfig* row = nullptr;
        if (p.Kind == ConfigPropertyKind::Single) {
            // The cast from void is valid only because a single property hands out the address of
            // its IConfig part; a static_cast from void cannot adjust the pointer.
            row = static_cast<IConfig*>(value);
        } else {
            // The void pointer does not tell the row type of a keyed table, so the rows are
            // reached by table name through an interface that hides the type.
            const IConfigRows* rows = registry.Rows(std::string(p.TableName));
            ASSERT_NE(rows, nullptr) << p.Name;
            EXPECT_EQ(rows->Count(), 2);
            // Each call overwrites row, so the last row of the table is the one checked below;
            // with no rows it stays null.
            rows->ForEachRow([&](const std::string&, IConfig& r) { row = &r; });
        }
        if (row != nullptr) {
            EXPECT_EQ(row->ConfigName(), p.TableName);
            EXPECT_EQ(row->ConfigManager(), &registry);
        }
    }
    auto* melee = ConfigManagerGenerated::FindProperty("AbilityMeleeTable")
                      ->ReadAs<ConfigTable<AbilityMeleeConfig>>(registry);
    ASSERT_EQ(melee->Count(), 2);
    EXPECT_EQ(melee->Item("abilityMelee#1")->ConfigName(), "abilityMelee");
    EXPECT_EQ(melee->Item("abilityMelee#2")->Key(), "abilityMelee#2");
    // Asking for the wrong row type must throw, since returning the pointer anyway would let the
    // caller read the rows as another class.
    EXPECT_THROW(ConfigManagerGenerated::FindProperty("AbilityMeleeTable")->ReadAs<ConfigTable<HeroConfig>>(registry),
                 Ember::InvalidCastException);

    // Embedded records name themselves the same way, and no table has that name.
    ActionOfferConfig action;
    EXPECT_EQ(action.ConfigName(), "actionOffer");
    for (const auto& p : ConfigManagerGenerated::Properties()) EXPECT_NE(p.TableName, "actionOffer");
}

TEST(ConfigRegistryTest, ALoadedPropertyIsLoadedOnceAndNothingIsAskedForAgain) {
    TestRegistry registry;
    // Single and Table register an object with the registry and return a reference to it, so the
    // test can compare addresses with what the properties return.
    auto& constants = registry.Single<ConstantsConfig>("constants");
    auto& avatars = registry.Table<AvatarConfig>("avatar");

    EXPECT_EQ(registry.Constants(), &constants);
    EXPECT_EQ(registry.Constants(), &constants);
    EXPECT_EQ(registry.Loads("constants"), 1);
    EXPECT_EQ(registry.AvatarTable(), &avatars.Rows());
    EXPECT_EQ(registry.AvatarTable(), &avatars.Rows());
    EXPECT_EQ(registry.Loads("avatar"), 1);

    // A load that yields nothing leaves the property empty, so every read asks again.
    EXPECT_EQ(registry.Alias(), nullptr);
    EXPECT_EQ(registry.Alias(), nullptr);
    EXPECT_EQ(registry.Loads("alias"), 2);
    EXPECT_EQ(registry.HeroTable(), nullptr);
    EXPECT_EQ(registry.HeroTable(), nullptr);
    EXPECT_EQ(registry.Loads("hero"), 2);
}

TEST(ConfigRegistryTest, ACompositeLoadsItsMembersInOrderAndSharesTheirMaps) {
    TestRegistry registry;
    registry.MakeMissingTables = true;

    auto* units = registry.UnitTable();
    // Building the composite is what triggers these loads. The member order, hero before troops,
    // also fixes the order of the merged keys below.
    EXPECT_EQ(registry.LoadOrder(), (std::vector<std::string>{"hero", "troops"}));
    EXPECT_EQ(KeysOf(*units), (std::vector<std::string>{"hero#1", "hero#2", "troops#1", "troops#2"}));
    auto* heroes = registry.HeroTable();
    // The composite had already loaded hero, so reading the table on its own must not load it
    // again.
    EXPECT_EQ(registry.Loads("hero"), 1);
    // The composite holds the same row object, seen as an interface; the static_cast gives the
    // address of that interface part for the comparison.
    EXPECT_EQ(units->Item("hero#1"), static_cast<IUnit*>(heroes->Item("hero#1")));
    EXPECT_EQ(registry.UnitTable(), units);

    // Reward composites merge their four members in registry order, each in its own order.
    EXPECT_EQ(KeysOf(*registry.RewardLineTable()),
              (std::vector<std::string>{"rewardCurrency#1", "rewardCurrency#2", "rewardChest#1", "rewardChest#2",
                                        "rewardHero#1", "rewardHero#2", "rewardTroops#1", "rewardTroops#2"}));
}

TEST(ConfigRegistryTest, CompositesHoldExactlyTheirMemberTables) {
    TestRegistry registry;
    registry.MakeMissingTables = true;

    auto* abilities = registry.AbilityTable();
    // 79 member tables with two made-up rows each give 158 keys. Made-up keys start with the table
    // name, so they cannot clash between tables.
    EXPECT_EQ(abilities->Count(), 79 * 2);
    for (const char* excluded : {"abilityInfo", "abilityMultiAoeDamageHit", "abilityRestriction",
                                 "abilityRestrictionStats", "abilityDisableHeroAbility"}) {
        EXPECT_FALSE(abilities->ContainsKey(std::string(excluded) + "#1")) << excluded;
    }
    EXPECT_TRUE(abilities->ContainsKey("abilityAddKillerModifier#1"));
    EXPECT_TRUE(abilities->ContainsKey("abilityWhirlwind#2"));

    // One row object, seen through both composites it belongs to.
    auto* row = registry.AbilityAddUnitModifierTable()->Item("abilityAddUnitModifier#1");
    EXPECT_EQ(abilities->Item("abilityAddUnitModifier#1"), static_cast<IAbility*>(row));
    EXPECT_EQ(registry.BattleFieldAbilityTable()->Item("abilityAddUnitModifier#1"),
              static_cast<IBattleFieldAbility*>(row));
    EXPECT_EQ(KeysOf(*registry.BattleFieldAbilityTable()),
              (std::vector<std::string>{"abilityAddUnitModifier#1", "abilityAddUnitModifier#2",
                                        "abilityDisableHeroAbility#1", "abilityDisableHeroAbility#2"}));

    auto* offers = registry.OfferTable();
    auto* bank = registry.BankOfferTable();
    // Two rows per member again: 17 offer tables give 34 keys, and the 8 bank tables give 16.
    EXPECT_EQ(offers->Count(), 17 * 2);
    EXPECT_EQ(bank->Count(), 8 * 2);
    for (const char* key : {"offerBeginner#1", "offerLobbyHero#1"}) {
        EXPECT_TRUE(offers->ContainsKey(key));
        EXPECT_FALSE(bank->ContainsKey(key));
    }
    EXPECT_EQ(bank->Item("offerHero#1"), offers->Item("offerHero#1"));
    EXPECT_EQ(offers->Item("offerHero#1")->Key(), "offerHero#1");

    struct Sized {
        CompositeTable<IScheduleItem>* schedule;
        CompositeTable<IBsTower>* towers;
        CompositeTable<IBrambleSiegeStarCondition>* stars;
        CompositeTable<IPlacementOffer>* placements;
        // Braced initialisers are evaluated from left to right, so the five composites are built
        // in the order in which they are written.
        CompositeTable<ILibraryLevel>* library;
    } sized{registry.ScheduleItemTable(), registry.BsTowerTable(), registry.BsStarConditionTable(),
            registry.PlacementOfferTable(), registry.LibraryLevelTable()};
    // At two rows per member table, the counts give the members: one for the schedule, two for
    // towers, five for star conditions, nine for placements and two for library levels.
    EXPECT_EQ(sized.schedule->Count(), 2);
    EXPECT_EQ(sized.towers->Count(), 4);
    EXPECT_EQ(sized.stars->Count(), 10);
    EXPECT_EQ(sized.placements->Count(), 18);
    EXPECT_FALSE(sized.placements->ContainsKey("placementOfferBankStyle#1"));
    EXPECT_EQ(sized.library->Count(), 4);
    EXPECT_EQ(registry.RewardBattlepassTable()->Count(), 8);
    EXPECT_EQ(registry.RewardGloryRoadTable()->Count(), 8);
    EXPECT_EQ(registry.RewardRouletteTable()->Count(), 8);
    EXPECT_EQ(registry.RewardLibraryTable()->Count(), 8);
}

TEST(ConfigRegistryTest, ARepeatedKeyFailsTheFirstBuildAndKeepsWhatWasMerged) {
    TestRegistry registry;
    registry.MakeMissingTables = true;
    // The key shared goes into two member tables. offerCurrency is merged before offerHero, so the
    // clash comes while the rows of offerHero are being added.
    registry.Add(registry.Table<OfferCurrencyConfig>("offerCurrency"), "shared");
    auto& heroOffers = registry.Table<OfferHeroConfig>("offerHero");
    registry.Add(heroOffers, "before");
    registry.Add(heroOffers, "shared");
    // This row stands behind the repeated key. The merge takes before, fails at shared and never
    // gets to after, nor to any table that follows offerHero.
    registry.Add(heroOffers, "after");

    EXPECT_THROW(registry.OfferTable(), Ember::ArgumentException);
    // Just the first read throws. From then on the property returns the partly filled map without
    // an error and without trying the merge again.
    auto* partial = registry.OfferTable();
    ASSERT_NE(partial, nullptr);
    EXPECT_TRUE(partial->ContainsKey("offerPremiumBattlepass#1"));
    EXPECT_TRUE(partial->ContainsKey("before"));
    EXPECT_FALSE(partial->ContainsKey("after"));
    EXPECT_FALSE(partial->ContainsKey("offerHeroSkin#1"));
    // The failed merge stopped before this member, so the table was not even asked for.
    EXPECT_EQ(registry.Loads("offerHeroSkin"), 0);
    EXPECT_EQ(registry.OfferTable(), partial);
    // The members loaded before the failure stay loaded.
    EXPECT_EQ(registry.Loads("offerHero"), 1);
    registry.OfferHeroTable();
    EXPECT_EQ(registry.Loads("offerHero"), 1);
}

TEST(ConfigRegistryTest, TwoFirstReadersOfACompositeGetOneFullyBuiltMap) {
    TestRegistry registry;
    registry.MakeMissingTables = true;
    // Atomic because the hook runs on whichever reader thread performs the load.
    std::atomic<int> heroLoads{0};
    registry.OnLoad = [&](const std::string& name) {
        // Hold the build open long enough for the second reader to arrive.
        if (name == "hero" && heroLoads++ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    // Each thread writes only the slot with its own index, so the arrays need no lock; the joins
    // below make the results visible here.
    CompositeTable<IUnit>* seen[2] = {nullptr, nullptr};
    // An exception that leaves a thread function ends the whole process, so it is caught in the
    // thread and kept for checking afterwards.
    std::exception_ptr failures[2];
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop variable changes, and goes out of scope,
        // while the threads still run.
        readers.emplace_back([&, i] {
            try {
                seen[i] = registry.UnitTable();
            } catch (...) {
                failures[i] = std::current_exception();
            }
        });
    }
    for (auto& t : readers) t.join();
    EXPECT_FALSE(failures[0]);
    EXPECT_FALSE(failures[1]);
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    // Two rows each from hero and troops. A map cut short or merged by both readers would not end
    // up with exactly four keys.
    EXPECT_EQ(seen[0]->Count(), 4);
}

// A row with a reference and an id list, as the row classes declare them.
class LinkRow : public IConfig {
public:
    std::string_view ConfigName() const override { return "linkRow"; }

    std::string HeroId;
    std::string UnitId;
    // An empty optional is not the same as an empty list: reading HeroIdsList without a value
    // throws, while an empty list gives no rows.
    std::optional<std::vector<std::string>> HeroIds;

    // The member pointer names the table to search and is handed over uncalled, so an empty key
    // can be answered without loading any table.
    HeroConfig* HeroIdRef() const { return heroIdRef_.Get(*this, HeroId, &IConfigManager::HeroTable); }
    IUnit* UnitIdRef() const { return unitIdRef_.Get(*this, UnitId, &IConfigManager::UnitTable); }
    const std::vector<HeroConfig*>& HeroIdsList() const {
        return heroIdsList_.Get(*this, HeroIds, &IConfigManager::HeroTable);
    }

    // Built from the hero table: every hero but the one this row names.
    std::vector<HeroConfig*> Others() const {
        std::vector<HeroConfig*> others;
        // Builds a new vector on each call and needs a manager with a loaded hero table. If HeroId
        // names no row, HeroIdRef is null and every hero is returned.
        for (auto&& entry : *ConfigManager()->HeroTable()) {
            if (entry.second != HeroIdRef()) others.push_back(entry.second);
        }
        return others;
    }

    static const ConfigDeclaration<LinkRow>& Declaration() {
        using D = ConfigDeclaration<LinkRow>;
        // Made once on first use and shared by all rows of the class. The order of the entries is
        // the order in which Visit reports links; Others is walked but, being computed, is not
        // written to JSON.
        static const D declaration{
            D::Reference<&LinkRow::HeroId, &LinkRow::HeroIdRef>("heroId", "HeroId"),
            D::IdList<&LinkRow::HeroIds, &LinkRow::HeroIdsList>("heroIds", "HeroIds"),
            D::Children<&LinkRow::Others>("Others"),
        };
        return declaration;
    }

private:
    // These hold the resolved rows. The getters are const and the fields are not mutable, so the
    // lazy types must do their caching behind a const Get.
    LazyRef<HeroConfig> heroIdRef_;
    LazyRef<IUnit> unitIdRef_;
    LazyIdList<HeroConfig> heroIdsList_;
};

class ConfigReferenceTest : public ::testing::Test {
protected:
    LinkRow MakeRow() {
        LinkRow row;
        // The row keeps a pointer to the fixture's registry and may not be used after the fixture
        // is gone. No reference has been read yet, so the row is returned with nothing resolved.
        row.SetConfigManager(&registry);
        return row;
    }

    // Must stay the first member: members are initialised in declaration order, and heroes, a and
    // b are all created from it.
    TestRegistry registry;
    LoadedTable<HeroConfig>& heroes = registry.Table<HeroConfig>("hero");
    HeroConfig& a = registry.Add(heroes, "a");
    HeroConfig& b = registry.Add(heroes, "b");
};

TEST_F(ConfigReferenceTest, AReferenceResolvesOnceAndKeepsItsOutcome) {
    LinkRow empty = MakeRow();
    EXPECT_EQ(empty.HeroIdRef(), nullptr);
    // An empty key means no reference, and answering it must not load the table.
    EXPECT_EQ(registry.Loads("hero"), 0);

    LinkRow found = MakeRow();
    found.HeroId = "b";
    EXPECT_EQ(found.HeroIdRef(), &b);
    found.HeroId = "a";
    // a exists as well, but the row keeps the outcome of its first lookup, not the key, and goes
    // on returning b.
    EXPECT_EQ(found.HeroIdRef(), &b);

    LinkRow missing = MakeRow();
    missing.HeroId = "c";
    EXPECT_EQ(missing.HeroIdRef(), nullptr);
    // The row exists from here on, yet the null found earlier was kept too.
    registry.Add(heroes, "c");
    EXPECT_EQ(missing.HeroIdRef(), nullptr);

    // UnitTable is merged from hero and troops. This registry makes up no tables, so troops has to
    // be given, here without rows.
    registry.Table<TroopsConfig>("troops");
    LinkRow unit = MakeRow();
    unit.UnitId = "a";
    EXPECT_EQ(unit.UnitIdRef(), static_cast<IUnit*>(&a));
}

TEST_F(ConfigReferenceTest, AnIdListKeepsTheRowsItsKeysName) {
    LinkRow row = MakeRow();
    // Five keys give three rows: the empty key and the unknown one are dropped without an error,
    // while the repeated a is kept in its place.
    row.HeroIds = std::vector<std::string>{"a", "", "missing", "b", "a"};
    EXPECT_EQ(row.HeroIdsList(), (std::vector<HeroConfig*>{&a, &b, &a}));
    // The same address twice shows that the list is built once and handed out by reference.
    EXPECT_EQ(&row.HeroIdsList(), &row.HeroIdsList());

    LinkRow absent = MakeRow();
    EXPECT_THROW(absent.HeroIdsList(), Ember::NullReferenceException);
}

TEST_F(ConfigReferenceTest, TheDeclarationWalksLinksAndWritesKeys) {
    LinkRow row = MakeRow();
    // HEROID fills HeroId, so property names are matched without regard to case.
    ReadConfigValue(row, boost::json::parse(R"({"HEROID": "a", "heroIds": ["b", "missing", "a"]})"),
                    ConfigCreationConverter(&registry));
    std::vector<const IConfig*> reached;
    LinkRow::Declaration().Visit(row, [&](const IConfig& r) { reached.push_back(&r); });
    // Traced by declaration entry: the reference gives a, the id list gives b and a with missing
    // dropped, and Others gives b, the only hero the row does not name.
    EXPECT_EQ(reached, (std::vector<const IConfig*>{&a, &b, &a, &b}));

    auto written = WriteConfigValue(row).as_object();
    EXPECT_EQ(written.at("heroId").as_string(), "a");
    // Writing uses the keys as they were read and not the resolved rows, so missing is still among
    // the three.
    EXPECT_EQ(written.at("heroIds").as_array().size(), 3u);
    EXPECT_FALSE(written.contains("Others"));
}

TEST_F(ConfigReferenceTest, ARowWithoutAManagerResolvesOnlyEmptyKeys) {
    LinkRow row;
    EXPECT_EQ(row.HeroIdRef(), nullptr);
    row.HeroIds = std::vector<std::string>{"", ""};
    // Empty keys need no table, so the absence of a manager does not matter; the first key with
    // text makes it an error below.
    EXPECT_TRUE(row.HeroIdsList().empty());

    // A new row, because the getters of the first one have already been read and may answer from
    // their kept outcome.
    LinkRow keyed;
    keyed.HeroId = "a";
    EXPECT_THROW(keyed.HeroIdRef(), Ember::NullReferenceException);
    keyed.HeroIds = std::vector<std::string>{"a"};
    EXPECT_THROW(keyed.HeroIdsList(), Ember::NullReferenceException);
}

TEST_F(ConfigReferenceTest, ALookupThatThrowsIsTriedAgainOnTheNextRead) {
    bool failNext = true;
    registry.OnLoad = [&](const std::string&) {
        // Fails the first load only, like a file that is readable again on the next attempt.
        if (failNext) {
            failNext = false;
            throw Ember::FormatException("hero.json is broken");
        }
    };
    LinkRow row = MakeRow();
    row.HeroId = "a";
    EXPECT_THROW(row.HeroIdRef(), Ember::FormatException);
    // An exception leaves no outcome behind, unlike a lookup that ends in null, so this read runs
    // the lookup again and finds the row.
    EXPECT_EQ(row.HeroIdRef(), &a);
}

TEST(LocalizationRowTest, ValueIsLocalizedThroughTheRowsManagerOnEveryRead) {
    TestRegistry registry;
    LocalizationConfig row;
    row.SetRawValue("menu.play");
    // Without a manager there is nothing to translate with, and the getter throws instead of
    // returning the raw text.
    EXPECT_THROW(row.Value(), Ember::NullReferenceException);
    row.SetConfigManager(&registry);
    // The test registry puts the key in angle brackets, which tells a translated value from the
    // raw one.
    EXPECT_EQ(row.Value(), "<menu.play>");
    row.SetRawValue("menu.quit");
    // Unlike a reference, the text is not kept: a changed raw value shows on the next read.
    EXPECT_EQ(row.Value(), "<menu.quit>");
}

}  // namespace
}  // namespace Model::Configs
