/*
 * Holds only the interface's virtual destructor, defined here out of line.
 */
#include "client/core/IUnitDeathSfxSource.h"

namespace Client {

IUnitDeathSfxSource::~IUnitDeathSfxSource() = default;

}  // namespace Client
