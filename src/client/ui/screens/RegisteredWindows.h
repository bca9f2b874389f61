#pragma once
// Windows of the screen folders this one does not include, opened by their registered names.

#include <string_view>

namespace Client {

// With a new setup of the registered setup class; logs the window's name when either name is
// not registered.
void OpenRegisteredWindow(std::string_view windowName, std::string_view setupName, bool useAsync);

}  // namespace Client
