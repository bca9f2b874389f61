/*
 * Turns a message's timestamp and sender into the short texts a chat row shows, using the cloud
 * clock for ages and the localization table for the player's own name.
 */
#include "client/ui/clans/chat/ClanChatUtilities.h"

#include <cctype>
#include <chrono>
#include <memory>

#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/clans/chat/ClanChatCompositeDto.h"
#include "client/util/Localization.h"
#include "client/util/SecurityHelper.h"
#include "client/util/format/TimeUtils.h"

namespace Client {
namespace {

bool IsBlank(const std::optional<std::string>& text) {
    if (!text)
        return true;
    // Read as unsigned char, because isspace is undefined for negative values such as the bytes of
    // UTF-8 letters.
    for (const unsigned char c : *text) {
        if (std::isspace(c) == 0)
            return false;
    }
    return true;
}

std::string NameOr(const ClanChatCompositeDto& row, const std::string& playerId, const char* selfKey) {
    const auto& info = row.UserInfo;
    const std::string userId = info.UserId.value_or("");
    if (IsBlank(info.Nickname))
        return SecurityHelper::GetObfuscatedPlayerName(userId);
    if (userId == playerId)
        return Localization::Get(selfKey);
    return *info.Nickname;
}

}  // namespace

std::string ClanChatUtilities::GetAgoString(int64_t createdAt) {
    const auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    // Without the cloud clock the age is taken from TimeUtils.
    const DateTime now = clock != nullptr ? clock->NotRewoundNow() : TimeUtils::Now();
    const DateTime created = DateTime{} + std::chrono::seconds(createdAt);
    const TimeSpan span = now - created;
    // 59 seconds give an empty text, 60 to 3599 seconds give minutes, and 3600 seconds start the
    // two-unit form.
    if (span < std::chrono::seconds(60))
        return {};
    if (span < std::chrono::seconds(3600))
        return TimeUtils::TimeToMinutes(span, true);
    return TimeUtils::TimeToStrAgo(span, TimeElementsCount, true, 0);
}

std::string ClanChatUtilities::GetUserNameOrYou(const ClanChatCompositeDto& row,
                                                const std::string& playerId) {
    return NameOr(row, playerId, "caption_you");
}

std::string ClanChatUtilities::GetUserNameOrI(const ClanChatCompositeDto& row, const std::string& playerId) {
    return NameOr(row, playerId, "caption_i");
}

}  // namespace Client
