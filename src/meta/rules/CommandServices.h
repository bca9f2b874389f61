#pragma once
// How commands reach services and rows: through the configuration's locator on every
// evaluation, rows by exact key.

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "config/ConfigTable.h"
#include "meta/core/ExecutionConfig.h"
#include "services/IServiceLocator.h"

namespace Meta::Command::Services {

inline Core::ServiceLocation::IServiceLocator& Locator(ExecutionConfig& config) {
    Core::ServiceLocation::IServiceLocator* locator = config.ServiceLocator();
    if (locator == nullptr) {
        throw Ember::InvalidOperationException("The execution config has no service locator.");
    }
    return *locator;
}

// A service of the configuration's locator; the locator keeps it alive for the evaluation.
template <class T>
T& Get(ExecutionConfig& config) {
    std::shared_ptr<T> service = Locator(config).GetInstance<T>();
    if (service == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("The service locator holds no {0}.", Ember::TypeName<T>()));
    }
    return *service;
}

// The row of the key, or null when the table holds none.
template <class Row>
Row* Find(Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Row*>* table, const std::string& key) {
    Row* row = nullptr;
    if (table == nullptr || !table->TryGetValue(key, row)) {
        return nullptr;
    }
    return row;
}

}  // namespace Meta::Command::Services
