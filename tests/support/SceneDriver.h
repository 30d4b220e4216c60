#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/TapArea.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A player's eyes and finger on any scene. A wait that runs out throws, saying what is on screen.
///
/// On screen means active, not transparent, and not wholly clipped away or off the canvas; a text must also be fully
/// typed. Being covered by something else does not count: it only keeps a control from taking taps.
/// Texts are compared without their markup. `within` narrows a search to a subtree.
class SceneDriver {
public:
    static constexpr Engine::Seconds Patience{60};

    /// `step` runs one frame.
    SceneDriver(Engine::Scene& scene, std::function<void()> step) : _scene(scene), _step(std::move(step)) {}

    Engine::Node& Root() const { return _scene.Root(); }

    void Step() const { _step(); }
    void Pass(Engine::Seconds time) const;
    /// Runs frames until the condition holds. `what` names it should it never.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   Engine::Seconds limit = Patience) const;
    /// Until a text on screen contains the part.
    Engine::Text& WaitForText(std::string_view part, const Engine::Node* within = nullptr) const;

    bool IsOnScreen(const Engine::Node& node) const;
    /// In drawing order.
    std::vector<std::string> Texts(const Engine::Node* within = nullptr) const;
    bool Shows(std::string_view text, const Engine::Node* within = nullptr) const { return FindText(text, within); }

    /// Each gives the top match on screen, or null.
    Engine::Text* FindText(std::string_view text, const Engine::Node* within = nullptr) const;
    Engine::Text* FindTextContaining(std::string_view part, const Engine::Node* within = nullptr) const;
    Engine::Node* FindNode(std::string_view name, const Engine::Node* within = nullptr) const;

    /// Whether a tap on the node would now reach its control: the one on the node, or else the nearest above it.
    bool TakesTap(const Engine::Node& node) const { return TapPoint(node).has_value(); }
    /// Every control that would take a tap now, in drawing order.
    std::vector<Engine::TapArea*> Tappables(const Engine::Node* within = nullptr) const;
    /// The top one of those whose node has that name, that shows that text, or either; null when there is none.
    Engine::TapArea* FindTappableNamed(std::string_view name, const Engine::Node* within = nullptr) const;
    Engine::TapArea* FindTappableLabelled(std::string_view text, const Engine::Node* within = nullptr) const;
    Engine::TapArea* FindTappable(std::string_view textOrName, const Engine::Node* within = nullptr) const;

    /// Waits until FindTappable finds the control, and taps it.
    void Click(std::string_view textOrName, const Engine::Node* within = nullptr) const;
    /// Taps the node now, whether or not anything will come of it. A frame follows.
    void Tap(const Engine::Node& node) const;
    void TapAt(Engine::Vec2 point) const;

    /// Drags at an even speed and lets go; a long duration is a drag, and a short one a flick.
    void Swipe(Engine::Vec2 from, Engine::Vec2 to, Engine::Seconds duration = Engine::Seconds(0.2)) const;
    /// From the middle of the node.
    void Swipe(const Engine::Node& node, Engine::Vec2 travel, Engine::Seconds duration = Engine::Seconds(0.2)) const;
    void Wheel(const Engine::Node& node, Engine::Vec2 scroll) const;
    /// One bare event, and no frame.
    void Send(Engine::PointerAction action, Engine::Vec2 point) const { _scene.HandlePointer({action, point}); }

private:
    const Engine::Node& SearchRoot(const Engine::Node* within) const;
    std::vector<Engine::Text*> ReadableTexts(const Engine::Node* within) const;
    std::optional<Engine::Vec2> TapPoint(const Engine::Node& node) const;
    Engine::Vec2 MiddleOf(const Engine::Node& node) const;
    /// As a script names it: by its label when that finds it, else by "@" and its node's name.
    std::string Describe(const Engine::TapArea& control) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    Engine::Scene& _scene;
    std::function<void()> _step;
};

/// Where the text's lines lie on the canvas, without the leading above and below them: roughly its ink.
Engine::Rect InkBounds(const Engine::Text& text);

/// For a failure's message, which a C string carries: control characters are escaped, and a long text is cut.
std::string Printable(std::string_view text);

} // namespace Testing
