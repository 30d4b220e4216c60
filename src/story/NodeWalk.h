#pragma once

#include "story/Nodes.h"

namespace Corvantis::Story {

/// A position among nested hooks, which does no work ahead of its caller.
class NodeWalk {
public:
    /// The hook's nodes come next, and then the rest of the walk. An absent hook stands as one null node.
    void Enter(const HookPtr& hook) { _open.push_back({hook ? hook->Body : SharedList<NodePtr>{NodePtr()}}); }

    /// None at the end.
    std::optional<NodePtr> Next() {
        for (; !_open.empty(); _open.pop_back())
            if (auto& [body, next] = _open.back(); next < body.size()) return body.begin()[next++];
        return std::nullopt;
    }

    void Clear() { _open.clear(); }

private:
    struct OpenHook {
        SharedList<NodePtr> Body;
        std::size_t Next = 0;
    };

    std::vector<OpenHook> _open;
};

} // namespace Corvantis::Story
