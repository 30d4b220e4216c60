/*
 * The three classes hold a journal by reference, so it must outlive them. Configuring, activating
 * and starting do nothing, and only the social SDK remembers that it was initialized. No log call
 * looks at that flag, so events are written whether or not Initialize has been called.
 */
#pragma once

#include "common/plugins/IAppServicesSdk.h"
#include "common/plugins/IAttributionSdk.h"
#include "common/plugins/ISocialSdk.h"
#include "platform/desktop/AnalyticsJournal.h"

#include <atomic>

// On a desktop no event leaves the computer: each SDK writes what it is handed to the journal, and needs no account.
namespace Corvantis::Common {

class DesktopAppServicesSdk final : public IAppServicesSdk {
public:
    explicit DesktopAppServicesSdk(AnalyticsJournal& journal) : _journal(journal) {}

    // Finishes without waiting for anything, and the answer is always Available.
    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    void LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) override;

private:
    AnalyticsJournal& _journal;
};

class DesktopSocialSdk final : public ISocialSdk {
public:
    explicit DesktopSocialSdk(AnalyticsJournal& journal) : _journal(journal) {}

    void Initialize(const SocialSdkOptions& options, std::function<void()> onEnded) override;
    void ActivateApp() override {}
    bool IsInitialized() const override { return _isInitialized; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, AnalyticsParameters parameters) override;

private:
    AnalyticsJournal& _journal;
    // Atomic, so one thread may ask while another initializes. It is set before onEnded is called,
    // so the callback already sees true, and it never goes back to false.
    std::atomic<bool> _isInitialized = false;
};

class DesktopAttributionSdk final : public IAttributionSdk {
public:
    explicit DesktopAttributionSdk(AnalyticsJournal& journal) : _journal(journal) {}

    void Configure(const AttributionSettings&) override {}
    void Start() override {}
    void LogEvent(AnalyticsParameters parameters, const std::string& name) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;

private:
    AnalyticsJournal& _journal;
};

} // namespace Corvantis::Common
