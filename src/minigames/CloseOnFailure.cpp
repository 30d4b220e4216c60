/*
 * Awaits the work and lets success and cancellation through unchanged; after another failure it
 * logs and closes the screen.
 */
#include "minigames/CloseOnFailure.h"

#include "engine/async/Failure.h"

namespace Game {

using namespace Engine;

Task<> CloseOnFailure(Task<> work, ScreenType screen, std::reference_wrapper<INavigationService> navigation) {
    try {
        co_return co_await std::move(work);
    } catch (const OperationCanceled&) {
        throw;
    } catch (...) {
        LogCurrentFailure();
    }
    // Outside the handler, because C++ allows no co_await within a catch block.
    co_await navigation.get().CloseIfShown(screen);
}

} // namespace Game
