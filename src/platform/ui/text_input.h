// One line that the player types.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace platform::ui {

class TextInput : public Control {
public:
    std::string text;  // set directly, it tells nobody
    int limit = 200;   // characters
    bool masked = false;
    Ref<Text> label;
    Ref<Object> placeholder;  // shown while it is empty, unless the caret would stand in it

    Event<const std::string&> onChanged;
    Event<const std::string&> onSubmit;   // Enter
    Event<const std::string&> onEndEdit;  // it gives up the keyboard, for whatever reason

    // Takes the keyboard, which meanwhile works neither the stick nor buttons.
    void Focus();
    void Blur();
    bool HasFocus() const;

protected:
    void OnRelease(const Pointer& pointer) override;
    void OnDisable() override { Blur(); }

private:
    friend class Input;

    void OnLateUpdate() override;
    void Insert(std::string_view typed);
    void Edit(Key pressed, bool withControl);
    void Change(std::string changed);
};
BOOST_DESCRIBE_STRUCT(TextInput, (Control), (text, limit, masked, label, placeholder))

}  // namespace platform::ui
