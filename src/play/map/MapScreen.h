#pragma once

#include "play/map/MapRequestData.h"
#include "shell/screens/BaseScreen.h"

namespace Game {

class CutsceneService;
class Map;
class MapFactory;
struct MapData;

/// Shows the maps of a description until the player selects an object that ends the opening.
class MapScreen final : public BasePayloadedScreen<MapRequestData>, public IResultableScreen<MapResultData> {
public:
    MapScreen(const ScreenParts& screen, Engine::Node& mapContainer)
        : BasePayloadedScreen(screen), _mapContainer(mapContainer) {}

    void Construct(MapData& mapData, CutsceneService& cutsceneService, MapFactory& mapFactory);

    /// Ends as cancelled when the screen closes first: by its back button, or by itself when a map is missing.
    Engine::Task<MapResultData> ResultAsync(Engine::CancellationToken token) override;

private:
    void OnOpen(const MapRequestData& data) override;
    void OnBeforeHide() override;
    void OnClose() override;

    void ProcessMap(const std::string& mapId);
    void SetupMap(const MapRData& mapData);
    void HideMap();
    void RecordRevealedObjects() const;
    void StartCutscene(const std::optional<std::string>& entry) const;

    Engine::Node& _mapContainer;
    MapData* _mapData = nullptr;
    CutsceneService* _cutsceneService = nullptr;
    MapFactory* _mapFactory = nullptr;
    Map* _currentMap = nullptr;
    std::optional<MapRequestData> _currenRequestData;
    std::optional<MapObjectData::Transition::GameplayTransition> _gameplayTransition;
};

} // namespace Game
