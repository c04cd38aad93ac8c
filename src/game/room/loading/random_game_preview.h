// The roulette: a strip of cards that spins, stops on the game that has been drawn, and lays that on the ready screen.
#pragma once

#include "game/core/match/game.h"
#include "platform/ui/text.h"

namespace game::room {

class RandomGameCard : public Component {
public:
    // Null for the question mark.
    void SetGame(const Game* game, bool withTitle = false) const;
    // `place` is in cards from the middle of the strip. Away from there it shrinks and fades.
    void PlaceAt(float place) const;
    Routine MoveToVideoSlot(Ref<Object> videoSlot) const;
};

class RandomGamePreview : public Component {
public:
    static constexpr float delayRandom = 1.5f;
    static constexpr float timeRunning = 5;

    static RandomGamePreview& Wire(Object& panel, Object& videoSlot);

    // The card has arrived on the ready screen.
    Event<GameEnum> onChosen;

    // Shows it, and hides it again at the end.
    void Spin(GameEnum selectedGame);

private:
    Routine IESpin(GameEnum selectedGame);
    Routine IERunStrip();
    void DealCards() const;
    void DealLandingCards(GameEnum selectedGame) const;
    void PlaceCards(float travelled) const;
    void HideWhenChoosed() const;

    std::vector<Ref<RandomGameCard>> listImgPreview;
    Ref<Object> videoSlot;
};

}  // namespace game::room
