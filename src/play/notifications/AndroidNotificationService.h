#pragma once

#include "play/notifications/INotificationService.h"

namespace Engine {
class IClock;
}

namespace Game {

class INotificationCenter;

class AndroidNotificationService final : public INotificationService {
public:
    AndroidNotificationService(INotificationCenter& center, const Engine::IClock& clock);

    void Send(NotificationId id, std::string title, std::string description, Base::TimeSpan delay) override;
    void Clear(NotificationId id) override;

private:
    void CreateChannel();

    INotificationCenter& _center;
    const Engine::IClock& _clock;
};

} // namespace Game
