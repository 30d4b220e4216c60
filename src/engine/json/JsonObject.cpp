/*
 * Hashes member names for the slots of JsonObject. HashText feeds a text to a SipState in blocks
 * of eight bytes, adds a last block with the leftover bytes and the length, and then takes the
 * result. The key must stay the same while any index exists, since its slots were chosen with it.
 */
#include "engine/json/JsonObject.h"

#include <array>
#include <random>

namespace Engine {

namespace {

struct HashKey {
    std::uint64_t First;
    std::uint64_t Second;
};

HashKey DrawHashKey() {
    std::random_device device;
    // The device gives 32 bits a call, so each half of the key takes two.
    const auto draw = [&device] { return (std::uint64_t{device()} << 32) | device(); };
    return {draw(), draw()};
}

/// The state of a SipHash with one round per block and three at the end: a keyed hash that is quick on short texts.
class SipState {
public:
    explicit SipState(const HashKey& key)
        : _v{key.First ^ 0x736f'6d65'7073'6575, key.Second ^ 0x646f'7261'6e64'6f6d, key.First ^ 0x6c79'6765'6e65'7261,
             key.Second ^ 0x7465'6462'7974'6573} {}

    void Absorb(std::uint64_t block) {
        _v[3] ^= block;
        Round();
        _v[0] ^= block;
    }

    std::uint64_t Finish() {
        _v[2] ^= 0xff;
        for (int round = 0; round < 3; ++round) Round();
        return _v[0] ^ _v[1] ^ _v[2] ^ _v[3];
    }

private:
    void Round() {
        auto& [v0, v1, v2, v3] = _v;
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    }

    std::array<std::uint64_t, 4> _v;
};

// Takes at most eight bytes, since a longer shift would be undefined; "AB" gives 0x4241.
std::uint64_t LittleEndianBlock(std::string_view bytes) {
    std::uint64_t block = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index)
        block |= std::uint64_t{static_cast<unsigned char>(bytes[index])} << (8 * index);
    return block;
}

} // namespace

std::uint64_t HashText(std::string_view text) {
    static const HashKey key = DrawHashKey();
    SipState state(key);
    const auto whole = text.size() - text.size() % 8;
    for (std::size_t offset = 0; offset < whole; offset += 8) state.Absorb(LittleEndianBlock(text.substr(offset, 8)));
    // At most seven bytes are left, so the top byte is free for the length: 11 bytes leave three
    // here, with 11 above them.
    state.Absorb(LittleEndianBlock(text.substr(whole)) | (std::uint64_t{text.size() & 0xff} << 56));
    return state.Finish();
}

} // namespace Engine
