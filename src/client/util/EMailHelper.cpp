#include "client/util/EMailHelper.h"

#include "platform/Application.h"
#include "platform/PlatformSettings.h"
#include "platform/app/DeviceServices.h"

namespace Client {

std::string EMailHelper::DefaultBody(const std::string& userId) {
    return "Platform: " + Platform::PlatformSettings::Current()->PlatformName + "\nUser Id: " + userId +
           "\nVersion: " + Platform::Application::Version() + "\n\n";
}

void EMailHelper::SendDefaultSupportHelp(const std::string& userId, const std::string& address) {
    Platform::DeviceServices::Current()->ComposeMail(address, HelpSubject, DefaultBody(userId));
}

}  // namespace Client
