#pragma once
// Content the data tables do not carry: chat emojis, clan flags, blurred faction headers,
// hints, currency sprites, squad shadows, the developer image list and the texts shown before
// the tables load.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/config/settings/SettingsAssets.h"
#include "client/util/SerializableDictionary.h"
#include "math/OrderedDictionary.h"
#include "platform/Color.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Client {

struct ClanChatEmoji {
    int32_t Id = 0;
    std::shared_ptr<const Platform::NodeTemplate> Template;
    // Shown in received messages, left out of the picker.
    bool DisabledForSend = false;
    static const Platform::SerializedMembers<ClanChatEmoji>& Serialized();
};

class ClanChatEmojis final : public SettingsAssetSingleton<ClanChatEmojis> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/ClanChatEmojis"; }
    // The first emoji with the id, or null.
    const ClanChatEmoji* GetEmoji(int32_t id) const;
    // Every emoji in picker order, those disabled for sending too.
    std::span<const ClanChatEmoji> EnumerateAll() const { return emojis_; }

    std::vector<ClanChatEmoji> emojis_;
    static const Platform::SerializedMembers<ClanChatEmojis>& Serialized();
};

struct ClanFlagStyle {
    std::string StyleName;
    int32_t Id = 0;
    Platform::Color BannerColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color IconOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    static const Platform::SerializedMembers<ClanFlagStyle>& Serialized();
};

struct ClanFlagIcon {
    std::string IconName;
    int32_t Id = 0;
    std::shared_ptr<const Platform::Sprite> Icon;
    float OutlineRadius = 3.0f;
    static const Platform::SerializedMembers<ClanFlagIcon>& Serialized();
};

// The arena's editor settings; kept for the content, nothing reads them yet.
class PvpSettings final : public SettingsAssetSingleton<PvpSettings> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/PvpSettings"; }

    int32_t PvpMatchLenghtSeconds = 300;
    static const Platform::SerializedMembers<PvpSettings>& Serialized();
};

class ClanFlagStyles final : public SettingsAssetSingleton<ClanFlagStyles> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/ClanFlagStyles"; }

    std::vector<ClanFlagStyle> styles_;
    std::vector<ClanFlagIcon> icons_;
    static const Platform::SerializedMembers<ClanFlagStyles>& Serialized();
};

class FactionHeaders final : public SettingsAssetSingleton<FactionHeaders> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/FactionHeaders"; }
    // A new blurred copy of the faction's header on every call: the caller owns the sprite and
    // its texture. An unknown id fails with an ArgumentException.
    std::shared_ptr<Platform::Sprite> GetSprite(const std::string& factionId) const;

    SerializableDictionary<std::string, std::string> factionToHeader_;
    std::shared_ptr<const Platform::SpriteAtlas> spriteAtlas_;
    int32_t downscale_ = 6;
    int32_t radial_ = 2;
    static const Platform::SerializedMembers<FactionHeaders>& Serialized();
};

class HintsCollection final : public SettingsAssetSingleton<HintsCollection> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/HintsCollection"; }
    // One text drawn with the engine random; none for an empty list.
    std::optional<std::string> GetRandomHint() const;

    std::vector<std::string> messages_;
    static const Platform::SerializedMembers<HintsCollection>& Serialized();
};

// One currency's sprites.
struct KeySprites {
    std::string CurrencyKey;
    std::shared_ptr<const Platform::Sprite> Icon;
    std::shared_ptr<const Platform::Sprite> BigIcon;
    // Inserted into formatted texts to show the currency inline.
    std::string AtlasKey;

    // The big icon, or the icon when none is set.
    std::shared_ptr<const Platform::Sprite> IconBig() const { return BigIcon ? BigIcon : Icon; }
    static const Platform::SerializedMembers<KeySprites>& Serialized();
};

class Products final : public SettingsAssetSingleton<Products> {
public:
    using Table = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, const KeySprites*>;

    static std::string GetResourcesPath() { return "SettingsAssetSingletons/Products"; }
    // Built on the first read that succeeds; a repeated or empty key fails every read.
    const Table& Dictionary() const;
    // The currency's entry, or the default one for no currency or one the asset lacks.
    const KeySprites& GetEntry(const Model::Configs::CurrencyConfig* currency) const;

    std::vector<KeySprites> keySprites_;
    KeySprites default_;
    static const Platform::SerializedMembers<Products>& Serialized();

private:
    mutable std::mutex lock_;
    mutable std::unique_ptr<const Table> dictionary_;
};

// Referenced by other assets.
class ShadowsForSquads final : public Platform::Resource {
public:
    // DefaultElement for an empty or unlisted name.
    std::shared_ptr<const Platform::NodeTemplate> GetElement(const std::string& squadInfoName) const;

    SerializableDictionary<std::string, std::shared_ptr<const Platform::NodeTemplate>> Elements;
    std::shared_ptr<const Platform::NodeTemplate> DefaultElement;
    static const Platform::SerializedMembers<ShadowsForSquads>& Serialized();
};

struct DevResizedImageElement {
    std::shared_ptr<const Platform::Texture2D> Texture;
    int32_t NormalSize = 0;
    static const Platform::SerializedMembers<DevResizedImageElement>& Serialized();
};

// Developer data; nothing at run time reads it.
class DevResizedImages final : public Platform::Resource {
public:
    int32_t SqueezedMaxSize = 0;
    std::vector<DevResizedImageElement> Elements;
    static const Platform::SerializedMembers<DevResizedImages>& Serialized();
};

// Texts the localisation needs before the data tables exist.
class AutonomousLocalizationSettings final : public Platform::Resource {
public:
    static constexpr const char* ResourcePath = "AutonomousLocalizationSettings";
    static constexpr const char* AllowedPlatformName = "android";

    // The shipped asset's text of the key; the asset is loaded and the language rule runs on
    // every call.
    static std::string Get(const std::string& key);
    // The language the device language chooses, else the default one.
    std::string ChooseLanguage(const std::string& deviceLanguage) const;
    // "[null]" for an empty key, "[key]" for one the chosen language lacks.
    std::string GetText(const std::string& key, const std::string& deviceLanguage) const;

    std::vector<std::string> IncludedKeys;
    std::string defaultLocalizationLanguageId;
    SerializableDictionary<std::string, std::vector<std::string>> AllowedPlatforms;
    SerializableDictionary<std::string, std::string> DeviceLocals;
    SerializableDictionary<std::string, SerializableDictionary<std::string, std::string>> Localizations;
    static const Platform::SerializedMembers<AutonomousLocalizationSettings>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanChatEmoji, "Client.ClanChatEmoji")
EMBER_TYPE_NAME(Client::ClanChatEmojis, "Client.ClanChatEmojis")
EMBER_TYPE_NAME(Client::ClanFlagStyle, "Client.ClanFlagStyle")
EMBER_TYPE_NAME(Client::ClanFlagIcon, "Client.ClanFlagIcon")
EMBER_TYPE_NAME(Client::ClanFlagStyles, "Client.ClanFlagStyles")
EMBER_TYPE_NAME(Client::FactionHeaders, "Client.FactionHeaders")
EMBER_TYPE_NAME(Client::HintsCollection, "Client.HintsCollection")
EMBER_TYPE_NAME(Client::KeySprites, "Client.KeySprites")
EMBER_TYPE_NAME(Client::Products, "Client.Products")
EMBER_TYPE_NAME(Client::ShadowsForSquads, "Client.ShadowsForSquads")
EMBER_TYPE_NAME(Client::DevResizedImageElement, "Client.DevResizedImageElement")
EMBER_TYPE_NAME(Client::DevResizedImages, "Client.DevResizedImages")
EMBER_TYPE_NAME(Client::PvpSettings, "Client.PvpSettings")
EMBER_TYPE_NAME(Client::AutonomousLocalizationSettings, "Client.AutonomousLocalizationSettings")
