#pragma once

#include "base/Signal.h"
#include "engine/di/TypeInfo.h"
#include "engine/reactive/Observable.h"

#include <map>
#include <memory>
#include <mutex>

namespace Engine {

/// Hands a message at once, on the publishing thread, to the subscribers of its type. Safe from any thread:
/// deliveries of one type never overlap, and unsubscribing waits for a delivery that another thread is making.
class MessageBus {
public:
    /// A subscriber's exception reaches the publisher.
    template <class Message>
    void Publish(const Message& message) {
        Deliver(TypeOf<Message>, &message);
    }

    template <class Message, std::invocable<const Message&> Handler>
    Base::Subscription Subscribe(Handler handler) {
        return Listen(TypeOf<Message>, [handler = std::move(handler)](const void* message) mutable {
            handler(*static_cast<const Message*>(message));
        });
    }

    /// For messages that are only published on the main thread.
    template <class Message>
    Observable<Message> Observe() {
        return Observable<Message>([this](auto observer) { return this->Subscribe<Message>(std::move(observer)); });
    }

private:
    struct Channel;

    void Deliver(TypeId type, const void* message);
    Base::Subscription Listen(TypeId type, Base::Signal<const void*>::Handler handler);
    std::shared_ptr<Channel> ChannelOf(TypeId type);

    std::mutex _channelsMutex;
    std::map<TypeId, std::shared_ptr<Channel>> _channels;
};

} // namespace Engine
