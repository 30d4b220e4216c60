#pragma once

namespace Engine {

class IRandom {
public:
    virtual ~IRandom() = default;

    /// A uniform integer from `low` up to, but not including, `high`; `low` when that range is empty.
    virtual int Range(int low, int high) = 0;
};

} // namespace Engine
