#pragma once
// A save section's state hash, and the section read back from its file form, for the tests of
// the sections' members and defaults.

#include <cstdint>
#include <memory>
#include <string>

#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace TestSupport {

template <class T>
int32_t Hash(const T& data) {
    Meta::Utils::Serialization::HashEncoder encoder;
    return encoder.CalcHash(data);
}

template <class T>
std::unique_ptr<T> ReadBack(const std::string& text) {
    auto read = Meta::Managers::SaveData::SaveDataFile::Read<T>(text);
    return std::unique_ptr<T>(static_cast<T*>(read.release()));
}

}  // namespace TestSupport
