/*
 * Compiles the third quarter; of 10 commands, indexes 5 and 6.
 */
#include "client/persistence/replay/CommandAppliers.h"

namespace Client::CommandAppliers {

void AddSlice3(ApplierTable& table) {
    AddSlice<3>(table);
}

}  // namespace Client::CommandAppliers
