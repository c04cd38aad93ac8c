// UTF-8 text as characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/utf8.h"

namespace game::foundation {

using platform::DecodeUtf8;
using platform::EncodeUtf8;

std::string ToLower(std::string_view text);
// Without the blanks and line breaks at both ends.
std::string Trim(std::string_view text);
// Every piece between separators, as it stands. The empty text has none.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace game::foundation
