/*
 * Starts, saves, damages and reopens a game's save in a temporary folder, then checks the live
 * purse, the log and the files left on the disk. Coins travel from Live through PurseSaveData into
 * a record text inside save.json, and come back the same way on the next launch. The save services
 * reach the disk through FailingDisk, which notes the changes and fails the one that a test has
 * named, while the checks read the folder directly. Taking warnings or errors from TestLog also
 * empties that list, so a later take shows only what was logged in between.
 */
#include "common/CommonTest.h"
#include "common/messages/SaveMessages.h"
#include "common/save/AutoSaveSystem.h"
#include "common/save/FileSaveService.h"
#include "common/save/ISaveData.h"
#include "common/save/ISaveService.h"
#include "common/save/SaveConfig.h"
#include "engine/json/JsonReader.h"
#include "support/SaveCopies.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace Corvantis::Common {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;

// Differs from the 0 of a fresh Purse, so a test can tell defaults that were loaded from a purse
// that nothing touched.
constexpr int StartingCoins = 5;
const std::string KeyTail = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The file names a record by this whole text, while Type() and the log messages give only the part
// before the first comma.
const std::string PurseKey = "Game.PurseSaveData, GameModule" + KeyTail;
const std::string Unreadable = "Failed to load save data. The file may be corrupted or in an incompatible format.";
const std::string PurseUnreadable = "Failed to populate save data for type Game.PurseSaveData. Using default values.";

struct Purse {
    int Coins = 0;
};

// Keeps its own copy of the coins between the game and the file. Default and Populate change only
// _coins, and the purse sees the result once Load runs; Save goes the other way, and ToJson writes
// what the last Save, Default or Populate left. Earning coins without a Save therefore never
// reaches the file.
class PurseSaveData final : public ISaveData {
public:
    // Holds a reference, so the purse must outlive the record, and each relaunch in a test works
    // on the same purse.
    explicit PurseSaveData(Purse& purse) : _purse(purse) {}

    void Default() override { _coins = StartingCoins; }
    void Save() override { _coins = _purse.Coins; }
    void Load() override { _purse.Coins = _coins; }
    SaveRecordType Type() const override { return {"Game.PurseSaveData"}; }
    Json ToJson() const override { return {{"coins", _coins}}; }
    void Populate(const JsonReader& json) override { json.Populate("coins", _coins); }

private:
    Purse& _purse;
    int _coins = 0;
};

/// The real disk, on which a chosen change fails; a write does so halfway through.
struct FailingDisk final : IFileSystem {
    using Path = std::filesystem::path;

    bool Exists(const Path& file) const override { return Disk.Exists(file); }
    std::uintmax_t Size(const Path& file) const override { return Disk.Size(file); }
    std::vector<std::string> List(const Path& folder) const override { return Disk.List(folder); }
    std::string ReadInside(const Path& folder, const Path& file, std::uintmax_t maxBytes) const override {
        return Disk.ReadInside(folder, file, maxBytes);
    }
    void Append(const Path& file, std::string_view bytes) override { Disk.Append(file, bytes); }
    void Remove(const Path& file) override { Disk.Remove(file); }

    std::string Read(const Path& file) const override { return Disk.Read(file); }
    void Write(const Path& file, std::string_view bytes) override { Disk.Write(file, bytes); }

    // CanRead affects this read alone; Read and ReadInside still go to the disk.
    std::string ReadRegular(const Path& file, std::uintmax_t maxBytes) const override {
        if (!CanRead) throw std::runtime_error("Cannot read");
        return Disk.ReadRegular(file, maxBytes);
    }

    // Half of the bytes are on the disk before Change may throw, so a failed write of 10 bytes
    // leaves a file of 5. Without a failure the whole text is then written to the same file.
    void Create(const Path& file, std::string_view bytes) override {
        Disk.Create(file, bytes.substr(0, bytes.size() / 2));
        Change("write " + file.filename().string());
        Disk.Write(file, bytes);
    }

    void Flush(const Path& path) override {
        // The name of the temporary folder differs from run to run, so a folder is noted by a
        // fixed word that tests can compare with.
        Change("flush " + (is_directory(path) ? "folder" : path.filename().string()));
        Disk.Flush(path);
    }

    void Rename(const Path& from, const Path& to) override {
        // Throws before the disk is touched, so a failed rename leaves both names as they were.
        Change("rename to " + to.filename().string());
        Disk.Rename(from, to);
    }

    // The change is noted before it may fail, so Changes counts failed attempts as well. Failing
    // must equal the whole text, such as "rename to save.json", and it goes on failing until a
    // test clears it.
    void Change(const std::string& change) {
        Changes.push_back(change);
        if (change == Failing) throw std::runtime_error("No space left");
    }

    DiskFileSystem Disk;
    std::vector<std::string> Changes;
    std::string Failing;
    bool CanRead = true;
};

struct SaveTest : CommonTest {
    // Quitting comes first, so that a pending save is written from the purse while it still has
    // its coins. The purse is then zeroed, so what it holds after the launch came from the file or
    // from the defaults.
    void Open() {
        Quit();
        Live = {};
        Launch(WithPurse);
    }

    // Save only asks for a write. The file changes after a quiet time, on going to the background
    // or on quitting, so a test must bring about one of these before it reads the disk.
    void Earn(int coins) {
        Live.Coins = coins;
        Get<ISaveService>().Save();
    }

    // Parses twice, because the value under the key is itself JSON text: the outer parse gives
    // {"coins":40} as a string, and the inner one gives 40.
    int CoinsOnDisk() const {
        const auto record = JsonReader::Parse(Folder.Read("save.json")).Get<std::string>(PurseKey);
        return JsonReader::Parse(record).Get<int>("coins");
    }

    // A string argument makes a proper record text. Any other Json, such as 12 or nullptr, makes a
    // file that is valid JSON with a record of the wrong kind.
    static std::string FileWith(const Json& purse) { return JsonText({{PurseKey, purse}}); }

    std::filesystem::path Copy(int number, std::string_view kind) const {
        return Folder.Path() / fmt::format("save.json.{}.{}", number, kind);
    }

    /// The names of the copies of the save beside it.
    std::vector<std::string> Copies() const { return SaveCopies(Folder.Path()); }

    Purse Live;
    FailingDisk Disk;
    // Puts the recording disk in place of the plain one for the services of this scope. It is a
    // stored function, so a test can pass it to Build or Launch, or call it inside a configuration
    // of its own.
    const Scope::Configuration WithPurse = [this](ContainerBuilder& builder) {
        builder.RegisterInstance<IFileSystem>(Disk);
        builder.RegisterInstance(Live);
        builder.Register<PurseSaveData>().As<ISaveData>();
    };
};

TEST_F(SaveTest, AFirstStartTakesTheDefaultsAndTheNextOneWhatWasSavedOnQuitting) {
    Open();
    EXPECT_EQ(Live.Coins, StartingCoins);
    EXPECT_THAT(TestLog::TakeWarnings(),
                ElementsAre("No save file found. Starting with default values.", HasSubstr("AnalyticsSaveData."),
                            "No save data found for type Game.PurseSaveData. Using default values."));

    // Nothing passes the quiet second here; it is the quit inside Open that writes the 40 coins.
    Earn(40);
    Open();
    EXPECT_EQ(Live.Coins, 40);
    EXPECT_THAT(TestLog::TakeWarnings(), IsEmpty());
    EXPECT_THAT(Copies(), IsEmpty());
}

// Pins the exact bytes of the file, since a change of key, order or time format would make saves
// that players already have unreadable or different. The clock moves 90.5 seconds after loading,
// which gives "00:01:30.5000000" with seven decimals, while the session start stays at 12:00:00.
TEST_F(SaveTest, WritesOneLineOfRecordTextsInRegistrationOrder) {
    Build(WithPurse);
    auto& save = Get<ISaveService>();
    save.LoadFromFile();
    save.Load();
    Clock.Advance(90.5s);
    save.SaveToFile();

    // The same three members appear twice in the analytics record, once inside _analytics_data and
    // once beside it. Their quotes are escaped because the record is a string in the outer JSON.
    const std::string session = R"(\"install_timestamp\":\"2030-03-01T12:00:00Z\",)"
                                R"(\"session_start_timestamp\":\"2030-03-01T12:00:00Z\",\"session_count\":0)";
    EXPECT_EQ(Folder.Read("save.json"),
              R"({"Corvantis.Common.Features.Analytics.Data.AnalyticsSaveData, Corvantis.Common)" + KeyTail +
                  R"(":"{\"_analytics_data\":{)" + session + R"(,\"time_since_install\":\"00:01:30.5000000\"},)" +
                  session + R"(}",")" + PurseKey + R"(":"{\"coins\":5}"})");
}

TEST_F(SaveTest, ABurstOfRequestsGivesOneWriteAfterAQuietSecond) {
    Open();
    const auto& saved = Record<Messages::Save::Saved>();
    for (const int coins : {1, 2, 3}) {
        Earn(coins);
        Pass(0.9s);
    }
    EXPECT_THAT(saved, IsEmpty());

    Pass(3s);
    EXPECT_THAT(saved, SizeIs(1));
    EXPECT_EQ(CoinsOnDisk(), 3);
}

TEST_F(SaveTest, GoingToTheBackgroundDoesAPendingWriteAtOnceAndOnlyOnce) {
    Open();
    const auto& saved = Record<Messages::Save::Saved>();
    Earn(7);
    Device.Backgrounded.Emit();
    EXPECT_EQ(CoinsOnDisk(), 7);

    // The early write has used up the request, so neither a second signal nor the quiet time that
    // would have ended by now writes again.
    Device.Backgrounded.Emit();
    Pass(2s);
    EXPECT_THAT(saved, SizeIs(1));
}

TEST_F(SaveTest, WhicheverFileOperationFailsTheOldSaveOrTheNewOneIsLeft) {
    Open();
    // One undisturbed write yields the list of changes that the loop then fails one by one, so a
    // step added to the writing is tested too once the expected list names it.
    Get<ISaveService>().SaveToFile();
    const auto changes = Disk.Changes;
    // The order is what protects the old save: the draft is complete and flushed before the rename
    // gives it the real name, and flushing the folder makes the rename itself last.
    EXPECT_THAT(changes,
                ElementsAre("write save.json.tmp", "flush save.json.tmp", "rename to save.json", "flush folder"));
    const auto& saved = Record<Messages::Save::Saved>();

    for (const auto& change : changes) {
        const auto old = CoinsOnDisk();
        const auto writes = saved.size();
        Disk.Failing = change;
        Earn(old + 1);
        Pass(2s);
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAre("No space left")) << change;
        // A failed folder flush comes after the rename, so the new value is already in place. With
        // 5 coins at first, the rounds write 6, 7, 8 and 9, and only the last one shows its new
        // value before the retry.
        EXPECT_EQ(CoinsOnDisk(), change == "flush folder" ? old + 1 : old) << change;
        // Saved is not published for a failed write, even when the file already holds the new
        // value.
        EXPECT_THAT(saved, SizeIs(writes)) << change;
        EXPECT_FALSE(exists(Folder.Path() / "save.json.tmp")) << change;

        Disk.Failing.clear();
        // The failed request is still pending, so going to the background writes it without
        // another Earn.
        Device.Backgrounded.Emit();
        EXPECT_EQ(CoinsOnDisk(), old + 1) << change;
    }
}

// The start-up is begun but not finished when the app quits. Writing at that point would put
// default values over the 99 coins that were never loaded.
TEST_F(SaveTest, QuittingBeforeTheFileWasReadLeavesItAlone) {
    const auto good = FileWith(R"({"coins":99})");
    Folder.Write("save.json", good);
    Build(WithPurse);
    EXPECT_FALSE(StartUp().IsDone());
    Quit();
    EXPECT_EQ(Folder.Read("save.json"), good);
}

// Records without a matching ISaveData are carried along as they were read and written after the
// known ones, in their order in the file. Garden stood before the purse and comes after it now,
// and the odd record stays an object instead of becoming text. Two rewrites are made, so the
// records must survive being read back from a file that this version wrote.
TEST_F(SaveTest, CarriesTheRecordsOfANewerVersionUnchangedAfterItsOwn) {
    const auto garden = "Game.Features.Garden.Data.GardenSaveData, GameModule" + KeyTail;
    const auto odd = "Game.Odd, GameModule" + KeyTail;
    Folder.Write("save.json", JsonText({{garden, R"({"roses":3})"}, {PurseKey, R"({"coins":99})"}, {odd, {{"n", 1}}}}));
    Open();
    EXPECT_EQ(Live.Coins, 99);
    EXPECT_THAT(TestLog::TakeWarnings(),
                Contains("Skipping save data of 2 unknown types: Game.Features.Garden.Data.GardenSaveData, Game.Odd."));

    Earn(100);
    Open();
    Earn(101);
    Quit();
    const auto file = JsonReader::Parse(Folder.Read("save.json"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : file.Members()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre(HasSubstr("AnalyticsSaveData"), PurseKey, garden, odd));
    EXPECT_EQ(file.Get<std::string>(garden), R"({"roses":3})");
    EXPECT_EQ(file.Member(odd).Value(), Json({{"n", 1}}));
    EXPECT_EQ(CoinsOnDisk(), 101);
    EXPECT_THAT(Copies(), IsEmpty());
}

// The key has five million letters and a line break. The warning must end in the cut mark and a
// full stop, so nothing after the break can pass for a log line of its own.
TEST_F(SaveTest, AKeyFromOutsideReachesTheLogCutShortAndOnOneLine) {
    Folder.Write("save.json", JsonText({{std::string(5'000'000, 'X') + "\n[error] forged", "{}"}}));
    Open();
    EXPECT_THAT(TestLog::TakeWarnings(),
                Contains(AllOf(StartsWith("Skipping save data of unknown type XXXX"), EndsWith("X…."))).Times(1));
    EXPECT_THAT(TestLog::TakeWarnings(), IsEmpty());
}

TEST_F(SaveTest, ManyUnknownKeysReachTheLogInOneLine) {
    Json file{{PurseKey, R"({"coins":99})"}};
    // Type0, Type1 and Type2 are expected in the log, which is the order of insertion; sorted by
    // name, Type10 would come third. Three names are shown, and 40000 - 3 gives the 39997.
    for (int type = 0; type < 40'000; ++type) file[fmt::format("Game.Type{}, GameModule{}", type, KeyTail)] = "{}";
    Folder.Write("save.json", JsonText(file));
    Open();
    EXPECT_EQ(Live.Coins, 99);
    EXPECT_THAT(
        TestLog::TakeWarnings(),
        Contains("Skipping save data of 40000 unknown types: Game.Type0, Game.Type1, Game.Type2 and 39997 more.")
            .Times(1));
    EXPECT_THAT(TestLog::TakeWarnings(), IsEmpty());
}

TEST_F(SaveTest, KeepsACopyOfAFileThatItCannotReadInFull) {
    // Damage to the outer structure, or a record that is a number, makes the whole file unreadable
    // and gives one general error. A record whose text cannot be parsed or has the wrong type, or
    // which is null, costs only that record its values.
    const std::pair<std::string, std::vector<Matcher<std::string>>> cases[] = {
        {R"({"Game.Pur)", {Unreadable}},
        {"[]", {Unreadable}},
        {FileWith(12), {Unreadable}},
        {FileWith("not JSON"), {PurseUnreadable}},
        {FileWith(R"({"coins":"many"})"), {PurseUnreadable}},
        {FileWith(nullptr), {PurseUnreadable}},
        {"", {HasSubstr("populate save data for type Corvantis."), PurseUnreadable}},
    };
    // Copies of earlier rounds stay in the folder, so the number grows with the rounds. It goes up
    // only in the last check, so that the log and the file are compared with the same number.
    for (int copy = 1; const auto& [damaged, errors] : cases) {
        Folder.Write("save.json", damaged);
        Open();
        Quit();
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAreArray(errors)) << damaged;
        EXPECT_THAT(TestLog::TakeWarnings(), Contains(EndsWith(Copy(copy, "corrupt").string()))) << damaged;
        EXPECT_EQ(CoinsOnDisk(), StartingCoins);
        EXPECT_EQ(Folder.Read(Copy(copy++, "corrupt").filename()), damaged);
    }
}

// The purse loads its 99 coins from all three files, yet writing it back would drop the members
// that it does not know. They sit beside the coins, in a nested object and in a list of objects,
// and each must lead to a copy with the file's exact text.
TEST_F(SaveTest, KeepsACopyBeforeAWriteWouldLoseWhatARecordCouldNotTakeIn) {
    const std::string cases[] = {
        FileWith(R"({"coins":99,"gems":4})"),
        FileWith(R"({"coins":99,"pocket":{"coins":1,"lining":"silk"}})"),
        FileWith(R"({"coins":99,"history":[{"coins":1,"when":"May"}]})"),
    };
    for (int copy = 1; const auto& file : cases) {
        Folder.Write("save.json", file);
        Open();
        EXPECT_EQ(Live.Coins, 99);
        EXPECT_THAT(TestLog::TakeWarnings(),
                    Contains("The save data for type Game.PurseSaveData holds more than this version can use."));
        Earn(100);
        Quit();
        EXPECT_EQ(Folder.Read(Copy(copy++, "kept").filename()), file);
        EXPECT_EQ(CoinsOnDisk(), 100);
    }

    // Once written, the file holds only what the game uses, and nothing more is kept.
    Open();
    Quit();
    EXPECT_THAT(Copies(), SizeIs(3));
}

// Eight copies are made and share one row of numbers, whatever their kind, so the kept one after
// seven corrupt ones gets 8. Numbers 1 and 2 are gone at the end. The copy without a number takes
// no part in the count and is neither removed nor overwritten.
TEST_F(SaveTest, GivesEachKeptCopyItsOwnNameAndKeepsOnlyTheNewestFew) {
    Folder.Write("save.json.corrupt", "kept by an older version");
    for (int damaged = 1; damaged <= 7; ++damaged) {
        Folder.Write("save.json", fmt::format("damaged {}", damaged));
        Open();
        Quit();
        // Looks while copy 1 still exists, to show that the second damaged file got a name of its
        // own.
        if (damaged == 2) EXPECT_EQ(Folder.Read("save.json.1.corrupt"), "damaged 1");
    }
    Folder.Write("save.json", FileWith(R"({"coins":1,"gems":4})"));
    Open();
    Quit();
    TestLog::TakeErrors();

    EXPECT_THAT(Copies(), UnorderedElementsAre("save.json.corrupt", "save.json.3.corrupt", "save.json.4.corrupt",
                                               "save.json.5.corrupt", "save.json.6.corrupt", "save.json.7.corrupt",
                                               "save.json.8.kept"));
    EXPECT_EQ(Folder.Read("save.json.7.corrupt"), "damaged 7");
    EXPECT_EQ(Folder.Read("save.json.corrupt"), "kept by an older version");
}

TEST_F(SaveTest, KeepsTheFileAsReadWhenTheGameAsksBeforeItsFirstWrite) {
    const auto file = FileWith(R"({"coins":99})");
    Folder.Write("save.json", file);
    Open();
    auto& save = Get<ISaveService>();
    // Asking twice gives one copy. After SaveToFile the file is no longer the one that was read,
    // so a further request adds nothing.
    save.KeepFileAsRead();
    save.KeepFileAsRead();
    EXPECT_EQ(Folder.Read("save.json.1.kept"), file);

    save.SaveToFile();
    save.KeepFileAsRead();
    EXPECT_THAT(Copies(), ElementsAre("save.json.1.kept"));
}

TEST_F(SaveTest, DoesNotReplaceADamagedFileUntilItsCopyIsSafe) {
    Folder.Write("save.json", "damaged");
    // Copies are written by way of a draft too, so this fails the copy and leaves the write of
    // save.json itself free to succeed. That it still does not happen shows that it waits for the
    // copy.
    Disk.Failing = "write save.json.1.corrupt.tmp";
    Open();
    Pass(2s);
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(Unreadable, "No space left", "No space left"));
    EXPECT_EQ(Folder.Read("save.json"), "damaged");
    EXPECT_THAT(Copies(), IsEmpty());

    // Once the copy can be made, quitting makes it and then replaces the damaged file with the
    // defaults.
    Disk.Failing.clear();
    Quit();
    EXPECT_EQ(Folder.Read("save.json.1.corrupt"), "damaged");
    EXPECT_EQ(CoinsOnDisk(), StartingCoins);
}

// The text cannot be read, so there is nothing to write into a copy; the file itself gets the
// copy's name with its contents untouched.
TEST_F(SaveTest, MovesAsideAFileThatCannotBeOpened) {
    Folder.Write("save.json", "locked");
    Disk.CanRead = false;
    Open();
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(Unreadable));
    EXPECT_EQ(Folder.Read("save.json.1.corrupt"), "locked");
}

TEST_F(SaveTest, TakesOnlyARegularFileOfBoundedSizeAsTheSave) {
    const auto save = Folder.Path() / "save.json";
    struct Case {
        std::string Kind;
        // Must return void, because ASSERT_EQ leaves the function that it stands in with a plain
        // return.
        std::function<void()> Make;
        bool IsMovedAside; // Only a regular file can be, for whoever wants to look at it.
    };
    // Reading the device would never end, and opening a pipe that nobody writes to would block, so
    // the kind of file has to be settled before reading. The large file comes last: its copy stays
    // in the folder, and a later round that expects no copy with number 1 would find it.
    const Case cases[] = {
        {"a link to an endless device", [&] { create_symlink("/dev/zero", save); }, false},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }, false},
        {"a file larger than any save",
         [&] {
             Folder.Write("save.json", "");
             // Sets the length one byte over the limit without writing the contents.
             resize_file(save, FileSaveService::MaxFileBytes + 1);
         },
         true},
    };
    for (const auto& [kind, make, isMovedAside] : cases) {
        SCOPED_TRACE(kind);
        make();
        Open();
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(Unreadable));
        EXPECT_THAT(TestLog::TakeWarnings(), Contains(StartsWith(save.string())));
        EXPECT_EQ(Live.Coins, StartingCoins);
        EXPECT_EQ(exists(Copy(1, "corrupt")), isMovedAside);

        Earn(60);
        Quit();
        // symlink_status does not follow links, so this holds only if the link or pipe was
        // replaced by a real file, not written through.
        EXPECT_TRUE(is_regular_file(symlink_status(save)));
        EXPECT_EQ(CoinsOnDisk(), 60);
        remove(save);
    }
}

TEST_F(SaveTest, WritesNothingThroughWhatHoldsTheNameOfItsDraft) {
    const TempFolder elsewhere;
    const auto outside = elsewhere.Write("notes.txt", "mine");
    const auto draft = Folder.Path() / "save.json.tmp";
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"a link to a file elsewhere", [&] { create_symlink(outside, draft); }},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }},
        {"a draft left by a run that was killed", [&] { Folder.Write("save.json.tmp", "half a"); }},
    };
    for (int coins = 1; const auto& [kind, make] : cases) {
        SCOPED_TRACE(kind);
        Open();
        // Made after the launch, so that it is in the way when the first write needs the name of
        // the draft.
        make();
        Earn(coins);
        Quit();
        EXPECT_EQ(CoinsOnDisk(), coins++);
        EXPECT_EQ(elsewhere.Read("notes.txt"), "mine");
        // A plain exists would follow a link and miss one whose target is gone; this looks at the
        // name itself.
        EXPECT_FALSE(exists(symlink_status(draft)));
    }
}

// The rename replaces the link and not its target. The linked file keeps its 99 coins, while
// save.json becomes a file of its own with 100.
TEST_F(SaveTest, ReadsASaveThatIsALinkToAFileElsewhereButNeverWritesThroughIt) {
    const TempFolder synced;
    const auto kept = FileWith(R"({"coins":99})");
    create_symlink(synced.Write("save.json", kept), Folder.Path() / "save.json");
    Open();
    EXPECT_EQ(Live.Coins, 99);

    Earn(100);
    Quit();
    EXPECT_EQ(synced.Read("save.json"), kept);
    EXPECT_EQ(CoinsOnDisk(), 100);
}

TEST_F(SaveTest, TriesAFailedWriteAgainEveryFewSecondsUntilItSucceeds) {
    Open();
    const auto& saved = Record<Messages::Save::Saved>();
    // Counts the failed drafts as well, since Changes notes a change before it throws.
    const auto attempts = [this] { return std::ranges::count(Disk.Changes, "write save.json.tmp"); };
    Disk.Failing = "write save.json.tmp";
    Earn(8);
    Pass(2s);
    ASSERT_EQ(attempts(), 1);

    // Some sixty frames a second, and one write every few seconds, each in the log, since its cause may change.
    Pass(AutoSaveSystem::RetryInterval * 6);
    // Six intervals may hold one attempt more or fewer, depending on how the frames fall, hence 5
    // to 7 beside the first attempt.
    EXPECT_THAT(attempts(), AllOf(Ge(1 + 5), Le(1 + 7)));
    EXPECT_THAT(TestLog::TakeErrors(), AllOf(SizeIs(attempts()), Each("No space left")));

    Disk.Failing.clear();
    Pass(AutoSaveSystem::RetryInterval + 1s);
    EXPECT_EQ(CoinsOnDisk(), 8);
    EXPECT_THAT(saved, SizeIs(1));

    // After the success no request is pending, so four more intervals must add no attempt.
    const auto written = attempts();
    Pass(AutoSaveSystem::RetryInterval * 4);
    EXPECT_EQ(attempts(), written);
}

// The planted number is the largest that 64 bits hold, and adding one there would wrap round to 0.
// The next copies must end in 616 and 617 instead, so the numbers cannot be handled as 64-bit
// integers. The 0099 counts as lower, and its file stays.
TEST_F(SaveTest, NumbersACopyAfterTheHighestNumberBesideTheSaveHoweverHighItIs) {
    Folder.Write("save.json.18446744073709551615.kept", "planted");
    Folder.Write("save.json.0099.corrupt", "kept by hand");
    for (const auto* damaged : {"damaged 1", "damaged 2"}) {
        Folder.Write("save.json", damaged);
        Open();
        Quit();
    }
    EXPECT_EQ(Folder.Read("save.json.18446744073709551615.kept"), "planted");
    EXPECT_EQ(Folder.Read("save.json.18446744073709551616.corrupt"), "damaged 1");
    EXPECT_EQ(Folder.Read("save.json.18446744073709551617.corrupt"), "damaged 2");
    EXPECT_EQ(Folder.Read("save.json.0099.corrupt"), "kept by hand");
    TestLog::TakeErrors();
}

TEST_F(SaveTest, KeepsACopyOfAFileThatNamedAMemberTwiceBeforeItIsRewritten) {
    const std::string cases[] = {
        fmt::format(R"({{"{0}":"{{\"coins\":1}}","{0}":"{{\"coins\":99}}"}})", PurseKey),
        FileWith(R"({"coins":1,"coins":99})"),
    };
    for (int copy = 1; const auto& file : cases) {
        SCOPED_TRACE(file);
        Folder.Write("save.json", file);
        Open();
        EXPECT_EQ(Live.Coins, 99);
        Quit();
        EXPECT_EQ(Folder.Read(Copy(copy++, "kept").filename()), file);
        EXPECT_EQ(CoinsOnDisk(), 99);
    }
    TestLog::TakeWarnings();
}

// The reset deletes the file and gives the records their defaults, but the purse keeps its 40
// coins until Load hands it the 5.
TEST_F(SaveTest, AResetDeletesTheFileAndReachesTheGameOnTheNextLoad) {
    Open();
    Earn(40);
    auto& save = Get<ISaveService>();
    save.SaveToFile();
    save.ResetToDefault();
    EXPECT_FALSE(exists(Folder.Path() / "save.json"));
    EXPECT_EQ(Live.Coins, 40);

    const auto& loaded = Record<Messages::Save::Loaded>();
    save.Load();
    EXPECT_EQ(Live.Coins, StartingCoins);
    EXPECT_THAT(loaded, SizeIs(1));
}

TEST_F(SaveTest, TheDevelopersCommandRemovesTheFileIfThereIsOne) {
    Folder.Write("save.json", "{}");
    Configs.SaveConfig.RemoveSaveData(Files);
    // The second call finds no file and must stay silent, so one warning is expected for both
    // calls.
    Configs.SaveConfig.RemoveSaveData(Files);
    EXPECT_THAT(TestLog::TakeWarnings(), ElementsAre("Save data removed"));
}

TEST_F(SaveTest, TakesOnlyAFileNameInsideTheDataFolderAsTheSavePath) {
    const auto read = [this](std::string_view path) {
        const auto json = JsonText({{"save_path", path}, {"debounce_inteval", 1.0}});
        return SaveConfig::FromJson(JsonReader::Parse(json, "config/saving.json"), Folder.Path());
    };
    EXPECT_EQ(read("progress.json").SavePath(), Folder.Path() / "progress.json");
    // Even "saves/save.json", which would lie within the data folder, is refused: the setting
    // takes a bare name, without any folder part.
    for (const auto* path : {"../../../../../../outside/notes.txt", "/tmp/notes.txt", "saves/save.json", "..", ""}) {
        EXPECT_THAT([&] { read(path); },
                    ThrowsMessage<JsonError>(
                        StartsWith(R"(config/saving.json: "save_path" must be a file name inside the data folder)")))
            << path;
    }
}

// Both records would be stored under one key. Building the scope still succeeds, and the error
// comes when the save service is first asked for.
TEST_F(SaveTest, RefusesTwoRecordsOfOneType) {
    Build([this](ContainerBuilder& builder) {
        WithPurse(builder);
        WithPurse(builder);
    });
    EXPECT_THROW(Get<ISaveService>(), std::invalid_argument);
}

} // namespace
} // namespace Corvantis::Common
