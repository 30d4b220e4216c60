/*
 * Checks how content is found, measured and translated, against real files on the disk. The
 * Content fixture writes a small, partly faulty content folder, and the tests replace files in it
 * before they build a ContentCatalogue or initialize a Locales. The catalogue's paths are judged
 * at its construction and the pictures behind them at loading, whereas locales are read by
 * InitializeAsync, whose Result passes on any failure. Warnings and errors that do not stop the
 * work are taken from the test log. The last test leaves the fixture's files aside and compares
 * the locales shipped beside the program.
 */
#include "engine/assets/ContentCatalogue.h"
#include "engine/assets/Locales.h"
#include "engine/assets/PictureSize.h"
#include "engine/json/JsonReader.h"
#include "engine/skeleton/SkeletonData.h"
#include "platform/desktop/DiskFileSystem.h"
#include "platform/sdl/ProgramFolder.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Content : public testing::Test {
protected:
    // The faults are deliberate and each has its own stage: torn.svg has a whole opening tag and
    // breaks off after it, huge.svg can be read but is 48000 pixels high, and the key "lost" names
    // a file that is not written. flag.json is a skeleton whose slot refers to the picture by the
    // key "crest", not by a path.
    Content() {
        Folder.Write("art/crest.svg", R"(<svg width="30" height="20"></svg>)");
        Folder.Write("art/torn.svg", R"(<svg width="30" height="20"><pa)");
        Folder.Write("art/huge.svg", R"(<svg width="1in" height="48000" viewBox="0 0 100 100"></svg>)");
        Folder.Write("art/flag.json", R"({"bones": [{"name": "pole"}], "animations": {},
                                          "slots": [{"name": "cloth", "bone": "pole", "picture": "crest"}]})");
        Folder.Write("catalogue.json", R"({"crest": "art/crest.svg", "torn": "art/torn.svg", "lost": "art/lost.svg",
                                           "huge": "art/huge.svg", "flag": "art/flag.json"})");
        Folder.Write("locales/locales.json", R"(["es", "en"])");
        Folder.Write("locales/es.json", R"({"name": "Español", "tables": {"UI": {"good": "Bien"}}})");
        Folder.Write("locales/en.json", R"({"name": "English", "tables": {"UI": {"good": "Good"}}})");
    }

    Testing::TempFolder Folder;
    DiskFileSystem Files;
};

TEST_F(Content, AKeyGivesTheSameSpriteEachTimeAndToTheSkeletonsThatUseIt) {
    const ContentCatalogue catalogue(Files, Folder.Path());
    const Sprite crest = catalogue.LoadSprite("crest");
    EXPECT_EQ(crest.Key(), "crest");
    EXPECT_EQ(crest.Size(), Vec2(30, 20));
    EXPECT_EQ(catalogue.LoadSprite("crest"), crest);
    // The skeleton's slot names a key, so this comparison shows that it is resolved to the same
    // sprite as a direct request.
    EXPECT_EQ(catalogue.LoadSkeleton("flag")->Slots.at(0).Picture, crest);
}

TEST_F(Content, AFailureNamesTheKeyOrTheFileAndAKeyIsNeverAPath) {
    const ContentCatalogue catalogue(Files, Folder.Path());
    // Pairs a key with a part of the message that it must cause. "Crest" shows that case matters,
    // "art/crest.svg" is an existing file but no key, and "flag" is a skeleton asked for as a
    // sprite.
    for (const auto& [key, named] : std::map<std::string, std::string>{{"Crest", "'Crest'"},
                                                                       {"art/crest.svg", "no key"},
                                                                       {"torn", "art/torn.svg"},
                                                                       {"lost", "art/lost.svg"},
                                                                       {"huge", "at most 8192 pixels a side"},
                                                                       {"flag", "art/flag.json"}})
        EXPECT_THAT([&] { catalogue.LoadSprite(key); }, ThrowsMessage<ContentError>(HasSubstr(named)));
    // The reverse mistake, a picture asked for as a skeleton, has to name the file too.
    EXPECT_THAT([&] { catalogue.LoadSkeleton("crest"); }, ThrowsMessage<ContentError>(HasSubstr("art/crest.svg")));
}

TEST_F(Content, TheCatalogueCannotPointOutsideItsFolder) {
    // The second path enters art, returns to the content folder and then climbs one level above
    // it, so a look at the beginning of a path is not enough to refuse it.
    for (const char* path : {"../secret.svg", "art/../../secret.svg", "/secret.svg", ""}) {
        // The doubled braces are fmt's escape for single ones, which gives an object such as
        // {"key": "/secret.svg"}.
        Folder.Write("catalogue.json", fmt::format(R"({{"key": "{}"}})", path));
        // The constructor itself has to throw, before any key is asked for.
        EXPECT_THROW(ContentCatalogue(Files, Folder.Path()), JsonError) << path;
    }
}

TEST_F(Content, OpensOnlyRegularFilesOfABoundSizeThatReallyLieInsideItsFolder) {
    const Testing::TempFolder outside;
    const auto secret = outside.Write("secret.svg", R"(<svg width="1" height="1"></svg>)");
    const auto inside = Folder.Path() / "art/harbour.svg";
    create_directories(inside.parent_path());
    Folder.Write("catalogue.json", R"({"harbour": "art/harbour.svg", "crest": "art/crest.svg"})");
    // Each case puts something else at the same path that the catalogue lists. An ordinary reader
    // would never finish /dev/zero, and would wait at a named pipe for a writer, so a missing
    // check can show up as a test that hangs. ASSERT_EQ leaves just the lambda when it fails, not
    // the test.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"a link out of the folder", [&] { create_symlink(secret, inside); }},
        {"a link to an endless device", [&] { create_symlink("/dev/zero", inside); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(inside.c_str(), 0600), 0); }},
        {"a folder", [&] { create_directory(inside); }},
        {"a picture too large to read", [&] { Folder.Write(inside, std::string(9 * 1024 * 1024, ' ')); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Clears what the previous case left, since a link, pipe or folder cannot be created over
        // an existing entry. A link is removed itself, not its target.
        std::filesystem::remove_all(inside);
        make();
        const ContentCatalogue catalogue(Files, Folder.Path());
        EXPECT_THAT([&] { catalogue.LoadSprite("harbour"); },
                    ThrowsMessage<ContentError>(HasSubstr("'harbour' cannot be loaded")));
    }

    // A link is not refused as such: this one leads to a file within the folder, and the size 30
    // by 20 shows that it was followed.
    std::filesystem::remove_all(inside);
    create_symlink(Folder.Path() / "art/crest.svg", inside);
    EXPECT_EQ(ContentCatalogue(Files, Folder.Path()).LoadSprite("harbour").Size(), Vec2(30, 20));
}

// An inch counts as 96 pixels, so 1in, 2.54cm, 25.4mm, 72pt and 6pc all give 96. A side that is
// absent or relative, as with 100% or 2em, comes from the viewBox: height 30 with the viewBox 0 0
// 40 20 gives 40 by 30. A negative side, an unknown unit or an excessive size is refused even
// beside a usable viewBox. Neither stroke-width nor the width of an inner rect may be taken for
// the picture's own.
TEST(PictureSize, IsReadFromTheHeaderOrRefused) {
    for (const auto& [file, size] : std::vector<std::pair<std::string, std::optional<Vec2>>>{
             {"<?xml?><svg stroke-width='9' width = '12.5px'\nheight='4'></svg>", Vec2(12.5f, 4)},
             {R"(<svg width="100%" viewBox="-5, -5 40 30"></svg>)", Vec2(40, 30)},
             {R"(<svg width="1in" height="2.54cm"></svg>)", Vec2(96, 96)},
             {R"(<svg width="72pt" height="6pc"></svg>)", Vec2(96, 96)},
             {R"(<svg width=" 25.4mm " height="96px"></svg>)", Vec2(96, 96)},
             {R"(<svg height="30" viewBox="0 0 40 20"></svg>)", Vec2(40, 30)},
             {R"(<svg width="2em" height="50%" viewBox="0 0 40 30"></svg>)", Vec2(40, 30)},
             {R"(<svg width="1in" height="48000" viewBox="0 0 100 100"></svg>)", std::nullopt},
             {R"(<svg width="-5" viewBox="0 0 40 30"></svg>)", std::nullopt},
             {R"(<svg width="5furlongs" height="5"></svg>)", std::nullopt},
             {R"(<svg><rect width="5" height="5"/></svg>)", std::nullopt},
             {R"(<svg width="1e30" height="5"></svg>)", std::nullopt},
             {"\x89PNG\r\n", std::nullopt},
             {"\xFF\xD8\xFF\xC0", std::nullopt},
             {"", std::nullopt},
         })
        EXPECT_EQ(ReadPictureSize(file), size) << file;
}

// The order of preference comes first, so es-MX finds es although en matches exactly in second
// place. Case is ignored, and a region may be missing from the offer, but est is not taken for es.
// With no match the start is en, although locales.json lists es first.
TEST_F(Content, TheStartLocaleIsThePlayersBestLanguageOrElseEnglish) {
    for (const auto& [preferred, start] : std::map<std::vector<std::string>, std::string>{
             {{"es-MX", "en"}, "es"}, {{"de", "ES"}, "es"}, {{"en-GB", "es"}, "en"}, {{"est"}, "en"}, {{}, "en"}}) {
        Locales locales(Files, Folder.Path(), preferred);
        // Nothing is selected until the initialization has run.
        EXPECT_EQ(locales.Selected(), nullptr);
        locales.InitializeAsync().Result();
        EXPECT_EQ(locales.Selected()->Code, start);
    }
}

TEST_F(Content, TheLanguageThatThePlayerChoseWinsOverTheSystemsAtTheNextStart) {
    const auto choice = Folder.Path() / "data/language.txt";
    {
        // The block ends the first Locales before the next one starts, as two runs of the game
        // would. Its choice lies in a folder that does not exist yet, so selecting has to create
        // it.
        Locales locales(Files, Folder.Path(), {"en"}, choice);
        locales.InitializeAsync().Result();
        EXPECT_FALSE(std::filesystem::exists(choice)) << "The system's language is no choice of the player's.";
        locales.Select(*locales.Find("es"));
    }
    // The system still prefers en here, so es can come from the kept choice alone.
    Locales next(Files, Folder.Path(), {"en"}, choice);
    next.InitializeAsync().Result();
    EXPECT_EQ(next.Selected()->Code, "es");
}

TEST_F(Content, AChoiceOfLanguageThatCannotBeReadOrKeptLeavesTheStartToTheSystem) {
    const auto choice = Folder.Path() / "language.txt";
    // The line break after xx is not part of the code in the warning. An empty file counts as a
    // choice that is not offered, and a hundred characters are too many for a code.
    for (const auto& [kept, warning] : std::map<std::string, std::string>{
             {"xx\n", "'xx', is not offered"}, {"", "'', is not offered"}, {std::string(100, 'e'), "forgotten"}}) {
        Folder.Write("language.txt", kept);
        Locales locales(Files, Folder.Path(), {"en"}, choice);
        locales.InitializeAsync().Result();
        EXPECT_EQ(locales.Selected()->Code, "en") << kept;
        // Expects exactly one warning, so the warnings of one round must not be left for the next.
        EXPECT_THAT(Testing::TestLog::TakeWarnings(), ElementsAre(HasSubstr(warning)));
    }

    std::filesystem::remove(choice);
    // A folder now stands where the file belongs, and its child keeps it from being removed or
    // replaced as an empty one. Both reading and keeping the choice fail, yet the selection still
    // holds for this run.
    std::filesystem::create_directories(choice / "in the way");
    Locales locales(Files, Folder.Path(), {"en"}, choice);
    locales.InitializeAsync().Result();
    locales.Select(*locales.Find("es"));
    EXPECT_EQ(locales.Selected()->Code, "es");
    EXPECT_THAT(Testing::TestLog::TakeWarnings(),
                ElementsAre(HasSubstr("not a regular file"), HasSubstr("cannot be kept for the next start")));
}

TEST_F(Content, TextsFollowTheSelectedLocaleAndOnlyAChangeIsAnnounced) {
    Locales locales(Files, Folder.Path(), {});
    locales.InitializeAsync().Result();
    std::vector<std::string> seen;
    // The handler asks for a text during the announcement, so the new locale must already be in
    // force by then: the first change has to yield "Bien", not "Good".
    const auto subscription =
        locales.SelectedChanged().Subscribe([&](const Locale&) { seen.push_back(locales.Text("UI", "good")); });

    // Starting from en, the four selections contain two changes, to es and back to en, and so two
    // announcements.
    for (const char* code : {"en", "es", "es", "en"}) locales.Select(*locales.Find(code));
    EXPECT_THAT(seen, ElementsAre("Bien", "Good"));

    // A missing entry is shown as its own name, and the error names the entry and the locale
    // selected at that moment.
    EXPECT_EQ(locales.Text("UI", "oops"), "oops");
    EXPECT_THAT(Testing::TestLog::TakeErrors(), ElementsAre(AllOf(HasSubstr("'oops'"), HasSubstr("'en'"))));
}

TEST_F(Content, ABrokenLocaleFailsTheInitializationAndNamesItsFile) {
    Folder.Write("locales/en.json", "{}");
    Locales locales(Files, Folder.Path(), {});
    EXPECT_THAT([&] { locales.InitializeAsync().Result(); }, ThrowsMessage<JsonError>(HasSubstr("en.json")));
    // The Spanish file is sound, but one broken locale leaves none available rather than half of
    // them.
    EXPECT_TRUE(locales.Available().empty());
}

TEST_F(Content, TheLocalesAndTheCatalogueAreBoundToWhatTheyHoldAndTheErrorNamesTheFileAndTheText) {
    // The trailing comma lets one real entry follow, so the text stays valid JSON and fails by its
    // size alone. With 14 characters and the digits of its number to a key, 70,000 keys make about
    // 1.3 million bytes.
    const std::string manyKeys = [] {
        std::string keys;
        for (int key = 0; key < 70'000; ++key) keys += fmt::format(R"("extra{}": "x", )", key);
        return keys;
    }();
    // One character over the limit, the shortest text that has to be refused.
    const std::string longWord(LongestInterfaceText + 1, 'x');
    // Holds the file to replace, its new text and what the message must name besides the file. The
    // last list is an empty array padded with 300,000 spaces, so its length is at fault and not
    // its form.
    for (const auto& [file, text, named] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"locales/en.json", R"({"name": "English", "tables": {"UI": {"tagline": ")" + longWord + R"("}}})",
              "tables.UI.tagline"},
             {"locales/en.json", R"({"name": ")" + longWord + R"(", "tables": {}})", "name"},
             {"locales/en.json", R"({"name": "English", "tables": {"UI": {)" + manyKeys + R"("good": "Good"}}})",
              "larger than"},
             {"locales/locales.json", "[" + std::string(300'000, ' ') + "]", "larger than"},
         }) {
        // Each case works on its own copy, because a faulty file left from one case would fail the
        // next for the wrong reason.
        const Testing::TempFolder other;
        std::filesystem::copy(Folder.Path(), other.Path(), std::filesystem::copy_options::recursive);
        other.Write(file, text);
        Locales locales(Files, other.Path(), {});
        EXPECT_THAT([&] { locales.InitializeAsync().Result(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(named))))
            << file << " " << named;
    }

    Folder.Write("catalogue.json", "{" + manyKeys + R"("crest": "art/crest.svg"})");
    EXPECT_THAT([&] { ContentCatalogue(Files, Folder.Path()); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("catalogue.json"), HasSubstr("larger than"))));
}

TEST_F(Content, ALanguageListedWithoutItsFileIsNamedWithTheFileThatIsMissing) {
    // The list still offers es, so the message has to name both the missing file and the list that
    // asks for it.
    std::filesystem::remove(Folder.Path() / "locales/es.json");
    Locales locales(Files, Folder.Path(), {});
    EXPECT_THAT([&] { locales.InitializeAsync().Result(); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("locales/es.json is missing"), HasSubstr("locales.json lists the language 'es'"))));
    EXPECT_TRUE(locales.Available().empty());
}

TEST_F(Content, EveryShippedLocaleHasAFlagAndTheSameEntries) {
    const ContentCatalogue catalogue(Files, ProgramFolder() / "content");
    Locales locales(Files, ProgramFolder() / "content", {});
    locales.InitializeAsync().Result();

    // Flattens a locale to names such as UI/good. The texts are left out, since they differ
    // between languages.
    const auto entriesOf = [](const Locale& locale) {
        std::vector<std::string> entries;
        for (const auto& [table, texts] : locale.Tables)
            for (const auto& [entry, text] : texts) entries.push_back(table + "/" + entry);
        return entries;
    };
    for (const Locale& locale : locales.Available()) {
        EXPECT_TRUE(catalogue.LoadSprite(locale.PictureKey("flag")));
        // Compares with the locale selected when no language is preferred, so an entry missing on
        // either side fails under the code of the other locale.
        EXPECT_EQ(entriesOf(locale), entriesOf(*locales.Selected())) << locale.Code;
    }
}

} // namespace
} // namespace Engine
