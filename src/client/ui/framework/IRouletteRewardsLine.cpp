/*
 * Defines the roulette track's virtual destructor in a single translation unit.
 */
#include "client/ui/framework/IRouletteRewardsLine.h"

namespace Client {

IRouletteRewardsLine::~IRouletteRewardsLine() = default;

}  // namespace Client
