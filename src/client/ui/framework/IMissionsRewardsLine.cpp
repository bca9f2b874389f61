/*
 * Defines the missions track's virtual destructor in a single translation unit.
 */
#include "client/ui/framework/IMissionsRewardsLine.h"

namespace Client {

IMissionsRewardsLine::~IMissionsRewardsLine() = default;

}  // namespace Client
