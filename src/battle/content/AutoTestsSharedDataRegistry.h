#pragma once
// The test battles, one document per test key in the group "AutoTests", cached by key. A
// cache miss is a write: load the built-in key table before battles on several threads
// share the registry, and let them read cached keys only.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "battle/content/BattleAutoTestData.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/kernel/Services.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AutoTestsSharedDataRegistry final : public ISharedDataRegistry, public virtual IServiceLocation {
public:
    static constexpr const char* Group = "AutoTests";
    using Cache =
        Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<const BattleAutoTestData>>;

    AutoTestsSharedDataRegistry() = default;
    explicit AutoTestsSharedDataRegistry(std::shared_ptr<IBattleConfigManagerDataProvider> provider)
        : provider_(std::move(provider)) {}

    void Save(IBattleConfigManagerDataProviderEditor& editor) override;
    void SaveWithoutClear(IBattleConfigManagerDataProviderEditor& editor);
    // Takes the locator's provider when none is set yet.
    void Initialize(IServiceLocator& serviceLocator) override;

    // The cached scenario, else read from the provider and cached; a boss document gives the
    // boss class. A failed read caches nothing.
    std::shared_ptr<const BattleAutoTestData> Get(const std::string& key);
    void Set(const std::string& key, std::shared_ptr<const BattleAutoTestData> data);
    void Clear();
    // Reads every key of BuiltInKeys() not cached yet.
    void Load();
    // Load, then the whole cache in insertion order.
    const Cache& AllAutoTests();

    // The test keys of the scenarios the build ships, in load order.
    static const std::vector<std::string>& BuiltInKeys();

    static ::JsonConverters::JsonSerializerSettings GetSettings();

private:
    void Write(IBattleConfigManagerDataProviderEditor& editor) const;

    Cache cache_;
    // Battles on many threads read documents in; one at a time.
    std::mutex cacheLock_;
    std::shared_ptr<IBattleConfigManagerDataProvider> provider_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AutoTestsSharedDataRegistry, "Battle.AutoTestsSharedDataRegistry")
