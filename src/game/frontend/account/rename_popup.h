// The dialogs in which a player changes name. Both dim the screen with the scene's Shadow.
#pragma once

#include "game/data/names/rename_configs.h"
#include "game/kit/small_popups.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace game::frontend {

// What the two share: a name field, a button that confirms it and the error for an empty name.
class NamePopup : public Component {
public:
    RenameConfigs configs = RenameConfigs::Default();
    Ref<TextInput> nameInputField;

protected:
    // Makes the prefab's "Popup" a hidden T.
    template <class T>
    static T& Spawn(const std::string& prefab, const Placement& placement);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows one of the prefab's errors in this popup's place, until it is answered.
    void ShowError(std::string_view name);

private:
    virtual void Confirm(const std::string& name) = 0;
};

// Each rename costs more than the last. Show it to open it.
class RenamePopup : public NamePopup {
public:
    static RenamePopup& Create(const Placement& placement = {});

    int GetCurrentPrice() const;
    bool EnoughCurrency() const;
    bool IsOldName(std::string_view newName) const { return newName == currentNameText->text; }

    // The price has been paid and the name is on its way.
    Event<const std::string&> onRenamed;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Confirm(const std::string& name) override;
    void ShowBalances() const;

    Ref<Text> currentNameText;
};

// For developers: it pays the player the first rename's price instead of charging it.
class CreateNamePopup : public NamePopup {
public:
    static CreateNamePopup& Create(const Placement& placement = {});

private:
    void Confirm(const std::string& name) override;
};

// Counts one more rename in the player's record, and saves it.
void AddTimeRenameCount();

}  // namespace game::frontend
