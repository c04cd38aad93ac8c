#include "game/devtools/custom_network_manager.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "game/devtools/prototypes.h"
#include "game/devtools/test_scenes.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"
#include "support/test_device.h"

namespace game::devtools {
namespace {

using CustomManager = support::DeviceTest;

TEST_F(CustomManager, AnswersTheSender) {
    auto& manager = CreateObject("manager").Add<CustomNetworkManager>();
    manager.autoCreatePlayer = false;
    manager.StartHost();
    std::string answer;
    NetworkClient::Instance().RegisterHandler<MyCustomMessage>(this,
                                                               [&](const auto& reply) { answer = reply.message; });
    device.Step(5);
    NetworkClient::Instance().Send(MyCustomMessage{"Pip", "anybody there?"});
    device.Step(5);
    EXPECT_EQ(answer, "hello");
}

TEST_F(CustomManager, ItsSceneHostsAPlayerThatSaysHelloWithA) {
    const auto& scenes = TestScenes();
    const auto scene = std::ranges::find(scenes, std::string("CustomMessage"), &TestScene::name);
    ASSERT_NE(scene, scenes.end());
    EXPECT_TRUE(scene->firstSceneOnly);
    Object& root = Instantiate(scene->scene);
    device.Step(10);
    const auto player = FindComponent<CustomPlayer>();
    ASSERT_TRUE(player);
    Input::Instance().TapKey(Key::A);
    device.Step(10);
    EXPECT_THAT(player->received, testing::ElementsAre("reply only you- hello"));

    const std::string address = CustomPlayer::LocalIPAddress();
    if (!address.empty()) {
        in_addr parsed{};
        EXPECT_EQ(inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
        EXPECT_THAT(root.Find<Text>("Hint/Text").text, testing::HasSubstr(address));
    }
}

}  // namespace
}  // namespace game::devtools
