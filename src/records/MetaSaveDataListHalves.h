#pragma once

#include <vector>

#include "records/MetaSaveDataList.h"

namespace Meta::Managers::SaveData {

// The first and the second half of the registered sections, appended in their order.
void AppendMetaSaveDataTypes1(std::vector<SaveDataType>& types);
void AppendMetaSaveDataTypes2(std::vector<SaveDataType>& types);

}  // namespace Meta::Managers::SaveData
