// The presents, the houses that keep them, and the spawner that scatters them round the middle of the map. Every device
// keeps the slots, owners and scores for itself, and applies the same pick-ups and stores in the same order.
#pragma once

#include "game/prelude.h"
#include "platform/engine/visuals/particle_system.h"
#include "platform/net/net.h"
#include "platform/ui/text.h"

namespace game::modes::box_stealing {

class Player;
class Rotor;

struct GAME_TAGS {
    static constexpr const char* Player = "Player";
    static constexpr const char* Box = "PeperBox";
    static constexpr const char* Home = "Home";
    static constexpr const char* Joystick = "Joystick";
    static constexpr const char* BumerangTargetTag = "BumerangTarget";
};

// One place in a house. It has an identity so that a store can name it.
class BoxSlot : public NetworkBehaviour {
public:
    int id = 0;
    bool IsInUse = false;
};

// The smoke over a house, thicker the more its owner has.
class ChimneyParticle : public Component {
public:
    Ref<ParticleSystem> myParticleSystem;

    // Particles a second.
    void SetEmissionRate(float newRate) const { myParticleSystem->rate = newRate; }
};

class Home : public Component {
public:
    int index = 0;
    std::vector<Ref<BoxSlot>> boxSlots;  // in the order they fill
    Ref<Object> signMyHome;              // shown only to the owner
    Ref<Text> ownerName;                 // on its sign
    Ref<ChimneyParticle> chimneyParticle;

    // The first free one.
    Ref<BoxSlot> GetSlot() const;
    int GetAmountOfBox() const;
    bool Has(const BoxSlot& slot) const;
};

// Entry k is the house whose index is k.
class HomeList : public Component {
public:
    static Ref<HomeList> Instance();

    std::vector<Ref<Home>> homeList;

    // Absent for an index that names no house, such as the -1 of a participant not yet given one.
    Ref<Home> At(int index) const;
    // The other houses that hold the most boxes, when they hold any.
    std::vector<Ref<Home>> GetBestAmountBoxHomeList(const Player& player) const;

protected:
    void OnCreate() override;
};

class Box : public NetworkBehaviour {
public:
    enum class State { None, Idle, Bringing };

    Ref<Rotor> rotor;  // spins while it stands in a house
    Ref<Object> fire;  // shown while it is carried
    // The last to store it, and where. A carried box keeps them until its next store. An owner who has left reads as
    // absent, so taking the box costs nobody.
    Ref<Player> owner;
    int HomeIndex = -1;
    Ref<BoxSlot> MySlot;
    bool IsInHolding = false;

    State CurrentState() const { return _currentState; }
    void ChangeState(State newState);
    // The participant carrying it, on this device.
    Ref<Player> Carrier() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowEffects() const;

    State _currentState = State::None;
};

struct BoxSpawnerConfigs {
    float delayTimeSpawnInRealTime = 3;  // seconds between timed spawns
    float delayStartSpawnInRealTime = 2;
    int amountSpawnAtStartTime = 6;
    int maxAmount = 24;  // boxes of the spawner in all, after which timed spawning stops
    float maxDistanceSpawnFromCenter = 6;
    float minDistanceSpawnFromCenter = 1.5f;
    float heightOffsetOfBoxInStartSpawn = 0;
};

// Makes the boxes. Every box it made and that still exists is in AllBoxList, on every device.
class BoxServices : public Component {
public:
    static Ref<BoxServices> Instance();

    Template box;  // spawnable
    int startSpawnBoxCount = 10;

    std::vector<Ref<Box>> _boxes;
    std::vector<Ref<Box>> AllBoxList;

    // On the server: a box already standing where it is asked for, so that nobody sees it slide in from elsewhere.
    Box& GetBox(Vec3 position);
    void Register(Box& newBox);
    void Unregister(const Box& gone);

protected:
    void OnCreate() override;
};

// Scatters boxes round the world's origin on the server: some at once, then one at a time until there are enough.
class BoxSpawner : public Component {
public:
    static Ref<BoxSpawner> Instance();

    BoxSpawnerConfigs configs;

    int SpawnedCount() const { return _currentBoxSpawned; }
    void StartSpawn();
    // Where a box goes for the draws a and b (its direction) and d (its distance from the origin).
    Vec3 SpawnPosition(float a, float b, float d) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine IESpawn();
    void SpawnABox();

    int _maxSpawnBox = 5;
    float _spawnTime = 1;
    bool _spawnTrigger = true;
    float _spawnRadius = 2;
    int _startSpawnAmountOfBox = 0;
    int _currentBoxSpawned = 0;
    float _delayTimeStartSpawnInRealTime = 0;
};

}  // namespace game::modes::box_stealing
