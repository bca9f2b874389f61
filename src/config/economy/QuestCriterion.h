#pragma once
// The criterion a quest or an offer condition carries: the raw object as the file holds it,
// parsed into its kind's row on first read and then dropped. One parse runs at a time; a parse
// that fails keeps the raw object, so the next read tries again.

#include <memory>
#include <mutex>
#include <optional>

#include <boost/json.hpp>

#include "config/ConfigValue.h"
#include "config/economy/IQuestCriteria.h"

namespace Model::Configs {

class QuestCriterion {
public:
    QuestCriterion() = default;
    QuestCriterion(const QuestCriterion&) = delete;
    QuestCriterion& operator=(const QuestCriterion&) = delete;

    // An object, or none for a missing or null member.
    void SetRaw(std::optional<boost::json::value> raw);
    // The raw object until a read has parsed it.
    const std::optional<boost::json::value>& Raw() const { return raw_; }

    // The parsed criterion, its manager set to the given one; null when there is none.
    IQuestCriteria* Get(IConfigManager* manager) const;

private:
    mutable std::once_flag once_;
    mutable std::optional<boost::json::value> raw_;
    mutable std::unique_ptr<IQuestCriteria> criteria_;
};

template <>
struct ConfigValue<QuestCriterion> {
    static void Read(QuestCriterion& t, const boost::json::value& v, const ConfigCreationConverter&) {
        if (v.is_null()) {
            t.SetRaw(std::nullopt);
            return;
        }
        if (!v.is_object())
            Detail::Mismatch("an object", v);
        // Copied into the default memory, so the row does not hold the parse arena of its table.
        t.SetRaw(boost::json::value(v, boost::json::storage_ptr()));
    }
    static boost::json::value Write(const QuestCriterion& t, const IgnorePropertiesContractResolver&) {
        return t.Raw() ? *t.Raw() : boost::json::value(nullptr);
    }
};

}  // namespace Model::Configs
