/*
 * Stores skin choices as a map from hero key to skin key, and ownership as plain lists of skin
 * keys. The selection and the lists are independent: no method here checks one against the other,
 * so the caller has to keep them consistent. Membership tests share one linear search with exact,
 * case-sensitive comparison.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::HeroSkin {

// Save section "heroSkins": the skin each hero wears and the skins the player owns.
class HeroSkinData : public AbstractSaveData {
public:
    using SkinMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::string>;

    static constexpr std::string_view SavableName = "heroSkins";
    static constexpr std::string_view DefaultSavablePath = "SaveData/heroSkins";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    SkinMap HeroesSkins;
    std::vector<std::string> HeroesSkinsUnlocks;
    // No method here fills or clears this list; callers edit the public member directly.
    std::vector<std::string> HeroesSkinsNew;

    // The saved choice of the hero, or null.
    std::optional<std::string> GetSelectedHeroSkin(const std::string& heroKey) const {
        std::string skin;
        // A hero without an entry gives null, while a saved empty string comes back as an empty
        // string, so the two cases stay distinguishable.
        return HeroesSkins.TryGetValue(heroKey, skin) ? std::optional<std::string>(skin) : std::nullopt;
    }
    // Does not look at HeroesSkinsUnlocks; a caller that requires ownership asks IsSkinUnlocked
    // first.
    void SetSelectedHeroSkin(const std::string& heroKey, const std::string& skinKey) {
        HeroesSkins.SetItem(heroKey, skinKey);
    }
    bool IsSkinUnlocked(const std::string& skinKey) const { return Contains(HeroesSkinsUnlocks, skinKey); }
    void MarkSkinUnlocked(const std::string& skinKey) {
        // The test keeps a repeated unlock from adding the key twice. HeroesSkinsNew is left
        // alone, so an unlock does not mark the skin as new.
        if (!IsSkinUnlocked(skinKey)) {
            HeroesSkinsUnlocks.push_back(skinKey);
        }
    }
    bool IsNewSkin(const std::string& skinKey) const { return Contains(HeroesSkinsNew, skinKey); }

    void Serialize(IEncoder& encoder) const override {
        encoder.EncodeDictionary("HeroesSkins", HeroesSkins);
        encoder.EncodeList("HeroesSkinsUnlocks", HeroesSkinsUnlocks);
        encoder.EncodeList("HeroesSkinsNew", HeroesSkinsNew);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("HeroesSkins", &HeroSkinData::HeroesSkins),
                               Field("HeroesSkinsUnlocks", &HeroSkinData::HeroesSkinsUnlocks),
                               Field("HeroesSkinsNew", &HeroSkinData::HeroesSkinsNew));
    }

private:
    static bool Contains(const std::vector<std::string>& list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    }
};

}  // namespace Meta::Managers::SaveData::HeroSkin

EMBER_TYPE_NAME(Meta::Managers::SaveData::HeroSkin::HeroSkinData,
                "Meta.Managers.SaveData.HeroSkin.HeroSkinData")
