// Ways for a text to appear.
#pragma once

#include "game/prelude.h"
#include "platform/engine/curve.h"
#include "platform/ui/text.h"

namespace game::core {

// Fades the text on its object.
class TextMeshAppearEffect : public Component {
public:
    float fadeSpeed = 2;  // whole fades a second

    void FadeIn() { Fade(0, 1); }
    void FadeOut() { Fade(1, 0); }

private:
    void Fade(float from, float to);
};
BOOST_DESCRIBE_STRUCT(TextMeshAppearEffect, (), (fadeSpeed))

// Pops its object up each time that is shown, and hides it again a moment later.
class ScoreTextEffect : public Component {
public:
    Vec3 targetScale{1};
    Ease easeType = Ease::OutBack;
    float effTime = 0.3f;

protected:
    void OnEnable() override { StartRoutine(IEPop()); }

private:
    Routine IEPop();
};
BOOST_DESCRIBE_STRUCT(ScoreTextEffect, (), (targetScale, easeType, effTime))

// A typewriter.
class TextWriterUi : public Component {
public:
    // Does nothing with an empty text.
    void AddWriter(Ref<Text> text, std::string_view toWrite, float secondsPerCharacter,
                   std::function<void()> whenDone = {});
    // Shows the rest at once, and reports the end half a second later.
    void DoneText();

private:
    void OnUpdate() override;
    void OnDoenText();

    Ref<Text> txt;
    std::u32string textToWrite;
    std::size_t characterIndex = 0;
    float timePerCharacter = 0;
    float timer = 0;
    bool updateText = false;
    std::function<void()> onEnd;
};
BOOST_DESCRIBE_STRUCT(TextWriterUi, (), ())

}  // namespace game::core
