#pragma once

#include "engine/async/Task.h"

#include <array>
#include <utility>

namespace Corvantis::Common {

enum class InitializationStatus {
    /// Not run yet. A step that ends here stops the start-up.
    None = 0,
    FailureBlocking = 4,
    /// Logged, and the start-up goes on.
    Failure = 5,
    Success = 10,
};

constexpr auto EnumNames(InitializationStatus) {
    using enum InitializationStatus;
    return std::array{std::pair{None, "None"}, std::pair{FailureBlocking, "FailureBlocking"},
                      std::pair{Failure, "Failure"}, std::pair{Success, "Success"}};
}

/// A start-up step. It sets its status before the task of InitializeAsync completes.
class IGameInitializable {
public:
    virtual ~IGameInitializable() = default;

    virtual InitializationStatus Status() const = 0;
    virtual Engine::Task<> InitializeAsync() = 0;
};

/// A start-up step that keeps its own status.
class GameInitializable : public IGameInitializable {
public:
    InitializationStatus Status() const final { return _status; }

protected:
    void SetStatus(InitializationStatus status) { _status = status; }

private:
    InitializationStatus _status = InitializationStatus::None;
};

/// Started once every start-up step of its scope has passed.
class IGameStartable {
public:
    virtual ~IGameStartable() = default;

    virtual void Start() = 0;
};

} // namespace Corvantis::Common
