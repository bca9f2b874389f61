#pragma once
// The developer menu's dump button, which writes every loaded save section into a new dated
// folder under the saves root, and the upload of one section file to the game server as the
// player's stored copy.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <typeindex>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/resources/SerializedMembers.h"

namespace DevTools {

class UICheatsSaveToFiles final : public Client::UIComponentBase {
public:
    UICheatsSaveToFiles();
    ~UICheatsSaveToFiles() override;

    // "Dump_L<level> dd.MM.yyyy HH;mm;ss <user>".
    static std::string DumpFolderName(int32_t level, const std::tm& localTime, std::string_view userId);
    // The dump at the device's local time now; without a provider nothing happens. A user id
    // that is not a plain name fails with ArgumentException and nothing is written.
    static void DumpSaves();
    static void DumpSaves(const std::tm& localTime);

    // Reads the file at path (a dump folder and a file name under the saves root) as a section
    // of the registered type, puts it in place of the loaded one and sends it in one
    // "SaveUserData" request; any failure ends the task with it.
    static Client::Tasks::Task<void> UploadSave(std::string path, std::type_index type);

    static const Platform::SerializedMembers<UICheatsSaveToFiles>& Serialized();

protected:
    void Initialize() override;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsSaveToFiles, "DevTools.UICheatsSaveToFiles")
