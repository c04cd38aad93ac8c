/*
 * Plays a bot in the box game as a state machine that steps only on the server and only while bots
 * are enabled. From None it waits, then searches, walks to a box, carries it home and searches
 * again. Entering a state makes the choice or starts the walk and its time limit, OnUpdate watches
 * how it goes, and leaving a state stops the timer and drops the targets. A bump into a player or
 * an expired time limit leads back to None, from where the round starts afresh.
 */
#include "game/modes/score/box_stealing/bot_controller.h"

#include "game/modes/score/box_stealing/cuop_qua_game_controller.h"

namespace game::modes::box_stealing {
namespace {

constexpr float kStuckSpeed = 0.5f;  // units a second: slower than this while under way, it asks for its path again

// A box standing in another player's home passes, while one in the bot's own home, one being
// carried or one that is switched off does not.
bool IsTakeable(const Ref<Box>& box, const Player& player) {
    return box && box->Self().IsActive() && box->IsEnabled() && !box->IsInHolding && box->HomeIndex != player.index;
}

template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Vec3 from) {
    Ref<T> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& candidate : candidates) {
        const float distance = glm::distance(candidate->Position(), from);
        // On equal distances the earlier candidate stays. An empty list gives null, which callers
        // take as nothing found.
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

template <class T>
Ref<T> AnyOf(const std::vector<Ref<T>>& candidates) {
    if (candidates.empty()) return nullptr;
    // The upper bound is exclusive, so the index stays inside the list.
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

void BotController::SetInfo(const BotData& data) {
    BaseBotController::SetInfo(data);
    if (!playerController) return;
    playerController->avatarIndex = data._botAvatar;
}

void BotController::OnStart() {
    BaseBotController::OnStart();
    player = GetComponent<Player>();
    if (IsServer()) player->IsBotPlayer = true;
    EnableBotSettings();
}

void BotController::EnableBotSettings() {
    player->agent->speed = player->maxSpeedOfBot;
    // OnUpdate turns the bot along its velocity, and the agent must not turn it as well.
    player->agent->updateRotation = false;
    delayTime = player->delayTime;
}

void BotController::OnUpdate() {
    const auto game = CuopQuaGameController::Instance();
    if (!IsServer() || !game || !game->botEnable || !player) return;
    NavMeshAgent& agent = *player->agent;
    if (agent.IsEnabled() && glm::length(agent.Velocity()) > 0.01f) {
        Vec3 ahead = player->Position() + agent.Velocity();
        // Levelled to the bot's own height, so that it does not tilt on a slope.
        ahead.y = player->Position().y;
        player->Self().LookAt(ahead);
    }
    switch (_currentState) {
        case StateBot::None:
            _waitingTime += Time::Delta();
            if (_waitingTime >= 1.5f) {
                // Going back to 1 rather than 0 makes the next halt last 0.5 s instead of 1.5.
                _waitingTime = 1;
                ChangeState(StateBot::SearchBox);
            }
            break;
        case StateBot::SearchBox:
            // Nothing to step: ChooseTarget runs on entering and moves on to another state on each
            // of its paths.
            break;
        case StateBot::GotoBox:
            StepGotoBox();
            break;
        case StateBot::GotoHome:
            StepGotoHome();
            break;
    }
}

void BotController::ChangeState(StateBot newState) {
    if (newState == _currentState) return;
    Exit(_currentState);
    // Set before Enter, because entering SearchBox changes the state again from inside. The other
    // order would overwrite that inner change. After a call the bot may therefore be in a
    // different state from the one asked for.
    _currentState = newState;
    Enter(newState);
}

void BotController::ChangeStateWithDelay(StateBot newState, float delay) {
    // The step methods ask again in each frame while their condition holds. Only the first request
    // is kept, with its delay, until it has fired. A direct ChangeState in the meantime does not
    // cancel it.
    if (std::exchange(_isInChangeState, true)) return;
    Invoke(delay, [this, newState] {
        ChangeState(newState);
        _isInChangeState = false;
    });
}

float BotController::DelayDraw() const {
    // Draws between x and y: with 0.2 and 1.0, a draw of 0.5 gives 0.6 s.
    return delayTime.x + Random::Range(0.f, 0.999f) * (delayTime.y - delayTime.x);
}

void BotController::Enter(StateBot state) {
    NavMeshAgent& agent = *player->agent;
    switch (state) {
        case StateBot::None:
            // The halt lasts until the next destination: every state after this one sets a new one.
            if (agent.IsEnabled()) {
                agent.ResetPath();
                agent.Stop();
            }
            break;
        case StateBot::SearchBox:
            ChooseTarget();
            break;
        case StateBot::GotoBox:
            if (agent.IsEnabled()) _ieTryGoToBox = StartRoutine(IETryGoToBox());
            break;
        case StateBot::GotoHome:
            if (!agent.IsEnabled()) break;
            if (const auto home = HomeList::Instance()->At(player->index)) GoTo(home->Position());
            _ieTryGotoHome = StartRoutine(IETryGotoHome());
            break;
    }
}

void BotController::Exit(StateBot state) {
    // Targets live only as long as the walk to them. ChooseTarget sets them while still in
    // SearchBox, whose exit clears nothing, so they survive the change into GotoBox.
    if (state == StateBot::GotoBox) {
        _ieTryGoToBox.Stop();
        _boxTarget = nullptr;
        _slotTarget = nullptr;
    }
    if (state == StateBot::GotoHome) _ieTryGotoHome.Stop();
}

// A new destination also ends the halt that a bump or a give-up left.
void BotController::GoTo(Vec3 destination) const {
    NavMeshAgent& agent = *player->agent;
    if (agent.IsStopped()) agent.Resume();
    agent.SetDestination(destination);
}

// Goes by preference: the nearest box in no slot, then home if the bot already carries one, then a
// used slot in the nearest of the best-stocked homes, and last any box it may take. With the agent
// disabled the state still changes, but no target or destination is set.
void BotController::ChooseTarget() {
    const bool isAgentEnabled = player->agent->IsEnabled();
    if (const auto free = NearestFreeBox()) {
        if (isAgentEnabled) {
            _boxTarget = free;
            GoTo(free->Position());
        }
        return ChangeState(StateBot::GotoBox);
    }
    if (Carries()) return ChangeState(StateBot::GotoHome);

    const auto best = BestHome();
    if (!best) {
        const auto any = AnyBoxToTake();
        if (!any) return ChangeState(StateBot::None);
        if (isAgentEnabled) {
            _boxTarget = any;
            GoTo(any->Position());
        }
        return ChangeState(StateBot::GotoBox);
    }
    std::vector<Ref<BoxSlot>> used;
    std::ranges::copy_if(best->boxSlots, std::back_inserter(used), [](const auto& slot) { return slot->IsInUse; });
    if (isAgentEnabled) {
        _slotTarget = AnyOf(used);
        if (_slotTarget) GoTo(_slotTarget->Position());
    }
    ChangeState(StateBot::GotoBox);
}

Ref<Box> BotController::NearestFreeBox() const {
    std::vector<Ref<Box>> free;
    for (const auto& box : BoxServices::Instance()->AllBoxList) {
        // Stricter than AnyBoxToTake: a box that sits in a slot does not count as free.
        if (IsTakeable(box, *player) && !box->MySlot) free.push_back(box);
    }
    return Nearest(free, player->Position());
}

Ref<Box> BotController::AnyBoxToTake() const {
    std::vector<Ref<Box>> takeable;
    for (const auto& box : BoxServices::Instance()->AllBoxList) {
        if (IsTakeable(box, *player)) takeable.push_back(box);
    }
    return AnyOf(takeable);
}

Ref<Home> BotController::BestHome() const {
    return Nearest(HomeList::Instance()->GetBestAmountBoxHomeList(*player), player->Position());
}

void BotController::StepGotoBox() {
    if (Carries()) return ChangeStateWithDelay(StateBot::GotoHome, DelayDraw());
    // Somebody else has picked up the box or emptied the slot, so the walk has lost its purpose.
    if ((_boxTarget && _boxTarget->IsInHolding) || (_slotTarget && !_slotTarget->IsInUse)) {
        _boxTarget = nullptr;
        ChangeState(StateBot::SearchBox);
    }
    // The search above may have led straight to another state, and the rest applies only to a walk
    // to a box.
    if (!player->agent->IsEnabled() || _currentState != StateBot::GotoBox) return;
    if (HasArrived()) {
        // Arriving does not itself take a box. Still empty-handed, the bot looks for another
        // target.
        if (!Carries()) return ChangeState(StateBot::SearchBox);
        return ChangeStateWithDelay(StateBot::GotoHome, DelayDraw());
    }
    Unstick();
}

void BotController::StepGotoHome() {
    // Home needs no arrival test: the walk counts as done when the bot no longer carries anything.
    if (!Carries()) return ChangeStateWithDelay(StateBot::SearchBox, DelayDraw());
    if (player->agent->IsEnabled()) Unstick();
}

bool BotController::HasArrived() const {
    const NavMeshAgent& agent = *player->agent;
    return agent.RemainingDistance() <= agent.stoppingDistance;
}

void BotController::Unstick() const {
    NavMeshAgent& agent = *player->agent;
    // Setting the same destination again asks for a new path, and GoTo also resumes an agent that
    // was stopped.
    if (glm::length(agent.Velocity()) < kStuckSpeed) GoTo(agent.Destination());
}

Routine BotController::IETryGoToBox() {
    co_await Seconds(TimeOutGoToBox);
    // A bot that carries a box by now is left alone, since StepGotoBox is already sending it home.
    if (!Carries()) ChangeState(StateBot::None);
}

Routine BotController::IETryGotoHome() {
    co_await Seconds(TimeOutGoToHome);
    const NavMeshAgent& agent = *player->agent;
    // Still short of home when the time is up, it halts for a moment. The next search sends it
    // home again if it still carries and no free box is about.
    if (agent.IsEnabled() && agent.RemainingDistance() > agent.stoppingDistance) ChangeState(StateBot::None);
}

void BotController::OnCollisionEnter(const Collision& collision) {
    // Leaving the state stops its timer and drops the targets, and entering None halts the agent.
    // A further bump while already in None changes nothing, so it does not prolong the wait.
    if (collision.collider.HasTag(GAME_TAGS::Player)) ChangeState(StateBot::None);
}

}  // namespace game::modes::box_stealing
