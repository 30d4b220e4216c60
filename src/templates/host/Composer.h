#pragma once

#include "templates/Kit.h"

/// The layout of a speech and of a post: a card that grows with its text, above the ways in which it may go on.
namespace Game {

struct Composer {
    /// A column, as tall as what is put into it. It scrolls when the controls leave it too little room.
    Engine::Node& Card;
    /// Its children lie on top of one another along the bottom edge.
    Engine::Node& Controls;
};

Composer AddComposer(Engine::Node& node, const Engine::PanelShape& card);

/// A column that rests on the bottom of its node.
Engine::Node& AddControlColumn(Engine::Node& controls, std::string name);

struct OptionButton {
    Engine::Button& Button;
    Engine::Text& Label;
};

/// For a control column. The button grows with its label.
OptionButton AddOptionButton(Engine::Node& node);

} // namespace Game
