#pragma once
// The error kinds of the whole project. Each carries its message exactly as the
// game and the server word it; an optional cause travels as an exception_ptr.

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ember {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), message_(message), inner_(std::move(inner)) {}

    const char* what() const noexcept override { return message_.c_str(); }
    std::string Message() const { return message_; }
    const std::exception_ptr& InnerException() const { return inner_; }

    // Puts where the failure happened (a file, a line, a member) in front of the message,
    // keeping the kind and the message's own words: "troops.json: line 3, column 14: ...".
    void AddContext(std::string_view context) {
        if (!context.empty()) message_ = std::string(context) + ": " + message_;
    }

    // The error kind's own name, for logged exception texts (never typeid).
    virtual const char* KindName() const noexcept { return "Exception"; }

    // A kind that writes its own full textual form returns it here; ExceptionText then prints
    // it in place of the kind name, message and causes.
    virtual std::optional<std::string> OwnText() const { return std::nullopt; }

private:
    std::string message_;
    std::exception_ptr inner_;
};

#define EMBER_DECLARE_EXCEPTION(Name, Base)                                                   \
    class Name : public Base {                                                                \
    public:                                                                                   \
        explicit Name(const std::string& message, std::exception_ptr inner = nullptr)         \
            : Base(message, std::move(inner)) {}                                              \
        const char* KindName() const noexcept override { return #Name; }                      \
    };

EMBER_DECLARE_EXCEPTION(GameDesignException, Exception)
EMBER_DECLARE_EXCEPTION(GameLogicMetaException, Exception)
EMBER_DECLARE_EXCEPTION(InvalidOperationException, Exception)
EMBER_DECLARE_EXCEPTION(NotSupportedException, Exception)
EMBER_DECLARE_EXCEPTION(NotImplementedException, Exception)
EMBER_DECLARE_EXCEPTION(FormatException, Exception)
EMBER_DECLARE_EXCEPTION(OverflowException, Exception)
EMBER_DECLARE_EXCEPTION(InvalidCastException, Exception)
EMBER_DECLARE_EXCEPTION(KeyNotFoundException, Exception)
EMBER_DECLARE_EXCEPTION(NullReferenceException, Exception)
EMBER_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception)
// Bytes that do not follow the format they claim (a broken compressed stream).
EMBER_DECLARE_EXCEPTION(InvalidDataException, Exception)

// Argument errors also name the parameter; the message stays the caller's text alone.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {},
                               std::exception_ptr inner = nullptr)
        : Exception(message, std::move(inner)), paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }
    const char* KindName() const noexcept override { return "ArgumentException"; }

private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName = {},
                                   const std::string& message = "Value cannot be null.")
        : ArgumentException(message, std::move(paramName)) {}
    const char* KindName() const noexcept override { return "ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(
        std::string paramName = {},
        const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, std::move(paramName)) {}

    // Also records the offending value, as text.
    ArgumentOutOfRangeException(std::string paramName, std::string actualValue,
                                const std::string& message)
        : ArgumentException(message, std::move(paramName)), actualValue_(std::move(actualValue)) {}

    const std::optional<std::string>& ActualValue() const { return actualValue_; }
    const char* KindName() const noexcept override { return "ArgumentOutOfRangeException"; }

private:
    std::optional<std::string> actualValue_;
};

// A cancellation observed by the work that was cancelled; the default text is the one every
// cancelled wait reports.
class OperationCanceledException : public Exception {
public:
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.",
                                        std::exception_ptr inner = nullptr)
        : Exception(message, std::move(inner)) {}
    const char* KindName() const noexcept override { return "OperationCanceledException"; }
};

// What awaiting a cancelled task throws.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(const std::string& message = "A task was canceled.",
                                   std::exception_ptr inner = nullptr)
        : OperationCanceledException(message, std::move(inner)) {}
    const char* KindName() const noexcept override { return "TaskCanceledException"; }
};

// Several failures at once; the inner errors keep the order they were collected in.
class AggregateException : public Exception {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner,
                                const std::string& message = "One or more errors occurred.")
        : Exception(message, inner.empty() ? nullptr : inner.front()), inner_(std::move(inner)) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_; }
    const char* KindName() const noexcept override { return "AggregateException"; }

private:
    std::vector<std::exception_ptr> inner_;
};

#undef EMBER_DECLARE_EXCEPTION

// Runs read() and puts context in front of the message of any project error it throws.
template <class F>
decltype(auto) InContext(std::string_view context, F&& read) {
    try {
        return read();
    } catch (Exception& e) {
        e.AddContext(context);
        throw;
    }
}

}  // namespace Ember
