/*
 * Compiles the catalogue's first quarter; of 10 commands, indexes 0 and 1.
 */
#include "client/persistence/replay/CommandAppliers.h"

namespace Client::CommandAppliers {

void AddSlice1(ApplierTable& table) {
    AddSlice<1>(table);
}

}  // namespace Client::CommandAppliers
