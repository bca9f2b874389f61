#pragma once
// The support e-mail: the platform's mail composer with the game's help subject and a body
// that names the platform, the player and the application version. Never through the URL
// opener.

#include <string>

namespace Client {

class EMailHelper {
public:
    static constexpr const char* HelpSubject = "Ember Throne: help";

    static void SendDefaultSupportHelp(const std::string& userId, const std::string& address);
    static std::string DefaultBody(const std::string& userId);
};

}  // namespace Client
