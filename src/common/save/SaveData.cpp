/*
 * Collects pointers to records that it does not own, so a record must outlive the list. Add asks
 * Has for the type's name before it appends, so a refused record leaves the list unchanged.
 */
#include "common/save/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Corvantis::Common {

void SaveData::Add(ISaveData& record) {
    const auto typeName = record.Type().FullName;
    if (Has(typeName)) throw std::invalid_argument(fmt::format("The save record {} is registered twice", typeName));
    _data.push_back(&record);
}

bool SaveData::Has(std::string_view typeName) const {
    return std::ranges::any_of(_data, [=](const ISaveData* record) { return record->Type().FullName == typeName; });
}

} // namespace Corvantis::Common
