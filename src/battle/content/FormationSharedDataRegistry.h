#pragma once
// Hand-placed enemy armies, one document per formation key in the group "Formations",
// loaded on first request and cached for the registry's life. A cache miss is a write: a
// registry shared by battles on several threads must have every key they use preloaded.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/kernel/Services.h"
#include "math/F64Vec3.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"

namespace Battle {

struct CampaignSquadInfo {
    CampaignSquadInfo() = default;
    CampaignSquadInfo(FixMath::F64Vec3 offsetFromCenter, std::string unitKey, int32_t level)
        : OffsetFromCenter(offsetFromCenter), UnitKey(std::move(unitKey)), Level(level) {}

    // Relative to the army's centre, in the frame of the side the army takes.
    FixMath::F64Vec3 OffsetFromCenter;
    std::string UnitKey;
    int32_t Level = 0;

    std::string ToString() const;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("OffsetFromCenter", &CampaignSquadInfo::OffsetFromCenter),
                               Member("UnitKey", &CampaignSquadInfo::UnitKey),
                               Member("Level", &CampaignSquadInfo::Level));
    }
};

using CampaignSquadList = std::vector<CampaignSquadInfo>;

struct FormationSharedData {
    // Troops and heroes in order of placement; absent when the document lacks the member.
    std::optional<CampaignSquadList> Units;
    std::optional<CampaignSquadList> Heroes;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("Units", &FormationSharedData::Units),
                               Member("Heroes", &FormationSharedData::Heroes));
    }
};

// The troops and the heroes of a formation; a side is null when its document lacks it.
struct FormationUnitsHeroes {
    const CampaignSquadList* Units = nullptr;
    const CampaignSquadList* Heroes = nullptr;
};

class IFormationUnitHeroesProvider : public virtual IService {
public:
    virtual FormationUnitsHeroes GetFormationData(const std::string& formationKey) = 0;
};

class FormationSharedDataRegistry final : public IFormationUnitHeroesProvider,
                                          public ISharedDataRegistry,
                                          public virtual IServiceLocation {
public:
    static constexpr const char* Group = "Formations";
    using Cache =
        Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<const FormationSharedData>>;

    FormationSharedDataRegistry() = default;
    explicit FormationSharedDataRegistry(std::shared_ptr<IBattleConfigManagerDataProvider> provider)
        : provider_(std::move(provider)) {}

    // A null document gives two empty lists; otherwise the document's own lists.
    FormationUnitsHeroes GetFormationData(const std::string& formationKey) override;
    void Save(IBattleConfigManagerDataProviderEditor& editor) override;
    // Takes the provider from the locator when none was given; loads nothing.
    void Initialize(IServiceLocator& serviceLocator) override;

    // Cached documents in the order they were first requested.
    const Cache& InternalDictionary() const { return internalDictionary_; }

    void Set(const std::string& formationKey, std::shared_ptr<const FormationSharedData> data);
    // The cached document, loading it on a miss; a literal null document is cached as null.
    std::shared_ptr<const FormationSharedData> Get(const std::string& formationKey);
    static ::JsonConverters::JsonSerializerSettings GetSettings();
    // Requests every key of PreloadKeys() in order.
    void Load();

    // The formation keys a shared registry holds before any battle starts, in preload order.
    static const std::vector<std::string>& PreloadKeys();

private:
    Cache internalDictionary_;
    // Battles on many threads read documents in; one at a time.
    std::mutex cacheLock_;
    std::shared_ptr<IBattleConfigManagerDataProvider> provider_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::FormationSharedDataRegistry, "Battle.FormationSharedDataRegistry")
EMBER_TYPE_NAME(Battle::IFormationUnitHeroesProvider, "Battle.IFormationUnitHeroesProvider")
