#pragma once

#include "shell/screens/BaseScreen.h"

namespace Engine {
class IDevice;
}

namespace Game {

struct DummyData;
struct TermsConfig;

class TermsAndPolicyScreen final : public BaseScreen, public IResultableScreen<bool> {
public:
    struct Parts {
        Engine::Button& TermButton;
        Engine::Button& PrivacyButton;
        Engine::Button& AgreeButton;
    };

    TermsAndPolicyScreen(const ScreenParts& screen, const Parts& parts) : BaseScreen(screen), _parts(parts) {}

    void Construct(DummyData& dummyData, TermsConfig& config, Engine::IDevice& device);

    /// Always true: once the player has agreed, or the wait is cancelled.
    Engine::Task<bool> ResultAsync(Engine::CancellationToken token) override;

private:
    void OnOpen() override;

    void Agree();
    void OpenTerms() const;
    void OpenPrivacy() const;

    Parts _parts;
    DummyData* _dummyData = nullptr;
    const TermsConfig* _config = nullptr;
    Engine::IDevice* _device = nullptr;
};

} // namespace Game
