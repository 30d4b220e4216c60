#pragma once

#include "engine/json/Json.h"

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
    /// Sets the saved fields that the object names and keeps the others. Throws when it cannot be read.
    virtual void Populate(const Engine::JsonReader& json) = 0;
};

} // namespace Corvantis::Common
