/*
 * Compiles the second quarter; of 10 commands, indexes 2 to 4.
 */
#include "client/persistence/replay/CommandAppliers.h"

namespace Client::CommandAppliers {

void AddSlice2(ApplierTable& table) {
    AddSlice<2>(table);
}

}  // namespace Client::CommandAppliers
