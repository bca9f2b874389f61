/*
 * Defines the mail-share interfaces' virtual destructors out of line, so that a compiler can emit
 * each vtable here instead of in every including file.
 */
#include "client/net/ClanChatMailShare.h"

namespace Client::Net {

IClanChatMailShareService::~IClanChatMailShareService() = default;
IClanChatShareMailContent::~IClanChatShareMailContent() = default;
IClanChatShareMailArenaContent::~IClanChatShareMailArenaContent() = default;
IClanChatShareMailBossContent::~IClanChatShareMailBossContent() = default;
IClanChatShareMailRaceContent::~IClanChatShareMailRaceContent() = default;

}  // namespace Client::Net
