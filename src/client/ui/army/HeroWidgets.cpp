/*
 * Fills the small hero widgets and answers the level bar's questions. The data source combines the
 * saved level from HeroesManager with the bounds from HeroInfoResolver. The header takes its
 * colours from a table keyed by rarity and its texts from the hero's config rows, while the level
 * number arrives separately through SetLevel. The light switcher works as a pair: OnEnable records
 * the nodes it turns off and OnDisable uses up that record.
 */
#include "client/ui/army/HeroWidgets.h"

#include <algorithm>
#include <string>

#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/ServiceLocator.h"
#include "config/LocalizationConfig.h"
#include "config/battle/FactionConfig.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/render/Light.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

// The result is dereferenced at once, so the manager has to be registered before a level is asked
// for.
Meta::Managers::HeroesManager& Heroes() {
    return *ServiceLocator::Instance().GetInstance<Meta::Managers::HeroesManager>();
}

template <class T>
std::string RowText(const T* row) {
    // A missing text row gives an empty string, so the label is cleared instead of keeping the
    // previous hero's text.
    return row != nullptr ? row->Value() : std::string();
}

}  // namespace

// ---- DefaultHeroDataSource

DefaultHeroDataSource::DefaultHeroDataSource() = default;
DefaultHeroDataSource::~DefaultHeroDataSource() = default;

// heroConfig_ is dereferenced here and in the methods below without a check, so SetHeroConfig must
// have been given a hero first.
int32_t DefaultHeroDataSource::Level(int32_t /*experience*/) {
    return Heroes().GetLevel(heroConfig_->Key());
}

// The lower bound is 0 for every level, so the range starts over at each level instead of
// continuing from the one before.
std::pair<int32_t, int32_t> DefaultHeroDataSource::Bounds(int32_t level) {
    return {0, HeroInfoResolver::Instance().BoundsForLevel(*heroConfig_, level)};
}

bool DefaultHeroDataSource::IsUpgradeAvailable(int32_t experience) {
    const int32_t level = Level(experience);
    const auto* hero = Heroes().GetHeroConfig(heroConfig_->Key());
    // The manager may have no row for this hero; the maximum then comes from the row set on this
    // source.
    const int32_t maxLevel = hero != nullptr ? hero->MaxLevel() : heroConfig_->MaxLevel();
    // Reaching the bound exactly is enough. With an upper bound of 100 and a maximum level of 10,
    // a hero at level 9 gets false for 99 experience and true for 100; at level 10 the answer is
    // false for any amount.
    return experience >= Bounds(level).second && level < maxLevel;
}

bool DefaultHeroDataSource::IsMaxLevel() {
    // The 0 is only a filler, as Level ignores its argument. The >= also covers a saved level
    // above the maximum.
    return Level(0) >= heroConfig_->MaxLevel();
}

// ---- UIHeroHeader

UIHeroHeader::UIHeroHeader() = default;
UIHeroHeader::~UIHeroHeader() = default;

void UIHeroHeader::SetHero(const Model::Configs::HeroConfig& hero) {
    const auto type = Model::Configs::RarityConfigExtension::GetRarityType(hero.RarityIdRef());
    const auto table = raritySettings_.Dictionary();
    // A rarity without an entry leaves the colours and the level background as they were; the icon
    // and texts below are still updated.
    if (table->ContainsKey(type)) {
        const auto& settings = (*table)[type];
        if (auto caption = heroRarityCaption_.lock()) caption->SetColor(settings.PrimaryColor);
        if (auto background = heroLevelBg_.lock()) background->SetSprite(settings.Icon);
        if (auto level = heroLevel_.lock()) level->SetColor(settings.SecondaryColor);
        if (auto caption = heroLevelCaption_.lock()) caption->SetColor(settings.SecondaryColor);
    }
    if (auto icon = factionIcon_.lock()) {
        const auto* faction = UIFactionContents::Instance()->GetSettings(hero.FactionIdRef());
        // Without settings for the faction the sprite is set to null, so the icon of the hero
        // shown before does not remain.
        icon->SetSprite(faction != nullptr ? faction->Icon : nullptr);
    }
    if (auto name = heroName_.lock()) name->SetText(RowText(hero.NameRef()));
    if (auto caption = factionCaption_.lock())
        caption->SetText(hero.FactionIdRef() != nullptr ? RowText(hero.FactionIdRef()->NameRef()) : std::string());
    if (auto caption = heroRarityCaption_.lock())
        caption->SetText(hero.RarityIdRef() != nullptr ? RowText(hero.RarityIdRef()->NameRef()) : std::string());
}

// SetHero does not touch this number, so whoever switches the header to another hero has to call
// this too.
void UIHeroHeader::SetLevel(int32_t level) {
    if (auto label = heroLevel_.lock()) label->SetText(std::to_string(level));
}

const Platform::SerializedMembers<UIHeroHeader::UIRaritySettings>& UIHeroHeader::UIRaritySettings::Serialized() {
    using M = Platform::SerializedMembers<UIRaritySettings>;
    // Built on the first call and shared afterwards. The strings are the field names on the data
    // side: a C++ member can be renamed freely, but a changed string no longer matches the stored
    // data.
    static const M members{M::Member<&UIRaritySettings::PrimaryColor>("PrimaryColor"),
                           M::Member<&UIRaritySettings::SecondaryColor>("SecondaryColor"),
                           M::Member<&UIRaritySettings::Icon>("Icon")};
    return members;
}

const Platform::SerializedMembers<UIHeroHeader>& UIHeroHeader::Serialized() {
    using T = UIHeroHeader;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::raritySettings_>("_raritySettings"),
                           M::Member<&T::heroName_>("_heroName"),
                           M::Member<&T::heroLevelBg_>("_heroLevelBg"),
                           M::Member<&T::heroLevel_>("_heroLevel"),
                           M::Member<&T::heroLevelCaption_>("_heroLevelCaption"),
                           M::Member<&T::heroRarityCaption_>("_heroRarityCaption"),
                           M::Member<&T::factionIcon_>("_factionIcon"),
                           M::Member<&T::factionCaption_>("_factionCaption")};
    return members;
}

// ---- UIHeroName

UIHeroName::UIHeroName() = default;
UIHeroName::~UIHeroName() = default;

void UIHeroName::SetName(const std::string& text) {
    if (auto label = nameText_.lock()) label->SetText(text);
}

const Platform::SerializedMembers<UIHeroName>& UIHeroName::Serialized() {
    using M = Platform::SerializedMembers<UIHeroName>;
    static const M members{M::Member<&UIHeroName::nameText_>("_nameText")};
    return members;
}

// ---- UILightsSwitcher

UILightsSwitcher::UILightsSwitcher() = default;
UILightsSwitcher::~UILightsSwitcher() = default;

void UILightsSwitcher::OnEnable() {
    prevLights_.clear();
    auto& engine = *Platform::Engine::Current();
    for (const auto& light : Platform::FindComponentsOfType<Platform::Light>(engine)) {
        // Compares by identity. An expired entry of lights_ locks to null and so matches no light
        // that was found.
        const bool kept = std::any_of(lights_.begin(), lights_.end(),
                                      [&](const std::weak_ptr<Platform::Light>& own) { return own.lock() == light; });
        auto* node = light->Node();
        // Nodes that are already off are not recorded; otherwise OnDisable would turn on lights
        // that were dark before this component was enabled.
        if (kept || node == nullptr || !node->ActiveSelf()) continue;
        engine.SetActive(*node, false);
        // Stores a handle instead of a pointer because the node may be destroyed before OnDisable
        // runs; Get() then gives null and the entry is skipped.
        prevLights_.push_back(node->Handle());
    }
}

void UILightsSwitcher::OnDisable() {
    auto& engine = *Platform::Engine::Current();
    for (const auto& handle : prevLights_) {
        if (auto* node = handle.Get()) engine.SetActive(*node, true);
    }
    // With the record emptied, another OnDisable without an OnEnable in between changes nothing.
    prevLights_.clear();
}

const Platform::SerializedMembers<UILightsSwitcher>& UILightsSwitcher::Serialized() {
    using M = Platform::SerializedMembers<UILightsSwitcher>;
    static const M members{M::Member<&UILightsSwitcher::lights_>("_lights")};
    return members;
}

}  // namespace Client
