/*
 * Turns a projectile kind into a new, configured projectile. Initialize fetches a table of
 * constructor functions from FactoryDelegate, and CreateFromEnum looks the kind up, calls its
 * function and applies the settings. Before Initialize the table is empty, so a lookup gives null.
 */
#pragma once
// Makes projectiles by kind from the projectile table.

#include <functional>
#include <memory>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/content/ProjectileBehaviourType.h"
#include "battle/kernel/ServiceDelegate.h"
#include "battle/kernel/Services.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class ProjectileBehaviourTypeConverter : public virtual IServiceLocation {
public:
    using Constructor = std::function<std::shared_ptr<RangeProjectile>()>;
    using Table = Utils::OrderedCollections::OrderedDictionary<ProjectileBehaviourType, Constructor>;
    EMBER_SERVICE_DELEGATE(FactoryDelegate, Table);

    // The delegate must already be registered with the locator. It is called once here and its
    // table kept, so later lookups do not go back to it.
    void Initialize(IServiceLocator& locator) override { table_ = (*locator.GetInstance<FactoryDelegate>())(); }

    // Null for a kind without a row; otherwise a new projectile with the settings applied.
    std::shared_ptr<RangeProjectile> CreateFromEnum(ProjectileBehaviourType type,
                                                    const RangeProjectileSettings& settings) const {
        if (!table_.ContainsKey(type)) {
            return nullptr;
        }
        std::shared_ptr<RangeProjectile> projectile = table_.Item(type)();
        // A row whose function yields null is an error in the table and throws, whereas a missing
        // row is an ordinary null result that the caller has to check.
        if (projectile == nullptr) {
            throw Ember::InvalidOperationException(
                Ember::Format("Invalid construction method for {0}", ProjectileBehaviourTypeName(type)));
        }
        // The row's function takes no arguments, so this is where the shot's settings reach the
        // projectile.
        projectile->SetSettings(settings);
        return projectile;
    }

    const Table& Rows() const { return table_; }

private:
    Table table_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ProjectileBehaviourTypeConverter, "Battle.ProjectileBehaviourTypeConverter")
EMBER_TYPE_NAME(Battle::ProjectileBehaviourTypeConverter::FactoryDelegate,
                "Battle.ProjectileBehaviourTypeConverter.FactoryDelegate")
