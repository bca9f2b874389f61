// Client content assets: emojis, hints, currency sprites, shadows, blurred headers and the
// texts shown before the tables load.

#include "client/config/settings/ClientContentSettings.h"

#include <gtest/gtest.h>

#include "config/economy/CurrencyConfig.h"
#include "platform/Device.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// The sprites carry only a name, which is enough to tell which of them a lookup returned.
std::shared_ptr<const Platform::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Name = name;
    return sprite;
}

TEST(ClanChatEmojisTest, TheFirstEmojiOfAnIdWinsAndDisabledOnesAreStillListed) {
    ClanChatEmojis emojis;
    // Ids 1, 2 and 1 again, with the disabled flag last. Since two entries share an id, the checks
    // compare addresses to tell which one was found.
    emojis.emojis_ = {{1, nullptr, false}, {2, nullptr, true}, {1, nullptr, true}};
    EXPECT_EQ(emojis.GetEmoji(1), &emojis.emojis_[0]);
    EXPECT_EQ(emojis.GetEmoji(2), &emojis.emojis_[1]);
    EXPECT_EQ(emojis.GetEmoji(3), nullptr);
    EXPECT_EQ(emojis.EnumerateAll().size(), 3u);
    EXPECT_TRUE(emojis.EnumerateAll()[1].DisabledForSend);
}

class HintsCollectionTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(HintsCollectionTest, AnEmptyListGivesNoHint) {
    HintsCollection hints;
    EXPECT_EQ(hints.GetRandomHint(), std::nullopt);
    // With a single message the random choice has one possible outcome, so it can be compared
    // exactly.
    hints.messages_ = {"only"};
    EXPECT_EQ(hints.GetRandomHint(), "only");
}

class ProductsTest : public ::testing::Test {
protected:
    static Model::Configs::CurrencyConfig Currency(const std::string& key) {
        Model::Configs::CurrencyConfig currency;
        currency.SetKey(key);
        return currency;
    }
};

TEST_F(ProductsTest, NoCurrencyOrOneTheAssetLacksGivesTheDefault) {
    Products products;
    // Only "gold" has a big icon. For "gems" it is null, and IconBig then gives the ordinary icon,
    // which the check on the name "gems" shows.
    products.keySprites_ = {{"gold", NamedSprite("gold"), NamedSprite("gold_big"), "<gold>"},
                            {"gems", NamedSprite("gems"), nullptr, "<gems>"}};
    products.default_ = {"", NamedSprite("unknown"), nullptr, ""};
    const auto gold = Currency("gold"), gems = Currency("gems"), shells = Currency("shells");
    EXPECT_EQ(&products.GetEntry(nullptr), &products.default_);
    EXPECT_EQ(&products.GetEntry(&shells), &products.default_);
    EXPECT_EQ(&products.GetEntry(&gold), &products.keySprites_[0]);
    EXPECT_EQ(products.GetEntry(&gold).IconBig()->Name, "gold_big");
    EXPECT_EQ(products.GetEntry(&gems).IconBig()->Name, "gems");
    // The same address twice means the dictionary is built once and kept, not made anew for each
    // call.
    EXPECT_EQ(&products.Dictionary(), &products.Dictionary());
}

TEST_F(ProductsTest, ARepeatedOrEmptyKeyFailsEveryCallAndCachesNothing) {
    // The first round repeats the key of the first entry, the second gives the other entry an
    // empty key. Both spoil the lookup even for "gold", whose own entry is sound.
    for (const std::string repeated : {"gold", ""}) {
        Products products;
        products.keySprites_ = {{"gold", NamedSprite("a"), nullptr, ""}, {repeated, NamedSprite("b"), nullptr, ""}};
        const auto gold = Currency("gold");
        EXPECT_THROW(products.GetEntry(&gold), Ember::ArgumentException) << repeated;
        // The second call matters: a half-filled dictionary kept from the first failure could
        // answer it without an error.
        EXPECT_THROW(products.GetEntry(&gold), Ember::ArgumentException) << repeated;
        // Once the bad entry is gone the same object answers, so the earlier failures left nothing
        // behind.
        products.keySprites_.pop_back();
        EXPECT_EQ(products.GetEntry(&gold).Icon->Name, "a");
    }
}

TEST(ShadowsForSquadsTest, AnEmptyOrUnlistedNameGivesTheDefault) {
    ShadowsForSquads shadows;
    // The templates are empty, as the checks compare shared pointers and not content.
    auto small = std::make_shared<Platform::NodeTemplate>();
    shadows.DefaultElement = std::make_shared<Platform::NodeTemplate>();
    shadows.Elements.Set("wolf", small);
    EXPECT_EQ(shadows.GetElement("wolf"), small);
    EXPECT_EQ(shadows.GetElement(""), shadows.DefaultElement);
    EXPECT_EQ(shadows.GetElement("giant"), shadows.DefaultElement);
}

class FactionHeadersTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(FactionHeadersTest, EachCallMakesANewBlurredSpriteOfTheReducedSize) {
    auto texture = std::make_shared<Platform::Texture2D>(600, 300);
    // Fills the texture with a repeatable pattern below 251, so each value fits a byte: index 35
    // gives 245 and index 36 gives 252 % 251 = 1. On a blank image, comparing the pixels of two
    // results would prove little.
    for (size_t i = 0; i < texture->Pixels.size(); ++i) texture->Pixels[i] = static_cast<uint8_t>(i * 7 % 251);
    auto atlas = std::make_shared<Platform::SpriteAtlas>();
    atlas->Texture = texture;
    Platform::Sprite frame;
    frame.TextureRect = {0, 0, 600, 300};
    atlas->Frames.emplace_back("header_human", frame);
    // An atlas built by hand has no loader to call AfterRead, so the test calls it, once the frame
    // is in place.
    atlas->AfterRead();
    FactionHeaders headers;
    headers.spriteAtlas_ = atlas;
    headers.factionToHeader_.Set("human", "header_human");

    const auto first = headers.GetSprite("human");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Texture, nullptr);
    // The 600 by 300 frame comes out at a sixth of each side, and the sprite's rectangle must
    // cover the new texture, not the old frame.
    EXPECT_EQ(first->Texture->Width, 100);
    EXPECT_EQ(first->Texture->Height, 50);
    EXPECT_EQ(first->TextureRect.width, 100.0f);
    EXPECT_EQ(first->TextureRect.height, 50.0f);
    EXPECT_EQ(first->Pivot, (Platform::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(first->PixelsPerUnit, 100.0f);
    const auto second = headers.GetSprite("human");
    // The textures differ but their pixels are equal: the blur gives the same result each time,
    // and no texture is shared between calls.
    EXPECT_NE(second->Texture, first->Texture);
    EXPECT_EQ(second->Texture->Pixels, first->Texture->Pixels);

    // The message is part of what is checked, so the exception is caught here and not just
    // expected by type.
    try {
        headers.GetSprite("x");
        ADD_FAILURE() << "no failure";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "No header found for factionId: x");
    }
}

class AutonomousLocalizationSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        texts.defaultLocalizationLanguageId = "en";
        // Three mappings with different outcomes: "de" is allowed on android, "fr" only on ios,
        // and "nl" has no platform entry at all.
        texts.DeviceLocals.Set("german", "de");
        texts.DeviceLocals.Set("french", "fr");
        texts.DeviceLocals.Set("dutch", "nl");
        texts.AllowedPlatforms.Set("de", {"ios", "android"});
        texts.AllowedPlatforms.Set("fr", {"ios"});
        SerializableDictionary<std::string, std::string> en, de;
        en.Set("retry", "Retry");
        de.Set("retry", "Erneut");
        texts.Localizations.Set("en", en);
        texts.Localizations.Set("de", de);
    }
    AutonomousLocalizationSettings texts;
};

TEST_F(AutonomousLocalizationSettingsTest, AMappedLanguageAllowedOnAndroidIsChosenElseTheDefault) {
    struct Case {
        std::string Device, Language;
    };
    // "German" is written with a capital although the key is "german", so the match must ignore
    // case. The other three end at "en": one for its platform, one for lacking a platform entry,
    // one for having no mapping.
    for (const auto& c : std::vector<Case>{{"German", "de"}, {"french", "en"}, {"dutch", "en"}, {"klingon", "en"}}) {
        EXPECT_EQ(texts.ChooseLanguage(c.Device), c.Language) << c.Device;
    }
    EXPECT_EQ(texts.GetText("retry", "german"), "Erneut");
    EXPECT_EQ(texts.GetText("retry", "french"), "Retry");
    // A key without a text is shown in brackets, so a gap stays visible on screen, and an empty
    // key becomes "[null]".
    EXPECT_EQ(texts.GetText("title", "german"), "[title]");
    EXPECT_EQ(texts.GetText("", "german"), "[null]");
    // A default language without texts is no error: "klingon" leads to "pt", which has no table,
    // so the key itself is shown.
    texts.defaultLocalizationLanguageId = "pt";
    EXPECT_EQ(texts.GetText("retry", "klingon"), "[retry]");
}

}  // namespace
}  // namespace Client::Tests
