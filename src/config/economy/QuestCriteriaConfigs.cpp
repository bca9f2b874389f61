/*
 * Turns a quest's JSON criterion into a row of the matching kind, and creates progress checkers
 * for such rows. The declarations and the lookup table both expand from the kind list in the
 * header, so a new kind needs no edit here beyond headers for newly referenced row types. Parsing
 * goes from a name to a reader function; later the row's CreateChecker calls
 * CreateCriteriaChecker, which hands over to the factory found in the locator.
 */
#include "config/economy/QuestCriteriaConfigs.h"

#include <array>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "config/ConfigCreationConverter.h"

// The declarations walk the rows references yield: their types must be complete here.
#include "config/battle/FactionConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/QuestSetConfig.h"

namespace Model::Configs {

#define EMBER_QUEST_CRITERIA_DECLARATION(Kind, Checker, PassesRow, MEMBERS) \
    EMBER_CONFIG_DECLARATION(QuestCriteria##Kind##Config, MEMBERS)
EMBER_QUEST_CRITERIA_KINDS(EMBER_QUEST_CRITERIA_DECLARATION)
#undef EMBER_QUEST_CRITERIA_DECLARATION

namespace Detail {

// criteria is null for kinds whose PassesRow is false, such as KillHero, so a checker for those
// must work without the row.
std::shared_ptr<Meta::Managers::ICriteriaChecker> CreateCriteriaChecker(
    Meta::Managers::CriteriaCheckerKind kind, const IQuestCriteria* criteria, const std::string& group,
    const std::string& key, Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
    int32_t startProgress, int32_t targetProgress, const std::string& descriptionLocalized) {
    auto factory = serviceLocator.GetInstance<Meta::Managers::ICriteriaCheckerFactory>();
    if (factory == nullptr) {
        throw Ember::Exception(
            Ember::Format("{0} not registered!", Ember::TypeName<Meta::Managers::ICriteriaCheckerFactory>()));
    }
    return factory->CreateChecker(kind, group, key, criteria, startProgress, targetProgress,
                                  descriptionLocalized, serviceLocator);
}

}  // namespace Detail

namespace {

// A JSON null still yields a row, just with nothing read into it, so a kind given without settings
// counts as a criterion and is not confused with an unknown name.
template <typename Criteria>
std::unique_ptr<IQuestCriteria> ReadCriteria(const boost::json::value& value) {
    auto criteria = std::make_unique<Criteria>();
    // Plain reading: the row that holds the criterion hands over its manager afterwards.
    if (!value.is_null())
        Criteria::Declaration().Read(*criteria, value, ConfigCreationConverter(nullptr));
    return criteria;
}

// Read is a plain function pointer without captured state, which lets the table below be a
// compile-time constant.
struct CriteriaKind {
    std::string_view Name;
    std::unique_ptr<IQuestCriteria> (*Read)(const boost::json::value& value);
};

#define EMBER_QUEST_CRITERIA_ENTRY(Kind, Checker, PassesRow, MEMBERS) \
    CriteriaKind{QuestCriteria##Kind##Config::TableName, &ReadCriteria<QuestCriteria##Kind##Config>},
constexpr std::array kCriteriaKinds{EMBER_QUEST_CRITERIA_KINDS(EMBER_QUEST_CRITERIA_ENTRY)};
#undef EMBER_QUEST_CRITERIA_ENTRY

}  // namespace

// Members after the first are ignored. An empty object and an unknown name both give null, so the
// caller cannot tell them apart.
std::unique_ptr<IQuestCriteria> ParseQuestCriteria(const boost::json::object& criterion) {
    if (criterion.empty())
        return nullptr;
    // Valid only because the empty case has returned above; name is a view into the object's own
    // key and must not outlive it.
    const auto& first = *criterion.begin();
    const std::string_view name = first.key();
    for (const CriteriaKind& kind : kCriteriaKinds) {
        if (kind.Name == name)
            return kind.Read(first.value());
    }
    return nullptr;
}

}  // namespace Model::Configs
