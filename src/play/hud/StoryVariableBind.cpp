/*
 * Binds a story variable to a component: the engine's updates flow through UpdatesOf into Read,
 * the result goes into _storyValue, and that property drives both the typed event and the
 * formatted one. Construct must run first, because every binding reads through the engine pointer
 * it stores. Changing the name or the formatter rebuilds the whole chain.
 */
#include "play/hud/StoryVariableBind.h"

#include "base/CompositeFormat.h"
#include "base/Log.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

// The filter holds its own copy of the variable, so the caller's may go away. Prepending it makes
// a new subscriber read the current value without waiting for a change.
Observable<Values::Variable> UpdatesOf(const Values::Variable& variable, const StoryEngine& engine) {
    return Observe(engine.VariableUpdated)
        .Where([variable](const Values::Variable& updated) { return updated == variable; })
        .Prepend(variable);
}

template <class T>
StoryVariableBind<T>::StoryVariableBind(std::string variableId, std::string stringValueFormat)
    : _variableId(std::move(variableId)),
      _stringValueFormat(std::move(stringValueFormat)),
      _formatterFunc([](const T& value, const std::string& format) { return Base::FormatComposite(format, {value}); }) {
}

template <class T>
void StoryVariableBind<T>::Construct(const StoryEngine& storyEngine) {
    _storyEngine = &storyEngine;
    SetVariableId(_variableId);
}

template <class T>
void StoryVariableBind<T>::SetVariableId(std::string name) {
    // Cleared before the name is checked, so a bad name leaves nothing bound while _variableId
    // keeps the last good one.
    _disposables.Clear();
    const auto variable = Values::Variable::Create(name);
    if (!variable) return Base::Log::Error("Variable id must start with $ or _");

    _variableId = std::move(name);
    // Subscribed before the events below, so that they start from the new variable's value and not
    // from the previous one's.
    _disposables.Add(UpdatesOf(*variable, *_storyEngine).Subscribe([this](const Values::Variable& updated) {
        _storyValue.Set(Read(updated));
    }));
    _disposables.Add(_storyValue.Subscribe([this](const T& value) {
        _onValueChanged.Execute(value);
        _onValueToStringChanged.Execute(_formatterFunc(value, _stringValueFormat));
    }));
}

template <class T>
void StoryVariableBind<T>::SetFormatterFunc(Formatter formatterFunc) {
    _formatterFunc = std::move(formatterFunc);
    // Binding anew sends the current value through the new formatter at once.
    SetVariableId(_variableId);
}

template <class T>
T StoryVariableBind<T>::Read(const Values::Variable& variable) const {
    if constexpr (std::same_as<T, bool>) {
        return _storyEngine->VariableBoolean(variable);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(_storyEngine->VariableDouble(variable));
    } else {
        return _storyEngine->VariableString(variable, StoryEngine::OriginalLocale);
    }
}

// The member templates are defined in this source file, so a further value type needs its own line
// here or it won't link.
template class StoryVariableBind<bool>;
template class StoryVariableBind<double>;
template class StoryVariableBind<float>;
template class StoryVariableBind<std::string>;

} // namespace Game
