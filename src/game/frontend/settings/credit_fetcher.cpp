/*
 * Builds the credits from remote config and guards the way to the developer menu. The list is
 * rebuilt whenever the panel is enabled, while the version text and the button handlers are set up
 * once in OnStart. Taps on the logo lead to the menu directly when the debug flag is set, and
 * otherwise to a code panel after enough taps. Both routes end in ShowCheatMenu, which raises the
 * event that the panel's holder listens to.
 */
#include "game/frontend/settings/credit_fetcher.h"

#include "game/data/config/remote_config_sdk.h"
#include "game/data/local/core_data.h"
#include "game/foundation/string_utils.h"
#include "game/foundation/unicode.h"
#include "platform/engine/application.h"
#include "platform/engine/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game::frontend {
namespace {

// The first 20 taps are just counted, and the 21st finds the counter at 20 and opens the code
// panel. The counter is not reset, so later taps open it at once.
constexpr int kTapsBeforeAccessCode = 20;

struct CreditObject {
    std::string title;
    std::vector<std::string> listName;
};
// The description exposes the members to reflection under these names, so renaming one also
// changes the name that a reader of the description sees.
BOOST_DESCRIBE_STRUCT(CreditObject, (), (title, listName))

struct CreditConfig {
    std::vector<CreditObject> listCredits;
};
BOOST_DESCRIBE_STRUCT(CreditConfig, (), (listCredits))

struct DeveloperSettings {
    std::string accessCode;
};
BOOST_DESCRIBE_STRUCT(DeveloperSettings, (), (accessCode))

std::vector<CreditObject> ReadCredits() try {
    return ParseJson<CreditConfig>(RemoteConfigSDK::Data().credit_config, "credit_config").listCredits;
} catch (const JsonError& error) {
    // Bad JSON is logged and gives an empty list, so the panel still opens, without credits.
    Log::Error("{}", error.what());
    return {};
}

}  // namespace

void CreditFetcher::OnCreate() {
    creditListTransform = Self().Find("Window/Tray/Credits/Content");
    passwordPanel = Self().Find("PasswordPanel");
    // The field is looked up beneath passwordPanel, so that reference has to be set first.
    passwordInput = passwordPanel->Find<TextInput>("Window/Code");
}

void CreditFetcher::OnEnable() {
    // Old entries go first, or each reopening would add the whole list again.
    CleanUp();
    CreateNew();
}

void CreditFetcher::OnStart() {
    Self().Find<Text>("Window/Version").text = "Game version: " + Application::Instance().version;
    Self().Find<Button>("Window/Close").onClick.Subscribe(this, [this] { Hide(); });
    Self().Find<Button>("Window/Logo").onClick.Subscribe(this, &CreditFetcher::OnButtonCreditClick);
    passwordPanel->Find<Button>("Window/Close").onClick.Subscribe(this, [this] { passwordPanel->Hide(); });
    passwordPanel->Find<Button>("Window/OK").onClick.Subscribe(this, &CreditFetcher::CheckAccessCode);
    passwordInput->onSubmit.Subscribe(this, &CreditFetcher::CheckAccessCode);
}

void CreditFetcher::CleanUp() const {
    for (Object& entry : creditListTransform->Children()) entry.Destroy();
}

void CreditFetcher::CreateNew() const {
    const auto add = [this](const char* prefab) -> Object& {
        return Instantiate({prefab}, {.parent = creditListTransform});
    };
    for (const CreditObject& section : ReadCredits()) {
        add("settings/credit_title").Require<Text>().text = StringUtils::ConvertToUnsign(section.title);
        for (const std::string& name : section.listName) {
            add("settings/credit_name").Require<Text>().text = StringUtils::ConvertToUnsign(name);
        }
        add("settings/credit_separator");
    }
}

void CreditFetcher::OnButtonCreditClick() {
    if (CoreData::Instance().globalData.isDebug) return ShowCheatMenu();
    if (creditClick >= kTapsBeforeAccessCode) return passwordPanel->Show();
    ++creditClick;
}

void CreditFetcher::CheckAccessCode() {
    const std::string code = Settings::Instance().Section<DeveloperSettings>("developer").accessCode;
    // With no code configured nothing matches, not even an empty input. Otherwise letter case is
    // ignored, so "AbC" matches "abc".
    if (!code.empty() && ToLower(passwordInput->text) == ToLower(code)) ShowCheatMenu();
}

void CreditFetcher::ShowCheatMenu() const {
    passwordPanel->Hide();
    onShowCheatMenu();
}

}  // namespace game::frontend
