/*
 * Answers lookups into content assets, each with its own way of meeting a miss: an emoji gives
 * null, a currency or squad shadow falls back to a default, a faction header throws, and a text
 * comes back as its key in brackets. The lookups read the loaded lists and dictionaries directly,
 * except that Products builds an index on first use and guards it with a lock. The early texts
 * take two steps, first choosing a language from the device's and then looking up the key in that
 * language's table.
 */
#include "client/config/settings/ClientContentSettings.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/util/GaussianBlur.h"
#include "client/util/SpriteHelper.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"

namespace Client {

const Platform::SerializedMembers<ClanChatEmoji>& ClanChatEmoji::Serialized() {
    using M = Platform::SerializedMembers<ClanChatEmoji>;
    static const M members{
        M::Member<&ClanChatEmoji::Id>("Id"),
        M::Member<&ClanChatEmoji::Template>("Template"),
        M::Member<&ClanChatEmoji::DisabledForSend>("DisabledForSend"),
    };
    return members;
}

const ClanChatEmoji* ClanChatEmojis::GetEmoji(int32_t id) const {
    // A linear scan in list order, so of two emojis with the same id the earlier is returned. The
    // pointer leads into emojis_ and must not outlive a change to that vector.
    for (const auto& emoji : emojis_) {
        if (emoji.Id == id) return &emoji;
    }
    return nullptr;
}

const Platform::SerializedMembers<ClanChatEmojis>& ClanChatEmojis::Serialized() {
    using M = Platform::SerializedMembers<ClanChatEmojis>;
    static const M members{M::Member<&ClanChatEmojis::emojis_>("_emojis")};
    return members;
}

const Platform::SerializedMembers<ClanFlagStyle>& ClanFlagStyle::Serialized() {
    using M = Platform::SerializedMembers<ClanFlagStyle>;
    static const M members{
        M::Member<&ClanFlagStyle::StyleName>("StyleName"),
        M::Member<&ClanFlagStyle::Id>("Id"),
        M::Member<&ClanFlagStyle::BannerColor>("BannerColor"),
        M::Member<&ClanFlagStyle::IconOutlineColor>("IconOutlineColor"),
    };
    return members;
}

const Platform::SerializedMembers<ClanFlagIcon>& ClanFlagIcon::Serialized() {
    using M = Platform::SerializedMembers<ClanFlagIcon>;
    static const M members{
        M::Member<&ClanFlagIcon::IconName>("IconName"),
        M::Member<&ClanFlagIcon::Id>("Id"),
        M::Member<&ClanFlagIcon::Icon>("Icon"),
        M::Member<&ClanFlagIcon::OutlineRadius>("OutlineRadius"),
    };
    return members;
}

const Platform::SerializedMembers<PvpSettings>& PvpSettings::Serialized() {
    using M = Platform::SerializedMembers<PvpSettings>;
    static const M members{M::Member<&PvpSettings::PvpMatchLenghtSeconds>("PvpMatchLenghtSeconds")};
    return members;
}

const Platform::SerializedMembers<ClanFlagStyles>& ClanFlagStyles::Serialized() {
    using M = Platform::SerializedMembers<ClanFlagStyles>;
    static const M members{
        M::Member<&ClanFlagStyles::styles_>("_styles"),
        M::Member<&ClanFlagStyles::icons_>("_icons"),
    };
    return members;
}

std::shared_ptr<Platform::Sprite> FactionHeaders::GetSprite(const std::string& factionId) const {
    std::string spriteName;
    if (!factionToHeader_.Dictionary()->TryGetValue(factionId, spriteName)) {
        throw Ember::ArgumentException("No header found for factionId: " + factionId);
    }
    // Tested after the name lookup, so an unknown faction is reported first even when the atlas is
    // missing too.
    if (!spriteAtlas_) {
        throw Ember::NullReferenceException("FactionHeaders has no sprite atlas");
    }
    // The sprite is copied out of the atlas by name, the copy is blurred, and the result is
    // wrapped in a new sprite. Nothing is cached here, so each call pays for the copy and the blur
    // again.
    auto copy = SpriteHelper::GetTextureSpriteCopy(*spriteAtlas_, spriteName, 4);
    auto blurred = GaussianBlurUtility::Blur(copy, downscale_, radial_);
    return SpriteHelper::DefaultSprite(blurred);
}

const Platform::SerializedMembers<FactionHeaders>& FactionHeaders::Serialized() {
    using M = Platform::SerializedMembers<FactionHeaders>;
    static const M members{
        M::Member<&FactionHeaders::factionToHeader_>("_factionToHeader"),
        M::Member<&FactionHeaders::spriteAtlas_>("_spriteAtlas"),
        M::Member<&FactionHeaders::downscale_>("_downscale"),
        M::Member<&FactionHeaders::radial_>("_radial"),
    };
    return members;
}

std::optional<std::string> HintsCollection::GetRandomHint() const {
    // An empty list has to leave here, because no index into it would be valid.
    if (messages_.empty()) return std::nullopt;
    // The upper bound is the size itself, which relies on Range leaving that bound out: three
    // messages give index 0, 1 or 2.
    const auto index = Platform::EngineRandom::Range(0, static_cast<int32_t>(messages_.size()));
    return messages_[static_cast<size_t>(index)];
}

const Platform::SerializedMembers<HintsCollection>& HintsCollection::Serialized() {
    using M = Platform::SerializedMembers<HintsCollection>;
    static const M members{M::Member<&HintsCollection::messages_>("_messages")};
    return members;
}

const Platform::SerializedMembers<KeySprites>& KeySprites::Serialized() {
    using M = Platform::SerializedMembers<KeySprites>;
    // BigIcon is stored under the name IconBig, which in code is the method that falls back to
    // Icon. The stored field can therefore be empty while IconBig() still returns a sprite.
    static const M members{
        M::Member<&KeySprites::CurrencyKey>("CurrencyKey"),
        M::Member<&KeySprites::Icon>("Icon"),
        M::Member<&KeySprites::BigIcon>("IconBig"),
        M::Member<&KeySprites::AtlasKey>("AtlasKey"),
    };
    return members;
}

const Products::Table& Products::Dictionary() const {
    // The lock spans the check and the build, so threads arriving together build the table once. A
    // finished table is not replaced, which is why the reference can be used after the lock is
    // released.
    std::lock_guard guard(lock_);
    if (!dictionary_) {
        // The table is filled in a local and stored only when complete. If an entry throws,
        // dictionary_ stays null and the next call starts over instead of finding half a table.
        auto table = std::make_unique<Table>();
        for (const auto& entry : keySprites_) {
            // A key the editor left empty is no key.
            if (entry.CurrencyKey.empty()) throw Ember::ArgumentNullException("key");
            // The table keeps addresses of elements in keySprites_, so that vector must not be
            // resized or reassigned once the table exists.
            table->Add(entry.CurrencyKey, &entry);
        }
        dictionary_ = std::move(table);
    }
    return *dictionary_;
}

const KeySprites& Products::GetEntry(const Model::Configs::CurrencyConfig* currency) const {
    // Returns before the table is touched, so a null currency gets the default even if building
    // the table would throw.
    if (currency == nullptr) return default_;
    const KeySprites* entry = nullptr;
    // The default covers only a key the table lacks; an exception from building the table passes
    // through to the caller.
    return Dictionary().TryGetValue(currency->Key(), entry) ? *entry : default_;
}

const Platform::SerializedMembers<Products>& Products::Serialized() {
    using M = Platform::SerializedMembers<Products>;
    static const M members{
        M::Member<&Products::keySprites_>("_keySprites"),
        M::Member<&Products::default_>("_default"),
    };
    return members;
}

std::shared_ptr<const Platform::NodeTemplate> ShadowsForSquads::GetElement(const std::string& squadInfoName) const {
    std::shared_ptr<const Platform::NodeTemplate> element;
    // A name listed with a null template returns that null, since the lookup itself succeeded;
    // DefaultElement is used only when the name is empty or not listed.
    if (!squadInfoName.empty() && Elements.Dictionary()->TryGetValue(squadInfoName, element)) return element;
    return DefaultElement;
}

const Platform::SerializedMembers<ShadowsForSquads>& ShadowsForSquads::Serialized() {
    using M = Platform::SerializedMembers<ShadowsForSquads>;
    static const M members{
        M::Member<&ShadowsForSquads::Elements>("Elements"),
        M::Member<&ShadowsForSquads::DefaultElement>("DefaultElement"),
    };
    return members;
}

const Platform::SerializedMembers<DevResizedImageElement>& DevResizedImageElement::Serialized() {
    using M = Platform::SerializedMembers<DevResizedImageElement>;
    static const M members{
        M::Member<&DevResizedImageElement::Texture>("Texture"),
        M::Member<&DevResizedImageElement::NormalSize>("NormalSize"),
    };
    return members;
}

const Platform::SerializedMembers<DevResizedImages>& DevResizedImages::Serialized() {
    using M = Platform::SerializedMembers<DevResizedImages>;
    static const M members{
        M::Member<&DevResizedImages::SqueezedMaxSize>("SqueezedMaxSize"),
        M::Member<&DevResizedImages::Elements>("Elements"),
    };
    return members;
}

std::string AutonomousLocalizationSettings::Get(const std::string& key) {
    // Answered before the asset is loaded, with the same text GetText gives for an empty key.
    if (key.empty()) return "[null]";
    // Loaded on every call; the engine keeps a resource once read.
    const auto settings = std::dynamic_pointer_cast<const AutonomousLocalizationSettings>(
        Platform::Engine::Current()->LoadResource(ResourcePath));
    // A null resource or one of another type looks to the caller like a missing text: the key
    // "greeting" gives "[greeting]" and nothing is thrown.
    if (!settings) return "[" + key + "]";
    return settings->GetText(key, Platform::Device::SystemLanguage());
}

std::string AutonomousLocalizationSettings::ChooseLanguage(const std::string& deviceLanguage) const {
    std::string lower = deviceLanguage;
    // The device language is lowered before the lookup, so the keys of DeviceLocals must be lower
    // case to match: "German" is looked up as "german". The unsigned char parameter matters
    // because std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string language;
    std::vector<std::string> platforms;
    // Each test feeds the next: device language to language id, id to its platform list, and the
    // list must contain AllowedPlatformName. If "german" maps to "de" but the list for "de" holds
    // only "ios", the default language is chosen.
    if (DeviceLocals.Dictionary()->TryGetValue(lower, language) &&
        AllowedPlatforms.Dictionary()->TryGetValue(language, platforms) &&
        std::find(platforms.begin(), platforms.end(), AllowedPlatformName) != platforms.end()) {
        return language;
    }
    // The default is returned as it stands, without being checked against AllowedPlatforms.
    return defaultLocalizationLanguageId;
}

std::string AutonomousLocalizationSettings::GetText(const std::string& key, const std::string& deviceLanguage) const {
    if (key.empty()) return "[null]";
    const auto table = Localizations.Dictionary();
    const std::string language = ChooseLanguage(deviceLanguage);
    // Only the chosen language is searched. A key it lacks comes back in brackets even when the
    // default language has a text for it, and so does every key when the language has no table at
    // all.
    if (table->ContainsKey(language)) {
        std::string text;
        if ((*table)[language].Dictionary()->TryGetValue(key, text)) return text;
    }
    return "[" + key + "]";
}

const Platform::SerializedMembers<AutonomousLocalizationSettings>& AutonomousLocalizationSettings::Serialized() {
    using M = Platform::SerializedMembers<AutonomousLocalizationSettings>;
    static const M members{
        M::Member<&AutonomousLocalizationSettings::IncludedKeys>("IncludedKeys"),
        M::Member<&AutonomousLocalizationSettings::defaultLocalizationLanguageId>("defaultLocalizationLanguageId"),
        M::Member<&AutonomousLocalizationSettings::AllowedPlatforms>("AllowedPlatforms"),
        M::Member<&AutonomousLocalizationSettings::DeviceLocals>("DeviceLocals"),
        M::Member<&AutonomousLocalizationSettings::Localizations>("Localizations"),
    };
    return members;
}

}  // namespace Client
