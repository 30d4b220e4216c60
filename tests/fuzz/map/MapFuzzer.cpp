#include "base/Log.h"
#include "play/map/MapRequestData.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The warnings of the lines that the map passes over would drown the fuzzer's own output.
    static const bool Silenced = [] {
        Base::Log::SetSink([](Base::Log::Severity, std::string_view) {});
        return true;
    }();
    (void)Silenced;
    try {
        Game::MapRequestData::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::invalid_argument&) {
        // A duplicate id is the one failure that a description may have.
    }
    return 0;
}
