#pragma once

namespace Corvantis::Common {

class ISaveService {
public:
    virtual ~ISaveService() = default;

    /// Copies the live state into every record and asks the auto-save for a write.
    virtual void Save() = 0;
    /// Copies every record into the live state.
    virtual void Load() = 0;
    /// Writes the records as they stand. Does nothing until the file has been loaded or reset. A write that fails
    /// publishes Messages::Save::Failed and throws.
    virtual void SaveToFile() = 0;
    /// Reads the file into the records; one that cannot be read gets its defaults.
    virtual void LoadFromFile() = 0;
    /// Deletes the file and gives every record its defaults. The live state stays until the next Load.
    virtual void ResetToDefault() = 0;
    /// Keeps a copy of the file as it was read beside it, unless it has been written since: for progress that the
    /// game could not take in, such as a position in a passage that an update of the story took away.
    virtual void KeepFileAsRead() = 0;
};

} // namespace Corvantis::Common
