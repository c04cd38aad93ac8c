// Loads a room server's remote configuration, once, from its first use.
#pragma once

#include "game/foundation/singleton.h"

namespace game::hosting {

class RemoteConfigForServer final : public Actor, public SingletonDataClass<RemoteConfigForServer> {
public:
    RemoteConfigForServer();

private:
    Routine IEDownload(std::string url);
};

}  // namespace game::hosting
