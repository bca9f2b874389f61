/*
 * Holds only the virtual destructors of the two transaction interfaces.
 */
#include "client/core/ITransaction.h"

namespace Client::Shop {

ITransaction::~ITransaction() = default;
ITransactionSource::~ITransactionSource() = default;

}  // namespace Client::Shop
