// The back-end's addresses and size limits, apart from its messages so that the socket code depends on little.
#pragma once

#include <cstddef>

namespace platform::cloud {

inline constexpr int kProtocolVersion = 1;

inline constexpr char kLiveTarget[] = "/live";
inline constexpr char kConfigTarget[] = "/config";
inline constexpr char kHealthTarget[] = "/health";
inline constexpr char kPacksTarget[] = "/packs/";

inline constexpr std::size_t kMaxRequestSize = 256 << 10;
inline constexpr std::size_t kMaxReadSize = 1 << 20;  // of the values in one answer
inline constexpr std::size_t kMaxAnswerSize = 2 * kMaxReadSize;
// A client that leaves this much unread is dropped.
inline constexpr std::size_t kMaxBacklog = 2 * kMaxAnswerSize;
inline constexpr std::size_t kMaxPackSize = 256 << 20;

}  // namespace platform::cloud
