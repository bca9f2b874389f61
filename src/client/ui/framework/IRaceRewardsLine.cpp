/*
 * Defines the race track's virtual destructor in a single translation unit.
 */
#include "client/ui/framework/IRaceRewardsLine.h"

namespace Client {

IRaceRewardsLine::~IRaceRewardsLine() = default;

}  // namespace Client
