#include "game/devtools/custom_network_manager.h"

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

}  // namespace
}  // namespace game::devtools
