/*
 * Decides whether a chat row has the data it needs and builds the text of system messages. Both
 * steps tell a system message from a user's by a dynamic cast. AddArgument fills the map that
 * IsEmpty checks and ComposeMessage reads; ComposeMessage does not check completeness itself, so a
 * caller that wants the full text asks IsEmpty first.
 */
#include "client/ui/clans/chat/ClanChatCompositeDto.h"

#include <cctype>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/util/Localization.h"

namespace Client {
namespace {

bool IsBlank(const std::string& text) {
    for (const unsigned char c : text) {
        if (std::isspace(c) == 0)
            return false;
    }
    return true;
}

// "{n}" takes values[n]; a placeholder past the values stays as written.
std::string FillByPosition(const std::string& format, const std::vector<std::string>& values) {
    // With the values "Ann" and "Bob", "{1} met {0}, {2}" becomes "Bob met Ann, {2}". Inserted
    // values are not scanned again, so braces inside one stay plain text.
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) != 0) {
                index = index * 10 + static_cast<size_t>(format[j] - '0');
                ++j;
            }
            // The test j > i + 1 demands at least one digit, so "{}" is not a placeholder. When a
            // test fails, only the brace is copied and the scan goes on right behind it.
            if (j > i + 1 && j < format.size() && format[j] == '}' && index < values.size()) {
                out += values[index];
                i = j + 1;
                continue;
            }
        }
        out += format[i];
        ++i;
    }
    return out;
}

}  // namespace

ClanChatCompositeDto::ClanChatCompositeDto(std::shared_ptr<const IClanChatMessage> message,
                                           std::shared_ptr<const ::Client::ClanMembersEntry> clanMembersEntry,
                                           bool isHeaderMessage)
    : ClanChatMessage(std::move(message)),
      ClanMembersEntry(std::move(clanMembersEntry)),
      IsHeaderMessage(isHeaderMessage) {}

bool ClanChatCompositeDto::IsEmpty() const {
    const auto* system = dynamic_cast<const IClanChatSystemMessage*>(ClanChatMessage.get());
    if (system == nullptr) {
        // A message without a sender id has no user info to wait for and counts as complete.
        return !ClanChatMessage->MessageSenderId().empty() && UserInfo.UserId.value_or("").empty();
    }
    if (arguments_.empty() || arguments_.size() < system->Provider().Arguments().size())
        return true;
    for (const auto& [key, value] : arguments_) {
        if (IsBlank(value))
            return true;
    }
    return false;
}

std::string ClanChatCompositeDto::ComposeMessage() const {
    const auto* system = dynamic_cast<const IClanChatSystemMessage*>(ClanChatMessage.get());
    if (system == nullptr)
        throw Ember::InvalidOperationException("Cant compose non-system message");
    const auto& provider = system->Provider();
    const std::string format = Localization::Get(provider.Format());
    std::vector<std::string> values;
    // The index in the format is the position in the provider's list. A text not stored yet still
    // takes its slot as an empty string, or the later values would shift to wrong placeholders.
    for (const ChatNotificationArgument kind : provider.Arguments()) {
        const auto found = arguments_.find(system->GetArgument(kind));
        values.push_back(found != arguments_.end() ? found->second : std::string());
    }
    return FillByPosition(format, values);
}

}  // namespace Client
