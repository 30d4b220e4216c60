/*
 * Builds a root scope and a child scope and checks what the container creates, in which order, and
 * for whom. Steps write a plus line to the shared Journal when initialized and a minus line when
 * disposed, so its lines show the order of both. The fixture builds both scopes before a test body
 * runs, so the lines of the start are already there.
 */
#include "engine/di/ContainerBuilder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
    std::vector<std::string> Lines;
};

struct IStep {
    virtual ~IStep() = default;
    virtual char Letter() const = 0;
};

// The letter is part of the type, so each step is a registration of its own, though all are
// offered as IStep.
template <char Name>
struct Step final : IInitializable, IStep {
    explicit Step(Journal& journal) : Notes(journal) {}
    char Letter() const override { return Name; }
    void Initialize() override { Notes.Lines.push_back({'+', Name}); }
    void Dispose() { Notes.Lines.push_back({'-', Name}); }

    Journal& Notes;
};

struct Plain {};

// Step<'b'> is named through the alias and not taken by the constructor, so the container has to
// record it apart from the constructor's dependencies.
struct Runner {
    using IndirectDependsOn = Step<'b'>;

    Runner(const Plain&, All<IStep> steps, Scope& scope) : Steps(std::move(steps)), Home(scope) {}

    All<IStep> Steps;
    Scope& Home;
};

struct Egg;
// Hen and Egg each need the other to exist first, so neither can be created.
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

struct Scopes : testing::Test {
    // Declared before Root, and so destroyed after it, because the steps still write here while
    // the scopes end.
    Journal Notes;
    std::unique_ptr<Scope> Root = Scope::Build([this](ContainerBuilder& builder) {
        builder.RegisterInstance(Notes);
        builder.Register<Step<'a'>>().As<IStep>();
        builder.Register<Step<'b'>>().As<IStep>();
        // Registered in the root, although Plain is registered just in the child: resolving it
        // from the child works, and from the root it fails.
        builder.Register<Runner>(Lifetime::Scoped);
    });
    // A reference, since Root owns the child. It dangles once Root is reset.
    Scope& Child = Root->CreateChild([this](ContainerBuilder& builder) {
        builder.RegisterValue(Plain{});
        builder.Register<Step<'c'>>().As<IStep>();
        builder.OnBuilt([this](Scope&) { Notes.Lines.emplace_back("built"); });
    });
};

TEST_F(Scopes, StartInRegistrationOrderAndEndInReverse) {
    Root.reset();
    // "built" precedes "+c", so the child's callback runs before its steps are initialized.
    // Resetting the root ends the child first, which puts "-c" ahead of the root's own steps.
    EXPECT_THAT(Notes.Lines, ElementsAre("+a", "+b", "built", "+c", "-c", "-b", "-a"));
}

TEST_F(Scopes, AConstructorGetsCollectionsInOrderAndItsDependenciesAreRecorded) {
    const auto& runner = Child.Resolve<Runner>();
    std::string letters;
    for (const auto* step : runner.Steps) letters += step->Letter();
    // The collection joins the root's steps with the child's, the root's first.
    EXPECT_EQ(letters, "abc");
    EXPECT_EQ(&runner.Home, &Child);

    const auto& service = *Child.TryResolveService(TypeOf<Runner>);
    std::vector<std::string_view> dependencies;
    for (const auto* dependency : service.Dependencies) dependencies.push_back(dependency->Origin.Type->ShortName());
    EXPECT_THAT(dependencies, ElementsAre("Plain", "Scope"));
    EXPECT_EQ(service.Origin.IndirectDependency, TypeOf<Step<'b'>>);
}

TEST(Scope, EachLifetimeSharesWhatItShould) {
    struct Case {
        Lifetime Life;
        bool SameInScope;
        bool SameInChild;
    };
    // Each row gives a lifetime, then whether a second Resolve in the same scope returns the same
    // object, and whether one in a child scope does.
    for (const auto& [life, sameInScope, sameInChild] : {Case{Lifetime::Transient, false, false},
                                                         {Lifetime::Scoped, true, false},
                                                         {Lifetime::Singleton, true, true}}) {
        const auto root = Scope::Build([life](ContainerBuilder& builder) { builder.Register<Journal>(life); });
        const auto* first = &root->Resolve<Journal>();
        EXPECT_EQ(first == &root->Resolve<Journal>(), sameInScope);
        EXPECT_EQ(first == &root->CreateChild().Resolve<Journal>(), sameInChild);
    }
}

TEST_F(Scopes, InjectCallsConstructWithTheNearestRegistration) {
    struct View {
        void Construct(const IStep& step, const All<IStep>& steps) { Seen = {step.Letter(), steps.size()}; }
        std::pair<char, std::size_t> Seen;
    } view;
    Child.Inject(view);
    // A single IStep comes from the scope nearest to the injecting one, hence 'c', while the
    // collection still holds all three.
    EXPECT_THAT(view.Seen, testing::Pair('c', 3));
}

TEST_F(Scopes, AMissingRegistrationOrACycleIsNamed) {
    EXPECT_THAT([&] { Root->Resolve<Runner>(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("Plain"), HasSubstr("Runner"))));

    // Registering the cycle succeeds; the error comes when one of the two is resolved.
    auto& farm = Root->CreateChild([](ContainerBuilder& builder) {
        builder.Register<Hen>();
        builder.Register<Egg>();
    });
    EXPECT_THAT([&] { farm.Resolve<Hen>(); }, ThrowsMessage<std::exception>(HasSubstr("Hen depends on itself")));
}

} // namespace
} // namespace Engine
