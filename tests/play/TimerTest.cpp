/*
 * Checks how timers are created, moved, finished, removed and saved, and which notification is
 * sent, on a clock that the tests move by hand. The service, the save record and the tests share
 * one list of timers, so what the record loads the service finds at once. Events and save requests
 * land in one recorder, which lets a test compare their order. Taking its calls also empties it,
 * so each expectation covers what came since the last one.
 */
#include "engine/json/JsonReader.h"
#include "platform/desktop/DesktopNotificationCenter.h"
#include "play/Recorder.h"
#include "play/notifications/AndroidNotificationService.h"
#include "play/timers/TimerChecks.h"
#include "play/timers/TimerSaveData.h"
#include "play/timers/TimerService.h"
#include "support/ManualClock.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Game {
namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using namespace std::chrono_literals;

// Members are built in the order written, so Data, Calls and Checks must stay above Service, which
// is given them.
struct Timers : Test, ManualLoop {
    Recorder Calls;
    TimerData Data;
    TimerChecks Checks{Clock, Loop};
    TimerService Service{Data, Calls, Calls, Checks};
    const TimerId Tide{"#Harbour#command#1"};
};

TEST_F(Timers, AreCreatedOnceAndFinishForGoodWhenTheirEndHasPassed) {
    const auto timer = Service.GetOrCreate(Tide, 3s);
    // The id decides: the second call returns the running timer and drops the hour, with no
    // further event or save.
    EXPECT_EQ(Service.GetOrCreate(Tide, 1h), timer);
    EXPECT_THAT(Calls.Take(),
                ElementsAre(HasSubstr("timer_opened, Parameters = { timer_id = #Harbour#command#1"), "save"));

    // A span is added to the old end, not counted from now: 3 s + 2 s is 5 s after the start. So
    // the timer still runs at 4.9 s and has finished at 6.2 s.
    Service.Update(Tide, Base::TimeSpan(2s));
    Pass(4.9s);
    EXPECT_FALSE(timer->Finished().Value());
    Pass(1.3s);
    EXPECT_TRUE(timer->Finished().Value());

    // A later end still asks for a save, hence two of them, but does not reopen a finished timer.
    Service.Update(Tide, Clock.UtcNow() + 1h);
    Pass(2s);
    EXPECT_TRUE(timer->Finished().Value());
    EXPECT_THAT(Calls.Take(), ElementsAre("save", "save"));
}

TEST_F(Timers, FinishWhenTheyAreRemoved) {
    const auto timer = Service.GetOrCreate(Tide, 0s);
    EXPECT_FALSE(timer->Finished().Value());
    Calls.Take();

    // The first call finishes the timer and gives one event and one save. The second call and the
    // update find no such id and stay silent.
    Service.Remove(Tide);
    Service.Remove(Tide);
    Service.Update(Tide, Clock.UtcNow());
    EXPECT_TRUE(timer->Finished().Value());
    EXPECT_FALSE(Service.Has(Tide));
    EXPECT_THAT(Calls.Take(), ElementsAre(HasSubstr("timer_skip"), "save"));
}

TEST_F(Timers, ComeBackFromTheSaveInTheirOrder) {
    // The order is neither that of the ids nor that of the ends, so a sorted list would fail the
    // comparison below, as would a lost quarter of a second.
    constexpr auto Saved = R"({"timers":[{"id":"b","end_date_time":"2030-03-01T12:00:00.25Z"},)"
                           R"({"id":"a","end_date_time":"2030-03-01T11:59:59Z"}]})";
    TimerSaveData loaded(Data, Checks);
    loaded.Populate(JsonReader::Parse(Saved));
    loaded.Load();
    EXPECT_FALSE(Service.Get({"b"})->Finished().Value());
    EXPECT_TRUE(Service.Get({"a"})->Finished().Value());

    TimerSaveData saved(Data, Checks);
    saved.Save();
    EXPECT_EQ(JsonText(saved.ToJson()), Saved);
}

TEST_F(Timers, ThatHaveFinishedAreRemovedThemselvesWithOneSaveForThemAll) {
    // Two timers share the id "a" and only the second is due, so removal has to go by the timer
    // and not by its id.
    constexpr auto Saved = R"({"timers":[{"id":"a","end_date_time":"9999-01-01T00:00:00Z"},)"
                           R"({"id":"b","end_date_time":"2030-03-01T11:00:00Z"},)"
                           R"({"id":"a","end_date_time":"2030-03-01T11:00:00Z"},)"
                           R"({"id":"c","end_date_time":"2030-03-01T13:00:00Z"}]})";
    TimerSaveData loaded(Data, Checks);
    loaded.Populate(JsonReader::Parse(Saved));
    loaded.Load();

    Service.RemoveFinished();
    Service.RemoveFinished();
    EXPECT_THAT(Calls.Take(), ElementsAre(HasSubstr("timer_skip, Parameters = { timer_id = b"),
                                          HasSubstr("timer_skip, Parameters = { timer_id = a"), "save"));
    ASSERT_THAT(Data.Timers, SizeIs(2));
    // The first "a" has survived; removing by id would have taken it as well.
    EXPECT_EQ(Service.Get({"a"})->EndDateTime().Value(), Base::ParseIso8601("9999-01-01T00:00:00Z"));
    EXPECT_TRUE(Service.Has({"c"}));
}

/// The UTC clock of a manual loop, counting how often it is read.
struct CountedClock final : IClock {
    explicit CountedClock(const IClock& clock) : Clock(clock) {}

    Seconds Monotonic() const override { return Clock.Monotonic(); }
    Base::DateTime UtcNow() const override {
        ++Reads;
        return Clock.UtcNow();
    }
    Base::LocalDateTime LocalNow() const override { return Clock.LocalNow(); }

    const IClock& Clock;
    // Mutable because UtcNow is const in the interface and still has to count.
    mutable int Reads = 0;
};

TEST_F(Timers, ThatAreNotDueCostNothingOnAFrameAndOneLookASecondTogether) {
    CountedClock clock(Clock);
    TimerChecks checks(clock, Loop);
    TimerService service(Data, Calls, Calls, checks);
    const auto handlers = Loop.Updating().Count();
    // The ends lie one second apart, from 1 h to 1 h + 9999 s after creation.
    for (int timer = 0; timer < 10'000; ++timer) service.GetOrCreate({fmt::format("t{}", timer)}, 1h + 1s * timer);
    EXPECT_EQ(Loop.Updating().Count(), handlers + 1);

    // Drops the reads made while the timers were created, so that the limit covers the ten seconds
    // alone.
    clock.Reads = 0;
    Pass(10s);
    EXPECT_LE(clock.Reads, 10);
    Clock.Advance(1h);
    Step();
    const auto finished =
        std::ranges::count_if(Data.Timers, [](const auto& timer) { return timer->Finished().Value(); });
    // The expected number is worked out again from the ends: after 1 h and 10 s about ten timers
    // are due. The check for more than zero keeps 0 == 0 from passing.
    EXPECT_EQ(finished, std::ranges::count_if(Data.Timers, [&](const auto& timer) {
                  return Clock.UtcNow() > timer->EndDateTime().Value();
              }));
    EXPECT_GT(finished, 0);

    // The last end is 3600 + 9999 = 13599 s after creation, and the clock now stands past 18000 s,
    // so one step has to finish them all.
    Clock.Advance(4h);
    Step();
    EXPECT_TRUE(std::ranges::all_of(Data.Timers, [](const auto& timer) { return timer->Finished().Value(); }));
    // Nothing is left to wake the loop.
    EXPECT_EQ(Loop.Updating().Count(), handlers);
}

TEST_F(Timers, NotifyWithTheLastNotificationSentUnlessItIsCleared) {
    DesktopNotificationCenter center(Clock, Loop);
    AndroidNotificationService notifications(center, Clock);
    notifications.Send(NotificationId::TimerNotification(), "Early", "Replaced", 1s);
    notifications.Send(NotificationId::TimerNotification(), "Tide", "It has turned", 4s);
    notifications.Send({2}, "Ferry", "Cleared", 2s);
    notifications.Clear({2});

    // By now "Early" (1 s) and "Ferry" (2 s) would have shown, had they not been replaced and
    // cleared. "Tide" is due at 4 s.
    Pass(3.5s);
    EXPECT_THAT(TestLog::TakeInfos(), IsEmpty());
    Pass(3s);
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre("[Notification] Tide: It has turned"));
}

} // namespace
} // namespace Game
