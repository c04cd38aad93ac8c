// Controls that are clicked.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

// It dips while held, and is drawn grey while it is not interactable.
class Button : public Control {
public:
    std::string action;  // its name for Input::ButtonDown
    float dip = 0.07f;
    bool silent = false;

    Event<> onClick;

    float Dip() const override;

protected:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    virtual void OnClick() {}

private:
    double releasedAt = -1;
};
BOOST_DESCRIBE_STRUCT(Button, (Control), (action, dip, silent))

class Toggle : public Button {
public:
    bool isOn = false;  // set directly, it tells nobody
    Ref<Object> whenOn;
    Ref<Object> whenOff;

    Event<bool> onChanged;

    void Set(bool on);

protected:
    void OnEnable() override { ShowState(); }
    void OnClick() override { Set(!isOn); }

private:
    void OnLateUpdate() override { ShowState(); }
    void ShowState() const;
};
BOOST_DESCRIBE_STRUCT(Toggle, (Button), (isOn, whenOn, whenOff))

}  // namespace platform::ui
