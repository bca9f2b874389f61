#pragma once
// The usual handler: rule by rule it chooses the text to print, whether the failure counts as
// handled, and whether each collected code is reported as "error_with_code". It never opens a
// window: the catch site's print callback decides what the text becomes. Made at the catch
// site, thrown away after use; main thread only.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "client/persistence/handlers/IExceptionHandler.h"

namespace Client {

class StandardExceptionHandler : public IExceptionHandler {
public:
    // (exception, description text, codes).
    using PrintExceptionDelegate =
        std::function<void(const std::exception_ptr&, const std::string&, const std::vector<std::string>&)>;

    struct ValidExceptionEntry {
        std::optional<std::string> Message;
        StandardExceptionHandler::PrintExceptionDelegate PrintExceptionDelegate;
    };

    static constexpr const char* NetworkErrorKey = "description_network_error_arena";
    static constexpr const char* InternalErrorKey = "caption_internal_error";
    static constexpr const char* TimeCheatedText = "GetBattleLimitResult.RefreshAt is lesser than now. Time is cheated. ";

    // printException may be empty: then nothing is printed. consumeAll: an unrecognised failure
    // still prints the internal-error text.
    StandardExceptionHandler(PrintExceptionDelegate printException, bool consumeAll);

    bool Handle(const std::exception_ptr& exception, const std::vector<std::string>& codes) override;
    // With no codes, so nothing is reported.
    bool Handle(const std::exception_ptr& exception);

    // A failure of exactly type T is then printed with message through print, handled and not
    // reported. A second registration of T fails.
    template <class T>
    void SetValidException(std::optional<std::string> message, PrintExceptionDelegate print) {
        AddValidException(typeid(T), ValidExceptionEntry{std::move(message), std::move(print)});
    }

    // Calls the print callback when one is set.
    void Print(const std::exception_ptr& exception, const std::string& description,
               const std::vector<std::string>& codes) const;

protected:
    struct HandleResult {
        bool Handled = false;
        bool Report = false;
    };

    virtual HandleResult HandleInternal(const std::exception_ptr& exception, const std::vector<std::string>& codes);

private:
    void AddValidException(std::type_index type, ValidExceptionEntry entry);

    PrintExceptionDelegate printException_;
    bool consumeAll_;
    std::unordered_map<std::type_index, ValidExceptionEntry> validExceptions_;
};

}  // namespace Client
