/*
 * Finds error codes by rethrowing the stored exception and letting the catch clauses sort it by
 * type. Collect and CollectInner call each other to descend through nested aggregates, filling one
 * shared vector.
 */
#include "client/core/errors/ExceptionExtensionHandle.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "client/core/errors/IHasPublicErrorCode.h"

namespace Client {
namespace {

void AddCode(std::vector<std::string>& codes, std::string code) {
    // A linear search keeps first-found order: c404, c700, c404 gives c404, c700.
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
        codes.push_back(std::move(code));
    }
}

void Collect(std::vector<std::string>& codes, const std::exception_ptr& exception);

void CollectInner(std::vector<std::string>& codes, const Ember::AggregateException& aggregate) {
    for (const auto& inner : aggregate.InnerExceptions()) {
        Collect(codes, inner);
    }
}

void Collect(std::vector<std::string>& codes, const std::exception_ptr& exception) {
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const IHasPublicErrorCode& coded) {
        AddCode(codes, coded.PublicErrorCode());
        // A coded failure can be an aggregate as well. Only the first matching catch clause runs,
        // so its inner failures have to be collected here.
        if (const auto* aggregate = dynamic_cast<const Ember::AggregateException*>(&coded)) {
            CollectInner(codes, *aggregate);
        }
    } catch (const Ember::AggregateException& aggregate) {
        CollectInner(codes, aggregate);
    } catch (...) {
        // Neither coded nor an aggregate: nothing to add.
    }
}

}  // namespace

std::vector<std::string> ExceptionExtensionHandle::GetExceptionCodes(const std::exception_ptr& exception) {
    std::vector<std::string> codes;
    Collect(codes, exception);
    return codes;
}

}  // namespace Client
