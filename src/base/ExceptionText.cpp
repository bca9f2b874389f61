/*
 * Turns a caught exception_ptr into text by rethrowing it and catching it by type. ExceptionText
 * collects everything in one string through Append, which calls itself one level deeper for each
 * cause, while ExceptionMessage takes only the outermost what(). Both give an empty string for a
 * null pointer.
 */
#include "base/ExceptionText.h"

#include <optional>

#include "base/Exceptions.h"

namespace Ember {
namespace {

// A kind's own text that fails to build falls back to the common form.
std::optional<std::string> OwnTextOf(const Exception& e) noexcept {
    // Anything that escaped this noexcept function would end the program, so even a failed
    // allocation becomes nullopt.
    try {
        return e.OwnText();
    } catch (...) {
        return std::nullopt;
    }
}

void Append(std::string& out, const std::exception_ptr& error, int depth) {
    // A cycle of causes is not possible to build, but a deep chain should not run away.
    constexpr int kMaxDepth = 32;
    // Exception is caught first because it also derives from std::exception, whose handler below
    // would lose the kind name and the causes.
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        if (const auto own = OwnTextOf(e)) {
            out += *own;
            return;
        }
        out += e.KindName();
        out += ": ";
        out += e.what();
        if (const auto* arg = dynamic_cast<const ArgumentException*>(&e); arg && !arg->ParamName().empty()) {
            out += " (Parameter '" + arg->ParamName() + "')";
        }
        if (const auto* range = dynamic_cast<const ArgumentOutOfRangeException*>(&e);
            range && range->ActualValue()) {
            out += "\nActual value was " + *range->ActualValue() + ".";
        }
        // Checked after this level's own text is written, so depths 0 to 32 print and deeper
        // causes are dropped.
        if (depth >= kMaxDepth) {
            return;
        }
        // Tested before InnerException(), which for an aggregate holds just the first of its
        // failures.
        if (const auto* aggregate = dynamic_cast<const AggregateException*>(&e)) {
            int index = 0;
            for (const auto& inner : aggregate->InnerExceptions()) {
                out += "\n ---> (Inner Exception #" + std::to_string(index++) + ") ";
                Append(out, inner, depth + 1);
                out += "<---";
            }
        } else if (e.InnerException()) {
            out += "\n ---> ";
            Append(out, e.InnerException(), depth + 1);
            out += "\n   --- End of inner exception ---";
        }
    } catch (const std::exception& e) {
        out += "std::exception: ";
        out += e.what();
    } catch (...) {
        out += "Unknown exception";
    }
}

}  // namespace

std::string ExceptionText(const std::exception_ptr& error) {
    std::string out;
    if (error) {
        Append(out, error, 0);
    }
    return out;
}

std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Ember
