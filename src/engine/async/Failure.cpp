/*
 * Rethrows the exception being handled to sort it by type; with none in hand, the bare throw ends
 * the program.
 */
#include "engine/async/Failure.h"

#include "base/Log.h"
#include "engine/async/Cancellation.h"

namespace Engine {

void LogCurrentFailure() noexcept {
    try {
        throw;
    } catch (const OperationCanceled&) {
        return;
    } catch (const std::exception& error) {
        Base::Log::Error("{}", error.what());
    } catch (...) {
        Base::Log::Error("Unknown failure");
    }
}

} // namespace Engine
