/*
 * Puts components on a small tree of nodes, runs frames by hand and compares the order of their
 * lifecycle hooks. Witness writes each hook into a journal and can run an action during its update
 * or its destruction. Client adds a dependency, so that waking after injection can be seen too.
 * Destroying a node or component takes effect when the frame ends or FinishDestruction runs, and
 * much of what is checked here rests on that delay.
 */
#include "base/ScopeExit.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Motions.h"
#include "support/SceneHarness.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Notes the event before it runs the action, so the line is there even when the action throws or
// destroys the node.
class Witness : public Component {
public:
    explicit Witness(Journal& journal) : _journal(journal) {}

    std::function<void()> WhenUpdated;
    std::function<void()> WhenDestroyed;

protected:
    void Note(std::string event) { _journal.push_back(std::move(event)); }

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }

    void OnUpdate(Seconds) override {
        Note("update");
        if (WhenUpdated) WhenUpdated();
    }

    void OnDestroyed() override {
        Note("destroyed");
        if (WhenDestroyed) WhenDestroyed();
    }

    Journal& _journal;
};

struct Treasury {
    std::string Name = "treasury";
};

class Client final : public Witness {
public:
    Client(Journal& journal, bool buildsAnother) : Witness(journal), _journal(journal), _buildsAnother(buildsAnother) {}

    // Called by the scope's injection or by hand. It may add a further client in the middle of the
    // injection. That one is told not to build another, which ends the chain.
    void Construct(Treasury& treasury) {
        Note(treasury.Name);
        if (_buildsAnother) Owner().AddChild("Another").Add<Client>(_journal, false);
    }

private:
    Journal& _journal;
    bool _buildsAnother;
};

struct Lifecycle : testing::Test, Testing::SceneHarness {
    // The components write to Events as they are destroyed, so the stage must shut down here,
    // while that member still exists.
    ~Lifecycle() override { Shutdown(); }

    Journal TakeEvents() { return std::exchange(Events, {}); }

    Journal Events;
    Node& Parent = Root().AddChild("Parent");
    Node& Child = Parent.AddChild("Child");
};

TEST_F(Lifecycle, HooksFollowTheActivityOfAllAncestors) {
    // The component joins an inactive branch: it is created but neither enabled nor started until
    // the parent becomes active.
    Parent.SetActive(false);
    auto& witness = Child.Add<Witness>(Events);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("created"));

    Parent.SetActive(true);
    Step();
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("enabled", "start", "update", "late", "update", "late"));

    // Just one "disabled" results. The parent's change finds the component already disabled, and
    // enabling it under an inactive parent does nothing yet.
    witness.SetEnabled(false);
    Parent.SetActive(false);
    witness.SetEnabled(true);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("disabled"));

    Parent.SetActive(true);
    Step();
    // "start" is missing because it comes once in a component's life, not each time it is enabled.
    EXPECT_THAT(TakeEvents(), ElementsAre("enabled", "update", "late"));
}

TEST_F(Lifecycle, ANodeDestroyedDuringItsUpdateStaysWholeUntilTheFrameEnds) {
    auto& witness = Child.Add<Witness>(Events);
    witness.WhenUpdated = [&] { Parent.Destroy(); };
    // Reads the parent's name from within the cancellation, which works just as long as the node
    // is still attached to its parent.
    const auto canceled = Child.DestroyedToken().Register([&] { Events.push_back("under " + Child.Parent()->Name()); });
    TakeEvents();

    Step();

    // There is no "late": the component hears nothing more of the frame after the update that
    // destroyed it, until it is disabled.
    EXPECT_THAT(Events, ElementsAre("start", "update", "disabled", "under Parent", "destroyed"));
    EXPECT_THAT(Root().Children(), IsEmpty());
}

TEST_F(Lifecycle, AFarewellMayDestroyMore) {
    Journal others;
    Node& other = Root().AddChild("Other");
    other.Add<Witness>(others);
    auto& witness = Child.Add<Witness>(Events);
    // Asks for another destruction while one is being carried out. The single call of
    // FinishDestruction below must complete both.
    witness.WhenDestroyed = [&] { other.Destroy(); };

    witness.DestroyComponent();
    Stage.FinishDestruction();

    EXPECT_THAT(Events, ElementsAre("created", "enabled", "disabled", "destroyed"));
    EXPECT_EQ(others, Events);
    // Destroying the component leaves its node in place.
    EXPECT_EQ(Root().FindChild("Child"), &Child);
    EXPECT_EQ(Child.Find<Witness>(), nullptr);
}

Task<> WaitForever(FrameLoop* loop, bool* ended) {
    // The loop below has no end of its own, so this runs when the component's end destroys the
    // suspended task.
    const Base::ScopeExit note([ended] { *ended = true; });
    for (;;) co_await loop->NextFrame();
}

TEST_F(Lifecycle, TasksMotionsAndSubscriptionsEndWithTheirComponent) {
    auto& witness = Child.Add<Witness>(Events);
    bool taskEnded = false;
    int heard = 0;
    witness.Forget(WaitForever(&Loop(), &taskEnded));
    witness.Keep(Loop().Updating().Subscribe([&] { ++heard; }));
    const auto motion = MoveXTo(Child, 100, 10s).Play(witness);
    Step();
    EXPECT_FALSE(taskEnded);

    Parent.Destroy();
    Pass(1s);

    EXPECT_TRUE(taskEnded);
    EXPECT_FALSE(motion.IsActive());
    // One update comes from the Step and one from the first frame after Destroy, since the
    // component lives until that frame ends.
    EXPECT_EQ(heard, 2);
}

Task<> FailNextFrame(FrameLoop* loop) {
    co_await loop->NextFrame();
    throw std::runtime_error("task broke");
}

TEST_F(Lifecycle, FailuresAreLoggedAndTheFrameGoesOn) {
    auto& broken = Parent.Add<Witness>(Events);
    broken.WhenUpdated = [] { throw std::runtime_error("hook broke"); };
    broken.Forget(FailNextFrame(&Loop()));
    bool updated = false;
    Child.Add<Witness>(Events).WhenUpdated = [&] { updated = true; };

    Step();

    EXPECT_TRUE(updated);
    // Waiting tasks resume before the update hooks, hence the order. The child's update still runs
    // after both failures.
    EXPECT_THAT(Testing::TestLog::TakeErrors(), ElementsAre(HasSubstr("task broke"), HasSubstr("hook broke")));
}

TEST_F(Lifecycle, AComponentSleepsUntilItIsInjectedWhichHappensOnce) {
    const auto scope = Scope::Build([](ContainerBuilder& builder) { builder.Register<Treasury>(); });
    Child.Add<Client>(Events, true);
    Child.SetActive(false);
    // Switching the activity would normally wake the component, but it waits for its dependencies.
    Child.SetActive(true);
    EXPECT_THAT(Events, IsEmpty());

    Root().Inject(*scope);
    Root().Inject(*scope);

    // The second three lines belong to the client that was added during the injection and is
    // reached by it as well. The second Inject adds nothing.
    EXPECT_THAT(Events, ElementsAre("treasury", "created", "enabled", "treasury", "created", "enabled"));
}

TEST_F(Lifecycle, AComponentConstructedByHandWakesOnItsFirstFrame) {
    Treasury treasury;
    Child.Add<Client>(Events, false).Construct(treasury);
    Step();
    // Construct notes the name alone; "created" and "enabled" follow in the next frame.
    EXPECT_THAT(Events, ElementsAre("treasury", "created", "enabled", "start", "update", "late"));
}

TEST_F(Lifecycle, APoolReusesTheLatestCopyAndDestroysWhatItCannotKeep) {
    // The pool keeps at most two released copies.
    Pool<Witness> pool([&](Node& parent) -> Witness& { return parent.AddChild("Copy").Add<Witness>(Events); }, Child,
                       2);
    auto& first = pool.Get();
    auto& second = pool.Get();
    auto& third = pool.Get();

    pool.Release(second);
    pool.Release(first);
    // Two copies are already kept, so the third is destroyed. Releasing the first again is
    // refused, since two users could otherwise be given the same copy.
    pool.Release(third);
    EXPECT_THROW(pool.Release(first), Base::InvalidOperation);
    EXPECT_FALSE(first.IsRunning());

    // The first was the last of those kept to be released, so it is the next to be given out.
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_TRUE(first.IsRunning());
    // The third is already gone without a frame having run, and the first now stands behind the
    // second, although it was made earlier.
    EXPECT_THAT(Child.Children(), ElementsAre(&second.Owner(), &first.Owner()));
}

} // namespace
