// The limits on what players type.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::data {

struct ConfigInputText {
    static const ConfigInputText& Default() {
        return *Assets::Instance().Load<ConfigInputText>("config/input_text.json");
    }

    // Whether a blocked word is anywhere in the name, whatever its case.
    bool IsNameInBlackList(std::string_view name) const;

    int maxCharNameText = 0;
    int maxCharRoomname = 0;
    std::vector<std::string> textBlackList;  // words that are not allowed, in lower case
};
BOOST_DESCRIBE_STRUCT(ConfigInputText, (), (maxCharNameText, maxCharRoomname, textBlackList))

}  // namespace game::data
