/*
 * Compiles the last quarter; of 10 commands, indexes 7 to 9.
 */
#include "client/persistence/replay/CommandAppliers.h"

namespace Client::CommandAppliers {

void AddSlice4(ApplierTable& table) {
    AddSlice<4>(table);
}

}  // namespace Client::CommandAppliers
