#pragma once
// The last step of the clan error handling: a failure with its description and public codes
// is either logged, or shown in the exception popup, never twice in a row for the same class
// of failure. Main thread only.

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Client {

class ClanErrorHandlerService {
public:
    ClanErrorHandlerService() = delete;

    // One error line "Clan Exception {0}\n{1}\n{2}", the codes joined with ","; shows nothing.
    static void PrintException(const std::exception_ptr& e, const std::string& description,
                               const std::vector<std::string>& codes);
    static void ShowErrorPopup(const std::exception_ptr& e, const std::string& description,
                               const std::vector<std::string>& codes);
    // Logs e; opens the popup unless the one open shows a failure of exactly the same class.
    // action runs after the popup's OK.
    static void ShowErrorPopup(const std::exception_ptr& e, const std::string& description,
                               const std::vector<std::string>& codes, std::function<void()> action);
    // The popup's OK: forgets the shown failure, closes every popup, then runs the action.
    static void CompleteExceptionHandle(const std::function<void()>& action);

    // Whether a popup for a failure is remembered as open (for the tests).
    static bool HasPreviousException();
    // Called when an exception popup closes without its OK (the back key, a close of every
    // popup): the failure shown is forgotten, so its class shows again.
    static void OnExceptionPopupClosed();
};

}  // namespace Client
