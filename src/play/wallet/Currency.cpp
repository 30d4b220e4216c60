/*
 * Reads a whole amount and has the reader fail it when it is below zero; zero passes.
 */
#include "play/wallet/Currency.h"

#include "engine/json/JsonReader.h"

namespace Game {

std::int64_t ReadAmount(const Engine::JsonReader& json) {
    const auto amount = json.As<std::int64_t>();
    if (amount < 0) json.Fail("must not be negative");
    return amount;
}

} // namespace Game
