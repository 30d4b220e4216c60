#pragma once

#include "engine/di/Scope.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Traits.h"

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

/// Builds nodes under the parent, and returns the component at their root.
template <class T>
using Template = std::function<T&(Node& parent)>;

/// How a layout group treats a child. A size that is not given here is measured by the child's components (a text, or
/// a group of its own), or else is its size delta.
struct LayoutHints {
    std::optional<float> Width;
    std::optional<float> Height;
    float MinHeight = 0;
    /// Caps a width that is measured, such as that of a node that grows with its words.
    float MaxWidth = std::numeric_limits<float>::infinity();
    /// When positive, the child's length is that share of the room that the others leave.
    float Flexible = 0;
    /// The group leaves the child where its anchors put it.
    bool Ignored = false;
};

enum class Fit { None, Width, Height, Both };
enum class Search { ActiveOnly, IncludeInactive };

/// A rectangle in the scene's tree. It owns its components and its children; later children are drawn on top.
///
///     auto& title = card.AddChild("Title").PinTop(120, Insets::All(40)).Add<Text>(style, ink, "Orders");
class Node final : public RectTransform {
public:
    Node(Scene& scene, Node* parent, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    Scene& OwningScene() const { return _scene; }
    FrameLoop& Loop() const;

    /// The new child is active, comes last and fills this node.
    Node& AddChild(std::string name);
    /// Null for the root.
    Node* Parent() const { return _parent; }
    /// A copy, in drawing order, without those that are being destroyed.
    std::vector<Node*> Children() const;
    /// The first of that name at any depth below, active or not; null when there is none.
    Node* FindChild(std::string_view name) const;
    /// True for the ancestor itself too.
    bool IsWithin(const Node& ancestor) const;
    void SetAsLastSibling();

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _active && (!_parent || _parent->IsActiveInHierarchy()); }
    void SetActive(bool active);

    /// Deactivates the node now, and destroys it with all that is under it at the end of the frame.
    void Destroy();
    /// Cancelled just before the destruction, while everything is still whole.
    CancellationToken DestroyedToken() const { return _destroyed.Token(); }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args);

    /// Calls `Construct` on every component here and below that has one and has not been injected yet.
    void Inject(Scope& scope);

    /// Each gives the first match, or null. T may be any base of a component. The node itself is always searched.
    template <class T>
    T* Find() const;
    template <class T>
    T* FindInParents() const;
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const;
    /// In drawing order.
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const;

    /// Fills the parent but for the insets.
    Node& Stretch(const Insets& insets = {});
    /// Puts a point of the node, such as Anchor::TopRight, on the same point of the parent and moves it by the offset.
    Node& Pin(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});
    Node& Center(Vec2 size, Vec2 offset = {0, 0}) { return Pin(Anchor::Center, size, offset); }
    /// A bar along one edge of the parent, with its pivot on that edge. The inset of the opposite edge is not used.
    Node& PinTop(float height, const Insets& insets = {});
    Node& PinBottom(float height, const Insets& insets = {});
    Node& PinLeft(float width, const Insets& insets = {});
    Node& PinRight(float width, const Insets& insets = {});

    /// What lies under the node is cut off at its rectangle, for the eye and for the pointer.
    Node& ClipChildren();
    /// Every layout gives the node its preferred size.
    Node& FitToContent(Fit fit);
    Node& Hint(const LayoutHints& hints);
    const LayoutHints& Hints() const { return _hints; }

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    float PreferredHeight() const { return PreferredHeight(Size().x); }

    /// In the node's own space.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetScale(float uniform) { Scale = {uniform, uniform}; }

    /// The pivot in the parent's space.
    Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 position) { AnchoredPosition += position - LocalPosition(); }
    /// The pivot on the canvas.
    Vec2 WorldPosition() const { return ToWorld().Origin; }
    void SetWorldPosition(Vec2 position);

    Transform ToWorld() const;
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Apply(point); }
    Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }
    /// The part of the canvas that the ancestors' clipping leaves to the node.
    Rect WorldClip() const;

    /// What the node's own components and its ancestors' make of it.
    Traits EffectiveTraits() const;

private:
    friend class Scene;

    Rect ParentRect() const;
    Traits Influenced(Traits inherited) const;
    void Attach(std::unique_ptr<Component> component);
    void CollectComponents(std::vector<Component*>& components, Search search) const;
    std::vector<Component*> ComponentsInChildren(Search search) const;
    void UpdateLayout();
    void CollectDoomed(std::vector<Node*>& nodes, std::vector<Component*>& components, bool ancestorDoomed);
    void EraseRetired();

    Scene& _scene;
    Node* _parent;
    std::string _name;
    bool _active = true;
    bool _doomed = false;
    bool _clipsChildren = false;
    Fit _fit = Fit::None;
    LayoutHints _hints;
    CancellationTokenSource _destroyed;
    // In this order, so that a view's destructor still finds the controls under it.
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <std::derived_from<Component> T, class... Args>
T& Node::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    if constexpr (requires { &T::Construct; }) {
        static_cast<Component&>(component)._inject = [](Component& self, Scope& scope) {
            scope.Inject(static_cast<T&>(self));
        };
    }
    Attach(std::move(owned));
    return component;
}

template <class T>
T* Node::Find() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* Node::FindInParents() const {
    if (auto* match = Find<T>()) return match;
    return _parent ? _parent->FindInParents<T>() : nullptr;
}

template <class T>
T* Node::FindInChildren(Search search) const {
    const auto matches = FindAllInChildren<T>(search);
    return matches.empty() ? nullptr : matches.front();
}

template <class T>
std::vector<T*> Node::FindAllInChildren(Search search) const {
    std::vector<T*> matches;
    for (auto* component : ComponentsInChildren(search)) {
        if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
}

} // namespace Engine
