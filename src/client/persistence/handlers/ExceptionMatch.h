#pragma once
// Inspecting a held failure by rethrowing it. The failure is looked at only inside the catch,
// since a rethrow may hand out a copy that ends with it.

#include <exception>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Client::Handlers {

// Calls visit with the failure when it is a T or derived from one; false when it is not (or
// there is none).
template <class T, class F>
bool VisitAs(const std::exception_ptr& exception, F&& visit) {
    if (!exception) {
        return false;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const T& matched) {
        visit(matched);
        return true;
    } catch (...) {
        return false;
    }
}

template <class T>
bool Is(const std::exception_ptr& exception) {
    return VisitAs<T>(exception, [](const T&) {});
}

// The failure's dynamic type; that of void for an object that is no std::exception.
std::type_index DynamicType(const std::exception_ptr& exception);

// what() of a std::exception, else "".
std::string MessageOf(const std::exception_ptr& exception);

}  // namespace Client::Handlers
