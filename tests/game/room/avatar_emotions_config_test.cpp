/*
 * Holds the avatar and emote tables against the picture files in the assets, and checks how an
 * unknown avatar id is answered and which pictures a random pick can give.
 */
#include "game/core/players/avatar_emotions_config.h"

#include "support/test_device.h"

namespace game::room {
namespace {

using Pictures = support::DeviceTest;

TEST_F(Pictures, EveryAvatarEmoteAndChatEmojiIsDrawn) {
    const auto expectDrawn = [](const auto& pictures, std::size_t count) {
        EXPECT_EQ(pictures.size(), count);
        for (const auto& [id, sprite] : pictures) EXPECT_TRUE(Assets::Instance().Exists(sprite + ".svg")) << sprite;
    };
    expectDrawn(AvatarEmotionsConfig::Instance().playerAvatarDict, 13);
    expectDrawn(AvatarEmotionsConfig::Instance().playerEmotionsDict, 12);
    expectDrawn(*Assets::Instance().Load<std::map<std::string, std::string>>("emotes/chat.json"), 15);
}

TEST_F(Pictures, AStrangeAvatarIdNeverNamesAFileAndTheDefaultIsNeverDrawn) {
    const AvatarEmotionsConfig& config = AvatarEmotionsConfig::Instance();
    EXPECT_EQ(config.GetAvatarByID(""), "");
    EXPECT_EQ(config.GetAvatarByID("AVATAR_../settings"), config.GetDefaultAvatar());

    // Twelve of the 13 avatars can be drawn. If the picks are even, 300 draws miss a given one
    // with a chance of (11/12)^300, about 5 in 10^12, so the count is steady.
    std::set<std::string> drawn;
    for (int i = 0; i < 300; ++i) drawn.insert(config.GetRandomAvatar());
    EXPECT_EQ(drawn.size(), 12u);
    EXPECT_FALSE(drawn.contains(config.GetAvatarByID("AVATAR_DEFAULT")));
}

}  // namespace
}  // namespace game::room
