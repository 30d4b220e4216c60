#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class Locales;
class Text;

/// Keeps a text showing an entry of a string table in the selected locale. Without an entry it leaves the text alone.
class LocalizedText final : public Component {
public:
    LocalizedText(Text& text, const Locales& locales, std::string table, std::string entry = {})
        : _text(text), _locales(locales), _table(std::move(table)), _entry(std::move(entry)) {}

    void SetEntry(std::string table, std::string entry);

private:
    void OnCreated() override;
    void Rewrite() const;

    Text& _text;
    const Locales& _locales;
    std::string _table;
    std::string _entry;
};

} // namespace Engine
