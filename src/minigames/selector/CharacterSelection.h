/*
 * Holds what passes between the character selector's screen and its caller: the ids of each gender
 * go in, and the chosen id and gender come out.
 */
#pragma once

#include <string>
#include <vector>

namespace Game {

enum class Gender { None = 0, Male = 1, Female = 2 };

struct CharacterSelectorPayload {
    Gender StartGender = Gender::None;
    std::vector<std::string> MaleIds;
    std::vector<std::string> FemaleIds;

    bool operator==(const CharacterSelectorPayload&) const = default;
};

struct CharacterSelectorResult {
    std::string SelectedId;
    // The type is qualified because the member of the same name hides it inside the struct.
    Game::Gender Gender = Game::Gender::None;

    bool operator==(const CharacterSelectorResult&) const = default;
};

} // namespace Game
