#include "play/menus/TermsAndPolicyScreen.h"

#include "engine/device/IDevice.h"
#include "engine/ui/Button.h"
#include "play/menus/TermsConfig.h"
#include "shell/settings/DummyData.h"

namespace Game {

using namespace Engine;

void TermsAndPolicyScreen::Construct(DummyData& dummyData, TermsConfig& config, IDevice& device) {
    _dummyData = &dummyData;
    _config = &config;
    _device = &device;
}

Task<bool> TermsAndPolicyScreen::ResultAsync(CancellationToken token) {
    co_await SuppressCancellation(_dummyData->AgreementSigned.WaitFor(true, token));
    co_return true;
}

void TermsAndPolicyScreen::OnOpen() {
    ClosedDisposables.Add(_parts.AgreeButton.Clicked().Subscribe([this] { Agree(); }));
    ClosedDisposables.Add(_parts.TermButton.Clicked().Subscribe([this] { OpenTerms(); }));
    ClosedDisposables.Add(_parts.PrivacyButton.Clicked().Subscribe([this] { OpenPrivacy(); }));
}

void TermsAndPolicyScreen::Agree() {
    _dummyData->AgreementSigned.Set(true);
}

void TermsAndPolicyScreen::OpenTerms() const {
    _device->OpenUrl(_config->TermsUrl);
}

void TermsAndPolicyScreen::OpenPrivacy() const {
    _device->OpenUrl(_config->PrivacyUrl);
}

} // namespace Game
