// The ping indicator. Only a fake room shows it.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::room {

enum class CurrentPingStatus { NONE, GOOD, NORMAL, BAD };

// The remote key "networkStatusConfig", in milliseconds.
struct NetworkStatusDisplayConfig {
    CurrentPingStatus StatusOf(double ping) const;

    int goodNetworkBoundary = 150;
    int normalNetworkBoundary = 299;
};
BOOST_DESCRIBE_STRUCT(NetworkStatusDisplayConfig, (), (goodNetworkBoundary, normalNetworkBoundary))

// For an object made from "room/ping".
class UINetworkStatus : public Component {
public:
    void SetSprite(double ping);

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    NetworkStatusDisplayConfig networkStatusDisplayConfig;
    CurrentPingStatus currentPingStatus = CurrentPingStatus::NONE;
};

}  // namespace game::room
