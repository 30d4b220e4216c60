/*
 * Rewrites the text from the string table when the component is created, when the selected locale
 * changes and when SetEntry names another entry. All three go through Rewrite.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/assets/Locales.h"
#include "engine/ui/Text.h"

namespace Engine {

void LocalizedText::SetEntry(std::string table, std::string entry) {
    _table = std::move(table);
    _entry = std::move(entry);
    Rewrite();
}

void LocalizedText::OnCreated() {
    Keep(_locales.SelectedChanged().Subscribe([this](const Locale&) { Rewrite(); }));
    Rewrite();
}

void LocalizedText::Rewrite() const {
    if (!_entry.empty()) _text.SetContent(_locales.Text(_table, _entry));
}

} // namespace Engine
