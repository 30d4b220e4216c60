#pragma once

#include "base/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game {

struct MapObjectData {
    /// What selecting an object does.
    struct Transition {
        /// The object cannot be selected.
        struct NoneTransition {
            bool operator==(const NoneTransition&) const = default;
            std::string ToString() const;
        };

        struct MapTransition {
            std::string MapId;

            bool operator==(const MapTransition&) const = default;
            std::string ToString() const;
        };

        /// Ends the opening of the map screen.
        struct GameplayTransition {
            std::optional<std::string> Cutscene;

            bool operator==(const GameplayTransition&) const = default;
            std::string ToString() const;
        };

        static Transition None() { return {NoneTransition{}}; }
        static Transition Map(std::string mapId) { return {MapTransition{std::move(mapId)}}; }
        static Transition Gameplay(std::optional<std::string> cutsceneId) {
            return {GameplayTransition{std::move(cutsceneId)}};
        }

        /// Null for a transition of another kind.
        template <class T>
        const T* As() const {
            return std::get_if<T>(&Kind);
        }

        bool operator==(const Transition&) const = default;
        std::string ToString() const;

        std::variant<NoneTransition, MapTransition, GameplayTransition> Kind;
    };

    std::string Id;
    /// An entry that begins with "@" names one of the object's own animations, and any other a cutscene.
    std::vector<std::string> AppearAnimations;
    std::vector<std::string> TransitionAnimations;
    Transition TransitionOption;

    bool operator==(const MapObjectData&) const = default;
};

struct MapRData {
    MapRData() = default;
    /// Throws std::invalid_argument when two objects have one id.
    MapRData(std::string id, std::vector<MapObjectData> objects);

    std::string Id;
    Base::OrderedMap<std::string, MapObjectData> Objects;
};

/// What one opening of the map screen shows. As a text:
///
///     intro>>forest              an optional start cutscene, and the first map
///     ~forest                    the objects of that map follow, one a line
///     gate@@glow>>~town          "@" adds an appear entry, and ">>~" switches to another map
///     well>@splash>>well_scene   ">" adds a transition entry, and ">>" ends the opening, maybe with a cutscene
///     sign                       without ">>" an object cannot be selected
struct MapRequestData {
    /// A blank cutscene is none. Throws std::invalid_argument when two maps have one id.
    MapRequestData(std::string startMap, std::optional<std::string> startCutscene, std::vector<MapRData> mapDatas);

    /// Passes over whatever does not fit the form, and fails only for a duplicate id. It takes linear time.
    static MapRequestData Parse(std::string_view request);

    std::optional<std::string> StartCutscene;
    std::string StartMap;
    Base::OrderedMap<std::string, MapRData> Maps;
};

struct MapResultData {
    std::string SelectedId;
};

/// An entry may carry a note after a colon, which is no part of the cutscene's name.
std::string CutsceneNameIn(std::string_view entry);

} // namespace Game
