// Publishes a room in the cloud database under its code, so that it can be joined by typing six letters.
#pragma once

#include "game/data/cloud/user_database.h"
#include "game/data/records/game_container.h"

namespace game::data {

struct RoomDatabase {
    // Drawn from a secure source, so that nobody can guess a locked room's code, which admits to it.
    static std::string GenerateRoomId();
    // `code`, or another drawn in its place while the database has a room under it.
    static Task<std::string> FreeRoomCode(std::string code);
    static std::string RandomFakeRoomId();
    // Six capital letters. Nothing else ever reaches the database.
    static bool IsRoomCode(std::string_view text);

    // Of `room`, it publishes the name, code, size, host and whether it is fake or locked: never the password.
    static void SaveGameContainer(const GameContainer& room, std::string ipAddress, std::uint16_t port,
                                  std::string gameSessionId);
    // No record for a code that nobody has, and an error when the look-up failed.
    static RecordRead<GameContainer> GetGameContainer(std::string roomId);
    static void DeleteRoom(const std::string& roomCode);
};

}  // namespace game::data
