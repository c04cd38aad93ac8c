// Lenient conversions for stored and downloaded values: a number may come as a text, and a flag as a number.
#pragma once

#include <string>

#include "game/prelude.h"
#include "platform/engine/json.h"

namespace game::data {

// A text as it is, a flag as "True" or "False", null as nothing, and anything else as its JSON.
std::string TextForm(const Json& value);

// Each throws std::invalid_argument, leaving the target as it was, when the value cannot be read as that type.
void ConvertScalar(const Json& value, std::string& target);
void ConvertScalar(const Json& value, bool& target);
void ConvertScalar(const Json& value, std::int32_t& target);
void ConvertScalar(const Json& value, std::uint32_t& target);
void ConvertScalar(const Json& value, float& target);
void ConvertScalar(const Json& value, double& target);

template <class T>
concept Scalar = requires(const Json& value, T& target) { ConvertScalar(value, target); };

}  // namespace game::data
