#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Component.h"
#include "engine/tween/Motion.h"
#include "play/map/MapRequestData.h"

#include <set>

namespace Game {

class ClampElasticScrollRect;
class CutsceneService;
class MapObject;

/// One map with its objects. Its id is the name of its node.
class Map final : public Engine::Component {
public:
    struct Parts {
        /// Centred in the map's node, which for a map that scrolls is the viewport.
        Engine::Node& Content;
        /// Only a map that scrolls has one.
        ClampElasticScrollRect* EdgeLimiter = nullptr;
    };

    explicit Map(const Parts& parts) : _parts(parts) {}
    void Construct(CutsceneService& cutsceneService) { _cutsceneService = &cutsceneService; }

    const std::string& Id() const;
    bool IsDynamic() const { return _parts.EdgeLimiter != nullptr; }
    const std::vector<MapObject*>& MapObjects() const { return _mapObjects; }

    /// The objects that were revealed before are there at once; then the described ones appear in turn.
    void Show(MapRData requestData, const std::set<std::string>& initialRevealedObjects);
    /// Also ends an appearance or a selection that is under way.
    void Hide();

    /// Whether a tap on an object selects it: not while objects appear or a selection plays.
    bool IsIdle() const { return _idling; }
    /// An object that the player selected, once its transition entries have played.
    Engine::Observable<MapObjectData> SelectedCommand() const { return _selectCommand; }

    Engine::Task<> AnimateAppearing();
    Engine::Task<> AnimateSelection(MapObject* mapObject);
    /// Moves the target as near to the middle as the edges of the content allow.
    Engine::Task<> CenterOn(const Engine::Node& target);

private:
    void OnCreated() override;

    Engine::Task<> Appear(MapObjectData data, Engine::CancellationToken token);
    Engine::Task<> Select(MapObject* mapObject);
    Engine::Task<> PlayEntry(MapObject* mapObject, std::string entry, Engine::CancellationToken token);
    Engine::Task<> MoveContent(Engine::Motion motion);
    void Stick(bool hard) const;

    Parts _parts;
    CutsceneService* _cutsceneService = nullptr;
    std::vector<MapObject*> _mapObjects;
    MapRData _mapData;
    bool _idling = false;
    Engine::CancellationTokenSource _showing;
    Engine::MotionHandle _contentMotion;
    Engine::ReactiveCommand<MapObjectData> _selectCommand;
};

} // namespace Game
