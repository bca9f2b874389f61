#include "records/MetaSaveDataList.h"

#include "records/MetaSaveDataListHalves.h"

namespace Meta::Managers::SaveData {

const std::vector<SaveDataType>& MetaSaveDataList::RegisteredMetaSaveDataTypes() {
    // The order is part of the contract with the server; never sort or reorder it. The list
    // is made in two files, each instantiating the readers of its half, so neither compile
    // grows past a minute.
    static const std::vector<SaveDataType> types = [] {
        std::vector<SaveDataType> list;
        list.reserve(49);
        AppendMetaSaveDataTypes1(list);
        AppendMetaSaveDataTypes2(list);
        return list;
    }();
    return types;
}

}  // namespace Meta::Managers::SaveData
