/*
 * Reads the type and the message of a held failure by rethrowing it, with neutral answers for null
 * and for objects outside std::exception.
 */
#include "client/persistence/handlers/ExceptionMatch.h"

namespace Client::Handlers {

std::type_index DynamicType(const std::exception_ptr& exception) {
    if (!exception) {
        return typeid(void);
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // std::exception is polymorphic, so typeid on the reference gives the type actually
        // thrown.
        return typeid(error);
    } catch (...) {
        return typeid(void);
    }
}

std::string MessageOf(const std::exception_ptr& exception) {
    if (!exception) {
        return {};
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

}  // namespace Client::Handlers
