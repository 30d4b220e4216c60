#pragma once

#include "base/RecordText.h"

namespace Corvantis::Messages::Save {

/// Asks for the file to be rewritten from the records as they stand.
struct Attempt {
    bool operator==(const Attempt&) const = default;
    std::string ToString() const { return Base::RecordText("Attempt").ToString(); }
};

struct Saved {
    bool operator==(const Saved&) const = default;
    std::string ToString() const { return Base::RecordText("Saved").ToString(); }
};

/// The file could not be written; the next request tries again.
struct Failed {
    bool operator==(const Failed&) const = default;
    std::string ToString() const { return Base::RecordText("Failed").ToString(); }
};

struct Loaded {
    bool operator==(const Loaded&) const = default;
    std::string ToString() const { return Base::RecordText("Loaded").ToString(); }
};

} // namespace Corvantis::Messages::Save
