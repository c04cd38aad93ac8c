#include "game/data/cloud/room_database.h"

#include <sys/random.h>

namespace game::data {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMN";
constexpr std::size_t kCodeLength = 6;
constexpr char kRooms[] = "roomData";
// Each draw that is taken is as unlikely as the room that took it, so a few are plenty.
constexpr int kMostDraws = 8;

// From the system's own source, which nobody can foresee. A byte above the last whole round of the alphabet is drawn
// again, so that every letter is as likely.
char SecureLetter() {
    constexpr unsigned kRounds = 256 / kAlphabet.size() * kAlphabet.size();
    for (;;) {
        unsigned char byte = 0;
        if (getrandom(&byte, 1, 0) != 1) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "the system's random source");
        }
        if (byte < kRounds) return kAlphabet[byte % kAlphabet.size()];
    }
}

}  // namespace

std::string RoomDatabase::GenerateRoomId() {
    std::string code;
    while (code.size() < kCodeLength) code += SecureLetter();
    return code;
}

Task<std::string> RoomDatabase::FreeRoomCode(std::string code) {
    for (int draw = 1;; ++draw) {
        const auto found = co_await GetGameContainer(code);
        // When the database cannot say, the code is as likely to be free as any other.
        if (!found || !found->has_value() || draw == kMostDraws) co_return code;
        code = GenerateRoomId();
    }
}

std::string RoomDatabase::RandomFakeRoomId() {
    std::string code;
    while (code.size() < kCodeLength) code += Random::Pick(kAlphabet);
    return code;
}

bool RoomDatabase::IsRoomCode(std::string_view text) {
    return text.size() == kCodeLength && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

void RoomDatabase::SaveGameContainer(const GameContainer& room, std::string ipAddress, std::uint16_t port,
                                     std::string gameSessionId) {
    if (!IsRoomCode(room.roomCode)) return Log::Warning("A room without a code cannot be published");
    const GameContainer published{.networkAddress = std::move(ipAddress),
                                  .networkPort = port,
                                  .uniqueId = std::move(gameSessionId),
                                  .roomName = room.roomName,
                                  .roomCode = room.roomCode,
                                  .maxPlayers = room.maxPlayers,
                                  .password = room.password.empty() ? "" : GameContainer::kLockedMarker,
                                  .hostCostumeJson = room.hostCostumeJson,
                                  .hostName = room.hostName,
                                  .isFakeRoom = room.isFakeRoom};
    FirebaseSDK::SaveRawJsonData(kRooms, room.roomCode, ToJson(published), {});
}

RecordRead<GameContainer> RoomDatabase::GetGameContainer(std::string roomId) {
    if (!IsRoomCode(roomId)) co_return std::optional<GameContainer>();
    co_return co_await ReadRecord<GameContainer>(fmt::format("{}/{}", kRooms, roomId));
}

void RoomDatabase::DeleteRoom(const std::string& roomCode) {
    if (IsRoomCode(roomCode)) FirebaseSDK::DeleteData(kRooms, roomCode);
}

}  // namespace game::data
