/*
 * Gives both reward display interfaces their out-of-line destructors for implementers to link
 * against.
 */
#include "client/core/IClientRewardDisplay.h"

namespace Client {

IDelayedRewardList::~IDelayedRewardList() = default;
ICurrencyDisplayNotify::~ICurrencyDisplayNotify() = default;

}  // namespace Client
