/*
 * Gives the interface its out-of-line destructor, which every implementer links against.
 */
#include "client/core/IAnrSimulator.h"

namespace Client {

IAnrSimulator::~IAnrSimulator() = default;

}  // namespace Client
