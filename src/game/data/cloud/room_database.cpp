#include "game/data/cloud/room_database.h"

namespace game::data {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMN";
constexpr std::size_t kCodeLength = 6;
constexpr char kRooms[] = "roomData";

}  // namespace

std::string RoomDatabase::GenerateRoomId() {
    using namespace std::chrono;
    const UtcTime now = Time::Utc();
    std::string code;
    // Least significant letter first, and without the most significant one.
    for (std::size_t value = floor<milliseconds>(now - floor<days>(now)).count(); value >= kAlphabet.size();
         value /= kAlphabet.size()) {
        code += kAlphabet[value % kAlphabet.size()];
    }
    code.resize(kCodeLength, kAlphabet.front());
    return code;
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
