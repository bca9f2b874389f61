#pragma once
// The purchase history's place among the meta services; its section is hashed with the state.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class TransactionHistoryService final : public virtual Core::ServiceLocation::IService {};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::TransactionHistoryService, "Meta.Managers.TransactionHistoryService")
