/*
 * Serves formation documents by key from a cache that fills on demand. GetFormationData goes
 * through Get, which looks in internalDictionary_ and on a miss loads from provider_ and keeps the
 * result, null included. Load fills the cache ahead of time by requesting the preload keys, Set
 * stores one document directly, and Save writes the cached documents to an editor. A provider must
 * come from the constructor or Initialize before the first miss.
 */
#include "battle/content/FormationSharedDataRegistry.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/content/BattleConfigDataProviderExtensions.h"

namespace Battle {

std::string CampaignSquadInfo::ToString() const {
    return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}", "OffsetFromCenter", OffsetFromCenter.ToString(),
                         "UnitKey", UnitKey, "Level", Level);
}

// The returned pointers look into the cached document. They outlive the local shared_ptr because
// the cache holds another, and they stay valid as long as that document is kept.
FormationUnitsHeroes FormationSharedDataRegistry::GetFormationData(const std::string& formationKey) {
    // Static, because its address is returned to the caller.
    static const CampaignSquadList empty;
    const std::shared_ptr<const FormationSharedData> data = Get(formationKey);
    if (!data) {
        return {&empty, &empty};
    }
    // A null pointer means that the member is absent, which differs from a list that is present
    // but empty.
    return {data->Units ? &*data->Units : nullptr, data->Heroes ? &*data->Heroes : nullptr};
}

void FormationSharedDataRegistry::Save(IBattleConfigManagerDataProviderEditor& editor) {
    const auto settings = GetSettings();
    // The group is cleared before the cached documents are written, so a formation that was
    // neither requested nor set is not written back.
    editor.ClearGroup(Group);
    for (const auto& [key, data] : internalDictionary_) {
        // A null cache entry becomes an empty optional, the same form in which Get loads a null
        // document.
        const std::optional<FormationSharedData> value =
            data ? std::optional<FormationSharedData>(*data) : std::nullopt;
        BattleConfigDataProviderExtensions::Set(editor, Group, key, value, settings);
    }
    editor.Flush();
}

void FormationSharedDataRegistry::Initialize(IServiceLocator& serviceLocator) {
    // A provider given to the constructor takes precedence over the locator's.
    if (!provider_) {
        provider_ = serviceLocator.GetInstance<IBattleConfigManagerDataProvider>();
    }
}

void FormationSharedDataRegistry::Set(const std::string& formationKey,
                                      std::shared_ptr<const FormationSharedData> data) {
    std::lock_guard lock(cacheLock_);
    internalDictionary_.SetItem(formationKey, std::move(data));
}

std::shared_ptr<const FormationSharedData> FormationSharedDataRegistry::Get(const std::string& formationKey) {
    // Held through the load as well, so a second thread missing the same key waits and then finds
    // the entry instead of loading and adding it again. The mutex is not recursive: a provider
    // must not call back into Get or Set from the same thread.
    std::lock_guard lock(cacheLock_);
    // Tests for the key, not for a non-null pointer, since null is a valid cached answer.
    if (internalDictionary_.ContainsKey(formationKey)) {
        return internalDictionary_.Item(formationKey);
    }
    // Checked only after a miss, so keys stored through Set need no provider.
    if (!provider_) {
        throw Ember::NullReferenceException("The formation registry has no data provider.");
    }
    auto document = BattleConfigDataProviderExtensions::Load<std::optional<FormationSharedData>>(
        *provider_, Group, formationKey, GetSettings());
    std::shared_ptr<const FormationSharedData> data =
        document ? std::make_shared<const FormationSharedData>(std::move(*document)) : nullptr;
    // Reached only when the load succeeded; if it throws, nothing is cached and the next request
    // tries again.
    internalDictionary_.Add(formationKey, data);
    return data;
}

::JsonConverters::JsonSerializerSettings FormationSharedDataRegistry::GetSettings() {
    return BattleConfigDataProviderExtensions::SharedDataJsonSettings();
}

void FormationSharedDataRegistry::Load() {
    for (const std::string& key : PreloadKeys()) {
        Get(key);
    }
}

const std::vector<std::string>& FormationSharedDataRegistry::PreloadKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        // Both ends are included: range("Level_blocker", 1, 15) adds Level_blocker1 up to
        // Level_blocker15.
        const auto range = [&k](const std::string& prefix, int first, int last,
                                const std::string& suffix = "") {
            for (int n = first; n <= last; ++n) {
                k.push_back(prefix + std::to_string(n) + suffix);
            }
        };
        k.insert(k.end(), {"full_exploding_bugs", "full_infantry"});
        range("Level", 1, 49);
        // Each number from 50 to 153 adds two neighbouring keys, such as Level50 and
        // Level50_delete, 208 in all. Levels 154 and 155 follow with the suffixed form alone.
        for (int n = 50; n <= 153; ++n) {
            k.push_back("Level" + std::to_string(n));
            k.push_back("Level" + std::to_string(n) + "_delete");
        }
        range("Level", 154, 155, "_delete");
        range("Level_blocker", 1, 15);
        range("Level_blocker_new_", 1, 81);
        k.insert(k.end(), {"LevelAirMage", "LevelBoneDragon", "LevelCharmer", "LevelDarknessMage",
                           "LevelDragonRider", "LevelDruid", "LevelForestQueen", "LevelIceMage"});
        range("libraryLevel", 1, 150);
        k.insert(k.end(), {"one_butcher", "one_infantry", "paladins_triangle", "test1", "test2",
                           "TestFormation", "TestFormation_full_paladins", "TestFormation_infantry_1",
                           "TestFormation_paladins", "TestFormation_paladins_1", "TestFormation_paladins_7",
                           "TestFormation_paladins_14", "TestFormation_paladins_extreme"});
        range("HHLevel", 1, 50);
        k.push_back("DragonFormation");
        range("PvPenemy", 1, 35);
        return k;
    }();
    return keys;
}

}  // namespace Battle
