/*
 * Drives the gameplay state machine with two small states on a loop whose time is moved by hand.
 * It checks that a state is built once, that leaving it ends its work, and that one state may
 * enter another while it is being entered itself. The states write to a shared journal, and the
 * tests compare the order of its lines.
 */
#include "play/machine/GameplayState.h"
#include "support/ManualClock.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Engine;
using namespace testing;

struct Journal {
    std::vector<std::string> Lines;
};

class Waiting final : public GameplayState {
public:
    Waiting(GameplayStateMachine& machine, Journal& journal) : GameplayState(machine), _journal(journal) {
        // Written once for each object, so a state built anew on its second entry would show.
        _journal.Lines.emplace_back("built");
    }

private:
    // The token belongs to this visit: leaving cancels it, which ends the delay in Work before
    // "done" is written.
    void OnEnter() override { Forget(Work(ExitStateCancelationToken())); }
    void OnExit() override { _journal.Lines.emplace_back("left"); }

    Task<> Work(CancellationToken token) {
        co_await Machine().Loop().Delay(1s, token);
        _journal.Lines.emplace_back("done");
    }

    Journal& _journal;
};

class Passing final : public PayloadedGameplayState<std::string> {
public:
    Passing(GameplayStateMachine& machine, Journal& journal) : PayloadedGameplayState(machine), _journal(journal) {}

private:
    void OnEnter(std::string payload) override {
        Machine().EnterState<Waiting>();
        // The nested entry has already left this state when it returns. The payload is noted only
        // if the token shows that, so its line proves the order.
        if (ExitStateCancelationToken().IsCancellationRequested()) _journal.Lines.push_back(std::move(payload));
    }

    Journal& _journal;
};

struct StateMachine : Test, Testing::ManualLoop {
    Journal Log;
    std::unique_ptr<Scope> Services = Scope::Build([this](ContainerBuilder& builder) {
        builder.RegisterInstance(Loop);
        builder.RegisterInstance(Log);
        builder.Register<GameFactory>(Lifetime::Scoped);
        builder.Register<GameplayStateMachine>();
    });
    GameplayStateMachine& Machine = Services->Resolve<GameplayStateMachine>();
};

TEST_F(StateMachine, BuildsAStateOnceAndStopsTheWorkOfTheVisitThatEnded) {
    Machine.EnterState<Waiting>();
    Pass(0.5s);
    Machine.EnterState<Waiting>();
    Pass(2s);
    // The first visit is cut off 0.5 s into its delay of 1 s, so only the second writes "done".
    EXPECT_THAT(Log.Lines, ElementsAre("built", "left", "done"));
}

TEST_F(StateMachine, EndsAChainOfEntriesInTheLastState) {
    Machine.EnterState<Passing, std::string>("passed through");
    EXPECT_THAT(Log.Lines, ElementsAre("built", "passed through"));
    EXPECT_THAT(Machine.Current().Value(), WhenDynamicCastTo<Waiting*>(NotNull()));

    const auto token = Machine.Current().Value()->ExitStateCancelationToken();
    EXPECT_FALSE(token.IsCancellationRequested());
    // The end of the scope has to cancel the visit still in progress. The token was copied out
    // before, so it can be asked afterwards.
    Services.reset();
    EXPECT_TRUE(token.IsCancellationRequested());
}

} // namespace
} // namespace Game
