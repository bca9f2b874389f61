#include "client/ui/framework/IDelayedRewardEmitSource.h"

namespace Client {

IDelayedRewardEmitSource::~IDelayedRewardEmitSource() = default;

}  // namespace Client
