/*
 * Declares the state that draws an order; its helper FieldValue insists on exactly one field of a
 * name and returns its text.
 */
#pragma once

#include "minigames/host/HostedDrawState.h"

namespace Game {

class OrderDrawState final : public HostedDrawState {
public:
    using HostedDrawState::HostedDrawState;

private:
    Engine::Task<> DrawAsync(Engine::CancellationToken token) override;
    std::string FieldValue(const Corvantis::Story::Nodes::Passage& order, std::string_view name) const;
};

using OrderExecutorState = MiniGameExecutorState<OrderDrawState>;

} // namespace Game
