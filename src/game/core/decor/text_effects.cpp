/*
 * Brings texts in by fading, popping or typing them. The typewriter is loaded by AddWriter,
 * advanced by OnUpdate, and ends either there or through DoneText; both ways lead to the same
 * callback.
 */
#include "game/core/decor/text_effects.h"

#include "game/foundation/unicode.h"
#include "platform/engine/tween.h"

namespace game::core {

void TextMeshAppearEffect::Fade(float from, float to) {
    const auto setAlpha = [text = Ref<Text>(Self().Require<Text>())](float alpha) { text->color.a = alpha; };
    StopTweens();
    setAlpha(from);
    Tween(*this, from, to, setAlpha, {.speed = fadeSpeed, .ease = Ease::Linear});
}

Routine ScoreTextEffect::IEPop() {
    Self().StopTweens();
    Self().SetLocalScale(Vec3(0));
    co_await TweenScale(Self(), targetScale, {.seconds = effTime, .ease = easeType});
    co_await Seconds(0.6);
    Hide();
}

void TextWriterUi::AddWriter(Ref<Text> text, std::string_view toWrite, float secondsPerCharacter,
                             std::function<void()> whenDone) {
    // Returns before anything is changed, so a text being typed goes on, and the new callback is
    // not called.
    if (toWrite.empty()) return;
    txt = std::move(text);
    // Held as whole characters, so that cutting it at characterIndex can't split a UTF-8 sequence.
    textToWrite = DecodeUtf8(toWrite);
    timePerCharacter = secondsPerCharacter;
    onEnd = std::move(whenDone);
    characterIndex = 0;
    updateText = true;
}

void TextWriterUi::DoneText() {
    updateText = false;
    if (txt) txt->text = EncodeUtf8(textToWrite);
    Invoke(0.5, [this] { OnDoenText(); });
}

void TextWriterUi::OnUpdate() {
    if (!updateText || !txt) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    // Adding keeps the overshoot: a timer at -0.02 with 0.1 a character waits 0.08 next. At most
    // one character appears in a frame.
    timer += timePerCharacter;
    txt->text = EncodeUtf8(std::u32string_view(textToWrite).substr(0, ++characterIndex));
    if (characterIndex < textToWrite.size()) return;
    // Cleared before the report, because the callback may call AddWriter, whose new text would be
    // stopped by clearing it afterwards.
    updateText = false;
    OnDoenText();
}

void TextWriterUi::OnDoenText() {
    // A copy, because it may well start the next text.
    if (const std::function<void()> report = onEnd) report();
}

}  // namespace game::core
