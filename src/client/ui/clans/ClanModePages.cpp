/*
 * Defines the chat page interface's virtual destructor out of line.
 */
#include "client/ui/clans/ClanModePages.h"

namespace Client {

IClanChatPage::~IClanChatPage() = default;

}  // namespace Client
