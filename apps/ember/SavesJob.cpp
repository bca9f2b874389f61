/*
 * Reports for each client-local save section where it would load from, or why it is damaged. The
 * arguments settle the persistent folder and the user; without a user, the override stored in that
 * folder is read. The folder is then installed in the application's paths, the save provider is
 * built and inspects its sections, and one line per section and a total are printed.
 */
#include "SavesJob.h"

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "InstallFolders.h"
#include "base/ExceptionText.h"
#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "base/JsonText.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "platform/Application.h"
#include "platform/DevicePreferences.h"
#include "platform/storage/DurableFile.h"

namespace Ember {

namespace {

const char* SourceName(Client::SaveDataProvider::Source source) {
    switch (source) {
        case Client::SaveDataProvider::Source::File:
            return "file";
        case Client::SaveDataProvider::Source::RootFile:
            return "root file";
        case Client::SaveDataProvider::Source::BuiltInDefault:
            return "built-in default";
        case Client::SaveDataProvider::Source::New:
            break;
    }
    return "new";
}

// The error's message alone, on one line.
std::string OneLine(const std::exception_ptr& error) {
    std::string text;
    try {
        // Rethrowing gives access to the exception inside the pointer; one that is not a
        // std::exception falls back to ExceptionText.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = ExceptionText(error);
    }
    // A carriage return and line feed become two spaces, so a long message cannot break the
    // report's one line per section.
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// The user override the client stored in the folder's device preferences, as its next start
// reads it; the file is only read, never moved or repaired. A file that is there but cannot be
// read fails with FormatException naming it.
std::string StoredOverride(const std::filesystem::path& persistent) {
    const std::filesystem::path file = persistent / Platform::JsonFilePreferences::FileName;
    std::error_code ec;
    // symlink_status does not follow a link, so a link to a missing file counts as there and fails
    // at the read, instead of passing for no override.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
    boost::json::value stored;
    try {
        stored = ParseJson(Platform::Storage::ReadOutsideFile(file));
    } catch (const Exception& e) {
        throw FormatException(Excerpt(file.string()) + ": the device preferences cannot be read: " + e.what());
    }
    if (!stored.is_object()) {
        throw FormatException(Excerpt(file.string()) + ": the device preferences must be a JSON object");
    }
    // What the client takes: an object of texts.
    for (const auto& member : stored.as_object()) {
        if (!member.value().is_string()) {
            throw FormatException(Excerpt(file.string()) + ": member " + Excerpt(member.key()) + " must be a text");
        }
    }
    const auto* user = stored.as_object().if_contains("AuthPlayerOverride");
    // as_string finds the right type here, since the loop above refused every member that is not a
    // text. An absent member gives the empty text, as an absent file does.
    return user != nullptr ? std::string(user->as_string()) : std::string();
}

}  // namespace

void PrintSavesUsage(std::ostream& out) {
    out << "usage: ember saves [--persistent DIR] [--user NAME]\n"
           "  Reads the client-local save sections (default persistent folder: persistent/ beside\n"
           "  the program; built-in defaults from ./data/SaveData) and prints where each one loads\n"
           "  from, writing nothing. Without --user, the user override the client stored there.\n";
}

int RunSavesJob(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // Taken from the running binary, so the default does not depend on the current directory.
    std::filesystem::path persistent = std::filesystem::canonical("/proc/self/exe").parent_path() / "persistent";
    std::optional<std::string> user;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option in last place has no value and falls through to the error: "--user" alone is
        // reported as unknown or incomplete and returns 2.
        if (argument == "--persistent" && i + 1 < arguments.size()) {
            persistent = arguments[++i];
        } else if (argument == "--user" && i + 1 < arguments.size()) {
            user = arguments[++i];
        } else if (argument == "--help" || argument == "-h") {
            PrintSavesUsage(out);
            return 0;
        } else {
            err << "ember: unknown or incomplete argument '" << Excerpt(argument) << "'\n";
            PrintSavesUsage(err);
            return 2;
        }
    }
    // Asked after the loop, when the folder is final. An empty name passed with --user still
    // counts as given, so the stored override is not read.
    if (!user) {
        try {
            user = StoredOverride(persistent);
        } catch (const FormatException& e) {
            err << "ember: " << e.what() << "\n";
            return 2;
        }
    }
    // The other paths stay as they were. The provider below is handed no persistent folder, so
    // this is installed before it is built.
    Platform::ApplicationPaths paths = Platform::Application::Paths();
    paths.PersistentDataPath = persistent;
    Platform::Application::Install(paths);

    std::unique_ptr<Client::SaveDataProvider> provider;
    try {
        provider = std::make_unique<Client::SaveDataProvider>(
            nullptr, *user, Client::SaveDataProvider::DataFolderTexts(InstalledDataFolder()),
            Client::SaveDataProvider::LocalRegistrations());
    } catch (const ArgumentException& e) {
        err << "ember: " << e.Message() << "\n";
        return 2;
    }
    int damaged = 0;
    const auto sections = provider->InspectLocalSections();
    for (const auto& section : sections) {
        // The inspection keeps an error with its section, so one damaged section does not hide the
        // others.
        if (section.Error) {
            ++damaged;
            out << section.Name << ": damaged: " << OneLine(section.Error) << "\n";
            continue;
        }
        out << section.Name << ": " << SourceName(section.From);
        // The cast gives null for the other kinds of section and for a null pointer, so only the
        // journal gets a count.
        if (const auto* journal = dynamic_cast<const Client::JournalContainerSaveData*>(section.Section.get())) {
            out << ", " << journal->Journal.size() << " unconfirmed records";
        }
        out << "\n";
    }
    out << "saves: " << sections.size() << " local sections, " << damaged << " damaged\n";
    return damaged == 0 ? 0 : 1;
}

}  // namespace Ember
