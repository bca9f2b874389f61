#pragma once
// The game data rows the mailbox screens read, looked up by key; null without the row.

#include <memory>
#include <string>

#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"

namespace Client::MailTables {

inline std::shared_ptr<Model::Configs::IConfigManager> Configs() {
    return ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
}

template <class Row, class Table>
const Row* Find(Table* table, const std::string& key) {
    Row* row = nullptr;
    return table != nullptr && table->TryGetValue(key, row) ? row : nullptr;
}

}  // namespace Client::MailTables
