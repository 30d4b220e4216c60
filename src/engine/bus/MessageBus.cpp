/*
 * Routes a message to the channel of its type, made on first use and kept in one map. The map's
 * mutex is held just for the lookup and the channel's own during delivery, so a slow subscriber
 * does not hold up other types.
 */
#include "engine/bus/MessageBus.h"

namespace Engine {

struct MessageBus::Channel {
    // Recursive, because a subscriber may publish, subscribe and unsubscribe.
    std::recursive_mutex Mutex;
    Base::Signal<const void*> Published;
};

void MessageBus::Deliver(TypeId type, const void* message) {
    const auto channel = ChannelOf(type);
    const std::scoped_lock lock(channel->Mutex);
    channel->Published.Emit(message);
}

Base::Subscription MessageBus::Listen(TypeId type, Base::Signal<const void*>::Handler handler) {
    const auto channel = ChannelOf(type);
    const std::scoped_lock lock(channel->Mutex);
    const auto subscription = std::make_shared<Base::Subscription>(channel->Published.Subscribe(std::move(handler)));
    // Holding the channel keeps its mutex alive for a subscription that is released after the bus
    // is gone.
    return Base::Subscription([channel, subscription] {
        const std::scoped_lock releaseLock(channel->Mutex);
        subscription->Release();
    });
}

std::shared_ptr<MessageBus::Channel> MessageBus::ChannelOf(TypeId type) {
    const std::scoped_lock lock(_channelsMutex);
    auto& channel = _channels[type];
    if (!channel) channel = std::make_shared<Channel>();
    return channel;
}

} // namespace Engine
