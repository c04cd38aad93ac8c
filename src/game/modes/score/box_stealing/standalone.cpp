#include "game/modes/score/box_stealing/standalone.h"

#include "game/modes/score/box_stealing/player.h"
#include "game/modes/shared/controls.h"

namespace game::modes::box_stealing {
namespace {

constexpr float kBotSpeed = 3;  // units a second, until its bot settings give it a bot's

struct Singletons {
    Ref<GameManager> game;
    Ref<PrepareCanvas> prepare;
};

Singletons& Current() {
    return Service<Singletons>();
}

}  // namespace

Ref<GameManager> GameManager::Instance() {
    return Current().game;
}

void GameManager::OnCreate() {
    Current().game = this;
}

void GameManager::OnStart() {
    ChangeState(State::Begin);
}

// A state is checked before it is kept, so that no later frame finds one that is none of the four.
void GameManager::ChangeState(State newState) {
    if (newState < State::None || newState > State::CompleteGame) {
        throw std::out_of_range(fmt::format("{} is no state of the game", static_cast<int>(newState)));
    }
    if (newState == _currentState) return;
    _currentState = newState;
    Enter(newState);
}

void GameManager::Enter(State state) const {
    if (state == State::InGame && IsServer() && _boxSpawner) _boxSpawner->SetEnabled(true);
}

void GameManager::StartGame(float time) {
    Invoke(time, [this] { ChangeState(State::InGame); });
}

void MyNetworkManager::OnStart() {
    if (Singleton() != this || !hostsWhenStarted || NetworkServer::Active() || NetworkClient::Active()) return;
    StartHost();
}

void MyNetworkManager::OnServerAddPlayer(NetworkConnection& conn, const AddPlayerMessage& /*request*/) {
    Object& made = Instantiate(playerPrefab, {.position = Vec3(0), .rotation = kNoRotation});
    Player& player = made.Require<Player>();
    player.IsBotPlayer = false;
    // Nobody has a seat here to give a name, and a house's sign shows its owner's.
    player.playerName = fmt::format("Player {}", currentPlayerIndex + 1);
    NetworkServer::Instance().SetPlayerForConnection(conn, made);
    player.RpcSetIndex(currentPlayerIndex++);
}

void MyNetworkManager::OnUpdate() {
    if (DebugKeyDown(Key::P)) AddBot();
}

// Only the server can spawn one: a client's press does nothing.
void MyNetworkManager::AddBot() {
    if (!NetworkServer::Active()) return;
    Object& made = Instantiate(playerPrefab, {.position = Vec3(0), .rotation = kNoRotation});
    Player& bot = made.Require<Player>();
    bot.agent->speed = kBotSpeed;
    bot.playerName = fmt::format("Bot {}", currentPlayerIndex + 1);
    NetworkServer::Instance().Spawn(made);
    bot.BotSetting(bot.Identity(), currentPlayerIndex++);
}

Ref<PrepareCanvas> PrepareCanvas::Instance() {
    return Current().prepare;
}

void PrepareCanvas::OnCreate() {
    Current().prepare = this;
}

void PrepareCanvas::PlayTextAnimator() const {
    if (textAnimator) textAnimator->SetTrigger(ANIMATION_TAGS::ScaleTrigger);
}

}  // namespace game::modes::box_stealing
