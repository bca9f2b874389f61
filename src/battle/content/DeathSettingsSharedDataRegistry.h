/*
 * Answers, for a killed unit, whether its body is hidden and how much longer it stays. Initialize
 * picks up a provider if none was given and calls Load, which reads the document once; the unit
 * queries then go through Loaded and throw if no data is there. Set can supply the data without a
 * provider, and Save writes it back with the same JSON settings Load uses.
 */
#pragma once
// How long a killed unit's body stays, and which units are left out of that, from the one
// object of the document "deathSettings".

#include <memory>
#include <mutex>
#include <string>

#include "battle/content/BattleConfigDataProviderExtensions.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/content/OrderedSetConverter.h"
#include "battle/kernel/Services.h"
#include "battle/world/Unit.h"
#include "math/F64.h"
#include "math/OrderedHashSet.h"

namespace Battle {

struct DeathSettingsSharedData {
    // Seconds by which the removal of a killed unit's body is put off.
    FixMath::F64 Duration;
    // Both sets hold unit config keys and both are tested for every unit, so a key in either one
    // is enough to exclude it.
    Utils::OrderedCollections::OrderedHashSet<std::string> ExcludedTroops;
    Utils::OrderedCollections::OrderedHashSet<std::string> ExcludedHeroes;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("Duration", &DeathSettingsSharedData::Duration),
                               Member("ExcludedTroops", &DeathSettingsSharedData::ExcludedTroops),
                               Member("ExcludedHeroes", &DeathSettingsSharedData::ExcludedHeroes));
    }
};

class DeathSettingsSharedDataRegistry final : public ISharedDataRegistry, public virtual IServiceLocation {
public:
    static constexpr const char* Key = "deathSettings";

    DeathSettingsSharedDataRegistry() = default;
    explicit DeathSettingsSharedDataRegistry(std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider)
        : dataProvider_(std::move(dataProvider)) {}

    void Initialize(IServiceLocator& serviceLocator) override {
        // A provider given to the constructor wins; the locator is asked only when there is none.
        if (!dataProvider_) {
            dataProvider_ = serviceLocator.GetInstance<IBattleConfigManagerDataProvider>();
        }
        Load();
    }

    // Every battle's set-up calls it, on its own thread: the first load is guarded.
    void Load() {
        std::lock_guard lock(loadLock_);
        // Data already present, from an earlier load or from Set, is kept and the document is not
        // read again.
        if (data_) {
            return;
        }
        if (!dataProvider_) {
            throw Ember::NullReferenceException("The death settings registry has no data provider.");
        }
        // The document is fully read before data_ is assigned, so if reading throws, data_ stays
        // null and a later Load tries again.
        data_ = std::make_unique<DeathSettingsSharedData>(
            BattleConfigDataProviderExtensions::Load<DeathSettingsSharedData>(*dataProvider_, Key,
                                                                              JsonSettings()));
    }

    bool IsLoaded() const { return data_ != nullptr; }

    // Null until loaded.
    const DeathSettingsSharedData* Data() const { return data_.get(); }

    // Replaces the whole object, so a pointer taken from Data before this call no longer holds.
    void Set(const DeathSettingsSharedData& data) { data_ = std::make_unique<DeathSettingsSharedData>(data); }

    void Save(IBattleConfigManagerDataProviderEditor& editor) override {
        // With nothing loaded an empty optional is serialized in place of the settings, so saving
        // does not throw for lack of data as the unit queries do.
        const std::optional<DeathSettingsSharedData> data =
            data_ ? std::optional<DeathSettingsSharedData>(*data_) : std::nullopt;
        BattleConfigDataProviderExtensions::Set(editor, Key, data, JsonSettings());
        editor.Flush();
    }

    // An excluded unit's body is neither delayed nor hidden.
    bool IsExcluded(const std::string& unitKey) const {
        // Going through Loaded makes a query before the load an error, rather than a silent "not
        // excluded".
        const DeathSettingsSharedData& data = Loaded();
        return data.ExcludedTroops.Contains(unitKey) || data.ExcludedHeroes.Contains(unitKey);
    }
    bool IsExcluded(const Unit& unit) const {
        if (!unit.Config) {
            throw Ember::NullReferenceException("The unit has no config row.");
        }
        return IsExcluded(unit.Config->Key());
    }

    FixMath::F64 GetAdditionalDisposeDelay(const Unit& unit) const {
        // With Duration 3, a unit whose key is in ExcludedHeroes gets 0 and a unit in neither set
        // gets 3.
        return IsExcluded(unit) ? FixMath::F64::Zero : Loaded().Duration;
    }

    bool NeedHideBody(const Unit& unit) const { return !IsExcluded(unit); }

    // The base registry's settings plus the form of the two sets.
    static ::JsonConverters::JsonSerializerSettings JsonSettings() {
        auto settings = BattleConfigDataProviderExtensions::SharedDataJsonSettings();
        // Load and Save both take their settings from here, so the sets are written in the form in
        // which they are read.
        settings.Converters.push_back(std::make_shared<OrderedSetConverter<std::string>>());
        return settings;
    }

private:
    const DeathSettingsSharedData& Loaded() const {
        if (!data_) {
            throw Ember::InvalidOperationException("The death settings are not loaded.");
        }
        return *data_;
    }

    std::unique_ptr<DeathSettingsSharedData> data_;
    std::shared_ptr<IBattleConfigManagerDataProvider> dataProvider_;
    // Held for the whole of Load, so threads arriving together wait for the first one and then
    // find data_ filled.
    std::mutex loadLock_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::DeathSettingsSharedDataRegistry, "Battle.DeathSettingsSharedDataRegistry")
