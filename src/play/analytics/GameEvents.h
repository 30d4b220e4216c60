/*
 * Declares analytics events that cannot change once made, grouped by the part of the game they
 * tell of. Each derives straight from AnalyticsEvent, takes its values in the constructor and can
 * then only be read, compared and printed. The PrintMembers overrides are private, so printing
 * goes through the base class.
 */
#pragma once

#include "common/analytics/AnalyticsEvent.h"

namespace Game::Events {

namespace Story {

/// A choice was committed. `NodeId` names the passage that it leads to.
class Next final : public Corvantis::Common::AnalyticsEvent {
public:
    Next(std::string nodeId, bool hasPrice);
    // The defaulted comparison takes in the base class as well as the fields, here and in the
    // classes below.
    bool operator==(const Next&) const = default;

    // Being const, the fields rule out assignment, and moving an event copies its strings.
    const std::string NodeId;
    const bool HasPrice;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

class End final : public Corvantis::Common::AnalyticsEvent {
public:
    // Explicit, so that a bare string does not turn into an event by itself.
    explicit End(std::string nodeId);
    bool operator==(const End&) const = default;

    const std::string NodeId;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

/// `NodeId` names the passage that the player gave up.
class Restart final : public Corvantis::Common::AnalyticsEvent {
public:
    explicit Restart(std::string nodeId);
    bool operator==(const Restart&) const = default;

    const std::string NodeId;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

class Start final : public Corvantis::Common::AnalyticsEvent {
public:
    explicit Start(std::string storyId);
    bool operator==(const Start&) const = default;

    const std::string StoryId;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

} // namespace Story

namespace Timer {

class TimerOpened final : public Corvantis::Common::AnalyticsEvent {
public:
    explicit TimerOpened(std::string timerId);
    bool operator==(const TimerOpened&) const = default;

    const std::string TimerId;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

class Skip final : public Corvantis::Common::AnalyticsEvent {
public:
    explicit Skip(std::string timerId);
    bool operator==(const Skip&) const = default;

    const std::string TimerId;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

} // namespace Timer

namespace Wallet {

class NotEnoughResource final : public Corvantis::Common::AnalyticsEvent {
public:
    NotEnoughResource(std::string resourceId, std::int32_t missingAmount);
    bool operator==(const NotEnoughResource&) const = default;

    const std::string ResourceId;
    // Signed and 32 bits wide, so a caller that counts in another type must convert to this range
    // first.
    const std::int32_t MissingAmount;

private:
    void PrintMembers(Base::RecordText& text) const override;
};

} // namespace Wallet

} // namespace Game::Events
