#include "client/util/EMailHelper.h"

#include "platform/Application.h"
#include "platform/PlatformSettings.h"
#include "platform/app/DeviceServices.h"
#include "platform/net/UrlEscape.h"

namespace Client {

std::string EMailHelper::PlatformName() { return Platform::PlatformSettings::Current()->PlatformName; }

std::string EMailHelper::EscapeURL(const std::string& text) {
    std::string escaped = Platform::EscapeURL(text);
    for (size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at + 3)) {
        escaped.replace(at, 1, "%20");
    }
    return escaped;
}

std::string EMailHelper::GetDefaultEmailBody(const std::string& userId) {
    return "Platform: " + PlatformName() + "; UserId: " + userId +
           "; App version: " + Platform::Application::Version() + "; ";
}

void EMailHelper::SendMail(const std::string& subject, const std::string& body, const std::string& address) {
    Platform::DeviceServices::Current()->OpenUrl("mailto:" + address + "?subject=" + EscapeURL(subject) +
                                                 "&body=" + EscapeURL(body));
}

void EMailHelper::SendDefaultSupportHelp(const std::string& userId, const std::string& address) {
    SendMail(DefaultEmailSubject, GetDefaultEmailBody(userId), address);
}

}  // namespace Client
