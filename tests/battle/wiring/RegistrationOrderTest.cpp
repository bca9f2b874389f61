/*
 * Turns the wiring of a battle into text and compares it with a golden file. An observer on the
 * locator writes a line for each registration while the battle is created, and is then detached.
 * After that the registered providers are called, and their systems and table rows are appended to
 * the same stream. The golden therefore covers both the order of the calls and the contents of the
 * tables, and an intended change to either means updating it.
 */
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/wiring/Dependencies.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "../kit/BattleTestKit.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "services/ServiceLocatorCore.h"
#include "support/Golden.h"

namespace Battle {
namespace {

using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Core::ServiceLocation::ServiceType;

// Rows are printed in the table's own iteration order, not sorted, so moving a row changes the
// text just as adding one does. The key type needs a Name().
template <class Table>
void WriteKeys(std::ostream& out, const std::string& title, const Table& table) {
    out << "table " << title << ' ' << table.Count() << '\n';
    for (const auto& [key, value] : table) {
        out << "  " << key.Name() << '\n';
    }
}

// The battle hash depends on the order services, systems and tables are registered in, so the
// whole wiring of a battle, call by call, is held to a committed list; the tables' rows are
// read through the providers the wiring registered.
TEST(RegistrationOrder, ABattleIsWiredInItsFixedOrder) {
    std::ostringstream out;
    ServiceLocatorCore locator;
    // A line reads "call Type", or "call Type -> Target" when the registration points at another
    // type; target is null otherwise. The lambda writes to out by reference.
    locator.SetRegistrationObserver([&out](std::string_view call, const ServiceType& type, const ServiceType* target) {
        out << call << ' ' << type.FullName();
        if (target != nullptr) {
            out << " -> " << target->FullName();
        }
        out << '\n';
    });
    auto storage = std::make_shared<::Config::FileConfigStorage>(EMBER_SOURCE_DIR "/data/configs",
                                                                std::make_shared<::Config::CompletedPrewarmer>());
    BattleConfigsContainer container{std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs")};
    ServerDependencies::CreateBattle(locator, std::make_shared<TestKit::RecordingLogger>(),
                                     std::make_shared<::Config::ConfigManager>(storage, nullptr), container,
                                     ParallelJob::Factory());
    // Detached before the lookups below, so nothing they do in the locator can add lines between
    // the tables.
    locator.SetRegistrationObserver(nullptr);

    // The locator returns a pointer to the delegate: the star reaches the callable, and the last
    // pair of parentheses runs it to get the list.
    const auto systems = (*locator.GetInstance<SystemsManager::GetSystemsDelegate>())();
    out << "table Systems " << systems.size() << '\n';
    for (const auto& system : systems) {
        out << "  " << system->GetSystemTypeName() << '\n';
    }
    WriteKeys(out, "MachineStates", (*locator.GetInstance<AttackMachineStateFactory::AttackMachineStateFactoryProvider>())());
    WriteKeys(out, "SpecialAbilityServices", (*locator.GetInstance<SpecialAttackStateUpdater::ServicesProvider>())());
    // Just the count is written here, so this line reacts to an added or dropped row but not to
    // two rows trading places.
    out << "table DefaultAttackServices " << (*locator.GetInstance<AttackService::AttackServiceProvider>())().Count() << '\n';
    WriteKeys(out, "AttackCriteria", locator.GetInstance<AttackCriteriaFactory::Table>()->Rows);
    WriteKeys(out, "Cooldowns", locator.GetInstance<AbilityCooldownProviderStorage::Table>()->Rows);
    out << "table Projectiles";
    // Kinds are written as their enum numbers, so renumbering the enum changes the golden as well
    // as reordering the rows.
    for (const auto& [kind, constructor] : (*locator.GetInstance<ProjectileBehaviourTypeConverter::FactoryDelegate>())()) {
        out << ' ' << static_cast<int>(kind);
    }
    out << '\n';
    out << "table BattlefieldAbilityServices "
        << (*locator.GetInstance<BattlefieldAbilityUpdater::BattlefieldAbilityServicesProvider>())().Count() << '\n';

    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/battle/wiring/data/RegistrationOrder.golden", out.str());
}

}  // namespace
}  // namespace Battle
