#pragma once
// The support e-mail: a "mailto:" link opened on the device (its mail program), with the game's
// help subject and a body that names the platform, the player and the application version.

#include <string>

namespace Client {

class EMailHelper {
public:
    static constexpr const char* DefaultEmailSubject = "Help me in the Ember Throne";

    // "ios", "android", or the engine's name of the running platform.
    static std::string PlatformName();
    // The engine's URL escaping with every "+" written as "%20", as mail programs read spaces.
    static std::string EscapeURL(const std::string& text);
    static std::string GetDefaultEmailBody(const std::string& userId);
    static void SendMail(const std::string& subject, const std::string& body, const std::string& address);
    static void SendDefaultSupportHelp(const std::string& userId, const std::string& address);
};

}  // namespace Client
