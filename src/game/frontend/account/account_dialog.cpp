/*
 * Shows one form for signing in or creating an account and reports through the future that Open
 * returns. The button and the fields' submit events lead to Submit, which checks the input and
 * starts a routine that asks the server. Success or an unreachable server closes the dialog with
 * that result, while other errors are shown and the form is usable again. The `creating` flag
 * picks the request and decides whether the repeated password matters.
 */
#include "game/frontend/account/account_dialog.h"

#include "game/foundation/unicode.h"

namespace game::frontend {

Future<AccountDialog::Outcome> AccountDialog::Open(cloud::Provider provider) {
    // OnCreate uses the provider, the window and the fields, so they must be set here before it
    // runs.
    const auto wire = [provider](Object& root) {
        auto& dialog = root.Add<AccountDialog>();
        dialog.provider = provider;
        dialog.window = root.Find("Window");
        dialog.form = root.Find<Group>("Window/Form");
        dialog.nameField = root.Find<TextInput>("Window/Form/Name");
        dialog.passwordField = root.Find<TextInput>("Window/Form/Password");
        dialog.repeatField = root.Find<TextInput>("Window/Form/Repeat");
        dialog.message = root.Find<Text>("Window/Form/Message");
    };
    return Instantiate({"account/dialog", wire}).Require<AccountDialog>().outcome;
}

void AccountDialog::OnCreate() {
    window->Find<Text>("Title/Label").text = provider == cloud::Provider::Social ? "SOCIAL ACCOUNT" : "GAME ACCOUNT";
    nameField->limit = cloud::kMaxAccountName;
    passwordField->limit = repeatField->limit = cloud::kMaxPassword;
    nameField->onSubmit.Subscribe(this, [this] { passwordField->Focus(); });
    // The mode is read at the moment of submitting, so the one subscription serves both modes.
    passwordField->onSubmit.Subscribe(this, [this] { creating ? repeatField->Focus() : Submit(); });
    repeatField->onSubmit.Subscribe(this, &AccountDialog::Submit);
    window->Find<Button>("Form/Submit").onClick.Subscribe(this, &AccountDialog::Submit);
    window->Find<Button>("Form/Switch").onClick.Subscribe(this, [this] {
        // The mode changes first, because it decides whether the repeat field can be the one
        // missing.
        SetCreating(!creating);
        FocusWhatIsMissing();
    });
    window->Find<Button>("Close").onClick.Subscribe(this, [this] { Close(std::nullopt); });
    SetCreating(false);
}

void AccountDialog::SetCreating(bool create) {
    creating = create;
    repeatField->SetActive(create);
    message->text.clear();
    window->Find<Text>("Form/Hint").text =
        create ? fmt::format(
                     "Create an account on this Romp server. Choose a password of at least {} characters "
                     "that you use nowhere else.",
                     cloud::kMinPassword)
               : "Sign in to your account on this Romp server.";
    window->Find<Text>("Form/Submit/Label").text = create ? "CREATE ACCOUNT" : "SIGN IN";
    window->Find<Text>("Form/Switch/Label").text = create ? "I have an account" : "New here? Create one";
}

void AccountDialog::FocusWhatIsMissing() const {
    for (const Ref<TextInput>& field : {nameField, passwordField, repeatField}) {
        // IsRunning passes over the repeat field while signing in, when SetCreating has switched
        // it off.
        if (field->IsRunning() && Trim(field->text).empty()) return field->Focus();
    }
    passwordField->Focus();
}

void AccountDialog::Submit() {
    // One request at a time: a second submit is ignored while the first is waiting.
    if (asking.IsRunning()) return;
    // Only the name is trimmed. The password is compared and sent as typed, blanks included.
    if (Trim(nameField->text).empty() || passwordField->text.empty()) {
        message->text = "Type a name and a password.";
        FocusWhatIsMissing();
    } else if (creating && passwordField->text != repeatField->text) {
        message->text = "The two passwords are not the same.";
        repeatField->Focus();
    } else {
        asking = StartRoutine(IEAsk());
    }
}

Routine AccountDialog::IEAsk() {
    message->text = "Asking the server...";
    // Locks the form while the request is out; it is unlocked again before the focus can return to
    // a field.
    form->interactable = false;
    const auto ask = creating ? cloud::ProviderAccounts::Create : cloud::ProviderAccounts::LogIn;
    const cloud::Result<cloud::ProviderLogin> result =
        co_await ask(provider, Trim(nameField->text), passwordField->text);
    form->interactable = true;
    if (result || cloud::IsOutOfReach(result.GetError())) co_return Close(result);
    message->text = result.GetError().message;
    FocusWhatIsMissing();
}

void AccountDialog::Close(Outcome result) {
    // The result must go in before the object is destroyed, because OnDestroy resolves the same
    // future as cancelled.
    outcome.Resolve(std::move(result));
    Self().Destroy();
}

}  // namespace game::frontend
