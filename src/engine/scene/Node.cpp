/*
 * Keeps the tree of nodes and carries changes of activity, injection and destruction down it.
 * Refreshing and injecting walk a copied list of components, so a hook may add more meanwhile.
 * Destruction takes steps: Destroy marks and deactivates, CollectDoomed gathers what is marked,
 * and EraseRetired frees what has had its token cancelled since.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

Node::Node(Scene& scene, Node* parent, std::string name) : _scene(scene), _parent(parent), _name(std::move(name)) {}

FrameLoop& Node::Loop() const {
    return _scene.Loop();
}

Node& Node::AddChild(std::string name) {
    return *_children.emplace_back(std::make_unique<Node>(_scene, this, std::move(name)));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        if (!child->_doomed) children.push_back(child.get());
    }
    return children;
}

Node* Node::FindChild(std::string_view name) const {
    for (auto* child : Children()) {
        if (child->_name == name) return child;
        if (auto* descendant = child->FindChild(name)) return descendant;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetAsLastSibling() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Keeps the order of the others: moving B in A, B, C gives A, C, B.
    std::rotate(self, std::next(self), siblings.end());
}

void Node::SetActive(bool active) {
    if (_doomed || active == std::exchange(_active, active)) return;
    // The search does not test this node's own flag, so its components are reached when it has
    // just been switched off. Inactive children are passed over, as nothing below them can be
    // running.
    for (auto* component : ComponentsInChildren(Search::ActiveOnly)) component->Refresh();
}

void Node::Destroy() {
    const bool wasActive = std::exchange(_active, false);
    _doomed = true;
    _scene._hasDoomed = true;
    // Also ends a repeated call, since the first one cleared the flag.
    if (!wasActive) return;
    for (auto* component : ComponentsInChildren(Search::ActiveOnly)) component->Refresh();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Must come before Wake, whose hooks may ask for the owner.
    attached._owner = this;
    if (!attached._inject) attached.Wake();
}

void Node::Inject(Scope& scope) {
    std::vector<Component*> injected;
    for (auto* component : ComponentsInChildren(Search::IncludeInactive)) {
        // Taking the pointer out ensures that a component is injected only once, even if Inject is
        // called again.
        if (const auto inject = std::exchange(component->_inject, nullptr)) {
            inject(*component, scope);
            injected.push_back(component);
        }
    }
    // Only after the whole batch is injected, so that OnCreated finds the other components of the
    // batch ready for use.
    for (auto* component : injected) component->Wake();
    // Those may have built more nodes, which want their turn as well.
    if (!injected.empty()) Inject(scope);
}

void Node::CollectComponents(std::vector<Component*>& components, Search search) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) {
        // A doomed child is never active, so only the wider search has to test for it.
        const bool searched = child->_active || (search == Search::IncludeInactive && !child->_doomed);
        if (searched) child->CollectComponents(components, search);
    }
}

std::vector<Component*> Node::ComponentsInChildren(Search search) const {
    std::vector<Component*> components;
    CollectComponents(components, search);
    return components;
}

Traits Node::Influenced(Traits inherited) const {
    for (const auto& component : _components) {
        if (component->_running) component->Influence(inherited);
    }
    return inherited;
}

Traits Node::EffectiveTraits() const {
    // The root's components act first and this node's last, each on what those above have made.
    return Influenced(_parent ? _parent->EffectiveTraits() : Traits{});
}

void Node::CollectDoomed(std::vector<Node*>& nodes, std::vector<Component*>& components, bool ancestorDoomed) {
    const bool doomed = ancestorDoomed || _doomed;
    if (doomed) nodes.push_back(this);
    for (const auto& component : _components) {
        // A doomed component on a living node is collected alone; a doomed node brings everything
        // below it.
        if (doomed || component->_doomed) components.push_back(component.get());
    }
    for (const auto& child : _children) child->CollectDoomed(nodes, components, doomed);
}

void Node::EraseRetired() {
    const auto isRetired = [](const auto& owned) { return owned->DestroyedToken().IsCancellationRequested(); };
    std::erase_if(_components, isRetired);
    // Frees a retired child with its whole subtree, so only the survivors are searched further.
    std::erase_if(_children, isRetired);
    for (const auto& child : _children) child->EraseRetired();
}

} // namespace Engine
