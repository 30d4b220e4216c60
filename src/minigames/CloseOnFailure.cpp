#include "minigames/CloseOnFailure.h"

#include "engine/async/Failure.h"

namespace Game {

using namespace Engine;

Task<> CloseOnFailure(Task<> work, ScreenType screen, INavigationService& navigation) {
    try {
        co_return co_await std::move(work);
    } catch (const OperationCanceled&) {
        throw;
    } catch (...) {
        LogCurrentFailure();
    }
    co_await navigation.CloseIfShown(screen);
}

} // namespace Game
