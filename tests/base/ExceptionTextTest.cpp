/*
 * Feeds a table of exception pointers to ExceptionText and compares the whole text. The cases
 * cover a null pointer, parameters and actual values, nested and aggregated causes, an exception
 * that writes its own text, and thrown values of foreign types.
 */
#include "base/ExceptionText.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace Ember {
namespace {

// Writes its whole text itself, causes included as it sees fit.
class OwnTextException : public Exception {
public:
    // The message "hidden" appears in none of the expected texts, which shows that OwnText
    // replaces the usual kind and message.
    explicit OwnTextException(std::exception_ptr inner = nullptr) : Exception("hidden", std::move(inner)) {}
    // Calls back into ExceptionText for the cause. Without a cause the pointer is null and gives
    // an empty text, so the result ends right after "cause: ".
    std::optional<std::string> OwnText() const override { return "own form, cause: " + ExceptionText(InnerException()); }
};

struct TextCase {
    const char* name;
    std::exception_ptr error;
    const char* text;
};

TEST(ExceptionTextTest, NamesTheKindAndCarriesMessageArgumentsAndCauses) {
    // One pointer serves several cases. The aggregate holds it twice, and both entries are still
    // written, numbered #0 and #1.
    const auto cause = std::make_exception_ptr(FormatException("bad digit"));
    const TextCase cases[] = {
        {"none", nullptr, ""},
        {"kind and message", std::make_exception_ptr(GameDesignException("no row")), "GameDesignException: no row"},
        {"parameter", std::make_exception_ptr(ArgumentNullException("name")),
         "ArgumentNullException: Value cannot be null. (Parameter 'name')"},
        {"actual value", std::make_exception_ptr(ArgumentOutOfRangeException("capacity", "0", "too small")),
         "ArgumentOutOfRangeException: too small (Parameter 'capacity')\nActual value was 0."},
        {"cause", std::make_exception_ptr(InvalidOperationException("load failed", cause)),
         "InvalidOperationException: load failed\n ---> FormatException: bad digit\n   --- End of inner exception ---"},
        {"aggregate", std::make_exception_ptr(AggregateException({cause, cause})),
         "AggregateException: One or more errors occurred.\n ---> (Inner Exception #0) FormatException: bad "
         "digit<---\n ---> (Inner Exception #1) FormatException: bad digit<---"},
        {"own text", std::make_exception_ptr(OwnTextException(cause)), "own form, cause: FormatException: bad digit"},
        {"own text inside a cause", std::make_exception_ptr(InvalidOperationException("outer", std::make_exception_ptr(OwnTextException()))),
         "InvalidOperationException: outer\n ---> own form, cause: \n   --- End of inner exception ---"},
        {"standard", std::make_exception_ptr(std::runtime_error("boom")), "std::exception: boom"},
        {"anything else", std::make_exception_ptr(42), "Unknown exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExceptionText(c.error), c.text);
    }
}

}  // namespace
}  // namespace Ember
