#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "story/StoryEngine.h"

#include <functional>
#include <optional>
#include <string>

namespace Game {

/// The variable at once, and again whenever the engine announces it.
Engine::Observable<Corvantis::Story::Values::Variable> UpdatesOf(const Corvantis::Story::Values::Variable& variable,
                                                                 const Corvantis::Story::StoryEngine& engine);

/// Follows one variable of the story. Both events fire on every binding, and then whenever the value changes.
template <class T>
class StoryVariableBind final : public Engine::Component {
public:
    using Formatter = std::function<std::string(const T& value, const std::string& format)>;

    explicit StoryVariableBind(std::string variableId, std::string stringValueFormat = "{0}");

    void Construct(const Corvantis::Story::StoryEngine& storyEngine);

    /// Both bind anew, and so need the engine. A name without its "$" or "_" is an error, and leaves nothing bound.
    void SetVariableId(std::string name);
    void SetFormatterFunc(Formatter formatterFunc);

    const Engine::ReactiveProperty<T>& Value() const { return _storyValue; }
    Engine::Observable<T> OnValueChanged() const { return _onValueChanged; }
    Engine::Observable<std::string> OnValueToStringChanged() const { return _onValueToStringChanged; }

private:
    T Read(const Corvantis::Story::Values::Variable& variable) const;

    std::string _variableId;
    std::string _stringValueFormat;
    Formatter _formatterFunc;
    const Corvantis::Story::StoryEngine* _storyEngine = nullptr;
    Engine::ReactiveProperty<T> _storyValue;
    Engine::ReactiveCommand<T> _onValueChanged;
    Engine::ReactiveCommand<std::string> _onValueToStringChanged;
    Base::SubscriptionGroup _disposables;
};

using BoolStoryVariableBind = StoryVariableBind<bool>;
using NumberStoryVariableBind = StoryVariableBind<double>;
using FloatStoryVariableBind = StoryVariableBind<float>;
/// In the story's own wording, whatever the player's language.
using StringStoryVariableBind = StoryVariableBind<std::string>;

} // namespace Game
