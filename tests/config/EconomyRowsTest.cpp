// The leaf rows of the economy data (currencies, limits, display resources, store products,
// born bonuses, credentials, community and notification rows) and the built role rows they
// serve, read from a small fixture through a storage that counts its reads.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "config/ConfigCreationConverter.h"
#include "config/LocalizationConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/BornBonusConfig.h"
#include "config/economy/BundleConfig.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CredentialsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/CurrencyLimitsConfig.h"
#include "config/economy/LiveEventStageConfig.h"
#include "config/economy/LocalNotificationsConfig.h"
#include "config/economy/NamedRewardConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/ResourceConfig.h"
#include "config/economy/ResourceRewardConfig.h"
#include "config/economy/RestrictionConfig.h"
#include "config/economy/ScheduleConfig.h"
#include "config/economy/SkuConfig.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

// FileRow reads this same folder directly, so the expected values come from the files themselves
// and not from the code under test.
constexpr const char* kEconomy = EMBER_SOURCE_DIR "/tests/config/economy";

// The file's row object, as the fixture holds it.
boost::json::value FileRow(const std::string& table, const std::string& key) {
    // A file that cannot be opened leaves the text empty, and parsing empty text throws, so a
    // wrong table name ends the test instead of giving an empty row.
    std::ifstream in(std::string(kEconomy) + "/common/" + table + ".json");
    std::stringstream text;
    text << in.rdbuf();
    boost::json::value file = boost::json::parse(text.str());
    // An empty key stands for a table that is one object, such as communityConstants, and returns
    // the whole file. A key the file lacks makes at() throw.
    return key.empty() ? file : file.at(key);
}

// Lists the member names in the order the row's declaration holds them. The result is made of
// views that copy no characters, so the names must outlive the returned vector.
template <typename Row>
std::vector<std::string_view> MemberNames() {
    std::vector<std::string_view> names;
    for (const auto& member : Row::Declaration().Members())
        names.push_back(member.Name);
    return names;
}

class EconomyRowsTest : public ::testing::Test {
protected:
    // The language is given because the notification rows refer to localized texts. The manager is
    // new for each test, so no test sees tables loaded by another.
    FixtureConfigManager manager{kEconomy, "en"};
};

TEST(EconomyRowNamesTest, EveryRowClassAnswersItsTableName) {
    // The rows are default-constructed, so the names must not depend on any data being read. These
    // temporaries are gone once the list is built, so ConfigName has to return text that does not
    // live inside the row object.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {CurrencyLimitsConfig().ConfigName(), "currencyLimits"},
        {ResourceConfig().ConfigName(), "resource"},
        {ResourceRewardConfig().ConfigName(), "resourceReward"},
        {BundleConfig().ConfigName(), "bundle"},
        {ResourceBundleSpriteConfig().ConfigName(), "resourceBundleSprite"},
        {ResourceBundleTemplateConfig().ConfigName(), "resourceBundleTemplate"},
        {SkuConfig().ConfigName(), "sku"},
        {LiveEventStageConfig().ConfigName(), "liveEventStage"},
        {BornBonusConfig().ConfigName(), "bornBonus"},
        {CredentialsConfig().ConfigName(), "credentials"},
        {CommunityConstantsConfig().ConfigName(), "communityConstants"},
        {LocalNotificationsConfig().ConfigName(), "localNotifications"},
    };
    for (const auto& [name, table] : cases)
        EXPECT_EQ(name, table);
}

// Each row class lists its members in the declared order, and every member is filled from the
// JSON member of its own name: writing a row back gives the file's row object.
TEST_F(EconomyRowsTest, MembersComeInDeclaredOrderAndRoundTripTheirFileMembers) {
    // Written is a function rather than a value so that the table read and the write happen inside
    // the loop, where the trace names the case at fault.
    struct Case {
        std::string Table;
        std::string Key;
        std::vector<std::string_view> Members;
        std::vector<std::string_view> Expected;
        std::function<boost::json::value()> Written;
    };
    // The table bornBonus appears twice because its rows differ in BonusNamedReward: born_gift
    // names a reward, while born_welcome holds none. Both forms must survive being read and
    // written back.
    const std::vector<Case> cases{
        {"currencyLimits",
         "gems_cap",
         MemberNames<CurrencyLimitsConfig>(),
         {"Key", "Currency", "Limit"},
         [&] {
             return CurrencyLimitsConfig::Declaration().Write(
                 *manager->CurrencyLimitsTable()->Item("gems_cap"));
         }},
        {"resource",
         "coin_big",
         MemberNames<ResourceConfig>(),
         {"Key", "TemplatePath"},
         [&] { return ResourceConfig::Declaration().Write(*manager->ResourceTable()->Item("coin_big")); }},
        {"resourceReward",
         "coins",
         MemberNames<ResourceRewardConfig>(),
         {"Key", "IconId", "SmallIconId"},
         [&] {
             return ResourceRewardConfig::Declaration().Write(*manager->ResourceRewardTable()->Item("coins"));
         }},
        {"bundle",
         "ui",
         MemberNames<BundleConfig>(),
         {"Key", "Name"},
         [&] { return BundleConfig::Declaration().Write(*manager->BundleTable()->Item("ui")); }},
        {"resourceBundleSprite",
         "stage_icon",
         MemberNames<ResourceBundleSpriteConfig>(),
         {"Key", "Path", "Bundle"},
         [&] {
             return ResourceBundleSpriteConfig::Declaration().Write(
                 *manager->ResourceBundleSpriteTable()->Item("stage_icon"));
         }},
        {"resourceBundleTemplate",
         "hero_view",
         MemberNames<ResourceBundleTemplateConfig>(),
         {"Key", "Path", "Bundle"},
         [&] {
             return ResourceBundleTemplateConfig::Declaration().Write(
                 *manager->ResourceBundleTemplateTable()->Item("hero_view"));
         }},
        {"sku",
         "gems_small",
         MemberNames<SkuConfig>(),
         {"Key", "Android", "Ios", "Umoney"},
         [&] { return SkuConfig::Declaration().Write(*manager->SkuTable()->Item("gems_small")); }},
        {"liveEventStage",
         "stage_1",
         MemberNames<LiveEventStageConfig>(),
         {"Key", "Icon"},
         [&] {
             return LiveEventStageConfig::Declaration().Write(
                 *manager->LiveEventStageTable()->Item("stage_1"));
         }},
        {"bornBonus",
         "born_gift",
         MemberNames<BornBonusConfig>(),
         {"Key", "Order", "BonusId", "BonusNamedReward"},
         [&] { return BornBonusConfig::Declaration().Write(*manager->BornBonusTable()->Item("born_gift")); }},
        {"bornBonus",
         "born_welcome",
         MemberNames<BornBonusConfig>(),
         {"Key", "Order", "BonusId", "BonusNamedReward"},
         [&] {
             return BornBonusConfig::Declaration().Write(*manager->BornBonusTable()->Item("born_welcome"));
         }},
        {"communityConstants",
         "",
         MemberNames<CommunityConstantsConfig>(),
         {"ContentLobbyCommunityButtonId", "RewardCurrencyId", "RewardAmount"},
         [&] { return CommunityConstantsConfig::Declaration().Write(*manager->CommunityConstants()); }},
        {"localNotifications",
         "chest_ready",
         MemberNames<LocalNotificationsConfig>(),
         {"Key", "Title", "Text", "IconName", "ColorId", "BigPictureName"},
         [&] {
             return LocalNotificationsConfig::Declaration().Write(
                 *manager->LocalNotificationsTable()->Item("chest_ready"));
         }},
    };
    for (const Case& c : cases) {
        // Names the case in any failure below, as in "currencyLimits/gems_cap"; a single-object
        // table shows nothing after the slash.
        SCOPED_TRACE(c.Table + "/" + c.Key);
        // This comparison is the one that checks order: swapping two members in a declaration
        // fails here and nowhere else in the loop.
        EXPECT_EQ(c.Members, c.Expected);
        // Boost.JSON compares objects without regard to member order, so this line checks names
        // and values. A member that is dropped, added or filled from the wrong JSON name makes the
        // objects differ.
        EXPECT_EQ(c.Written(), FileRow(c.Table, c.Key));
    }
    // The credentials are checked for their names only, since writing them replaces the secrets
    // and the result cannot equal the file. Their values are covered by the credentials test at
    // the end.
    EXPECT_EQ(MemberNames<CredentialsConfig>(),
              (std::vector<std::string_view>{"TracewingKey", "MetricsKey", "AuthUrl", "HandshakeUrl",
                                             "PrivacyPolicyUrl", "TermsOfUseUrl", "SupportEmail",
                                             "DiscordUrl", "SocialnetUrl", "InstagramUrl", "GrpcClientCrt",
                                             "GrpcClientKey", "GrpcServerCACrt", "ContentVersion"}));
}

// The walk reaches a row's references in declared order.
TEST_F(EconomyRowsTest, ThePrewarmWalkReachesReferencesInDeclaredOrder) {
    std::vector<std::string> reached;
    // Visit calls back with each row that a reference reaches. Title and Text both lead to
    // localization rows and ColorId to a color row, which gives the three names below. IconName
    // and BigPictureName add nothing although they are declared between and after them.
    LocalNotificationsConfig::Declaration().Visit(
        *manager->LocalNotificationsTable()->Item("chest_ready"),
        [&](const IConfig& row) { reached.push_back(std::string(row.ConfigName())); });
    EXPECT_EQ(reached, (std::vector<std::string>{"localization", "localization", "color"}));
}

TEST(EconomyRowsReadTest, AValueOfAnotherJsonTypeFailsTheTableRead) {
    // Text replaces the content of Table, Read triggers the load, and Member is the field the
    // error has to name.
    struct Case {
        std::string Table;
        std::string Text;
        std::string Member;
        std::function<void(FixtureConfigManager&)> Read;
    };
    // Two cases hold a proper JSON integer that does not fit 32 bits: Limit 3000000000 is above
    // 2147483647, and ContentVersion -2147483649 is one below the minimum. They must be refused
    // like a wrong type and not wrapped to some other number. Numbers in quotes, such as "50", are
    // refused too, so text is not converted.
    const std::vector<Case> cases{
        {"currencyLimits", R"({"c": {"Key": "c", "Limit": "ten"}})", "Limit",
         [](auto& m) { (void)m->CurrencyLimitsTable(); }},
        {"currencyLimits", R"({"c": {"Key": "c", "Limit": 3000000000}})", "Limit",
         [](auto& m) { (void)m->CurrencyLimitsTable(); }},
        {"resource", R"({"r": {"Key": "r", "TemplatePath": 4}})", "TemplatePath",
         [](auto& m) { (void)m->ResourceTable(); }},
        {"resourceReward", R"({"r": {"Key": "r", "IconId": ["a"]}})", "IconId",
         [](auto& m) { (void)m->ResourceRewardTable(); }},
        {"bundle", R"({"b": {"Key": "b", "Name": true}})", "Name", [](auto& m) { (void)m->BundleTable(); }},
        {"resourceBundleSprite", R"({"s": {"Key": "s", "Bundle": {}}})", "Bundle",
         [](auto& m) { (void)m->ResourceBundleSpriteTable(); }},
        {"resourceBundleTemplate", R"({"t": {"Key": "t", "Path": 1.5}})", "Path",
         [](auto& m) { (void)m->ResourceBundleTemplateTable(); }},
        {"sku", R"({"s": {"Key": "s", "Android": 5}})", "Android", [](auto& m) { (void)m->SkuTable(); }},
        {"liveEventStage", R"({"l": {"Key": "l", "Icon": 2}})", "Icon",
         [](auto& m) { (void)m->LiveEventStageTable(); }},
        {"bornBonus", R"({"b": {"Key": "b", "Order": "first"}})", "Order",
         [](auto& m) { (void)m->BornBonusTable(); }},
        {"credentials", R"({"MetricsKey": 12})", "MetricsKey", [](auto& m) { (void)m->Credentials(); }},
        {"credentials", R"({"ContentVersion": -2147483649})", "ContentVersion",
         [](auto& m) { (void)m->Credentials(); }},
        {"communityConstants", R"({"RewardAmount": "50"})", "RewardAmount",
         [](auto& m) { (void)m->CommunityConstants(); }},
        {"localNotifications", R"({"n": {"Key": "n", "ColorId": false}})", "ColorId",
         [](auto& m) { (void)m->LocalNotificationsTable(); }},
        {"restriction", R"({"r": {"Key": "r", "Title": 3}})", "Title",
         [](auto& m) { (void)m->RestrictionTable(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table + ": " + c.Text);
        // Each case gets a new manager, so neither the replaced text nor a table already loaded
        // can affect the next one. The replacement has to be in place before Read.
        FixtureConfigManager manager{kEconomy};
        manager.SetTable(c.Table, c.Text);
        // The exception is caught by hand because its message is examined. An exception of another
        // type is not caught here, so it fails the test.
        try {
            c.Read(manager);
            // Not fatal, so the remaining cases still run when one read wrongly succeeds.
            ADD_FAILURE() << "the read succeeded";
        } catch (const Ember::FormatException& e) {
            const std::string message = e.what();
            // The message must lead a data author to both the table and the field.
            EXPECT_NE(message.find("Config table " + c.Table), std::string::npos) << message;
            // The colon ends the field name, so an error about IconId is not accepted where one
            // about Icon is expected.
            EXPECT_NE(message.find("field " + c.Member + ":"), std::string::npos) << message;
        }
    }
}

TEST_F(EconomyRowsTest, ReferencesResolveToTheirRowsOrNone) {
    // Got and Expected are compared as addresses. A reference must give the same object that its
    // table returns for the key, so equal content in another object is not enough.
    struct Case {
        std::string Name;
        const IConfig* Got;
        const IConfig* Expected;
    };
    auto* currencies = manager->CurrencyTable();
    auto* resources = manager->ResourceTable();
    auto* bundles = manager->BundleTable();
    auto* sprites = manager->ResourceBundleSpriteTable();
    auto* templates = manager->ResourceBundleTemplateTable();
    const auto& coins = *manager->ResourceRewardTable()->Item("coins");
    const auto& bare = *manager->ResourceRewardTable()->Item("bare");
    const auto& gift = *manager->BornBonusTable()->Item("born_gift");
    const auto& welcome = *manager->BornBonusTable()->Item("born_welcome");
    const auto& community = *manager->CommunityConstants();
    const auto& notification = *manager->LocalNotificationsTable()->Item("chest_ready");
    // The cases with a null expectation cover the ways a reference can lead nowhere: a key no row
    // has, an empty key, a null and a row without a bundle. They all give a null pointer and no
    // exception, so callers have to check for null.
    const std::vector<Case> cases{
        {"limit CurrencyRef", manager->CurrencyLimitsTable()->Item("gems_cap")->CurrencyRef(),
         currencies->Item("gems")},
        {"limit of an unknown currency", manager->CurrencyLimitsTable()->Item("nowhere_cap")->CurrencyRef(),
         nullptr},
        {"IconIdRef", coins.IconIdRef(), resources->Item("coin_big")},
        {"SmallIconIdRef", coins.SmallIconIdRef(), resources->Item("coin_small")},
        {"empty IconIdRef", bare.IconIdRef(), nullptr},
        {"unknown SmallIconIdRef", bare.SmallIconIdRef(), nullptr},
        {"sprite BundleRef", sprites->Item("stage_icon")->BundleRef(), bundles->Item("ui")},
        {"sprite naming no bundle", sprites->Item("lost_sprite")->BundleRef(), nullptr},
        {"template BundleRef", templates->Item("hero_view")->BundleRef(), bundles->Item("heroes")},
        {"template without a bundle", templates->Item("loose_view")->BundleRef(), nullptr},
        {"stage IconRef", manager->LiveEventStageTable()->Item("stage_1")->IconRef(),
         sprites->Item("stage_icon")},
        {"BonusIdRef", gift.BonusIdRef(), manager->BonusTable()->Item("gift")},
        {"BonusNamedRewardRef", gift.BonusNamedRewardRef(), manager->NamedRewardTable()->Item("gift_once")},
        {"null BonusNamedRewardRef", welcome.BonusNamedRewardRef(), nullptr},
        {"community content", community.ContentLobbyCommunityButtonIdRef(),
         manager->ContentTable()->Item("community")},
        {"community currency", community.RewardCurrencyIdRef(), currencies->Item("gems")},
        {"notification TitleRef", notification.TitleRef(), manager->LocalizationTable()->Item("chest_title")},
        {"notification TextRef", notification.TextRef(), manager->LocalizationTable()->Item("chest_text")},
        {"notification ColorIdRef", notification.ColorIdRef(), manager->ColorTable()->Item("ember")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Got, c.Expected) << c.Name;
        if (c.Expected == nullptr)
            continue;
        // Two null pointers are equal, so if a row were missing from the fixture the comparison
        // above could pass with nothing resolved. This line rules that out for the cases that
        // expect a row.
        EXPECT_NE(c.Got, nullptr) << c.Name;
    }
    // The null in the file is kept as an absent value, not as an empty text, which is why the
    // reference above has nothing to look up.
    EXPECT_FALSE(welcome.BonusNamedReward().has_value());
    EXPECT_EQ(community.RewardAmount(), 50);
}

TEST_F(EconomyRowsTest, NotificationTextsAreInTheCurrentLanguage) {
    // The fixture's manager was built with "en", so the references must lead to the English texts.
    const auto& notification = *manager->LocalNotificationsTable()->Item("chest_ready");
    EXPECT_EQ(notification.TitleRef()->Value(), "Your chest is ready");
    EXPECT_EQ(notification.TextRef()->Value(), "Open it before it cools down.");
    // The color code is a pointer that can be null, so it is checked before it is dereferenced.
    ASSERT_NE(notification.ColorIdRef()->ColorCode(), nullptr);
    EXPECT_EQ(notification.ColorIdRef()->ColorCode()->Red(), 255);
}

// Both limits of one currency load: only the limit service's start rejects them.
TEST_F(EconomyRowsTest, TwoLimitsOfOneCurrencyBothLoad) {
    auto* limits = manager->CurrencyLimitsTable();
    // Limits are keyed by their own row key and not by currency, so two rows may name the same
    // one. Both references then give one shared currency object.
    EXPECT_EQ(limits->Item("gems_cap")->CurrencyRef(), limits->Item("gems_cap_again")->CurrencyRef());
    // Each row keeps its own number, 900 and 100, which shows that loading neither merges the two
    // nor lets the later one overwrite the first.
    EXPECT_EQ(limits->Item("gems_cap")->Limit(), 900);
    EXPECT_EQ(limits->Item("gems_cap_again")->Limit(), 100);
}

// The rows built before these: the edge cases no other test covers.
TEST_F(EconomyRowsTest, TheRoleRowsConstantsCurrenciesAndCommandsKeepTheirRules) {
    AliasConfig& alias = *manager->Alias();
    ConstantsConfig& constants = *manager->Constants();
    auto* currencies = manager->CurrencyTable();
    const auto& gems = *currencies->Item("gems");
    const auto& keys = *currencies->Item("keys");

    // A row of a manager that has read nothing, holding no conversion currency, reads no
    // table for it; loading bonuses whose commands name missing rows reads nothing else.
    CurrencyConfig loose;
    // A separate manager is needed for its read counters: the fixture's manager has already loaded
    // the currency table above, so its counts could not show that nothing was read.
    FixtureConfigManager fresh{kEconomy};
    // The converter is bound to the new manager, so any lookup the loose row makes shows up in the
    // counts of that manager.
    Meta::Utils::JsonConverters::ConfigCreationConverter freshCreation(fresh.Manager());
    // Fills the row straight from JSON without going through a table, so the currency table stays
    // unread unless the reference itself asks for it.
    CurrencyConfig::Declaration().Read(loose, boost::json::parse(R"({"Key": "loose", "MaxValue": 5})"),
                                       freshCreation);
    // The order of the operands matters: && evaluates the reference first, so a read it caused
    // would already be counted when the second operand looks at the counter.
    const bool noConversionRead = loose.ConversionCurrencyRef() == nullptr && fresh.Reads("currency") == 0;
    (void)fresh->BonusTable();
    // The bonus table is read once, while the tables its commands could name stay at zero. A
    // command is therefore kept as data at load and not followed. The currency count covers the
    // loose row's lookup as well, because both steps use the same manager.
    const bool bonusesReadAlone = fresh.Reads("bonus") == 1 && fresh.Reads("content") == 0 &&
                                  fresh.Reads("currency") == 0 && fresh.Reads("counter") == 0;

    const auto& welcome = *manager->BonusTable()->Item("welcome");
    const auto& untitled = *manager->RestrictionTable()->Item("untitled");
    const auto& blankTitle = *manager->RestrictionTable()->Item("blank_title");

    struct Case {
        std::string Name;
        bool Holds;
    };
    // The conditions are evaluated while the list is built, and the loop below only reports them.
    // The reference cases also demand a non-null pointer, because two missing rows would compare
    // equal. A member is filled only from its exact JSON name, so PlayerFormationNameMaxLenght
    // stays 0, while ContentVersion 7 shows that the row itself was read. Absent text and empty
    // text are kept apart: keys has no NameForAnalytics, gems has "".
    const std::vector<Case> cases{
        {"ContentBuyNextButtonRef",
         alias.ContentBuyNextButtonRef() == manager->ContentTable()->Item("buy_next") &&
             alias.ContentBuyNextButtonRef() != nullptr},
        {"ContentRouletteRef", alias.ContentRouletteRef() == manager->ContentTable()->Item("roulette") &&
                                   alias.ContentRouletteRef() != nullptr},
        {"PvpShopScheduleRef", alias.PvpShopScheduleRef() == manager->ScheduleTable()->Item("pvp_shop") &&
                                   alias.PvpShopScheduleRef() != nullptr},
        {"two alias ids, one currency object",
         alias.HardCurrencyIdRef() == &gems && alias.RouletteSpinVirtualCurrencyIdRef() == &gems},
        {"Length is not Lenght",
         constants.PlayerFormationNameMaxLenght() == 0 && constants.ContentVersion() == 7},
        {"no NameForAnalytics is no text", !keys.NameForAnalytics().has_value()},
        {"an empty NameForAnalytics is \"\"", gems.NameForAnalytics() == std::optional<std::string>("")},
        {"no ConversionCurrency, no reference, no read", noConversionRead},
        {"the Command is the file's object", welcome.Command() == FileRow("bonus", "welcome").at("Command")},
        {"loading the bonuses evaluated nothing", bonusesReadAlone},
        {"a restriction without a Title holds no text", !untitled.Title().has_value()},
        {"an empty Title is \"\"", blankTitle.Title() == std::optional<std::string>("")},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.Holds) << c.Name;
}

// The credentials: a single-object table without a key, links kept as written, secrets hidden
// from anything that writes the row.
TEST_F(EconomyRowsTest, CredentialsKeepTheirLinksAndHideTheirSecrets) {
    const CredentialsConfig& credentials = *manager->Credentials();
    // No slash is added to the link, and the path of the next one is not cut: both come back
    // exactly as the file has them.
    EXPECT_EQ(credentials.AuthUrl(), "https://auth.example.invalid");
    EXPECT_EQ(credentials.HandshakeUrl(), "https://handshake.example.invalid/v1/handshake");
    EXPECT_EQ(credentials.ContentVersion(), 3);
    // Reveal is the explicit way to the real value. It must still return what the file holds, so
    // that the hiding below affects only what is written.
    EXPECT_EQ(credentials.TracewingKey().Reveal(), "table-tracewing-key");
    EXPECT_EQ(credentials.GrpcClientKey().Reveal(), "table-client-private-key");

    // The expected object is the file's own, with three members replaced. All the others,
    // GrpcClientCrt and GrpcServerCACrt included, must be written unchanged.
    boost::json::value expected = FileRow("credentials", "");
    for (const char* secret : {"TracewingKey", "MetricsKey", "GrpcClientKey"})
        expected.as_object()[secret] = "<hidden>";
    const boost::json::value written = CredentialsConfig::Declaration().Write(credentials);
    EXPECT_EQ(written, expected);
    // Searches the serialized row as a whole, so a secret is found whichever member it appears in.
    // This check does not depend on the placeholder text used above.
    const std::string text = boost::json::serialize(written);
    for (const char* secret : {"table-tracewing-key", "table-metrics-key", "table-client-private-key"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }

    // A secret the file lacks is written as no text at all.
    CredentialsConfig empty;
    // A default-constructed row holds no secrets. Writing null here and not "<hidden>" lets a
    // reader of the output tell a secret that is missing from one that is set.
    EXPECT_TRUE(CredentialsConfig::Declaration().Write(empty).at("MetricsKey").is_null());
}

}  // namespace
}  // namespace Model::Configs
