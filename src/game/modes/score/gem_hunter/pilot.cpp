#include "game/modes/score/gem_hunter/pilot.h"

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/modes/score/gem_hunter/box_spawn_gem_controller.h"
#include "game/modes/score/gem_hunter/bullet_controll.h"
#include "game/modes/score/gem_hunter/gem_hunter_game_manager.h"
#include "game/modes/score/gem_hunter/hud/gem_hunter_ui_controller.h"
#include "game/modes/score/gem_hunter/player_gem_hunter_controller.h"
#include "platform/physics/queries.h"
#include "platform/ui/input.h"

namespace game::modes::gem_hunter {
namespace {

using Hunter = BasePlayerGemHunterController;

constexpr float kDanger = 7;         // a rival in sight this near may start a fight
constexpr float kLateSeconds = 30;   // when everybody goes for the leader
constexpr float kFarestGem = 26;     // not worth the walk beyond
constexpr float kLookAhead = 2.4f;   // how far ahead it watches for a crate in its way
constexpr float kStuckStep = 0.25f;  // less than this in a second, and it is stuck
constexpr float kDodgeReach = 14;    // a bullet from nearer comes too fast to step aside

// What the screen shows: who is in sight, and where the gems lie or are about to fall.
struct View {
    std::vector<Ref<Hunter>> rivals;
    std::vector<Vec3> gems;
    int mostGemsOfOthers = 0;  // the score board shows everybody's, hidden or not
};

bool InSight(const Hunter& other) {
    return other.isAlive && other.body && other.body->IsActiveSelf();
}

View Look(const Hunter& me, const GemHunterGameManager& game) {
    View view;
    for (const Ref<Hunter>& other : game.listPlayer) {
        if (!other || other == &me) continue;
        view.mostGemsOfOthers = std::max(view.mostGemsOfOthers, other->AmountGemCollect());
        if (InSight(*other)) view.rivals.push_back(other);
    }
    for (const Ref<GemController>& gem : game.GetListGem()) {
        if (gem->IsCanGet()) view.gems.push_back(gem->Position());
        // A gem in the air shows where it comes down.
        if (gem->IsFlying()) view.gems.push_back(gem->Target());
    }
    return view;
}

float FlatDistance(Vec3 from, Vec3 to) {
    return glm::length(Flat(to - from));
}

Ref<Hunter> NearestOf(const std::vector<Ref<Hunter>>& rivals, Vec3 at) {
    Ref<Hunter> nearest;
    for (const Ref<Hunter>& rival : rivals) {
        if (!nearest || FlatDistance(at, rival->Position()) < FlatDistance(at, nearest->Position())) nearest = rival;
    }
    return nearest;
}

// The gem that it would reach before anybody it can see, and nearest of those; none when every one is somebody
// else's for the taking, or guarded while it has gems to lose.
std::optional<Vec3> GemToFetch(const View& view, Vec3 at, int held, float reach) {
    std::optional<Vec3> best;
    float bestDistance = reach;
    for (const Vec3 gem : view.gems) {
        const float mine = FlatDistance(at, gem);
        if (mine >= bestDistance) continue;
        bool theirs = false;
        for (const Ref<Hunter>& rival : view.rivals) {
            const float distance = FlatDistance(rival->Position(), gem);
            theirs |= distance + 1 < mine || (held > 0 && distance < 3.5f);
        }
        if (theirs) continue;
        best = gem;
        bestDistance = mine;
    }
    return best;
}

Vec3 NearestGrass(const GemHunterGameManager& game, Vec3 at, Vec3 awayFrom) {
    Vec3 best = at;
    float bestCost = 1e9f;
    for (Object& patch : game.grassParent->Children()) {
        const Vec3 where = patch.Position();
        // A patch beyond the danger is worth a few steps more.
        const float cost = FlatDistance(at, where) - 0.5f * FlatDistance(awayFrom, where);
        if (cost < bestCost) {
            bestCost = cost;
            best = where;
        }
    }
    return best;
}

// Round a crate or a hedge rather than into it: it steps along the side that is further from the obstacle's middle.
Vec3 AroundWalls(Vec3 at, Vec3 way, float distance) {
    if (way == Vec3(0)) return way;
    const Vec3 eye = at + Vec3(0, 1, 0);
    const auto hit = Physics::Raycast(eye, way, std::min(distance, kLookAhead), Layers::Mask({"Wall"}));
    if (!hit) return way;
    Vec3 side = glm::cross(kUp, way);
    if (glm::dot(side, Flat(hit->collider->Self().Position() - at)) > 0) side = -side;
    return Normalize(way * 0.25f + side);
}

// The way out of the line of a bullet that comes at it from far enough to step aside.
std::optional<Vec3> DodgeFrom(const Hunter& me, Vec3 at) {
    for (const Ref<BulletControll>& bullet : FindComponents<BulletControll>()) {
        if (!bullet->IsFlying() || bullet->Shooter() == &me) continue;
        const Vec3 velocity = Flat(bullet->Velocity());
        if (glm::length(velocity) < 1) continue;
        const Vec3 line = glm::normalize(velocity);
        const Vec3 toMe = Flat(at - bullet->Position());
        const float along = glm::dot(toMe, line);
        const Vec3 across = toMe - line * along;
        if (along < 0 || along > kDodgeReach || glm::length(across) > 1.3f) continue;
        return glm::length(across) > 0.05f ? glm::normalize(across) : glm::cross(kUp, line);
    }
    return std::nullopt;
}

void Steer(Vec3 way) {
    Input::Instance().Steer({way.x, way.z});
}

void Fire() {
    Input::Instance().TapKey(Key::Space);
}

}  // namespace

// A careful newcomer who sees only the screen: it steps out of the line of a bullet that it sees coming, runs for the
// gems that it can reach first, fights only what it can beat and sidesteps while it does, shoots out of the grass at
// whoever passes, takes what it carries into the grass rather than into a fight, and near the end goes for a leader
// who walks about in the open.
Routine GemSeeker() {
    const auto me = GlobalGameManager::GetLocalPlayerController<PlayerGemHunterController>();
    const auto game = GemHunterGameManager::Instance();
    Vec3 lastAt{0};
    float stillFor = 0;
    float dodge = 1;  // the side it sidesteps to
    Vec3 jiggle{0};
    for (;;) {
        const float glance = Random::Range(0.15f, 0.3f);  // a person's reaction
        co_await Seconds(glance);
        if (!me || !game || !game->grassParent) co_return;
        if (!me->isAlive || !me->isStartGame) {
            Steer(Vec3(0));
            continue;
        }
        const Vec3 at = me->Position();
        const View view = Look(*me, *game);
        const auto clock = game->gemHunterUiController ? game->gemHunterUiController->countdownClock : nullptr;
        const bool late = clock && clock->currentTime < kLateSeconds;
        const int held = me->AmountGemCollect();
        const bool leading = held > 0 && held > view.mostGemsOfOthers;
        const Ref<Hunter> rival = NearestOf(view.rivals, at);
        const float rivalDistance = rival ? FlatDistance(at, rival->Position()) : 1e9f;
        const Vec3 fromRival = rival ? Normalize(Flat(at - rival->Position())) : Vec3(0);

        Vec3 goal = at;
        bool stand = false;
        const bool cornered = rival && rivalDistance < 3;
        const bool mayFight = rival && me->AmountBullet() > 0 && me->_hp.Get() >= rival->_hp.Get() &&
                              !rival->isActiveShield.Get() && (held == 0 || cornered);
        if (const auto aside = DodgeFrom(*me, at)) {
            goal = at + *aside * 3.f;
        } else if (rival && me->isInGrass && rivalDistance <= me->attackRange && me->AmountBullet() > 0) {
            // Nobody takes aim at a hunter in the grass, but it can shoot out of it.
            Fire();
            stand = !(late && leading);
        } else if (rival && rivalDistance <= me->attackRange + 0.5f && mayFight) {
            // A fight that it can win, sidestepping the rival's shots as it fires.
            if (rivalDistance <= me->attackRange) Fire();
            if (Random::Value() < 0.25f) dodge = -dodge;
            goal = at + glm::cross(kUp, fromRival) * dodge * 3.f + fromRival * 0.5f;
        } else if (rival && rivalDistance < kDanger && !me->isInGrass && (held > 0 || !mayFight)) {
            // Gems to lose, or a fight to lose: off to the grass, away from the rival.
            goal = NearestGrass(*game, at, rival->Position());
            if (glm::dot(Normalize(Flat(goal - at)), fromRival) < -0.3f) goal = at + fromRival * 4.f;
        } else if (const auto gem = GemToFetch(view, at, held, late && leading ? 6.f : kFarestGem)) {
            goal = *gem;
        } else if (late && !leading && rival && rival->AmountGemCollect() > held && me->_hp.Get() == me->_maxHp &&
                   me->AmountBullet() == me->_maxBullet && rivalDistance < 14) {
            goal = rival->Position();  // its gems fall where it falls
        } else {
            // Nothing to fetch: wait in the grass, where no one takes aim, and keep what it has.
            goal = NearestGrass(*game, at, rival ? rival->Position() : at);
            stand = me->isInGrass && FlatDistance(at, goal) < 1.2f;
            // A leader near the end is everybody's target, grass or not: it keeps moving about inside.
            if (late && leading && me->isInGrass) {
                stand = false;
                if (Random::Value() < 0.4f) jiggle = Vec3(Random::Range(-1.4f, 1.4f), 0, Random::Range(-1.4f, 1.4f));
                goal += jiggle;
            }
        }

        Vec3 way = stand ? Vec3(0) : Normalize(Flat(goal - at));
        if (FlatDistance(at, goal) < 0.3f) way = Vec3(0);
        way = AroundWalls(at, way, FlatDistance(at, goal));
        // Stuck against something: a step to one side.
        stillFor = way != Vec3(0) && FlatDistance(at, lastAt) < kStuckStep * glance ? stillFor + glance : 0;
        if (stillFor > 1) way = Normalize(glm::cross(kUp, way) * dodge + way * 0.2f);
        lastAt = at;
        Steer(way);
    }
}

}  // namespace game::modes::gem_hunter
