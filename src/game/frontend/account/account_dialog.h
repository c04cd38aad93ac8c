// Asks for the name and password of an account on the game's own server, to sign in to it or to create it.
#pragma once

#include "game/prelude.h"
#include "platform/cloud/auth.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace game::frontend {

class AccountDialog : public Component {
public:
    // Nothing when the player cancelled, and an error when the server was out of reach. A mistake that the player can
    // mend, such as a wrong password, is shown in the dialog, which stays open.
    using Outcome = std::optional<cloud::Result<cloud::ProviderLogin>>;

    static Future<Outcome> Open(cloud::Provider provider);

protected:
    void OnCreate() override;
    void OnStart() override { nameField->Focus(); }
    // A dialog that goes with its scene counts as cancelled.
    void OnDestroy() override { outcome.Resolve(std::nullopt); }

private:
    void SetCreating(bool create);
    // The keyboard goes on where something is still missing, and otherwise to the password.
    void FocusWhatIsMissing() const;
    void Submit();
    Routine IEAsk();
    void Close(Outcome result);

    cloud::Provider provider = cloud::Provider::Platform;
    Future<Outcome> outcome;
    bool creating = false;
    RoutineHandle asking;

    Ref<Object> window;
    Ref<Group> form;
    Ref<TextInput> nameField;
    Ref<TextInput> passwordField;
    Ref<TextInput> repeatField;
    Ref<Text> message;
};

}  // namespace game::frontend
