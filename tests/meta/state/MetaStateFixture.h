/*
 * Wires a service locator to an in-memory save and two settable clocks, so that a test can run the
 * real state services without a host. The save provider and the clocks are shared between the
 * struct and its locator: a test edits a section or moves a clock through the struct, and the
 * services meet the change through the locator. The default constructor adds the services
 * themselves, while the tagged one stops after the save and the clocks.
 */
#pragma once
// A meta locator over an in-memory state, settable clocks and the state services.

#include <memory>

#include "meta/state/CheatCommandValidator.h"
#include "meta/state/CounterService.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/IServerTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/RandomManager.h"
#include "meta/state/SaveDataHashCalculator.h"
#include "services/ServiceLocatorCore.h"

namespace MetaStateTesting {

// Only the save and the two clocks, for a fixture that registers the whole meta after.
struct HostOnly {};

struct MetaState {
    explicit MetaState(HostOnly) {
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider);
        locator.Register<Meta::Managers::ICommandTimeManager>(clock);
        locator.Register<Meta::Managers::IServerTimeManager>(serverClock);
    }

    MetaState() {
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider);
        locator.Register<Meta::Managers::ICommandTimeManager>(clock);
        locator.Register<Meta::Managers::SaveDataHashCalculator>();
        // Lets callers ask for the calculator by its interface, which is how the hash tests fetch
        // it.
        locator.RegisterInterface<Meta::Managers::SaveData::ISaveDataHashProvider,
                                  Meta::Managers::SaveDataHashCalculator>();
        locator.Register<Meta::Managers::RandomManager>();
        locator.Register<Meta::Managers::CounterService>();
        locator.Register<Meta::Managers::IServerTimeManager>(serverClock);
        locator.Register<Meta::Managers::Cheats::CheatCommandValidator>();
        locator.Register<Meta::Managers::JournalHelper>();
    }

    // Hands out a reference into the provider's own section, so assigning through it changes the
    // save that the services work on. Bind the result with auto&, because a plain auto would edit
    // a copy.
    template <class T>
    T& Section() {
        return provider->GetRequired<T>();
    }

    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<Meta::Managers::SettableCommandTimeManager> clock =
        std::make_shared<Meta::Managers::SettableCommandTimeManager>();
    std::shared_ptr<Meta::Managers::SettableServerTimeManager> serverClock =
        std::make_shared<Meta::Managers::SettableServerTimeManager>();
    // Declared last so that it is destroyed first, while the struct still holds the provider and
    // the clocks.
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
};

}  // namespace MetaStateTesting
