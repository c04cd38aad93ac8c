/*
 * Describes two boomerang games that share their rules and differ in the field they are played on.
 * Each definition hands its field to a common builder, which sets the player and bot prefabs, and
 * gives a scene callback that wires the controllers, clock, HUD, pillar spawner and camera. The
 * wiring functions add components to existing objects and link them to one another, so a component
 * has to be added before another step looks it up.
 */
#include "game/modes/score/boomerang/boomerang.h"

#include "game/core/match/match_scene.h"
#include "game/modes/score/boomerang/bumerang_bot_controller.h"
#include "game/modes/score/boomerang/bumerang_game_controller.h"
#include "game/modes/score/boomerang/bumerang_player_controller.h"
#include "game/modes/score/boomerang/bumerang_ui_controller.h"
#include "game/modes/score/boomerang/pilot.h"
#include "game/modes/shared/demo_stage.h"
#include "game/modes/shared/map_previews.h"
#include "platform/engine/visuals/strokes.h"

namespace game::modes::boomerang {
namespace {

constexpr float kThrowCooldown = 3.2f;  // seconds: the flight and the catch, and a breath

// What differs between the two scenes.
struct Field {
    // Also the prefix of the pillar's spawnable name, which keeps the pillars of the two fields
    // apart.
    const char* scene;
    GameEnum title;
    int lanes;
    float laneSpacing;
    SpawnArea area;
    Vec3 previewStart;
    float stripWidth;  // of an easy or normal bot's sight of the lanes: the nearer the lanes, the less it must lead
};

// The height of the area matches the lanes: four lanes have three gaps, so 3 * 2 gives 6 here and
// 3 * 2.4 gives 7.2 on the beach. A change to the lanes or their spacing calls for a new height.
const Field kMeadow{.scene = "BumerangGame",
                    .title = GameEnum::BumerangGame,
                    .lanes = 4,
                    .laneSpacing = 2,
                    .area = {.x = 0, .y = 3.5f, .width = 22, .height = 6},
                    .previewStart = {0, 24, 6},
                    .stripWidth = 0.5f};
const Field kBeach{.scene = "BumerangGame_Horizontal",
                   .title = GameEnum::BumerangGame_Old,
                   .lanes = 4,
                   .laneSpacing = 2.4f,
                   .area = {.x = 0, .y = 0, .width = 20, .height = 7.2f},
                   .previewStart = {0, 34, -6},
                   .stripWidth = 0.15f};

// Skins keep the order of the names, and a missing one leaves no gap: without Plain, Own takes the
// first place in the list.
void WireSkins(BumerangController& model, Object& object) {
    for (const char* skin : {"Skins/Plain", "Skins/Own"}) {
        if (const auto found = object.TryFind(skin)) model.listSkin.emplace_back(found);
    }
}

// Links the thrower, the boomerang that flies and the one shown in the hand. The player and the
// flying boomerang refer to each other, and the flying one also knows the hand model.
void WirePlayer(Object& character) {
    auto& player = character.Add<BumerangPlayerController>();
    player.WireParts();
    character.Find("Model").Add<BumerangGameAnimatorEventReceiver>();

    Object& flying = character.Find("Bumerang");
    auto& bumerang = flying.Add<BumerangController>();
    bumerang.renderer = flying.TryFind("Spin");
    // Skins sit below the spinning part, so without that part the list stays empty.
    if (bumerang.renderer) WireSkins(bumerang, *bumerang.renderer);
    bumerang.trail2 = flying.TryFind("Trail");
    bumerang.playerController = player;
    player.bumerang = bumerang;

    Object& inHand = *character.FindBelow("InHand");
    // The hand model has the same component type as the flying boomerang, but here it receives
    // only its skins: no renderer, trail or player is set on it.
    auto& handModel = inHand.Add<BumerangController>();
    WireSkins(handModel, inHand);
    bumerang.bumerangOnHandModel = handModel;
    player.bumerangRenderer = inHand;
    player.hitEffect = {"fx/hit"};

    // The bursts are only looked at, so a server has none.
    auto& score = character.Find("Score").Add<BumerangScore>();
    // An absent burst gives a null reference instead of a particle system, so whatever plays the
    // three effects has to allow for null.
    const auto burst = [&character](const char* path) {
        const auto found = character.TryFind(path);
        return found ? found->GetComponent<ParticleSystem>() : nullptr;
    };
    score.hitBallScore = burst("Score/Ball");
    score.hitRabbitScore = burst("Score/Rabbit");
    score.hitBombScore = burst("Score/Bomb");
    player.bumerangScore = score;
}

// The levels differ in how often they throw on sight, in which pillars they leave alone, and in how far ahead of a
// pillar they see it coming: the narrow strip of an easy or normal bot leads the near lanes only, and the hard bot's
// wider one leads all but the farthest.
void WireBot(Object& character, float stripWidth) {
    // Comes first, because the player component required on the next line is added there. A bot is
    // thus a full player with a bot controller and sensors on top.
    WirePlayer(character);
    auto& player = character.Require<BumerangPlayerController>();
    auto& bot = character.Add<BumerangBotController>();
    player.bumerangBotController = bot;
    Object& strip = character.Find("Sensor");
    // Only this strip is resized for the field; the lead sensor keeps the size its object came
    // with.
    strip.Require<BoxCollider>().size.x = stripWidth;
    strip.Add<BumerangBotSensor>().bumerangBotController = bot;
    Object& lead = character.Find("LeadSensor");
    lead.Add<BumerangBotSensor>().bumerangBotController = bot;

    // All three levels are attached to every bot and handed to its controller, so the choice among
    // them is not made here. Easy and normal watch the strip, hard watches the lead sensor.
    auto& easy = character.Add<EasyBumreangAI>();
    easy.percentThrowCorrect = 0.2f;
    easy.rangeDelayThrow = {0.6f, 1.6f};
    easy.sensor = strip;
    bot._easyAI = easy;
    auto& normal = character.Add<NormalBumerangAI>();
    normal.percentSmartVoidBomb = 0.1f;
    normal.sensor = strip;
    bot._normalAI = normal;
    auto& hard = character.Add<HardBumerangAI>();
    hard.sensor = lead;
    hard.percentSmartVoidBomb = 0.75f;
    bot._hardAI = hard;
}

// Part is the component class to add, and type tells apart those that share one: balls and bombs
// are both TargetPart, while the rabbit is a TargetMole. Any class used here has to offer the
// fields set below.
template <class Part>
void WirePart(Object& object, TargetPartType type) {
    auto& part = object.Add<Part>();
    part.targetPartType = type;
    part.partCollider = object.Require<Collider>();
    part.offsetVector = {0, 2.4f, 4.5f};
    part.moveUpTime = 0.35f;
    part.fallTime = 0.45f;
    part.moveUpEaseType = Ease::OutQuad;
    part.moveDownEaseType = Ease::InQuad;
    part.jumpTime = 0.3f;
    // A drop that lands a little low and settles.
    part.secondAnimationCurve = {{0, 0}, {0.75f, -1.08f}, {1, -1}};
    part.yOffsetOfBottomBallWhenDie = 1.4f;
    if (type == TargetPartType::BOMB) part.explosion = {"fx/explosion"};
    auto& swing = object.Add<Swing>();
    swing.amplitude = 0.12f;
    swing.rotationAmplitude = 14;
    swing.speed = 3.2f;
    swing.rotationSpeed = 2.4f;
}

const Template kBall{"modes/boomerang/ball", [](Object& ball) { WirePart<TargetPart>(ball, TargetPartType::BALL); }};
const Template kBomb{"modes/boomerang/bomb", [](Object& bomb) { WirePart<TargetPart>(bomb, TargetPartType::BOMB); }};
const Template kRabbit{"modes/boomerang/rabbit", [](Object& rabbit) {
                           WirePart<TargetMole>(rabbit, TargetPartType::RABIT);
                           // Has to follow the shared wiring, which adds the TargetMole looked up
                           // here.
                           rabbit.Require<TargetMole>().animatorController = rabbit.Find<Animator>("Bunny");
                       }};

void WirePillar(Object& object, float halfWidth) {
    auto& pillar = object.Add<TargetMonster>();
    pillar.ballTemplate = kBall;
    pillar.bombTemplate = kBomb;
    pillar.rabbitTemplate = kRabbit;
    pillar.boxCollider = object.Require<Collider>();
    pillar.MAX_JUMP_TIME = 0.5f;
    pillar.jumpTimeOffset = 0.08f;
    pillar.minMoveSpeed = 1.6f;
    pillar.maxMoveSpeed = 2.8f;
    pillar.percentHasBomb = 0.45f;
    // The limits lie half a unit beyond the spawn area on each side: the meadow, 22 wide, gives
    // -11.5 to 11.5, and the beach, 20 wide, gives -10.5 to 10.5.
    pillar.minXPosition = -halfWidth - 0.5f;
    pillar.maxXPosition = halfWidth + 0.5f;
}

void WireSpawner(Object& object, const Field& field) {
    auto& spawner = object.Add<TargetSpawner>();
    const float halfWidth = field.area.width / 2;
    // The half width is captured by value, since the template keeps the callback beyond this
    // function, when the local is gone.
    spawner.pillarTemplate =
        Spawnable(fmt::format("{}/Pillar", field.scene),
                  {"modes/boomerang/pillar", [halfWidth](Object& pillar) { WirePillar(pillar, halfWidth); }});
    spawner.spawnArea = field.area;
    spawner.NUM_LINE = field.lanes;
    spawner.DISTANCE_BETWEEN_LINE = field.laneSpacing;
    // One default entry for each lane, so its size has to stay equal to NUM_LINE.
    spawner.lineStatusArray.assign(field.lanes, {});
}

void WireHud(BumerangGameUIController& ui, Object& hud, CountDownClockController& clock) {
    ui.countdownClock = clock;
    Object& throwButton = hud.Find("Throw");
    auto& cooldown = throwButton.Add<CooldownButton>();
    cooldown.fillImg = throwButton.Find<Box>("Cooldown");
    cooldown.SetCooldown(kThrowCooldown);
    throwButton.Add<CooldownButtonInputUI>();
    ui.throwBumerangButton = cooldown;
    ui.scoreBoxes = ScoreBoxes::Wire(hud.Find("ScoreBoxes"));

    Object& flashes = hud.Find("Hits");
    auto& effects = flashes.Add<ScoreEffectController>();
    effects.hitBallEffect = flashes.Find("Ball");
    effects.hitBunnyEffect = flashes.Find("Bunny");
    effects.hitBombEffect = flashes.Find("Bomb");
    ui.scoreEffController = effects;
}

void WirePreview(Object& camera, Vec3 from) {
    auto& preview = camera.Add<MathGameMapPreviewController>();
    preview.gameCamera = camera;
    preview.startPosition = from;
    // Read before the camera is moved below, because this is the resting place the preview travels
    // to. In the other order the start and the end would be the same point.
    preview.endPosition = camera.LocalPosition();
    preview.timeMove = 2;
    camera.SetLocalPosition(preview.startPosition);
}

void WireField(Object& root, const Game& definition, const Field& field) {
    MatchScene scene(root, definition);
    // All three controllers are added here, though the room needs no further wiring; the cast to
    // void only marks its name as deliberately unused.
    auto [game, room, ui] =
        scene.AddControllers<BumerangGameController, BumerangRoomController, BumerangGameUIController>();
    (void)room;
    game.gameName = field.title;
    // Made before the HUD is wired, which takes a reference to it.
    CountDownClockController& clock = scene.AddClock(BumerangGameConfig::Load().gameTime);
    WireHud(ui, scene.hud, clock);
    WireSpawner(root.Find("Spawner"), field);
    WirePreview(root.Find("Camera"), field.previewStart);
    scene.AddCountdown();
    scene.AddScoreEffects();
    scene.PlaceNotices(380);  // under the score boxes
}

// Takes the game by value and completes it. The title, scene name, both prefabs and pilot set here
// replace whatever the caller put in those fields; the rest passes through.
Game Common(const Field& field, Game game) {
    game.gameTitle = field.title;
    game.gameScene = field.scene;
    game.playerPrefab = {"thrower", WirePlayer};
    // Shares the player's model name and differs in its wiring. The strip width is copied into the
    // callback, so it does not depend on the field reference.
    game.botPrefab = {"thrower", [strip = field.stripWidth](Object& bot) { WireBot(bot, strip); }};
    game.pilot = Thrower;
    return Game::InFolder("modes/boomerang", std::move(game));
}

}  // namespace

// The callback calls this function again, but only when the scene is wired, so building a
// definition does not recurse. Each call returns a fresh value.
Game Definition() {
    return Common(kMeadow, {.gameDisplayName = "Boomerang Fair",
                            .scene = {.wire = [](Object& root) { WireField(root, Definition(), kMeadow); }},
                            .instruction = "Tap to throw when a stack walks into your line! Balls 1, bunny 3, "
                                           "bombs cost you one.",
                            .demo = DemoStage("demo", {"000", "001", "002"})});
}

// Unlike the meadow, it names its own scene, icon, preview and music, where the other leaves those
// fields at their defaults. The callback has to pass this definition together with the beach
// field, so that the match and its layout agree.
Game HorizontalDefinition() {
    return Common(kBeach, {.gameDisplayName = "Boomerang Beach",
                           .scene = {"beach", [](Object& root) { WireField(root, HorizontalDefinition(), kBeach); }},
                           .gameIcon = "beach_icon",
                           .gamePreview = "beach_preview",
                           .backgroundMusic = "beach_tune",
                           .instruction = "Throw across the sand at the walking stacks! Balls 1, bunny 3, bombs cost "
                                          "you one.",
                           .demo = DemoStage("beach_demo", {"003", "004", "005"})});
}

}  // namespace game::modes::boomerang
