#pragma once

#include "common/ScriptableConfig.h"
#include "common/remote/IRemotable.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/Node.h"
#include "shell/screens/BaseScreen.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Game {

enum class ScreenVariant { Default = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6 };

constexpr auto EnumNames(ScreenVariant) {
    using enum ScreenVariant;
    return std::array{std::pair{Default, "Default"},
                      std::pair{A, "A"},
                      std::pair{B, "B"},
                      std::pair{C, "C"},
                      std::pair{D, "D"},
                      std::pair{E, "E"},
                      std::pair{F, "F"}};
}

/// Every screen of the game with its templates, and the variant of each that remote configuration chose.
class ScreensConfig final : public Corvantis::Common::ScriptableConfig, public Corvantis::Common::IRemotable {
public:
    class ScreenReference {
    public:
        using Variant = ScreenVariant;
        using Templates = std::map<Variant, Engine::Template<BaseClosableScreen>>;

        template <std::derived_from<BaseClosableScreen> TScreen>
        static ScreenReference Of(const std::map<Variant, Engine::Template<TScreen>>& variants) {
            return {Templates(variants.begin(), variants.end()), Engine::TypeOf<TScreen>,
                    [](Engine::ContainerBuilder& builder, BaseClosableScreen& screen) {
                        builder.RegisterInstance(static_cast<TScreen&>(screen)).template As<Screen, IClosableScreen>();
                    }};
        }

        const Templates& Variants() const { return _variants; }
        /// The short name of the screen's class, or "Missing" when it has no template.
        std::string_view TypeName() const { return _variants.empty() ? "Missing" : _type->ShortName(); }

        /// Registers a screen that one of the templates built, under its own class.
        void Register(Engine::ContainerBuilder& builder, BaseClosableScreen& screen) const {
            _register(builder, screen);
        }

    private:
        using Registrar = void (*)(Engine::ContainerBuilder&, BaseClosableScreen&);

        ScreenReference(Templates variants, Engine::TypeId type, Registrar registrar)
            : _variants(std::move(variants)), _type(type), _register(registrar) {}

        Templates _variants;
        Engine::TypeId _type;
        Registrar _register;
    };

    static constexpr std::string_view RemoteDataKey = "screens";

    explicit ScreensConfig(std::vector<ScreenReference> screens) : _screens(std::move(screens)) {}

    const std::vector<ScreenReference>& Screens() const { return _screens; }
    ScreenVariant GetVariant(std::string_view screenName) const;

    std::string Key() const override { return std::string(RemoteDataKey); }
    /// An object of screen name to variant. The screens that it does not name keep theirs. Throws, and changes
    /// nothing, for a text that cannot be read or that names a variant that its screen lacks.
    void Populate(std::string_view remoteData) override;

private:
    std::vector<ScreenReference> _screens;
    std::map<std::string, ScreenVariant, std::less<>> _variants;
};

} // namespace Game
