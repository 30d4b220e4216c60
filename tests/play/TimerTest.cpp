#include "engine/json/JsonReader.h"
#include "platform/desktop/DesktopNotificationCenter.h"
#include "play/Recorder.h"
#include "play/notifications/AndroidNotificationService.h"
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

struct Timers : Test, ManualLoop {
    Recorder Calls;
    TimerData Data;
    TimerService Service{Data, Calls, Calls, Clock, Loop};
    const TimerId Tide{"#Harbour#command#1"};
};

TEST_F(Timers, AreCreatedOnceAndFinishForGoodWhenTheirEndHasPassed) {
    const auto timer = Service.GetOrCreate(Tide, 3s);
    EXPECT_EQ(Service.GetOrCreate(Tide, 1h), timer);
    EXPECT_THAT(Calls.Take(),
                ElementsAre(HasSubstr("timer_opened, Parameters = { timer_id = #Harbour#command#1"), "save"));

    Service.Update(Tide, Base::TimeSpan(2s));
    Pass(4.9s);
    EXPECT_FALSE(timer->Finished().Value());
    Pass(1.3s);
    EXPECT_TRUE(timer->Finished().Value());

    Service.Update(Tide, Clock.UtcNow() + 1h);
    Pass(2s);
    EXPECT_TRUE(timer->Finished().Value());
    EXPECT_THAT(Calls.Take(), ElementsAre("save", "save"));
}

TEST_F(Timers, FinishWhenTheyAreRemoved) {
    const auto timer = Service.GetOrCreate(Tide, 0s);
    EXPECT_FALSE(timer->Finished().Value());
    Calls.Take();

    Service.Remove(Tide);
    Service.Remove(Tide);
    Service.Update(Tide, Clock.UtcNow());
    EXPECT_TRUE(timer->Finished().Value());
    EXPECT_FALSE(Service.Has(Tide));
    EXPECT_THAT(Calls.Take(), ElementsAre(HasSubstr("timer_skip"), "save"));
}

TEST_F(Timers, ComeBackFromTheSaveInTheirOrder) {
    constexpr auto Saved = R"({"timers":[{"id":"b","end_date_time":"2030-03-01T12:00:00.25Z"},)"
                           R"({"id":"a","end_date_time":"2030-03-01T11:59:59Z"}]})";
    TimerSaveData loaded(Data, Clock, Loop);
    loaded.Populate(JsonReader::Parse(Saved));
    loaded.Load();
    EXPECT_FALSE(Service.Get({"b"})->Finished().Value());
    EXPECT_TRUE(Service.Get({"a"})->Finished().Value());

    TimerSaveData saved(Data, Clock, Loop);
    saved.Save();
    EXPECT_EQ(JsonText(saved.ToJson()), Saved);
}

TEST_F(Timers, NotifyWithTheLastNotificationSentUnlessItIsCleared) {
    DesktopNotificationCenter center(Clock, Loop);
    AndroidNotificationService notifications(center, Clock);
    notifications.Send(NotificationId::TimerNotification(), "Early", "Replaced", 1s);
    notifications.Send(NotificationId::TimerNotification(), "Tide", "It has turned", 4s);
    notifications.Send({2}, "Ferry", "Cleared", 2s);
    notifications.Clear({2});

    Pass(3.5s);
    EXPECT_THAT(TestLog::TakeInfos(), IsEmpty());
    Pass(3s);
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre("[Notification] Tide: It has turned"));
}

} // namespace
} // namespace Game
