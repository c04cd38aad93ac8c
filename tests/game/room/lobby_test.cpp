/*
 * Plays whole parties of simulated phones and a server, from the waiting room through chat and the
 * ready screen to the start of a game. Tests act as players do: they tap targets on one phone, let
 * time run and look at what each phone shows. What belongs to one device, such as its services and
 * screens, is reached inside that device's Do. Every wait is in the party's own time, and since a
 * tap also takes some of it, the order and number of taps count towards the times a test expects.
 */
#include <gmock/gmock.h>

#include "game/core/animation/play_animation_on_click_controller.h"
#include "game/core/costume/skin_tables.h"
#include "game/data/account/firebase_player.h"
#include "game/foundation/timeout_helper.h"
#include "game/room/chat/chat_line.h"
#include "game/room/loading/random_game_preview.h"
#include "game/room/loading/scene_fader.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/lobby/waiting_room_screen.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "game/room/status/disconnect_announcer_controller.h"
#include "game/room/status/ui_network_status.h"
#include "platform/ui/input.h"
#include "platform/ui/placement.h"
#include "platform/ui/probe.h"
#include "platform/ui/shell.h"
#include "platform/ui/typesetting.h"
#include "sim/guest.h"
#include "support/party.h"

namespace game::room {
namespace {

using support::Stage;
using testing::Contains;

// A room in which everybody is seated, and nobody presses anything by themselves.
class Room : public support::Party {
public:
    // Stops the phones from pressing READY by themselves before anybody is seated, then waits for
    // the seats to fill and settle. The loop covers the phones that exist now, not one that a test
    // adds later with AddPhone().
    explicit Room(tools::PartyOptions options) : Party(std::move(options)) {
        for (Device* phone : Clients()) phone->Do([] { Service<tools::Guest>().pressesReady = false; });
        RunUntilSeated();
        Run(0.5);
    }
    // With no clients there is still a Client(0), which several tests use as their only phone.
    Room(int clients, int bots, int games = 1) : Room(support::TinySeries(games, {.clients = clients, .bots = bots})) {}

    // A target that starts with "#" is the path of an object, and any other is a text on the
    // screen.
    bool Sees(int client, const std::string& target) {
        return Client(client).Do([&] { return static_cast<bool>(FindTarget(target)); });
    }
    bool WaitFor(int client, const std::string& target, double limit) {
        return RunUntil([&] { return Sees(client, target); }, limit);
    }
    // True means that the target was there to be tapped, not that the tap had an effect. The 0.4
    // seconds pass either way.
    bool Tap(int client, const std::string& target) {
        const bool reached = Client(client).Do([&] { return TapTarget(target); });
        Run(0.4);
        return reached;
    }
    void Say(int client, const std::string& text) {
        // The button is pressed only while the chat is closed, so that several lines can be said
        // in a row.
        if (!Sees(client, "#Texts")) EXPECT_TRUE(Tap(client, "#ShowTexts"));
        // The field is tapped first because typed text goes to the input that has the focus.
        EXPECT_TRUE(Tap(client, "#Texts/Input"));
        Client(client).Do([&] { Input::Instance().Type(text); });
        EXPECT_TRUE(Tap(client, "#Send"));
    }
    // Reads the seat as the server knows it, not as some phone shows it. The copy may be kept
    // after Do has returned. An index without a seat throws.
    RoomSlotData Slot(int index) {
        return Server().Do([&] { return RoomPanelController::Instance()->listRoomSlotData.listData.at(index); });
    }
};

TEST(WaitingRoom, TheStartPassesToTheNextSeatWhenTheHostLeaves) {
    Room room(3, 0);
    EXPECT_TRUE(room.Sees(1, "#Slot1/You"));
    EXPECT_FALSE(room.Sees(1, "#Slot0/You"));
    EXPECT_TRUE(room.Sees(0, "START"));
    EXPECT_FALSE(room.Sees(1, "START"));

    EXPECT_TRUE(room.Tap(0, "#Back"));
    room.Run(1);
    EXPECT_EQ(room.StageOf(room.Client(0)), Stage::Home);
    EXPECT_EQ(room.Client(0).Do([] { return VadedNetworkManager::Instance()->backToHomeReason; }),
              BackToHomeReason::QUIT_GAME);
    // The seats close up: the phone from seat 1 is now in seat 0 and has become the host, and the
    // last seat that was taken is waiting for somebody again.
    EXPECT_TRUE(room.Sees(1, "#Slot0/You"));
    EXPECT_TRUE(room.Sees(2, "#Slot0/Host"));
    EXPECT_TRUE(room.Sees(2, "#Slot2/Waiting"));

    EXPECT_TRUE(room.Tap(1, "START"));
    // Two players are left, and neither is ready yet.
    EXPECT_TRUE(room.WaitFor(2, "0/2", 3));
}

TEST(WaitingRoom, ALonePlayerIsToldAndCanStartLater) {
    Room room(1, 0);
    EXPECT_TRUE(room.Tap(0, "START"));
    EXPECT_TRUE(room.Sees(0, "The game needs at least 2 players to start!"));

    // The refused start has left the room as it was, so a second player is all it takes.
    room.Join(room.AddPhone());
    ASSERT_TRUE(room.WaitFor(0, "#Slot1/Plate", 5));
    EXPECT_TRUE(room.Tap(0, "START"));
    EXPECT_TRUE(room.WaitFor(1, "READY", 3));
}

// Nothing starts by itself, and a newcomer who hosts does not know that.
TEST(WaitingRoom, StartDrawsTheEyeOnceTheHostCouldStart) {
    Room room(1, 0);
    // Looks at the button every tenth of a second and returns the largest scale it saw, so the
    // result does not depend on catching the beat at its peak.
    const auto largest = [&](double seconds) {
        float scale = 0;
        for (double run = 0; run < seconds; run += 0.1) {
            scale = std::max(scale, room.Client(0).Do([] { return FindTarget("#Start")->LocalScale().x; }));
            room.Run(0.1);
        }
        return scale;
    };
    // Eight seconds is longer than the six in which the beat must show itself below, so its
    // absence here is not mere delay.
    EXPECT_EQ(largest(8), 1) << "alone, the host cannot start";
    room.Join(room.AddPhone());
    ASSERT_TRUE(room.WaitFor(0, "#Slot1/Plate", 5));
    EXPECT_EQ(largest(3), 1) << "at first";
    EXPECT_GT(largest(3), 1.05f);
    EXPECT_TRUE(room.Tap(0, "START")) << "while it beats";
}

// With letters as wide as they are tall, which no font has.
TEST(WaitingRoom, ANameOfTwelveWideLettersStaysReadableOnItsPlate) {
    Room room(1, 0);
    RoomSlotData slot = room.Slot(0);
    slot.characterName = "WWWWWWWWWWWW";
    room.Client(0).Do([&] {
        // Makes each letter as wide as its size, so a line of six at size 30 takes 180 units. The
        // metrics are a service of this phone, which is why the name is also set and measured
        // inside the same Do.
        Service<FontMetrics>().advance = [](Font, char32_t) { return 1.f; };
        WaitingRoomScreen::Instance()->SlotView(0)->SetData(slot);
        const Text& name = FindTarget("#Slot0/Plate/Name")->Require<Text>();
        const std::vector<Glyph>& glyphs = name.Typeset(Locate(name.Self()).size).glyphs;
        ASSERT_EQ(glyphs.size(), 12) << "none is left out";
        for (const Glyph& glyph : glyphs) EXPECT_GE(glyph.size, 30);
        // Glyphs on one line share their height, so six at the height of the first leave six for
        // the other line.
        EXPECT_EQ(std::ranges::count(glyphs, glyphs.front().origin.y, [](const Glyph& g) { return g.origin.y; }), 6)
            << "in two even lines";
    });
}

TEST(WaitingRoom, ShowsASmallPrivateRoomsCodePasswordAndLockedSeats) {
    Room room(1, 0);
    Device& phone = room.AddPhone();
    room.Join(phone);
    // The room's data is changed on this phone alone, and its screen has to take it up from there.
    phone.Do([] {
        auto& data = CurrentRoomDataHolder::Instance();
        data.roomMaxNumberOfPlayer = 4;
        data.roomCode = "QWERTY";
        data.roomPassword = "sesame";
    });
    ASSERT_TRUE(room.WaitFor(1, "room code: QWERTY", 5));
    EXPECT_TRUE(room.Sees(1, "sesame"));
    // With room for four, seats 0 to 3 are open and 4 and 5 show a lock.
    for (int seat = 0; seat < 6; ++seat) EXPECT_EQ(room.Sees(1, fmt::format("#Slot{}/Lock", seat)), seat >= 4) << seat;
    EXPECT_TRUE(room.Tap(1, "#Copy"));
    EXPECT_EQ(phone.Do([] { return Shell::Instance().Clipboard(); }), "QWERTY");
}

TEST(WaitingRoom, OnlyOnesOwnCharacterAnswersATapAndEverybodySeesIt) {
    Room room(2, 0);
    // Asks the other phone, not the one that taps, so a busy seat also proves that the animation
    // was passed on. It relies on the components being found in the order of the seats.
    const auto isBusy = [&](int seat) {
        return room.Client(1).Do([&] { return !FindComponents<PlayAnimationOnClickController>().at(seat)->IsReady(); });
    };
    // The tap does reach the other player's character, and still nothing may move.
    EXPECT_TRUE(room.Tap(0, "#Slots/Slot1"));
    EXPECT_FALSE(isBusy(0) || isBusy(1));
    EXPECT_TRUE(room.Tap(0, "#Slots/Slot0"));
    EXPECT_TRUE(isBusy(0));
    EXPECT_TRUE(room.RunUntil([&] { return !isBusy(0); }, 8));
}

TEST(WaitingRoom, NoTwoSeatsShareASkinOrAName) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Room room(support::TinySeries(1, {.seed = seed}));
        // Ids that do not parse all become the same empty value, so two of them would make the set
        // too small and fail the test as well.
        std::set<std::optional<int>> skins;
        std::set<std::string> names;
        for (int seat = 0; seat < 6; ++seat) {
            skins.insert(core::ParseSkinId(room.Slot(seat).skinId));
            names.insert(room.Slot(seat).characterName);
        }
        EXPECT_EQ(skins.size(), 6u) << "seed " << seed;
        EXPECT_EQ(names.size(), 6u) << "seed " << seed;
    }
}

TEST(WaitingRoom, ASpecialSkinAlternatesItsOwnAnimation) {
    Room room(0, 0);
    room.Client(0).Do([] {
        MenuAnimationPicker picker;
        // The flags are the answers expected from three calls in a row: the skin's own animation,
        // another one, then its own again.
        for (const bool special : {true, false, true}) EXPECT_EQ(picker.Next("204") == "Bumbebee", special);
    });
}

TEST(WaitingRoom, AStartCostsItsStaminaOnce) {
    // A phone alone with its bots pays 1, and a start from a room with two clients pays 2.
    for (const auto [clients, cost] : {std::pair{0, 1}, std::pair{2, 2}}) {
        Room room(clients, 0);
        const auto stamina = [&] {
            return room.Client(0).Do([] { return FirebasePlayer::Instance().GetCurrStamina(); });
        };
        const int before = stamina();
        EXPECT_TRUE(room.Tap(0, "START"));
        EXPECT_TRUE(room.Sees(0, fmt::format("-{}", cost)));
        room.RunUntilPlaying();
        // Read again only when the game is running, so a second charge on the way there would
        // show.
        EXPECT_EQ(stamina(), before - cost);
    }
}

TEST(ReadyScreen, CountsWhoIsReadyAndStartsWhenAllAre) {
    // Two phones and three bots make the five players that are counted below.
    Room room(2, 3, 2);
    room.PressStart();
    // The second game has to count from 0/5 again, with nobody still ready from the first.
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(room.WaitFor(0, "Starts in 10 ...", 60));
        EXPECT_TRUE(room.Sees(0, "Tiny Game") && room.Sees(0, "Stand still.") && room.Sees(0, "0/5"));
        EXPECT_FALSE(room.Sees(0, "#Roulette"));
        // The button does not answer yet when the countdown first appears.
        EXPECT_FALSE(room.Tap(0, "READY"));

        // By now the three bots have made themselves ready, and only the phones are missing.
        room.Run(3.5);
        EXPECT_TRUE(room.Sees(1, "3/5"));
        EXPECT_TRUE(room.Tap(0, "READY"));
        EXPECT_TRUE(room.Sees(1, "4/5"));
        EXPECT_TRUE(room.Tap(1, "READY"));
        // The last player's press closes the screen at once, long before the countdown would.
        EXPECT_FALSE(room.Sees(0, "READY"));
    }
}

TEST(ReadyScreen, TheCountdownReadiesThoseWhoDoNotPress) {
    Room room(2, 0);
    room.PressStart();
    ASSERT_TRUE(room.WaitFor(0, "Starts in 1 ...", 12));
    // Nobody has pressed. The countdown runs out, the phone first says that it waits for the
    // others, and a second later the ready screen is gone.
    room.Run(1.5);
    EXPECT_TRUE(room.Sees(0, "Waiting for other players..."));
    room.Run(1);
    EXPECT_FALSE(room.Sees(0, "READY"));
}

TEST(ReadyScreen, OffersAWayOutWhenTheMatchNeverBegins) {
    Room room(2, 0);
    room.PressStart();
    ASSERT_TRUE(room.WaitFor(0, "READY", 3));
    // With its timer stopped, the server does not end the countdown, so the match stays unbegun.
    room.Server().Do([] { TimeoutHelper::Instance().StopTimeOut(); });
    room.Client(1).Do([] { SceneFader::Instance()->ManualHideLoadingCanvas(); });
    // The way out must be missing after 31 seconds and there one and a half seconds later.
    room.Run(31);
    EXPECT_FALSE(room.Sees(0, "#QuitWhenStuck"));
    room.Run(1.5);
    EXPECT_TRUE(room.Tap(0, "#QuitWhenStuck"));
    EXPECT_EQ(room.StageOf(room.Client(0)), Stage::Home);
    EXPECT_FALSE(room.Sees(0, "READY"));
}

TEST(ReadyScreen, TheRouletteComesBeforeEveryDrawnGame) {
    Room room(0, 0, 2);
    room.PressStart();
    room.Run(0.5);
    // The type is set once the start is under way and before the ready screen looks at it.
    room.Client(0).Do([] { CurrentRoomDataHolder::Instance().roomType = RoomType::RANDOM_GAME; });
    for (int game = 0; game < 2; ++game) {
        ASSERT_TRUE(room.WaitFor(0, "#Roulette", 60));
        room.Run(6);
        EXPECT_FALSE(room.Sees(0, "Tiny Game"));
        // This tap takes its 0.4 seconds although it misses. The drawn card therefore has until 6
        // + 0.4 + 0.5 = 6.9 seconds to show its title, and the countdown at most 1.2 more.
        EXPECT_FALSE(room.Tap(0, "READY"));
        EXPECT_TRUE(room.WaitFor(0, "#Card5/Title", 0.5));
        EXPECT_TRUE(room.WaitFor(0, "Starts in 10 ...", 1.2));
        // A short pause, as the button does not answer in the first moment of the countdown.
        room.Run(0.2);
        EXPECT_TRUE(room.Tap(0, "READY"));
    }
}

// However fast the strip runs, each card keeps to its own slot: no two that can be seen ever cover each other.
TEST(ReadyScreen, TheRoulettesCardsNeverCoverEachOtherAsTheySpin) {
    Room room(0, 0, 1);
    room.PressStart();
    room.Run(0.5);
    room.Client(0).Do([] { CurrentRoomDataHolder::Instance().roomType = RoomType::RANDOM_GAME; });
    ASSERT_TRUE(room.WaitFor(0, "#Roulette", 60));
    struct Card {
        std::string name;
        Vec2 low, high;
    };
    // Returns the upright box around each card that can be seen, in the canvas's own units.
    const auto cardsInSight = [&] {
        return room.Client(0).Do([] {
            std::vector<Card> cards;
            for (Object& card : ui::FindTarget("#Roulette")->Children()) {
                const auto group = card.GetComponent<Group>();
                // A card that is inactive or fully transparent may lie anywhere, so it is left
                // out.
                if (!card.name.starts_with("Card") || !card.IsActive() || !group || group->alpha <= 0) continue;
                const Placed placed = Locate(card);
                // The absolute values turn half the card's size into half of the box around it,
                // even when the card is turned. A card of 100 by 200 at a right angle has half
                // sizes 50 and 100, and its box gets 100 and 50.
                const glm::mat2 spread{glm::abs(placed.toCanvas.linear[0]), glm::abs(placed.toCanvas.linear[1])};
                const Vec2 half = spread * (placed.size / 2.f);
                cards.push_back({card.name, placed.Center() - half, placed.Center() + half});
            }
            return cards;
        });
    };
    std::size_t most = 0;
    for (double seconds = 0; seconds < RandomGamePreview::delayRandom + RandomGamePreview::timeRunning;
         seconds += 0.03) {
        const auto cards = cardsInSight();
        most = std::max(most, cards.size());
        for (const Card& card : cards) {
            for (const Card& other : cards) {
                // Both cards lie in the same vector, so comparing their addresses keeps a card
                // from meeting itself and takes each pair once: three cards give three
                // comparisons, not nine.
                if (&other >= &card) continue;
                // Touching edges are allowed. Only the horizontal extent counts, so two cards at
                // different heights must keep apart as well.
                EXPECT_TRUE(card.high.x <= other.low.x || other.high.x <= card.low.x)
                    << card.name << " covers " << other.name << " at " << seconds << " s";
            }
        }
        room.Run(0.03);
    }
    // Without this the test would also pass if no card had ever been seen.
    EXPECT_GE(most, 3u) << "the middle card and its neighbours were in sight";
}

TEST(Chat, ALineReachesTheBubbleAndTheLogAsItWasTyped) {
    Room room(2, 0);
    // The tag has 10 characters and the rest 20, which makes 30, the most that a bubble shows
    // whole. The tag must come out as plain text and not change the size of the letters.
    const std::string fits = "<size=400>" + std::string(20, 'a');
    room.Say(0, fits);
    EXPECT_TRUE(room.Sees(1, fits));
    EXPECT_TRUE(room.Sees(1, "#ShowTexts/Badge"));
    room.Say(0, fits + "b");
    // The 31st character is cut from the bubble, while the log below keeps it.
    EXPECT_TRUE(room.Sees(1, fits + " ..."));
    room.Say(0, "oh shit");
    EXPECT_TRUE(room.Sees(0, "Your chosen name contains offensive words"));

    EXPECT_TRUE(room.Tap(1, "#ShowTexts"));
    // The badge stands for lines that came while the chat was closed, so opening it takes the
    // badge away.
    EXPECT_FALSE(room.Sees(1, "#ShowTexts/Badge"));
    // The log holds both lines in full, each under its sender's name. The offensive one is not
    // among them, as it was stopped on the sender's phone.
    EXPECT_THAT(room.Client(1).Do(VisibleTexts),
                Contains(fmt::format("{0}: {1} {0}: {1}b", room.Slot(0).characterName, fits)));
    room.Run(4);
    EXPECT_FALSE(room.Sees(1, "#Slot0/Line"));

    room.Client(1).Do([] { Input::Instance().TapKey(Key::Escape); });
    room.Run(0.5);
    EXPECT_FALSE(room.Sees(1, "#Texts"));
    EXPECT_EQ(room.StageOf(room.Client(1)), Stage::WaitingRoom) << "one Escape closes the chat, and no more";
}

TEST(Chat, QuickTextsAndEmojiTakeTurnsOverTheSeat) {
    Room room(2, 0);
    EXPECT_TRUE(room.Tap(1, "#ShowTexts") && room.Tap(1, "Hello!"));
    EXPECT_TRUE(room.Sees(0, "#Slot1/Line"));
    // One's own line does not count as unread.
    EXPECT_FALSE(room.Sees(1, "#ShowTexts/Badge"));
    // Just after a post the emoji button cannot be tapped. It answers again after the 1.8 seconds
    // below.
    EXPECT_FALSE(room.Tap(1, "#ShowEmoji"));

    // The second emoji gets its own three seconds.
    for (const char* emoji : {"#Devil", "#Angel"}) {
        room.Run(1.8);
        EXPECT_TRUE(room.Tap(1, "#ShowEmoji") && room.Tap(1, emoji));
        EXPECT_FALSE(room.Sees(0, "#Slot1/Line"));
    }
    // The tap has already used 0.4 seconds, so this looks at 2.8 and the next check at 3.3. The
    // first emoji went out 2.6 seconds before the second, and had its time still been running, it
    // would have hidden the second one long ago.
    room.Run(2.4);
    EXPECT_TRUE(room.Sees(0, "#Slot1/Emoji"));
    room.Run(0.5);
    EXPECT_FALSE(room.Sees(0, "#Slot1/Emoji"));
}

TEST(Chat, TheServerDropsWhatASenderMayNotPost) {
    Room room(2, 0);
    const RoomSlotData other = room.Slot(0), own = room.Slot(1);
    // The room starts without bots, so the test waits until one has taken the third seat.
    ASSERT_TRUE(room.WaitFor(0, "#Slot2/Plate", 15));
    const RoomSlotData bot = room.Slot(2);
    const auto text = [](const std::string& name, std::string said, PlayerId id) {
        return ChattingMessage{.Content = ChatLine{name, std::move(said)}.ToString(), .Uid = id};
    };
    const auto emoji = [](int which, PlayerId id) {
        return ChattingMessage{.Type = ChattingMessage::kEmoji, .EmojiId = which, .Uid = id};
    };
    // Each case is sent by the phone in seat 1, and the flag says whether the server should pass
    // it on. Text may have 80 characters but not 81, and emoji run from 0 to 14. A phone may post
    // an emoji for a bot but no text, and a line break is refused because what follows it could
    // pass for somebody else's line.
    const std::tuple<const char*, ChattingMessage, bool> cases[] = {
        {"own text", text(own.characterName, std::string(80, 'a'), own.uniqId), true},
        {"a bot's emoji", emoji(14, bot.uniqId), true},
        {"another's text", text(other.characterName, "hi", other.uniqId), false},
        {"a bot's text", text(bot.characterName, "hi", bot.uniqId), false},
        {"a false name", text("Somebody", "hi", own.uniqId), false},
        {"no name", {.Content = "hi", .Uid = own.uniqId}, false},
        {"too long", text(own.characterName, std::string(81, 'a'), own.uniqId), false},
        {"two lines", text(own.characterName, "hi\nSomebody: bye", own.uniqId), false},
        {"another's emoji", emoji(0, other.uniqId), false},
        {"past the last emoji", emoji(15, own.uniqId), false},
        {"before the first emoji", emoji(-1, own.uniqId), false},
        {"an unknown type", {.Type = 2, .Uid = own.uniqId}, false},
    };
    for (const auto& [name, message, relayed] : cases) {
        // Refusals are counted before and after, so a case is judged by its own log line and not
        // by those of earlier cases.
        const int dropped = room.Server().Logged("a chat message that is not its own");
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer misreads a captured structured binding
        room.Client(1).Do([&] { NetworkClient::Instance().Send(message); });
        // Long enough for the server to forgive a refusal, so that each has its line.
        room.Run(1 / Refusals::kForgivenASecond);
        EXPECT_EQ(room.Server().Logged("a chat message that is not its own") == dropped, relayed) << name;
    }
    // Nothing refused has reached a bubble either. Seat 2's emoji is not asked for, since the
    // bot's was allowed.
    EXPECT_FALSE(room.Sees(0, "#Slot0/Line") || room.Sees(0, "#Slot0/Emoji") || room.Sees(0, "#Slot2/Line"));
}

TEST(Chat, TheBotsOfAPhonesRoomSpeakAndEmote) {
    Room room(0, 0);
    // The bots choose their own moments, hence the long limits.
    EXPECT_TRUE(room.WaitFor(0, "#Bubbles/Emoji", 120));
    EXPECT_TRUE(room.WaitFor(0, "#Bubbles/Line", 120));
}

TEST(NetworkStatus, ABoundaryBelongsToTheWorseBand) {
    using enum CurrentPingStatus;
    // A limit is the first value of the next band: 149.9 is still good and 150 is not, 298.9 is
    // normal and 299 is bad.
    for (const auto [ping, status] : {std::pair{149.9, GOOD}, {150, NORMAL}, {298.9, NORMAL}, {299, BAD}}) {
        EXPECT_EQ(NetworkStatusDisplayConfig{}.StatusOf(ping), status) << ping;
    }
}

TEST(NetworkStatus, QuitsAreAnnouncedOneASecond) {
    Room room(0, 0);
    room.Client(0).Do([] {
        // Both names arrive in the same moment, so the second has to wait for its turn.
        for (const char* name : {"abcdefghi", "abcdefg"})
            DisconnectAnnouncerController::Instance()->ProcAnnouncer(name);
    });
    // Nine letters are cut to six and two dots, while a name of seven is shown whole.
    for (const char* shown : {"Player abcdef.. has quit", "Player abcdefg has quit"}) {
        EXPECT_TRUE(room.Sees(0, shown));
        room.Run(1.1);
    }
    EXPECT_FALSE(room.Sees(0, "#Announcer/Popup"));
}

}  // namespace
}  // namespace game::room
