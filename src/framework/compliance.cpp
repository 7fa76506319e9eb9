/*
 * Runs the compliance check and remembers its outcome. InitAntiaddiction sets up the SDK with
 * OnMessage as its callback and then starts it with the player's identifier; OnMessage stores the
 * pass and may hide the button. On the next launch the stored pass decides whether the button is
 * wired to start the check again or is hidden at once, but the check itself starts either way.
 */
#include "framework/compliance.h"

#include <chrono>

#include "common/log.h"
#include "engine/widgets/button.h"
#include "platform/phone/phone.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/stored_settings.h"

namespace fc::framework {
namespace {

using platform::ComplianceSdk;
using platform::StoredSettings;

constexpr std::string_view kGuidKey = "PlayerGuid";
constexpr std::string_view kPassKey = "AntiAddictionPass";

// Stored as a number, so reordering the members would change the meaning of passes already saved
// on players' devices.
enum class Pass { NotYet, Limited, Passed };

ComplianceSdk& Sdk() { return platform::Phone::Current().Compliance(); }

void StorePass(Pass pass) { StoredSettings::SetInt(kPassKey, static_cast<int>(pass)); }

void HideButton() {
    if (const auto button = AntiaddictionButtonManager::antiaddictionButton) button->Self().Hide();
}

std::string UtcTicks() {
    using namespace std::chrono;
    using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
    // Ten million ticks make a second. The start of 1970, where the system clock counts from,
    // comes out as 621355968000000000.
    const auto sinceYearOne = time_point_cast<Ticks>(system_clock::now()) - sys_days(year(1) / January / 1);
    return std::to_string(sinceYearOne.count());
}

void OnMessage(const ComplianceSdk::Message& message) {
    LogInfo("{}", message.code);
    if (const auto& extras = message.extras) {
        LogInfo("{0} {1} {2} {3} {4}", extras->description, extras->title, extras->userType, extras->strictType,
                extras->limitTipType);
    }
    switch (message.code) {
        case ComplianceSdk::kPassed:
            StorePass(Pass::Passed);
            Sdk().EnterGame();
            HideButton();
            break;
        // The button stays up here, so the player can press it to run the check again.
        case ComplianceSdk::kTimeLimited: StorePass(Pass::Limited); break;
        case ComplianceSdk::kLimitNotice:
            StorePass(Pass::Limited);
            HideButton();
            break;
    }
}

}  // namespace

void AntiaddictionButtonManager::OnCreate() { antiaddictionButton = Get<Button>(); }

void InitAntiaddiction() {
    LogInfo("ComplianceSdk");
    Sdk().Init({
        .clientId = platform::BuildSettings::GetString("ComplianceClientId"),
        .useTimeLimit = true,
        .usePaymentLimit = true,
        .showSwitchAccount = false,
        .onMessage = OnMessage,
        .onException = [](const std::string& text) { LogError("exception{}", text); },
    });

    // The identifier is fetched now, not at the click. This must come before the pass is read
    // below, because on a first launch GetPlayerGuid resets the pass to NotYet.
    const Action start = [player = GetPlayerGuid()] { Sdk().Start(/*useStoreLogin=*/false, player, ""); };
    const Handle<Button> button = AntiaddictionButtonManager::antiaddictionButton;
    const Pass pass{StoredSettings::GetInt(kPassKey)};
    if (!button) {
        Log::Error("The boot finds no compliance button.");
    } else if (pass == Pass::NotYet || pass == Pass::Limited) {
        button->onClick.Add(*button, start);
    } else if (pass == Pass::Passed) {
        HideButton();
    }
    start();
}

std::string GetPlayerGuid() {
    const bool isFirstLaunch = !StoredSettings::HasKey(kGuidKey);
    if (isFirstLaunch) {
        StoredSettings::SetString(kGuidKey, UtcTicks());
        StorePass(Pass::NotYet);
    }
    const std::string guid = StoredSettings::GetString(kGuidKey);
    LogInfo("{}{}", isFirstLaunch ? "set playerGuid is :" : "playerGuid is :", guid);
    // An empty stored identifier is replaced for this call only; the substitute isn't saved, so
    // the next call gives another.
    return guid.empty() ? UtcTicks() : guid;
}

}  // namespace fc::framework
