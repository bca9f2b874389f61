#pragma once
// The full text form of a caught failure, as logs show it: the error kind's name and
// message, the parameter and value of argument errors, then every inner failure; a kind
// with a text form of its own (Exception::OwnText) prints that instead.

#include <exception>
#include <string>

namespace Ember {

// Empty for a null pointer. Never throws except for lack of memory.
std::string ExceptionText(const std::exception_ptr& error);

// The message alone, as a program tells its user what went wrong: the message already says
// it, so no kind name and no causes.
std::string ExceptionMessage(const std::exception_ptr& error);

}  // namespace Ember
