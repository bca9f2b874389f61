/*
 * Supplies the known contents that both sides of the kill test work from: the child calls Fill on
 * its provider's live sections before a save, and the test calls Texts for the file texts to
 * expect. The two agree because the values come from the same Fill and the texts from each section
 * type's own Write. A new value in Fill therefore needs no change in the test.
 */
#pragma once
// The two complete generations of the client-local sections that the kill test's child saves
// in turn, and their file texts, which the test compares every file with.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "client/persistence/sections/OfferPopupAutoOpenSaveData.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/PvpRoomManagerSaveData.h"
#include "client/persistence/sections/SettingsData.h"
#include "records/core/JournalRecord.h"

namespace KillTest {

// A section of a type not named here stays as it is, so its text is the same in both generations.
inline void Fill(Meta::Managers::SaveData::AbstractSaveData& section, int generation) {
    if (auto* settings = dynamic_cast<Client::SettingsData*>(&section)) {
        settings->MusicValue = generation == 0 ? 0.25F : 0.75F;
    } else if (auto* nicknames = dynamic_cast<Client::PvpNicknameManagerSaveData*>(&section)) {
        nicknames->Offset = 10 + generation;
        // Three times "name-0" or four times "name-1": length and content both change.
        nicknames->Nicknames.assign(static_cast<size_t>(3 + generation), "name-" + std::to_string(generation));
    } else if (auto* room = dynamic_cast<Client::PvpRoomManagerSaveData*>(&section)) {
        room->LastUpdateTs = 1000 + generation;
    } else if (auto* offers = dynamic_cast<Client::OfferPopupAutoOpenSaveData*>(&section)) {
        offers->nextPopupTs = 2000 + generation;
    } else if (auto* journal = dynamic_cast<Client::JournalContainerSaveData*>(&section)) {
        // The child fills the same object round after round; without the clear the records would
        // pile up.
        journal->Journal.clear();
        const int64_t count = 1000 + generation;
        for (int64_t id = 1; id <= count; ++id) {
            journal->Journal.push_back(std::make_shared<const Meta::Journal::JournalRecord>(
                id, 1700000000 + id, "Cmd" + std::to_string(generation), R"({"Value":)" + std::to_string(id) + "}"));
        }
    }
}

// Section name -> file text of that generation, for the seven client-local sections.
inline std::map<std::string, std::string> Texts(int generation) {
    std::map<std::string, std::string> texts;
    for (const auto& registration : Client::SaveDataProvider::LocalRegistrations()) {
        const auto& type = *registration.Section;
        // A new section, so whatever Fill leaves alone has its default here, and the child's
        // loaded section must hold the same for the texts to match.
        auto section = type.Create();
        Fill(*section, generation);
        texts[std::string(type.Entry.SavablePath)] = type.Write(*section);
    }
    return texts;
}

}  // namespace KillTest
