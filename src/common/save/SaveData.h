#pragma once

#include "common/save/ISaveData.h"

#include <string_view>
#include <vector>

namespace Corvantis::Common {

/// The save records, one of each type, in the order in which they were added.
class SaveData {
public:
    /// Throws std::invalid_argument for a second record of a type.
    void Add(ISaveData& record);

    bool Has(std::string_view typeName) const;
    const std::vector<ISaveData*>& Data() const { return _data; }

private:
    std::vector<ISaveData*> _data;
};

} // namespace Corvantis::Common
