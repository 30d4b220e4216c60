#include "play/map/MapScreen.h"

#include "engine/async/FrameLoop.h"
#include "play/cutscenes/CutsceneService.h"
#include "play/map/Map.h"
#include "play/map/MapData.h"
#include "play/map/MapFactory.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

using namespace Engine;
using Transition = MapObjectData::Transition;

void MapScreen::Construct(MapData& mapData, CutsceneService& cutsceneService, MapFactory& mapFactory) {
    _mapData = &mapData;
    _cutsceneService = &cutsceneService;
    _mapFactory = &mapFactory;
}

Task<MapResultData> MapScreen::ResultAsync(CancellationToken) {
    const auto closed = ClosedCancellationToken();
    while (_currentMap) {
        const auto selected = co_await _currentMap->SelectedCommand().Next(closed);
        if (const auto* transition = selected.TransitionOption.As<Transition::MapTransition>()) {
            ProcessMap(transition->MapId);
            continue;
        }
        // The player may have pressed the back button while the selection was playing.
        co_await Loop().WaitUntil([this] { return IsVisible(); }, closed);

        if (const auto* transition = selected.TransitionOption.As<Transition::GameplayTransition>()) {
            _gameplayTransition = *transition;
        }
        RecordRevealedObjects();
        co_return MapResultData{selected.Id};
    }
    throw OperationCanceled();
}

void MapScreen::OnOpen(const MapRequestData& data) {
    _gameplayTransition.reset();
    _currenRequestData = data;
    StartCutscene(data.StartCutscene);
    ProcessMap(data.StartMap);
}

void MapScreen::OnBeforeHide() {
    if (const auto transition = std::exchange(_gameplayTransition, {})) StartCutscene(transition->Cutscene);
}

void MapScreen::OnClose() {
    HideMap();
}

void MapScreen::ProcessMap(const std::string& mapId) {
    try {
        const auto* block = _currenRequestData->Maps.Find(mapId);
        if (!block) throw std::out_of_range("Map with id " + mapId + " not found in the map description");
        SetupMap(*block);
    } catch (const std::exception&) {
        LogCurrentFailure();
        HideMap();
        Forget(CloseSelfNextFrame());
    }
}

void MapScreen::SetupMap(const MapRData& mapData) {
    HideMap();
    _currentMap = &_mapFactory->Create(mapData.Id, _mapContainer);
    const auto revealed = _mapData->RevealedObjects.find(mapData.Id);
    _currentMap->Show(mapData,
                      revealed != _mapData->RevealedObjects.end() ? revealed->second : std::set<std::string>());
}

void MapScreen::HideMap() {
    if (auto* map = std::exchange(_currentMap, nullptr)) map->Hide();
}

void MapScreen::RecordRevealedObjects() const {
    for (const auto& [mapId, block] : _currenRequestData->Maps) {
        auto& revealed = _mapData->RevealedObjects[mapId];
        for (const auto& [id, object] : block.Objects) {
            if (std::ranges::count(object.TransitionAnimations, "hide") > 0) {
                revealed.erase(id);
            } else {
                revealed.insert(id);
            }
        }
    }
}

void MapScreen::StartCutscene(const std::optional<std::string>& entry) const {
    if (entry && !entry->empty()) Forget(_cutsceneService->PlayAsync(CutsceneNameIn(*entry)));
}

} // namespace Game
