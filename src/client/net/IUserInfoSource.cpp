/*
 * Holds the interface's virtual destructor, defined out of line.
 */
#include "client/net/IUserInfoSource.h"

namespace Client::Net {

IUserInfoSource::~IUserInfoSource() = default;

}  // namespace Client::Net
