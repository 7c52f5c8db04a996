/*
 * Assembles the ad services at start-up. InstallAdServices reads the settings, sets the
 * scheduler's clock, then creates the tracker, the driver object and the views, and marks their
 * objects to survive scene loads. The driver owns the log, the worker, two networks and the two
 * channels built on them. Its Update runs due timers on the shared scheduler, so retries, delays
 * and intervals advance only while it is updated.
 */
#include "game/ads/ad_services.h"

#include <memory>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/services/ad_settings.h"
#include "engine/services/analytics_service.h"
#include "engine/services/callback_thread.h"
#include "engine/services/consent_service.h"
#include "engine/services/mediation_network.h"
#include "engine/services/reachability.h"
#include "engine/services/second_ad_network.h"
#include "engine/storage/storage_paths.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ads_manager_admob.h"
#include "game/ads/ads_utility.h"
#include "game/ads/banner_strip_view.h"
#include "game/ads/consent_controller.h"
#include "game/ads/consent_popup.h"
#include "game/ads/cool_ads_break.h"
#include "game/ads/house_ad_view.h"
#include "game/ads/internet_connection_manager.h"
#include "game/analytics/tracker.h"

namespace game {

namespace {
tt::AdSettings ReadSettings(const std::string& file) {
    const std::filesystem::path path =
        file.empty() ? tt::ContentFolder() / "services" / "ads.json" : std::filesystem::path(file);
    // The error text has two uses: without settings it explains the failure and defaults are
    // returned, while with settings it is only logged and the loaded values still apply.
    std::string error;
    auto settings = tt::LoadAdSettings(path, &error);
    if (!settings) {
        tt::log::Warn("Ads settings: {} (built-in defaults used)", error);
        return {};
    }
    if (!error.empty()) tt::log::Warn("Ads settings {}: {}", path.string(), error);
    return *settings;
}

// Owns the local networks and both channels; runs the services' timers and forwards the app's pause.
class AdServicesDriver : public tt::Component {
public:
    // The runtime hooks are filled in before the networks are built, because each network is
    // handed its runtime in its constructor. The channels come last since they hold references to
    // the networks.
    explicit AdServicesDriver(const tt::AdSettings& settings) {
        runtime.log = &adsLog;
        runtime.random.Seed(settings.seed);
        runtime.isReachable = [] { return tt::Reachability::IsReachable(); };
        // The settings value is copied into the hook, while the AdsUtility switch is read again at
        // each call. Either one being true is enough.
        runtime.grantRewards = [grant = settings.grantRewards] {
            return grant || AdsUtility::GrantRewards();
        };
        runtime.consentState = [] { return tt::ConsentService::Instance().ChoiceText(); };
        runtime.pauseApp = [](bool paused) {
            if (tt::Engine* engine = tt::Engine::TryCurrent()) engine->SendApplicationPause(paused);
        };
        // The copy is taken after the common hooks are set, so both runtimes share them. Only the
        // copy then gets the worker delivery, which puts the second network's callbacks on another
        // thread, while the mediation network's runtime keeps its default delivery.
        networkRuntime = runtime;
        networkRuntime.deliverCallback = [this](std::function<void()> callback) {
            worker.Post(std::move(callback));
        };
        mediation = std::make_unique<tt::MediationNetwork>(settings.mediation, runtime);
        network = std::make_unique<tt::SecondAdNetwork>(settings.network, networkRuntime);
        adManager = std::make_unique<AdManager>(*mediation, tt::RealTimeScheduler::Main());
        admob = std::make_unique<AdsManagerAdmob>(*network, tt::RealTimeScheduler::Main());
    }

    ~AdServicesDriver() override {
        // The worker may still hold callbacks that post to the main thread: let them finish first.
        worker.Drain();
        // Pending timers go before the members do, since members are destroyed only after this
        // body ends.
        tt::RealTimeScheduler::Main().Clear();
    }

    void Update() override { tt::RealTimeScheduler::Main().RunDue(); }
    void OnApplicationPause(bool paused) override {
        if (admob) admob->OnApplicationPause(paused);
    }

    // Members are destroyed in reverse order of declaration: channels first, then the networks
    // they refer to, then the runtimes, the worker and the log. Keep this order, because the
    // runtimes hold a pointer to the log and a lambda that posts to the worker.
    tt::JsonLinesLog adsLog{"ads.jsonl"};
    tt::CallbackThread worker;
    tt::AdRuntime runtime;
    tt::AdRuntime networkRuntime;
    std::unique_ptr<tt::MediationNetwork> mediation;
    std::unique_ptr<tt::SecondAdNetwork> network;
    std::unique_ptr<AdManager> adManager;
    std::unique_ptr<AdsManagerAdmob> admob;
};
}  // namespace

void InstallAdServices(tt::Scene& scene, const AdServicesOptions& options) {
    if (options.offline) tt::Reachability::SetOverride(false);
    const tt::AdSettings settings = ReadSettings(options.adsFile);
    // The services' timers follow the engine's real (unscaled) time, so fixed-step runs repeat.
    tt::RealTimeScheduler::Main().SetClock([] { return tt::Time::unscaledTimeAsDouble(); });

    tt::AnalyticsService::Instance().Configure(!options.analyticsUnavailable);
    tt::GameObject& tracker = scene.CreateObject("TrackerController");
    tracker.AddComponent<TrackerController>();

    tt::GameObject& services = scene.CreateObject("AdServices");
    services.AddComponent<AdServicesDriver>(settings);
    // The consent service receives a raw pointer to the driver's log, so the driver has to be
    // added first and its object must stay alive while the service uses it.
    tt::ConsentService::Instance().Configure(settings.consent, &tt::RealTimeScheduler::Main(),
                                             &services.GetComponent<AdServicesDriver>()->adsLog);

    tt::DontDestroyOnLoad(tracker);
    tt::DontDestroyOnLoad(services);
    tt::DontDestroyOnLoad(CoolAdsBreak::Build(scene).gameObject());
    tt::DontDestroyOnLoad(BannerStripView::Build(scene).gameObject());
    tt::DontDestroyOnLoad(HouseAdView::Build(scene).gameObject());
    tt::DontDestroyOnLoad(InternetConnectionManager::Build(scene).gameObject());
    tt::DontDestroyOnLoad(ConsentPopup::Build(scene).gameObject());
}

void BuildConsentStep(tt::Scene& gameScene, std::function<void()> onConsentDone) {
    gameScene.CreateObject("ConsentController").AddComponent<ConsentController>()->onConsentDone =
        std::move(onConsentDone);
}

}  // namespace game
