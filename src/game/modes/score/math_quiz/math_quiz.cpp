/*
 * Describes the quiz to the rest of the game, and connects the objects of its scene to their
 * components. Definition hands over the wiring functions without running them, so WireScene can
 * call it again for the MatchScene it builds. WireScene adds the controllers first and then fills
 * in their references to the HUD, the teacher and the question dots. Pupils and bots are wired
 * apart from the scene. Objects are found by name, so a renamed object has to be renamed here too.
 */
#include "game/modes/score/math_quiz/math_quiz.h"

#include "game/core/match/match_scene.h"
#include "game/modes/score/math_quiz/math_game_bot_controller.h"
#include "game/modes/score/math_quiz/math_game_controller.h"
#include "game/modes/score/math_quiz/pilot.h"
#include "game/modes/score/math_quiz/teacher/lighting_skill.h"
#include "game/modes/shared/demo_stage.h"
#include "game/modes/shared/map_previews.h"

namespace game::modes::math_quiz {
namespace {

void WirePlayer(Object& character) {
    auto& player = character.Add<MathPlayerController>();
    player.WireParts();
    player.model = character.Find("Model");
    player.electricTarget = character.Find("Crown");
    player.pointsAnchor = character.Find("Points");
    player.thinkingTrue = character.Find("Proud");
    player.thinkingWrong = character.Find("Puzzled");
    player.scoreEffect = {"fx/pickup"};
}

// A bot is a full pupil with three MathGameAI components on the same character, which these
// references tell apart. From easy to hard, minTimeAnswer falls from 2.6 to 2.2 to 1.6, and
// startPercentDie from 25 to 15 to 5.
void WireBot(Object& character) {
    WirePlayer(character);
    auto& bot = character.Add<MathGameBotController>();
    bot._easyAI = character.Add<MathGameAI>(MathGameAIConfig{.numAnswerSureRight = 1,
                                                             .minTimeAnswer = 2.6f,
                                                             .startPercentDie = 25,
                                                             .maxPercentDie = 70,
                                                             .percentDieIncreaseEachTurn = 10});
    bot._normalAI = character.Add<MathGameAI>(MathGameAIConfig{.numAnswerSureRight = 2,
                                                               .minTimeAnswer = 2.2f,
                                                               .startPercentDie = 15,
                                                               .maxPercentDie = 55,
                                                               .percentDieIncreaseEachTurn = 8});
    bot._hardAI = character.Add<MathGameAI>(MathGameAIConfig{.numAnswerSureRight = 3,
                                                             .minTimeAnswer = 1.6f,
                                                             .startPercentDie = 5,
                                                             .maxPercentDie = 35,
                                                             .percentDieIncreaseEachTurn = 5});
}

TeacherController& WireTeacher(Object& object) {
    auto& teacher = object.Add<TeacherController>();
    teacher.spawnTransform = object.FindBelow("Tip");
    teacher.spawnEffect = object.FindBelow("Flare");
    // Each bolt gets its LightingSkill as it is wired, because SpawnLightingEff requires that
    // component on the new object and calls SetTarget at once, which spawns hitEffect.
    teacher.lightningPrefab = {"modes/math_quiz/lightning",
                               [](Object& bolt) { bolt.Add<LightingSkill>().hitEffect = {"fx/hit"}; }};
    return teacher;
}

// The sum has two texts: one on the board, which is outside the HUD, and one on the paper inside
// it. The board's object must carry both the text and its appearing effect.
void WireHud(MathUIController& ui, Object& hud, Object& boardText) {
    ui.onBoardQuestionText = boardText.Require<Text>();
    ui.questionTextScript = boardText.Require<TextMeshAppearEffect>();
    ui.answerPanel = hud.Find("Desk");
    ui.onPaperQuestionText = hud.Find<Text>("Desk/Paper/Sum");
    ui.countDownClock = hud.Find("Desk/Paper");
    ui.timeObject = hud.Find<Box>("Desk/Paper/Timer/Fill");
    // The buttons are taken in the order of the children, so moving one in the scene changes its
    // place in `answers`.
    for (Object& button : hud.Find("Desk/Answers").Children()) ui.answers.emplace_back(AnswerButton::Wire(button));

    ui.scoreBoxHolder = ScoreBoxes::Wire(hud.Find("ScoreBoxes"));
}

// It backs away from the board until the whole class is in view.
void WirePreview(Object& camera) {
    auto& preview = camera.Add<MathGameMapPreviewController>();
    preview.gameCamera = camera;
    preview.startPosition = {0.6f, 7.6f, -7};
    // The camera's own place in the scene is where the move ends, so it is read before
    // SetLocalPosition puts the camera at the start.
    preview.endPosition = camera.LocalPosition();
    preview.timeMove = 1.6f;
    camera.SetLocalPosition(preview.startPosition);
}

void WireScene(Object& root) {
    MatchScene scene(root, Definition());
    auto [game, room, ui] = scene.AddControllers<MathGameController, MathRoomController, MathUIController>();
    WireHud(ui, scene.hud, root.Find("Sum"));
    WirePreview(root.Find("Camera"));
    game.mathUiController = ui;
    game.SetTeacher(WireTeacher(root.Find("Teacher")));

    // The number of dots comes from the configuration the game controller itself holds, so both go
    // by the same number of questions. The prefab is set before Initialize, so that it is there
    // when Initialize runs.
    game._questionCountController = scene.hud.Find("Dots").Add<QuestionCountController>();
    game._questionCountController->dotPrefab = {"modes/math_quiz/question_dot"};
    game._questionCountController->Initialize(game.mathGameConfig.numberOfQuestions);

    scene.AddScoreEffects();
    scene.PlaceNotices(760);  // between the board and the class
}

}  // namespace

// Pupils and bots share the "pupil" prefab and differ in the function that wires it.
Game Definition() {
    return Game::InFolder(
        "modes/math_quiz",
        {
            .gameTitle = GameEnum::MathGame,
            .gameScene = "MathGame",
            .gameDisplayName = "Quick Sums",
            .scene = {.wire = WireScene},
            .playerPrefab = {"pupil", WirePlayer},
            .botPrefab = {"pupil", WireBot},
            .instruction = "Tap the right answer: the sooner, the more points! Get it wrong and the teacher zaps you.",
            .demo = DemoStage("demo", {"000", "001", "002"}),
            .pilot = FairPupil,
        });
}

}  // namespace game::modes::math_quiz
