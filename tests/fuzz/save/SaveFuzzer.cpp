/*
 * Feeds arbitrary bytes to the save system and to the configs that read remote text, looking for
 * crashes and for saves that can't be read back. Every input is tried first as a save file, in a
 * fresh container over files in memory, and then as text for four newly made configs. Nothing but
 * the log sink carries over from one input to the next. Failures show as an abort or as an
 * exception that nobody catches, and libFuzzer reports both.
 */
#include "base/Log.h"
#include "common/analytics/AnalyticsSaveData.h"
#include "common/save/FileSaveService.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IFileSystem.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/json/JsonReader.h"
#include "play/story/StoryConfig.h"
#include "play/story/StoryData.h"
#include "play/story/StorySaveData.h"
#include "play/timers/TimerChecks.h"
#include "play/timers/TimerSaveData.h"
#include "play/wallet/WalletConfig.h"
#include "play/wallet/WalletData.h"
#include "play/wallet/WalletSaveData.h"
#include "shell/navigation/ScreensConfig.h"
#include "shell/settings/DummyData.h"
#include "shell/settings/ProjectConfig.h"
#include "support/ManualClock.h"

#include <cstdint>

namespace Game {
namespace {

using namespace Corvantis::Common;
using namespace Engine;
using Path = std::filesystem::path;

/// A disk would be too slow for fuzzing.
struct MemoryFiles final : IFileSystem {
    bool Exists(const Path& file) const override { return Contents.contains(file); }
    // A file that isn't there makes at() throw std::out_of_range, here and in the reads below.
    std::uintmax_t Size(const Path& file) const override { return Contents.at(file).size(); }
    std::string Read(const Path& file) const override { return Contents.at(file); }
    std::string ReadRegular(const Path& file, std::uintmax_t maxBytes) const override {
        // A file of exactly maxBytes still passes.
        if (Size(file) > maxBytes) throw std::runtime_error("Too large");
        return Read(file);
    }
    std::string ReadInside(const Path&, const Path& file, std::uintmax_t maxBytes) const override {
        return ReadRegular(file, maxBytes);
    }
    std::vector<std::string> List(const Path& folder) const override {
        std::vector<std::string> names;
        for (const auto& [file, bytes] : Contents)
            if (file.parent_path() == folder) names.push_back(file.filename().string());
        return names;
    }
    // Replaces what was there, whereas Create refuses to.
    void Write(const Path& file, std::string_view bytes) override { Contents[file] = bytes; }
    void Append(const Path& file, std::string_view bytes) override { Contents[file] += bytes; }
    void Create(const Path& file, std::string_view bytes) override {
        // emplace leaves an existing entry untouched and says so in second.
        if (!Contents.emplace(file, bytes).second) throw std::runtime_error("Exists");
    }
    // Writes land in the map at once, so there is nothing to flush.
    void Flush(const Path&) override {}
    // The right side is evaluated first, so the old entry has left the map before the new one is
    // made or overwritten. The source has to exist.
    void Rename(const Path& from, const Path& to) override { Contents[to] = Contents.extract(from).mapped(); }
    void Remove(const Path& file) override { Contents.erase(file); }

    std::map<Path, std::string> Contents;
};

/// Whatever the game makes of a save file, the file that it then writes must load without an error.
void LoadAsSave(std::string_view text) {
    // The container works on these two objects themselves, so they are declared before it and
    // outlive it.
    Testing::ManualLoop time;
    MemoryFiles files;
    const auto scope = Scope::Build([&](ContainerBuilder& builder) {
        builder.RegisterInstance<IClock>(time.Clock);
        builder.RegisterInstance(time.Loop);
        builder.RegisterInstance<IFileSystem>(files);
        builder.RegisterValue(SaveConfig("/data", "save.json", 1));
        builder.RegisterValue(WalletConfig({}));
        builder.Register<MessageBus>();
        builder.Register<SaveData>();
        builder.Register<AnalyticsData>();
        builder.Register<WalletData>();
        builder.Register<DummyData>();
        builder.Register<StoryData>();
        builder.Register<TimerData>();
        builder.Register<TimerChecks>();
        // The save parts are registered under their shared interface, which lets them be gathered
        // without being named. A new part has to be added here, together with its data, to be
        // fuzzed.
        builder.Register<AnalyticsSaveData>().As<ISaveData>();
        builder.Register<WalletSaveData>().As<ISaveData>();
        builder.Register<DummySaveData>().As<ISaveData>();
        builder.Register<StorySaveData>().As<ISaveData>();
        builder.Register<TimerSaveData>().As<ISaveData>();
        builder.Register<FileSaveService>();
    });
    // The path comes from the registered config, so the bytes lie exactly where the service will
    // look.
    files.Write(scope->Resolve<SaveConfig>().SavePath(), text);

    auto& save = scope->Resolve<FileSaveService>();
    // Complaints about arbitrary input are expected in this first round, so they are dropped.
    Base::Log::SetSink([](Base::Log::Severity, std::string_view) {});
    // Takes the text the whole way in and out again: from the file into the game's data, then back
    // into a file that the game itself has written.
    save.LoadFromFile();
    save.Load();
    save.Save();
    save.SaveToFile();

    // From here on an error means that the game can't read its own file, so it is turned into a
    // crash. The sink stays set after the return, so an error logged while the remote texts are
    // read aborts as well.
    Base::Log::SetSink([](Base::Log::Severity severity, std::string_view) {
        if (severity == Base::Log::Severity::Error) std::abort();
    });
    save.LoadFromFile();
}

// Taking an rvalue lets each caller pass a temporary config, so no state is left over from an
// earlier text. Any exception other than JsonError escapes and counts as a finding.
void LoadAsRemoteText(std::string_view text, IRemotable&& config) {
    try {
        config.Populate(text);
    } catch (const JsonError&) {
        // This is how a start-up is meant to fail.
    }
}

} // namespace
} // namespace Game

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Game;
    // The view covers exactly size bytes, with no terminator after them, and may be empty. It
    // borrows the fuzzer's buffer, which is valid only during this call.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadAsSave(text);
    LoadAsRemoteText(text, ProjectConfig());
    LoadAsRemoteText(text, ScreensConfig({}));
    LoadAsRemoteText(text, StoryConfig("main", {{"main", "content:stories/main.txt"}}));
    LoadAsRemoteText(text, WalletConfig({}));
    return 0;
}
