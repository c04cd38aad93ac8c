/*
 * Checks which sounds are heard, and when, by looking at the voices of the simulated audio device.
 * Effects go through the sound manager, while the tunes and stingers have controllers of their
 * own, and the stored switches for sound and music decide whether they may be heard. Many checks
 * use Heard, which passes over silent and paused voices; those about restarting or volume look at
 * the voices themselves.
 */
#include <gmock/gmock.h>

#include "game/core/audio/music.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/audio/sound_settings.h"
#include "game/data/local/core_data.h"
#include "game/kit/notification_controller.h"
#include "platform/engine/audio/audio_player.h"
#include "platform/engine/preferences.h"
#include "platform/ui/probe.h"
#include "support/test_device.h"

namespace game::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Sound = support::DeviceTest;

// The clips keep the order of the voices, so the oldest comes first and the newest last. The tests
// below rely on both ends.
std::vector<std::string> Heard() {
    std::vector<std::string> clips;
    for (const auto& voice : Audio::Instance().Voices()) {
        if (voice->volume > 0 && !voice->paused) clips.push_back(voice->clip);
    }
    return clips;
}

TEST_F(Sound, EveryEffectHasAClipOfItsOwn) {
    using M = SoundManager;
    std::set<std::string> files;
    for (const auto play : {&M::PlayGameCompleted, &M::PlayDie, &M::PlayHitBomb, &M::PlayHitBall, &M::PlayHitRabbit,
                            &M::PlayKickBomb, &M::PlayShieldUp, &M::PlayRespawn, &M::PlayCount1, &M::PlayCount2,
                            &M::PlayUpRank, &M::PlayDownRank, &M::PlayWrongSound, &M::PlayCorrectSound,
                            &M::PlayMagicExplosion, &M::PlayBombDapTuong, &M::PlayDiBombExplosions}) {
        (SoundManager::Instance().*play)();
        ASSERT_FALSE(Heard().empty());
        // Insertion fails for a file already in the set. Comparing files and not clip names also
        // finds two names that lead to the same sound.
        EXPECT_TRUE(files.insert(ClipFile(Heard().back())).second) << "after " << Heard().back();
    }
}

TEST_F(Sound, TheNinthEffectCutsTheOldest) {
    SoundManager& sounds = SoundManager::Instance();
    sounds.PlayDie();
    // With the first effect these seven make eight, which all still sound together; the next one
    // has to push out the oldest.
    for (int i = 0; i < 7; ++i) sounds.PlayCount1();
    EXPECT_EQ(Heard().front(), "player_die.mp3");

    sounds.PlayGameCompleted();
    EXPECT_THAT(Heard(), testing::AllOf(testing::SizeIs(8), testing::Not(testing::Contains("player_die.mp3"))));
    EXPECT_EQ(AudioPlayer::Instance().Stream(0)->volume, 0.3f);
}

TEST_F(Sound, AButtonClicksUnlessTheSoundIsSwitchedOff) {
    SoundManager::Instance();
    for (const bool on : {false, true}) {
        // Off comes first, so no click from the other round can be left over when silence is
        // expected.
        CoreData::Instance().globalData.IsSoundOn = on;
        NotificationController::Instance()->ShowText("Hello", "OK");
        device.Run(0.5);
        ASSERT_TRUE(TapTarget("OK"));
        device.Step(3);
        // The switch serves as the length of the list: none when off, one click when on.
        EXPECT_EQ(Heard(), std::vector<std::string>(on, "click.mp3"));
    }
}

TEST_F(Sound, AMissingClipIsLoggedAndADelayedOneWaits) {
    SoundManager::Instance().PlaySfx("nothing");
    // Due after 0.5 s, so it is silent at 0.4 s and heard at 0.6 s. The missing clip before it
    // must not get in its way.
    SoundManager::Instance().PlaySfx("victory", 1, 0.5f);
    device.Run(0.4);
    EXPECT_EQ(device.Logged("AudioPlayer Load nothing"), 1);
    EXPECT_THAT(Heard(), IsEmpty());
    device.Run(0.2);
    EXPECT_THAT(Heard(), ElementsAre("victory"));
}

TEST_F(Sound, EffectsPauseWithTheGame) {
    SoundManager::Instance().PlayDie();
    // The same effect is used for both rounds, so the one in which it comes back has to be first.
    // With the sound off, the end of the pause must not revive it.
    for (const bool resumes : {true, false}) {
        AudioPlayer::Instance().SetSound(resumes);
        device.runtime.SetPaused(true);
        EXPECT_THAT(Heard(), IsEmpty());
        device.runtime.SetPaused(false);
        EXPECT_EQ(Heard().size(), resumes ? 1u : 0u);
    }
}

TEST_F(Sound, TheFirstStartSwitchesOnOnlyWhatWasNeverSet) {
    // A stored 0 is a choice the player made and must survive, while the music setting has no
    // value yet and becomes 1. Reading with -1 as the default tells the two apart from a missing
    // value.
    Preferences::Instance().SetInt(kAudioSetting, 0);
    CreateObject("Settings").Add<InitSetting>();
    device.Step();
    EXPECT_EQ(Preferences::Instance().GetInt(kMusicSetting, -1), 1);
    EXPECT_EQ(Preferences::Instance().GetInt(kAudioSetting, -1), 0);
}

TEST_F(Sound, TheHomeTuneFollowsTheMusicSwitchEachTimeItIsShown) {
    Object& music = Instantiate({.wire = BackgroundAudioController::Wire});
    music.Require<AudioSettingPolice>().isCustomVolume = true;
    music.Require<AudioSettingPolice>().customVolume = 0.4f;
    for (const int on : {0, 1}) {
        music.Hide();
        EXPECT_THAT(Audio::Instance().Voices(), IsEmpty());
        // Changed while the music is hidden, so the new value can take effect only through the
        // next showing.
        Preferences::Instance().SetInt(kMusicSetting, on);
        music.Show();
        device.Step();
        // With the switch off the voice still exists, at volume 0; with it on, the volume is the
        // custom 0.4.
        EXPECT_EQ(Audio::Instance().Voices().at(0)->volume, 0.4f * on);
    }
}

TEST_F(Sound, TheWaitingRoomTuneNeitherRestartsNorIgnoresTheSwitch) {
    Instantiate({.wire = VadedBackgroundMusicController::Wire});
    const auto music = VadedBackgroundMusicController::Instance();
    music->Play();
    const auto first = Audio::Instance().Voices();
    device.Run(1);
    music->Play();
    // Comparing the voices themselves, not their clips, shows that the second Play left the
    // running one alone instead of starting the tune again.
    EXPECT_EQ(Audio::Instance().Voices(), first);
    EXPECT_GT(ClipLength(first.at(0)->clip), 20);

    music->Stop();
    // The tune is stopped first, so what follows shows whether Play itself obeys the switch.
    Preferences::Instance().SetInt(kMusicSetting, 0);
    music->Play();
    EXPECT_FALSE(music->audioSource->IsPlaying());
}

TEST_F(Sound, AStingerPlaysForTheLengthOfItsClip) {
    auto& stingers = EndGameAudioSourceController::Wire(CreateObject("Board"));
    for (const auto play :
         {&EndGameAudioSourceController::PlayVictorySound, &EndGameAudioSourceController::PlayLoseSound}) {
        (stingers.*play)();
        // Each clip must last more than 2 s and end within 5 s. The first is therefore over before
        // the second begins.
        device.Run(2);
        EXPECT_TRUE(stingers.audioSource->IsPlaying());
        device.Run(3);
        EXPECT_FALSE(stingers.audioSource->IsPlaying());
    }
}

TEST(GameMusic, PlaysOnAPhoneAndRemovesItselfFromAServer) {
    for (const bool headless : {false, true}) {
        // Made anew in each round, so the phone's music is gone before the server starts.
        support::TestDevice device({.headless = headless});
        Instantiate({.wire = [](Object& object) { BackgroundMusicController::Wire(object, "Race", "music/home"); }});
        // The object needs some frames to find out where it runs and to remove itself.
        device.Step(2);
        ASSERT_EQ(static_cast<bool>(BackgroundMusicController::Instance()), !headless);
        // On a server there is no controller left to call.
        if (headless) continue;
        BackgroundMusicController::Instance()->LoadBgSound();
        EXPECT_THAT(Heard(), ElementsAre("music/home"));
        BackgroundMusicController::Instance()->StopCurrentBackGroundSound();
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

}  // namespace
}  // namespace game::core
