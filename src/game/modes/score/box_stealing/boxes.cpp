/*
 * Keeps track of which slots are filled, which boxes exist and who carries them, and scatters new
 * boxes on the server. The scene's HomeList, BoxServices and BoxSpawner each enter themselves in
 * the shared Present record in OnCreate, and the static Instance() functions read them from there.
 * The spawner draws a position and calls BoxServices::GetBox, which spawns the box and lists it; a
 * box also lists itself when it starts and leaves the lists when it is destroyed.
 * BoxSpawner::StartSpawn has to come after its OnStart, which copies the settings it works from.
 */
#include "game/modes/score/box_stealing/boxes.h"

#include "game/modes/score/box_stealing/player.h"
#include "game/modes/score/box_stealing/scenery.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::modes::box_stealing {

// Null when the house is full or has no slots; Player::TryStore then leaves the box in the thief's
// hands.
Ref<BoxSlot> Home::GetSlot() const {
    const auto free = std::ranges::find_if(boxSlots, [](const auto& slot) { return slot && !slot->IsInUse; });
    return free == boxSlots.end() ? nullptr : *free;
}

int Home::GetAmountOfBox() const {
    return static_cast<int>(std::ranges::count_if(boxSlots, [](const auto& slot) { return slot && slot->IsInUse; }));
}

// Compares the objects and not their ids, because slots of different houses share the same ids.
bool Home::Has(const BoxSlot& slot) const {
    return std::ranges::any_of(boxSlots, [&](const auto& mine) { return mine.Get() == &slot; });
}

namespace {

// The one of each that the scene holds, set when it wakes: a scene without a game controller has them too.
struct Present {
    Ref<HomeList> homes;
    Ref<BoxServices> boxServices;
    Ref<BoxSpawner> boxSpawner;
};

Present& Current() {
    return Service<Present>();
}

}  // namespace

Ref<HomeList> HomeList::Instance() {
    return Current().homes;
}

void HomeList::OnCreate() {
    Current().homes = this;
}

Ref<Home> HomeList::At(int index) const {
    if (index < 0 || index >= static_cast<int>(homeList.size())) return nullptr;
    return homeList[index];
}

std::vector<Ref<Home>> HomeList::GetBestAmountBoxHomeList(const Player& player) const {
    std::vector<Ref<Home>> best;
    int most = 0;
    for (const auto& home : homeList) {
        if (!home || home->index == player.index) continue;
        const int amount = home->GetAmountOfBox();
        if (amount > most) best.clear();
        // Houses that tie are all kept, and empty ones never enter. With amounts 2, 5, 0, 5 the
        // first house is dropped when the second raises the top to 5, the third is skipped, and
        // the second and fourth are returned.
        if (amount >= most && amount > 0) {
            most = amount;
            best.push_back(home);
        }
    }
    return best;
}

void Box::ChangeState(State newState) {
    if (newState == _currentState) return;
    _currentState = newState;
    ShowEffects();
}

// A freshly scattered box is in State::None, so it neither spins nor burns.
void Box::ShowEffects() const {
    rotor->SetEnabled(_currentState == State::Idle);
    if (fire) fire->SetActive(_currentState == State::Bringing);
}

// Read from the parent, since Player::TakeInHand attaches the box to its thief; a box in no one's
// hands gives null.
Ref<Player> Box::Carrier() const {
    if (!IsInHolding) return nullptr;
    const auto parent = Self().Parent();
    return parent ? parent->GetComponent<Player>() : nullptr;
}

void Box::OnStart() {
    ShowEffects();
    if (const auto services = BoxServices::Instance()) services->Register(*this);
}

void Box::OnDestroy() {
    if (const auto services = BoxServices::Instance()) services->Unregister(*this);
}

Ref<BoxServices> BoxServices::Instance() {
    return Current().boxServices;
}

void BoxServices::OnCreate() {
    Current().boxServices = this;
}

// Every box stays once made, so none is ever taken back from the pool: each call makes a new one.
Box& BoxServices::GetBox(Vec3 position) {
    Object& made = NetworkServer::Instance().Spawn(box, {.position = position});
    Box& fresh = made.Require<Box>();
    _boxes.push_back(fresh);
    // Whichever of this call and the one in the box's own OnStart comes second finds the box
    // listed and adds nothing.
    Register(fresh);
    return fresh;
}

void BoxServices::Register(Box& newBox) {
    if (std::ranges::find(AllBoxList, Ref<Box>(newBox)) == AllBoxList.end()) AllBoxList.push_back(newBox);
}

void BoxServices::Unregister(const Box& gone) {
    std::erase_if(AllBoxList, [&](const auto& box) { return !box || box.Get() == &gone; });
    std::erase_if(_boxes, [&](const auto& box) { return !box || box.Get() == &gone; });
}

Ref<BoxSpawner> BoxSpawner::Instance() {
    return Current().boxSpawner;
}

void BoxSpawner::OnCreate() {
    Current().boxSpawner = this;
}

// These five settings are copied once, so later changes to them in configs have no effect; the
// minimum distance and the height are read from configs at each spawn.
void BoxSpawner::OnStart() {
    _maxSpawnBox = configs.maxAmount;
    _spawnTime = configs.delayTimeSpawnInRealTime;
    _spawnRadius = configs.maxDistanceSpawnFromCenter;
    _startSpawnAmountOfBox = configs.amountSpawnAtStartTime;
    _delayTimeStartSpawnInRealTime = configs.delayStartSpawnInRealTime;
}

// With the default settings, six boxes come at once, the seventh after 2 seconds and then one
// every 3 seconds, so the 24th comes 53 seconds after the start.
void BoxSpawner::StartSpawn() {
    if (!NetworkServer::Active()) return;
    for (int i = 0; i < _startSpawnAmountOfBox; ++i) SpawnABox();
    StartRoutine(IESpawn());
}

// The test follows the spawn, so at least one box comes after the start ones.
Routine BoxSpawner::IESpawn() {
    co_await Seconds(_delayTimeStartSpawnInRealTime);
    while (_spawnTrigger) {
        SpawnABox();
        if (_currentBoxSpawned >= _maxSpawnBox) _spawnTrigger = false;
        co_await Seconds(_spawnTime);
    }
}

Vec3 BoxSpawner::SpawnPosition(float a, float b, float d) const {
    const Vec2 way(a, b);
    // The draws (0, 0) have no direction and cannot be normalized, so the box goes to the centre.
    // Otherwise a = 3, b = 4, d = 5 gives the direction (0.6, 0.8) and the position x = 3, z = 4.
    const Vec2 unit = glm::length(way) > 0 ? glm::normalize(way) : Vec2(0);
    return {d * unit.x, configs.heightOffsetOfBoxInStartSpawn, d * unit.y};
}

void BoxSpawner::SpawnABox() {
    const float a = Random::Range(-_spawnRadius, _spawnRadius);
    const float b = Random::Range(-_spawnRadius, _spawnRadius);
    const float d = Random::Range(configs.minDistanceSpawnFromCenter, _spawnRadius);
    BoxServices::Instance()->GetBox(SpawnPosition(a, b, d));
    // Counts the spawner's own boxes only: one that replaces a leaving thief's box goes straight
    // to GetBox and does not use up the maximum.
    ++_currentBoxSpawned;
}

}  // namespace game::modes::box_stealing
