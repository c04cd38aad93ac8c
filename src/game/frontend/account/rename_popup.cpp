/*
 * Runs the name dialogs, from building the prefab to sending the new name to the
 * AuthenticationManager. Spawn wires a popup and leaves it hidden; showing it dims the screen and
 * focuses the field, and then both submitting the field and pressing the button call the
 * subclass's Confirm with the trimmed name. Balances, the current name and the rename count live
 * in FirebasePlayer, and the price is worked out from that count whenever it is needed.
 */
#include "game/frontend/account/rename_popup.h"

#include "game/data/account/authentication_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/data/config/config_input_text.h"
#include "game/foundation/unicode.h"
#include "game/kit/notification_controller.h"

namespace game::frontend {
namespace {

// One of these anywhere in a name is enough for RenamePopup to refuse it: "Ace#1" is turned down,
// "Ace-1" is not.
constexpr std::string_view kPunctuation = "*&#.,@%^!";

void SetShadow(bool on) {
    if (const Ref<Shadow> shadow = Shadow::Instance()) shadow->image->SetEnabled(on);
}

}  // namespace

// "Popup" and "Errors" are siblings under the prefab's root, which ShowError relies on when it
// looks for "../Errors". The name field is set here because NamePopup::OnCreate uses it straight
// away.
template <class T>
T& NamePopup::Spawn(const std::string& prefab, const Placement& placement) {
    const auto wire = [](Object& root) {
        for (Object& error : root.Find("Errors").Children()) EmptyErrorPopup::Wire(error);
        Object& popup = root.Find("Popup");
        popup.Add<T>().nameInputField = popup.Find<TextInput>("Name");
        popup.Hide();
    };
    return Instantiate({prefab, wire}, placement).template Find<T>("Popup");
}

void NamePopup::OnCreate() {
    nameInputField->limit = configs.maxCharacters;
    const auto confirm = [this] { Confirm(Trim(nameInputField->text)); };
    nameInputField->onSubmit.Subscribe(this, confirm);
    Self().Find<Button>("Confirm").onClick.Subscribe(this, confirm);
    Self().Find<Button>("Close").onClick.Subscribe(this, [this] { Hide(); });
}

void NamePopup::OnEnable() {
    SetShadow(true);
    // The field wakes after its popup, and cannot take the keyboard before.
    Invoke(0, [this] { nameInputField->Focus(); });
}

void NamePopup::OnDisable() {
    SetShadow(false);
}

void NamePopup::ShowError(std::string_view name) {
    auto& error = Self().Find("../Errors").Find<EmptyErrorPopup>(name);
    // Set before Show, so that the error knows which popup it stands in for.
    error.caller = Self();
    error.Show();
}

RenamePopup& RenamePopup::Create(const Placement& placement) {
    return Spawn<RenamePopup>("account/rename", placement);
}

void RenamePopup::OnCreate() {
    NamePopup::OnCreate();
    currentNameText = Self().Find<Text>("CurrentName");
    Self().Find<Image>("Confirm/Icon").sprite = configs.moneyIconDictionary.at(EnumName(configs.currencyType));
    // Keeps the shown balances current when currency changes after OnEnable has filled them in.
    FirebasePlayer::Instance().onCurrencyDataChange.Subscribe(this, &RenamePopup::ShowBalances);
}

void RenamePopup::OnEnable() {
    NamePopup::OnEnable();
    currentNameText->text = FirebasePlayer::Instance().DisplayName();
    Self().Find<Text>("Confirm/Label").text = std::to_string(GetCurrentPrice());
    ShowBalances();
}

void RenamePopup::ShowBalances() const {
    Self().Find<Text>("Coins/Label").text = std::to_string(FirebasePlayer::Instance().GetCurrCoin());
    Self().Find<Text>("Diamonds/Label").text = std::to_string(FirebasePlayer::Instance().GetCurrDiamon());
}

// Grows in a straight line with the count: with a first price of 100 and a rate of 50, a player
// with two counted renames pays 200.
int RenamePopup::GetCurrentPrice() const {
    return configs.firstRenamePrice +
           configs.priceIncrementRate * FirebasePlayer::Instance().playerData->renameTimeCount;
}

bool RenamePopup::EnoughCurrency() const {
    const FirebasePlayer& player = FirebasePlayer::Instance();
    return (configs.currencyType == MoneyType::Coin ? player.GetCurrCoin() : player.GetCurrDiamon()) >=
           GetCurrentPrice();
}

// Every check returns before anything is spent, so a refused name costs nothing and leaves the
// typed text in place.
void RenamePopup::Confirm(const std::string& name) {
    if (ConfigInputText::Default().IsNameInBlackList(name)) {
        return NotificationController::Instance()->ShowText("Your chosen name contains offensive words", "Ok");
    }
    if (name.find_first_of(kPunctuation) != std::string::npos) {
        return NotificationController::Instance()->ShowText("Name must not contains special character!", "Ok");
    }
    // Comes before the checks for an empty or unchanged name, so a player who cannot pay is told
    // that first.
    if (!EnoughCurrency()) return ShowError("NotEnoughCurrency");
    if (name.empty()) return ShowError("EmptyName");
    if (IsOldName(name)) return ShowError("OldName");

    FirebasePlayer& player = FirebasePlayer::Instance();
    // Charged while the count still gives the displayed price; AddTimeRenameCount below raises
    // what GetCurrentPrice returns.
    configs.currencyType == MoneyType::Coin ? player.MinusCoin(GetCurrentPrice())
                                            : player.MinusDiamon(GetCurrentPrice());
    AuthenticationManager::Instance().UpdateUserProfile(name, true);
    AddTimeRenameCount();
    onRenamed(name);
    nameInputField->text.clear();
    Hide();
}

CreateNamePopup& CreateNamePopup::Create(const Placement& placement) {
    return Spawn<CreateNamePopup>("account/create_name", placement);
}

// Only an empty name is refused here; the blacklist, punctuation and old-name checks belong to
// RenamePopup.
void CreateNamePopup::Confirm(const std::string& name) {
    if (name.empty()) {
        ShowError("EmptyName");
    } else {
        FirebasePlayer::Instance().AddCoin(configs.firstRenamePrice);
        AuthenticationManager::Instance().UpdateUserProfile(name, true);
        Hide();
    }
    AddTimeRenameCount();
}

// The count feeds GetCurrentPrice, so each call moves the next price up by priceIncrementRate.
void AddTimeRenameCount() {
    FirebasePlayer& player = FirebasePlayer::Instance();
    ++player.playerData->renameTimeCount;
    player.SaveWholePlayer();
}

}  // namespace game::frontend
