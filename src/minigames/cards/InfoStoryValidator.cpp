/*
 * Checks a story's hire and info cards without running it, by looking at its passages. Validate
 * picks the tagged passages, CheckCardsOf goes through the links that look like card links, and
 * CardCheck examines a target together with the source that leads to it. Everything lands in one
 * shared result: broken structure as errors, faults in the data field's text as warnings. A card
 * reached from two sources is checked once for each.
 */
#include "minigames/cards/InfoStoryValidator.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "minigames/cards/CardConventions.h"
#include "minigames/cards/InfoLinkTagHelper.h"
#include "play/story/StoryQueries.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Game {

using namespace CardConventions;
using namespace Corvantis::Story;
using Base::Log::Outside;

namespace {

/// Cut at every CR LF, CR and LF. Empty lines are kept.
std::vector<std::string_view> LinesOf(std::string_view text) {
    // "a\r\nb\n" gives "a", "b" and "": the pair counts as one break, and what follows the last
    // break is a line even when empty. The views point into the given text, which must outlive
    // them.
    std::vector<std::string_view> lines;
    for (;;) {
        const auto end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
}

std::optional<std::string_view> FaultOfDataLine(std::string_view line) {
    if (line.empty()) return std::nullopt;
    // "Strength= 3" passes. "Strength: 3" has no '=' and is told to use one, "Strength" gets the
    // general hint, and "Strength=" lacks its value.
    const auto sign = line.find('=');
    if (sign == std::string_view::npos || sign == 0)
        return line.find(':') == std::string_view::npos ? "expected 'Label= Value'." : "use '=' instead of ':'.";
    if (Base::IsBlank(line.substr(sign + 1))) return "expected a value after '='.";
    return std::nullopt;
}

/// The check of one detail passage, as reached from one source.
class CardCheck final {
public:
    CardCheck(std::string_view kind, const Nodes::Passage& source, const Nodes::Passage& detail,
              InfoStoryValidationResult& result)
        : _context(fmt::format("{} link '{}' -> '{}'", kind, Outside(source.Id.Value), Outside(detail.Id.Value))),
          _source(source),
          _detail(detail),
          _result(result) {}

    void Run(const Nodes::Story& story) {
        // Without the tag nothing else is checked; past this point the checks run on, so one card
        // can gather several faults.
        if (!InfoLinkTagHelper::HasTag(_detail, DetailTag)) return Fail("detail passage must have the [end] tag.");
        CheckLinks(story);
        CheckFields();
        if (TopLevel<Nodes::Speaker>(_detail).empty() || TopLevel<Nodes::Text>(_detail).empty())
            Fail("speaker (title) and text (description) are required.");
        if (const auto data = FieldsNamed(_detail, DataField); !data.empty()) CheckData(data.front());
    }

private:
    void CheckLinks(const Nodes::Story& story) {
        const auto links = TopLevel<Nodes::Link>(_detail);
        // Links are told apart by target, not by shown text, so exactly one may lead to the
        // source.
        if (links.size() != 2 || std::ranges::count(links, _source.Id, &Nodes::Link::PassageId) != 1)
            return Fail("detail must have exactly one back link to the source and one select link.");
        // With links to "List" and "Hired", in that order, and the source "List", the front one is
        // the way back and the last is the select link.
        const auto& select = links.front().PassageId == _source.Id ? links.back() : links.front();
        if (!TargetOf(story, select))
            Fail(fmt::format("select link targets unknown passage '{}'.", Outside(select.PassageId.Value)));
    }

    void CheckFields() {
        std::set<std::string> names;
        // Names are compared in upper case, so _image and _Image are the same field here. Sets of
        // non-local variables are left out.
        for (const auto& set : TopLevel<Nodes::Set>(_detail))
            if (set.Variable.IsLocal && !names.insert(Base::ToUpper(set.Variable.Name)).second)
                Fail(fmt::format("field '{}' is defined more than once.", Outside(set.Variable.Name)));
        if (FieldsNamed(_detail, ImageField).empty() || FieldsNamed(_detail, ButtonField).empty())
            Fail("both _image and _button are required.");
    }

    void CheckData(const Nodes::Set& data) {
        const auto* text = As<Values::String>(data.Value);
        if (!text) return _result.Warnings.push_back(_context + ", _data: expected a string value.");
        int number = 0;
        for (auto line : LinesOf(text->Value)) {
            line = Base::Trim(line);
            // A leading '$' is dropped on the first line alone: "$Strength= 3" is checked as
            // "Strength= 3".
            if (++number == 1 && line.starts_with('$')) line = Base::TrimStart(line.substr(1));
            if (const auto fault = FaultOfDataLine(line))
                _result.Warnings.push_back(fmt::format("{}, _data line {}: {}", _context, number, *fault));
        }
    }

    void Fail(std::string_view fault) { _result.Errors.push_back(fmt::format("{}: {}", _context, fault)); }

    std::string _context;
    const Nodes::Passage& _source;
    const Nodes::Passage& _detail;
    InfoStoryValidationResult& _result;
};

/// The cards find their way back to their list by following "back" until there is none, so the list has none.
void CheckListOf(const Nodes::Story& story, const Nodes::Passage& source, std::string_view kind,
                 InfoStoryValidationResult& result) {
    const auto links = TopLevel<Nodes::Link>(source);
    const auto isCard = [&](const Nodes::Link& link) { return InfoLinkTagHelper::IsInfoDetailCandidate(story, link); };
    // Cards may carry the same kind tag as their list, and they need a way back, so passages with
    // the detail tag are left alone.
    if (InfoLinkTagHelper::HasTag(source, DetailTag) || std::ranges::none_of(links, isCard)) return;
    for (const auto& link : links) {
        // Exact case, as in FindLink, which would not follow a link shown as "Back".
        if (!IsShownAs(link, BackLink, LetterCase::Exact)) continue;
        result.Errors.push_back(fmt::format("{} list '{}' has a link shown as 'back', to '{}', which the cards would "
                                            "follow past the list: label it otherwise.",
                                            kind, Outside(source.Id.Value), Outside(link.PassageId.Value)));
    }
}

void CheckCardsOf(const Nodes::Story& story, const Nodes::Passage& source, std::string_view kind,
                  InfoStoryValidationResult& result) {
    CheckListOf(story, source, kind, result);
    for (const auto& link : TopLevel<Nodes::Link>(source)) {
        // A list may also hold ordinary links, and those are no concern of this check.
        if (!InfoLinkTagHelper::IsInfoDetailCandidate(story, link)) continue;
        if (const auto* detail = TargetOf(story, link))
            CardCheck(kind, source, *detail, result).Run(story);
        else
            result.Errors.push_back(fmt::format("{} link from '{}' targets missing detail passage '{}'.", kind,
                                                Outside(source.Id.Value), Outside(link.PassageId.Value)));
    }
}

} // namespace

InfoStoryValidationResult InfoStoryValidator::Validate(const Nodes::Story& story) const {
    InfoStoryValidationResult result;
    for (const auto& [id, passage] : *story.Passages) {
        // A passage with both tags is checked as a hire list alone.
        if (InfoLinkTagHelper::HasTag(passage, HireTag))
            CheckCardsOf(story, passage, "Hire", result);
        else if (InfoLinkTagHelper::HasTag(passage, InfoTag))
            CheckCardsOf(story, passage, "Info", result);
    }
    return result;
}

} // namespace Game
