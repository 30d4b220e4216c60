#pragma once

#include "engine/json/Json.h"

#include <stdexcept>
#include <string_view>

namespace Engine {
class JsonReader;
}

namespace Corvantis::Common {

/// What a record is called in the save file. Players' files hold these names, so they never change.
struct SaveRecordType {
    std::string_view FullName;
    std::string_view Module = "GameModule";
};

/// What Populate throws when it has read all of a text but some entries, which it refused and set to their defaults.
/// The record keeps what it read; the message says what was refused.
class PartlyDamaged final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The saved copy of one feature's state.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    /// Sets the saved fields to those of a new player.
    virtual void Default() = 0;
    /// Copies the live state into the saved fields.
    virtual void Save() = 0;
    /// Copies the saved fields into the live state.
    virtual void Load() = 0;

    virtual SaveRecordType Type() const = 0;
    virtual Engine::Json ToJson() const = 0;
    /// The members that ToJson leaves out while they hold these values.
    virtual Engine::Json LeftOut() const;
    /// Sets the saved fields that the object names and keeps the others. Throws when it cannot be read, and
    /// PartlyDamaged when only some of its entries cannot.
    virtual void Populate(const Engine::JsonReader& json) = 0;
};

} // namespace Corvantis::Common
