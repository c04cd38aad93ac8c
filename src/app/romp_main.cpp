/*
 * Starts the player's game: the command line fills one options object, then `play` settles the
 * data folder, opens the log there, and runs the game to its end.
 */
#include "app/client/game_client.h"

int main(int argc, char** argv) {
    app::GameOptions options;
    const auto play = [&] {
        std::filesystem::path& data = options.client.runtime.dataFolder;
        // Must come before the log, which is made from this folder.
        if (data.empty()) data = app::UserDataFolder();
        options.client.runtime.log = app::PlayerLog(data);
        return app::OpenGame(options)->Run();
    };
    return app::RunProgram({"romp", "Romp, a party game for six. With no server it plays offline as a guest.",
                            [&](CLI::App& parser) { app::AddGameOptions(parser, options); }, play},
                           argc, argv);
}
