#include "platform/ui/text_input.h"

#include "platform/engine/utf8.h"
#include "platform/ui/input.h"
#include "platform/ui/shell.h"
#include "platform/ui/text.h"

namespace platform::ui {

void TextInput::Focus() {
    Input& input = Input::Instance();
    if (HasFocus() || !IsRunning()) return;
    if (input.focus) input.focus->Blur();
    input.focus = this;
    input.keysHeld.clear();
}

void TextInput::Blur() {
    if (!HasFocus()) return;
    Input::Instance().focus = nullptr;
    onEndEdit(text);
}

bool TextInput::HasFocus() const {
    return Input::Instance().focus == this;
}

void TextInput::OnRelease(const Pointer& pointer) {
    if (pointer.inside) Focus();
}

void TextInput::OnLateUpdate() {
    // The caret of an empty field stands where its text would begin: in a field that is not left-aligned, that is
    // in the middle of the hint, which then makes way while it is typed in.
    const bool caretInHint = HasFocus() && label && label->align.max.x > 0;
    if (placeholder) placeholder->SetActive(text.empty() && !caretInHint);
    if (!label) return;
    label->text = masked ? EncodeUtf8(std::u32string(DecodeComposed(text).size(), U'•')) : text;
    label->markup = false;
    label->caret = HasFocus();
}

void TextInput::Insert(std::string_view typed) {
    std::u32string added = DecodeComposed(typed);
    std::erase_if(added, [](char32_t code) { return code < ' ' || code == 0x7F; });
    // Decoded again as a whole, so that an accent typed on its own joins its letter.
    Change(EncodeUtf8(DecodeComposed(text + EncodeUtf8(added)).substr(0, std::max(0, limit))));
}

void TextInput::Edit(Key pressed, bool withControl) {
    if (pressed == Key::Backspace && !text.empty()) {
        const std::u32string characters = DecodeComposed(text);
        Change(EncodeUtf8(characters.substr(0, withControl ? 0 : characters.size() - 1)));
    } else if (pressed == Key::Enter || pressed == Key::Escape) {
        Blur();
        if (pressed == Key::Enter) onSubmit(text);
    } else if (withControl && pressed == Key::V) {
        Insert(Shell::Instance().Clipboard());
    } else if (withControl && pressed == Key::C && !masked) {
        Shell::Instance().SetClipboard(text);
    }
}

void TextInput::Change(std::string changed) {
    if (changed == text) return;
    text = std::move(changed);
    onChanged(text);
}

}  // namespace platform::ui
