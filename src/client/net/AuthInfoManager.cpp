#include "client/net/AuthInfoManager.h"

#include <charconv>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Application.h"

namespace Client::Net {

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

AppVersion AppVersion::Parse(std::string_view text) {
    const auto fail = [&] {
        throw Ember::FormatException(
            Ember::Format("\"{0}\" is not a version of dot-separated integers", text));
    };
    AppVersion version;
    version.parts_.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos) {
            fail();
        }
        int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) {
            fail();
        }
        version.parts_.push_back(value);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return version;
}

std::string AppVersion::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (i > 0) {
            text += '.';
        }
        text += std::to_string(parts_[i]);
    }
    return text;
}

void AuthInfoManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& /*serviceLocator*/) {
    SetCurrentVersion(Platform::Application::Version());
}

void AuthInfoManager::SetLastVersion(std::string_view text) {
    if (IsBlank(text)) {
        lastVersion_.reset();
        return;
    }
    lastVersion_ = AppVersion::Parse(text);
}

void AuthInfoManager::SetCurrentVersion(std::string_view text) {
    currentVersion_ = IsBlank(text) ? AppVersion() : AppVersion::Parse(text);
}

}  // namespace Client::Net
