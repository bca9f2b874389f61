#include <gtest/gtest.h>

#include <string>

#include "records/MetaSaveDataList.h"
#include "support/Golden.h"

namespace {

using Meta::Managers::SaveData::MetaSaveDataList;

// The server reads the sections in this order, so the list, made in two files, must keep it.
TEST(SaveSectionOrder, TheRegisteredSectionsKeepTheirCommittedOrder) {
    std::string lines;
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        lines += std::string(type.FullName) + "\n";
    }
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/records/golden/save_section_order.txt", lines);
}

}  // namespace
