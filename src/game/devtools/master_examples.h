// Small screens that work the master server and its modules outside the game's own front end, for test scenes.
#pragma once

#include "game/hosting/modules/authentication.h"
#include "game/hosting/modules/chat.h"
#include "game/hosting/modules/match_making.h"
#include "game/hosting/phone/client_game_manager.h"
#include "platform/net/replication/network_behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace game::hosting {
class VantorClient;
class VantorServer;
class MasterSpawner;
class ServerGameManager;
}  // namespace game::hosting

namespace game::devtools {

// The master server's counts, once it runs.
class GUIMasterServer : public Component {
public:
    Ref<VantorServer> masterServer;
    Ref<ModuleManager> moduleManager;
    Ref<ServerAuthentication> authModule;
    Ref<ChatServer> chatModule;
    Ref<MasterSpawner> masterSpawnerModule;
    Ref<ServerGameManager> gameModule;
    Ref<ServerMatchMaking> matchModule;
    Ref<Text> spawnerCountText, gameCountText, userCountText, playersInQueueCountText, activeGamesText;
    bool Init = false;

private:
    void OnPhysicsStep() override;
};

enum class PlayerClientGUIState { Login, Main, Game };

class PlayerClientGUI;

// One room of the list; its button joins it.
class GUIGamesListEntry : public Component {
public:
    Ref<PlayerClientGUI> clientComp;
    Ref<Text> SceneNameText, PlayerCountText;
    std::string UniqueID, SceneName;
    int CurrentPlayers = 0, MaxPlayers = 0;
    bool Init = false;

private:
    void OnLateUpdate() override;
};

// A player's client: log in, then list, create or join rooms, queue for a match and chat.
class PlayerClientGUI : public Component {
public:
    Ref<Object> RootLoginPanel, RootMainPanel, RootGamePanel;
    PlayerClientGUIState playerGuiState = PlayerClientGUIState::Login;
    Ref<ClientAuthentication> authComp;
    Ref<ChatClient> chatComp;
    Ref<ClientGameManager> gameComp;
    Ref<ClientMatchMaking> matchComp;
    Ref<Button> StartMatchMakingButton, StopMatchMakingButton, GetGameListButton, CreateGameButton;
    Ref<Object> GameListArea, GameListPanel;
    Template GameListItemTemplate;
    Ref<Text> chatTextField;
    Ref<TextInput> chatInputField;
    std::vector<GameContainer> gamesList;
    std::string GameName = "SuperAwesomeGame";

    void HandleStartMatchMakingButton();
    void HandleStopMatchMakingButton();
    void HandleGetGameListButton();
    void HandleJoinGameButton(const std::string& UniqueID);
    void HandleCancelButton();
    void HandleCreateGameButton();
    void HandleSendChatButton();
    void SwitchToLogin();
    void SwitchToMain();
    void SwitchToGame();
    void SwitchToGamesList();

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void ShowOnly(const Ref<Object>& panel);

    // What the room module has answered and this screen has not shown yet.
    std::vector<GameContainer> arrived;
};

class ChatGUI : public Component {
public:
    Ref<ChatClient> chatComp;
    Ref<TextInput> nameInput, chatInput;
    Ref<Text> textField;

    void Send();

private:
    void OnPhysicsStep() override;
};

class LoginGUI : public Component {
public:
    Ref<ClientAuthentication> clientAuthentication;
    Ref<TextInput> usernameField, passwordField;
    Ref<Text> statusText;

    void SendLoginMsg() const;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
};

// Starts the master server that its object carries, in this process, and says on `banner` where it listens or why it
// cannot.
class MasterInThisProcess : public Component {
public:
    Ref<Text> banner;

protected:
    void OnStart() override;
};

// Says whether the link reaches its master, so that a screen without one does not look broken.
class MasterLinkStatus : public Component {
public:
    Ref<VantorClient> link;  // absent when no master is set
    Ref<Text> text;
    float patience = 3;  // seconds that a link may take to connect before it counts as failed

private:
    void OnUpdate() override;

    float waited = 0;
};

// Keeps its object across scene changes.
class DontDestroy : public Component {
protected:
    void OnStart() override { Self().KeepAcrossScenes(); }
};

// The local player walks with W, A, S and D.
class SimplePlayerController : public NetworkBehaviour {
public:
    float speed = 5;

private:
    void OnUpdate() override;
};

}  // namespace game::devtools
