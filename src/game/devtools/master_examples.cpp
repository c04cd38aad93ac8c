/*
 * Drives on-screen panels for a master server and the players that talk to it: live counts, login,
 * chat, room lists, link status and a walking test player. Components poll the networking objects
 * on each step or frame and copy what they find into texts, while button handlers send requests.
 * In the player's client, requests and drawing meet in shared state: a room list reply is queued
 * in `arrived`, and the frame update turns it into rows. That update also picks the visible panel
 * from `playerGuiState`, which login, joining and an active network client move on.
 */
#include "game/devtools/master_examples.h"

#include "game/hosting/link/module_manager.h"
#include "game/hosting/link/vantor_client.h"
#include "game/hosting/link/vantor_server.h"
#include "game/hosting/master/master_spawner.h"
#include "game/hosting/master/server_game_manager.h"
#include "game/hosting/switch/server_communication.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/net/net.h"
#include "platform/ui/input.h"

namespace game::devtools {

// Runs in two phases. Until the server is connected and has a module manager, each step returns
// early and tries again. The step that finds them caches the modules and sets Init, and the counts
// start on the step after. The lookup is not repeated, so a module added later is not noticed.
void GUIMasterServer::OnPhysicsStep() {
    if (!Init) {
        if (!masterServer || !masterServer->isConnected()) return;
        moduleManager = masterServer->Self().GetComponent<ModuleManager>();
        if (!moduleManager) return;
        authModule = moduleManager->GetModule<ServerAuthentication>();
        chatModule = moduleManager->GetModule<ChatServer>();
        masterSpawnerModule = moduleManager->GetModule<MasterSpawner>();
        gameModule = moduleManager->GetModule<ServerGameManager>();
        matchModule = moduleManager->GetModule<ServerMatchMaking>();
        Init = true;
        return;
    }
    const auto count = [](const Ref<Text>& text, std::size_t number) {
        if (text) text->text = std::to_string(number);
    };
    // A module the master does not run counts as 0, so a master without matchmaking still fills
    // the other texts.
    count(spawnerCountText, masterSpawnerModule ? masterSpawnerModule->registeredSpawners.size() : 0);
    count(gameCountText, gameModule ? gameModule->registeredGameServers.size() : 0);
    count(userCountText, authModule ? authModule->registeredUsers.size() : 0);
    count(playersInQueueCountText, matchModule ? matchModule->playerQueue.size() : 0);
    if (!activeGamesText) return;
    std::string lines;
    if (gameModule) {
        for (const GameContainer& room : gameModule->registeredGameServers) {
            // One line per room, such as "a1 - host:7000 - Arena - 3/8" for three players on eight
            // seats.
            lines += fmt::format("{} - {}:{} - {} - {}/{}\n", room.uniqueId, room.networkAddress, room.networkPort,
                                 room.sceneName, room.currentPlayers, room.maxPlayers);
        }
    }
    activeGamesText->text = lines;
}

// Sets up the modules before starting the server. A NetworkError from either step ends in the log
// and the banner, so the scene goes on running; other exceptions pass through.
void MasterInThisProcess::OnStart() {
    const Ref<VantorServer> server = GetComponent<VantorServer>();
    if (!server) return;
    try {
        Self().Require<ModuleManager>().SetUp();
        server->StartVantor();
        if (banner) banner->text = fmt::format("The master listens on {}:{}", server->networkAddress, server->port);
    } catch (const NetworkError& error) {
        Log::Error("The master cannot listen on {}:{}: {}", server->networkAddress, server->port, error.what());
        if (banner) {
            banner->text = fmt::format("The master cannot listen on {}:{}. Is another running?", server->networkAddress,
                                       server->port);
        }
    }
}

// Writes the texts once, on the first late update. The fields are filled right after the row is
// instantiated, so writing them on creation would show the defaults. Later changes to the fields
// do not reach the texts.
void GUIGamesListEntry::OnLateUpdate() {
    if (Init) return;
    Init = true;
    if (SceneNameText) SceneNameText->text = SceneName;
    if (PlayerCountText) PlayerCountText->text = fmt::format("{}/{}", CurrentPlayers, MaxPlayers);
}

// The player's client.

void PlayerClientGUI::OnStart() {
    SwitchToLogin();
    const auto bind = [this](const Ref<Button>& button, void (PlayerClientGUI::*handler)()) {
        if (button) button->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    bind(StartMatchMakingButton, &PlayerClientGUI::HandleStartMatchMakingButton);
    bind(StopMatchMakingButton, &PlayerClientGUI::HandleStopMatchMakingButton);
    bind(GetGameListButton, &PlayerClientGUI::HandleGetGameListButton);
    bind(CreateGameButton, &PlayerClientGUI::HandleCreateGameButton);
}

// Applies the panel of the current state every frame, so a state set by a handler shows on the
// next update. An active network client then overrides the state with Game, however the connection
// came about.
void PlayerClientGUI::OnUpdate() {
    switch (playerGuiState) {
        case PlayerClientGUIState::Game:
            SwitchToGame();
            break;
        case PlayerClientGUIState::Main:
            SwitchToMain();
            // The exchange empties the queue before the loop, so each room gets one row. Rooms
            // that arrive in another state wait here until Main is current.
            for (GameContainer& room : std::exchange(arrived, {})) {
                Object& entry = Instantiate(GameListItemTemplate, {.parent = GameListPanel});
                if (const Ref<GUIGamesListEntry> view = entry.GetComponent<GUIGamesListEntry>()) {
                    view->clientComp = this;
                    view->UniqueID = room.uniqueId;
                    view->CurrentPlayers = room.currentPlayers;
                    view->MaxPlayers = room.maxPlayers;
                    view->SceneName = room.sceneName;
                }
                // Moved last, because the row's fields are copied from the room above.
                gamesList.push_back(std::move(room));
            }
            break;
        case PlayerClientGUIState::Login:
            SwitchToLogin();
            if (authComp && authComp->loginSucessful) {
                playerGuiState = PlayerClientGUIState::Main;
                // Skips the network check below for this frame; Main gets its panel and its check
                // on the next one.
                return;
            }
            break;
    }
    if (NetworkClient::Active()) playerGuiState = PlayerClientGUIState::Game;
}

void PlayerClientGUI::OnPhysicsStep() {
    if (chatTextField && chatComp) chatTextField->text = chatComp->chatLog;
}

void PlayerClientGUI::HandleStartMatchMakingButton() {
    StartMatchMakingButton->Self().Hide();
    StopMatchMakingButton->Self().Show();
    if (matchComp) matchComp->SendStartMatchMaking({.SceneName = GameName});
}

void PlayerClientGUI::HandleStopMatchMakingButton() {
    StartMatchMakingButton->Self().Show();
    StopMatchMakingButton->Self().Hide();
    if (matchComp) matchComp->SendStopMatchMaking();
}

// Opens the list area at once, without waiting for the reply. The reply only joins the queue; an
// empty result adds nothing, and the list stays as it is.
void PlayerClientGUI::HandleGetGameListButton() {
    if (gameComp) {
        gameComp->SendGetGameListMsg().Then(this, [this](const RoomList& rooms) {
            if (rooms) arrived.insert(arrived.end(), rooms->begin(), rooms->end());
        });
    }
    for (const Ref<Button>& button :
         {GetGameListButton, StartMatchMakingButton, StopMatchMakingButton, CreateGameButton}) {
        button->Self().Hide();
    }
    GameListArea->Show();
}

void PlayerClientGUI::HandleJoinGameButton(const std::string& UniqueID) {
    if (gameComp) gameComp->SendJoinGameMsg(UniqueID);
    playerGuiState = PlayerClientGUIState::Game;
}

// Destroys the rows and clears `gamesList` together, since the two describe the same rooms.
void PlayerClientGUI::HandleCancelButton() {
    for (Object& entry : GameListPanel->Children()) entry.Destroy();
    gamesList.clear();
    GameListArea->Hide();
    for (const Ref<Button>& button : {GetGameListButton, StartMatchMakingButton, CreateGameButton})
        button->Self().Show();
    StopMatchMakingButton->Self().Hide();
}

void PlayerClientGUI::HandleCreateGameButton() {
    // The master starts no room of fewer seats than two, so the request asks for a full room.
    if (!gameComp) return;
    // The state is left alone here: the game panel follows once the network client is active.
    gameComp->SendRequestSpawnStart({.SceneName = GameName, .MaxPlayers = VadedNetworkManager::kMostSeats});
}

void PlayerClientGUI::HandleSendChatButton() {
    if (chatComp) chatComp->SendChatMsg(chatInputField->text);
    chatInputField->text.clear();
}

// Null matches no root that is set, so passing it hides all three panels. Unset roots are skipped.
void PlayerClientGUI::ShowOnly(const Ref<Object>& panel) {
    for (const Ref<Object>& root : {RootLoginPanel, RootMainPanel, RootGamePanel}) {
        if (root) root->SetActive(root == panel);
    }
}

void PlayerClientGUI::SwitchToLogin() {
    ShowOnly(RootLoginPanel);
}

void PlayerClientGUI::SwitchToMain() {
    ShowOnly(RootMainPanel);
}

void PlayerClientGUI::SwitchToGame() {
    ShowOnly(RootGamePanel);
}

void PlayerClientGUI::SwitchToGamesList() {
    ShowOnly(nullptr);
}

// Chat and login.

void ChatGUI::OnPhysicsStep() {
    if (textField && chatComp) textField->text = chatComp->chatLog;
}

// Unlike the player's client, this sends a typed name along with the message. The input is emptied
// even when there is no chat component to send it.
void ChatGUI::Send() {
    if (chatComp) chatComp->SendChatMsg(nameInput->text, chatInput->text);
    chatInput->text.clear();
}

void LoginGUI::OnCreate() {
    // What is typed there is a secret.
    passwordField->masked = true;
}

void LoginGUI::OnUpdate() {
    if (statusText && clientAuthentication) statusText->text = clientAuthentication->loginResponse;
}

void LoginGUI::SendLoginMsg() const {
    if (clientAuthentication) clientAuthentication->SendLoginMsg(usernameField->text, passwordField->text);
}

void MasterLinkStatus::OnUpdate() {
    if (!text) return;
    if (!link) {
        text->text = "No master server is set. Start one with scripts/serve, then start this scene with --server HOST.";
        return;
    }
    const std::string where = fmt::format("{}:{}", link->networkAddress, link->port);
    if (link->isConnected()) {
        waited = 0;
        text->text = "Connected to the master at " + where;
        return;
    }
    // Unscaled time keeps the wait running while the game is paused or slowed. With a patience of
    // 5, the text changes once 5 seconds have added up. Connecting resets the sum, so a dropped
    // link gets the full wait again.
    waited += Time::UnscaledDelta();
    text->text = waited < patience ? "Connecting to the master at " + where
                                   : "No master server answers at " + where + ". Start one with scripts/serve.";
}

// Copies of other players return at once, so the keys move just the local one. Opposite keys
// cancel out: W with S leaves z at 0.
void SimplePlayerController::OnUpdate() {
    if (!IsLocalPlayer()) return;
    Input& input = Input::Instance();
    Vec3 move{0};
    if (input.KeyHeld(Key::W)) move.z += 1;
    if (input.KeyHeld(Key::S)) move.z -= 1;
    if (input.KeyHeld(Key::A)) move.x -= 1;
    if (input.KeyHeld(Key::D)) move.x += 1;
    // The rotation turns the keys' direction to the way the player faces, and the frame time makes
    // the speed a rate per second: at speed 4 and a frame of 0.02 seconds, W moves 0.08 forward.
    Self().SetLocalPosition(Self().LocalPosition() + Self().LocalRotation() * move * speed * Time::Delta());
}

}  // namespace game::devtools
