#pragma once
// Windows of the screen folders this one does not include, opened by their registered names.

#include <memory>
#include <string_view>

namespace Client {

class AbstractUISetup;

// With a new setup of the registered setup class; logs the window's name when either name is
// not registered.
void OpenRegisteredWindow(std::string_view windowName, std::string_view setupName, bool useAsync);
// The same with the setup made first, for the caller to fill; a null setup opens nothing.
std::shared_ptr<AbstractUISetup> NewRegisteredSetup(std::string_view overlayName, std::string_view setupName);
void OpenRegisteredWindow(std::string_view windowName, std::shared_ptr<AbstractUISetup> setup, bool useAsync);
void OpenRegisteredPopup(std::string_view popupName, std::string_view setupName);

}  // namespace Client
