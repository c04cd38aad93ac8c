/*
 * Renders small scenes into an offscreen window and checks the colour of single pixels, found by
 * asking the camera where a point of the world lands. Show writes a scene to a temporary folder,
 * mounts it and instantiates it; ColorAt then runs a frame, draws, and looks in the copy that Eye
 * took of the picture. Since ColorAt also moves the game on by a frame, the number and order of
 * its calls matter wherever something changes with time. The last tests cover window events in
 * real time and the parsing of window sizes.
 */
#include "platform/device/client.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/engine/prefab.h"
#include "platform/engine/random.h"
#include "platform/engine/template.h"
#include "platform/engine/time.h"
#include "platform/engine/visuals/camera.h"
#include "platform/engine/visuals/image_effect.h"
#include "platform/engine/visuals/material.h"
#include "platform/engine/visuals/particle_system.h"
#include "platform/engine/visuals/shape.h"
#include "platform/engine/visuals/strokes.h"
#include "support/test_device.h"

namespace platform::device {
namespace {

constexpr int kSide = 96;

// Keeps the last picture, and counts them.
struct Eye : Peripheral {
    // Reads the picture back while it is being drawn. The array must match the window, kSide by
    // kSide with four bytes to a pixel, or glReadPixels would write past its end.
    void DrawOverlay(Pixels) override {
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        ++pictures;
    }

    std::array<glm::u8vec4, kSide * kSide> pixels{};
    int pictures = 0;
};

class ClientTest : public testing::Test {
protected:
    explicit ClientTest(bool fast = true) : client(Options(fast)) {}
    // Any test here also fails if the runtime has counted a fault, even when its pixels were
    // right.
    ~ClientTest() override { EXPECT_EQ(client.GetRuntime().FaultCount(), 0); }

    static ClientOptions Options(bool fast) {
        auto catalogue = std::make_shared<Catalogue>();
        // Scenes name their components in JSON, so the types are registered before the client gets
        // the catalogue. The fixed seed makes runs repeatable.
        RegisterComponents(catalogue->components);
        return {.runtime = {.catalogue = catalogue, .seed = 1},
                .window = {.size = Pixels(kSide), .offscreen = true},
                .quality = Quality::Low,
                .fast = fast};
    }

    // Below a camera that looks along +z at the origin, against a black sky.
    Object& Show(std::string_view children) {
        // The given children come before the camera, so a test can reach them by index from 0.
        // Doubled braces are how fmt writes a single one.
        folder.Write("scene.json", fmt::format(R"({{"children": [{}, {{"name": "Camera", "position": [0, 0, -10],
            "Camera": {{}}, "Environment": {{"skyTop": "#000000", "skyBottom": "#000000"}}}}]}})",
                                               children));
        Assets::Instance().Mount(folder.Path());
        return Instantiate({"scene"});
    }

    // The colour that the window shows where the camera says that a point is.
    Vec3 ColorAt(Vec3 point) {
        // The frame comes first so that changes made by the test have taken effect in the picture.
        client.Frame();
        client.Draw();
        // Rows run from the bottom up, as glReadPixels delivers them, so y times kSide plus x
        // finds the pixel. A point outside the array throws from at instead of reading stray
        // memory.
        const Pixels pixel(Camera::Main()->WorldToScreen(point));
        return Vec3(eye.pixels.at(pixel.y * kSide + pixel.x)) / 255.f;
    }

    // The event only joins SDL's queue; the next Frame acts on it.
    static void SendWindowEvent(Uint8 kind) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
        SDL_PushEvent(&event);
    }

    // Declared before the client, so the folder is removed only after the client is gone. The eye
    // belongs to the client and must come after it.
    support::TempFolder folder;
    Client client;
    Eye& eye = client.Plug<Eye>();
};

TEST_F(ClientTest, ABatchIsDrawnWhereItIsAsItMovesAndLosesParts) {
    // The negative scale mirrors Red and so reverses the winding of its triangles, which must not
    // make the batch lose its front faces.
    Object& group = Show(R"({"name": "Group", "Batch": {}, "children": [
        {"name": "Red", "position": [3, 2, 0], "scale": [-2, 2, 2], "Shape": {"color": "#FF0000", "unlit": 1}},
        {"name": "Blue", "position": [-3, 0, 0], "Shape": {"form": "Box", "color": "#0000FF", "unlit": 1}}]})")
                        .Find("Group");
    EXPECT_EQ(ColorAt({3, 2, 0}), Vec3(1, 0, 0));

    // Red goes from y 2 to -2 with its group: the old place must turn black and the new one red.
    group.Translate({0, -4, 0});
    EXPECT_EQ(ColorAt({3, 2, 0}), Vec3(0));
    EXPECT_EQ(ColorAt({3, -2, 0}), Vec3(1, 0, 0));

    // Only Red leaves the batch; Blue, moved from y 0 to -4 with the group, must still be drawn.
    group.Find("Red").Destroy();
    EXPECT_EQ(ColorAt({3, -2, 0}), Vec3(0));
    EXPECT_EQ(ColorAt({-3, -4, 0}), Vec3(0, 0, 1));

    // At z -50 the group is behind the camera, which stands at -10 and looks along +z, so nothing
    // of it may be sent for drawing.
    group.Translate({0, 0, -50});
    client.Draw();
    EXPECT_EQ(client.Stats().triangles, 0);
}

TEST_F(ClientTest, TheWorldFillsTheWindowToItsCornersWhereTheCameraSaysItIs) {
    // Far from the middle, any slip between the picture as drawn and the window shows most.
    const struct {
        Vec3 at;
        const char* hex;
        Vec3 color;
    } corners[] = {
        {{-4.4f, -4.4f, 0}, "#FF0000", {1, 0, 0}},
        {{4.4f, -4.4f, 0}, "#00FF00", {0, 1, 0}},
        {{-4.4f, 4.4f, 0}, "#0000FF", {0, 0, 1}},
        {{4.4f, 4.4f, 0}, "#FFFFFF", {1, 1, 1}},
    };
    std::string boxes;
    for (const auto& [at, hex, color] : corners) {
        boxes += fmt::format(R"({}{{"position": [{}, {}, 0], "Shape": {{"form": "Box", "color": "{}", "unlit": 1}}}})",
                             boxes.empty() ? "" : ",", at.x, at.y, hex);
    }
    Show(boxes);
    for (const auto& [at, hex, color] : corners) EXPECT_EQ(ColorAt(at), color) << hex;
}

TEST_F(ClientTest, AMaterialFadesAWholeModelWithoutShowingItsInsides) {
    Object& model = Show(R"({"name": "Model", "Batch": {}, "Shape": {"size": 4, "color": "#FF0000", "unlit": 1},
        "children": [{"Material": {}, "Shape": {"color": "#00FF00", "unlit": 1}}]})")
                        .Find("Model");
    EXPECT_EQ(ColorAt({}), Vec3(1, 0, 0));

    // Half of red over black gives 0.5. If the layers were blended one by one, the green shape
    // inside would show through.
    Material::Of(model).SetFloat("_Alpha", 0.5f);
    EXPECT_LT(glm::distance(ColorAt({}), Vec3(0.5f, 0, 0)), 0.01f);

    // Black, not green, shows that the inner shape is hidden along with the outer one.
    Material::Of(model).visible = false;
    EXPECT_EQ(ColorAt({}), Vec3(0));
}

// The pass places each pixel in the world by its depth: a wall that the camera faces is swept in a ring about a point
// on it, the rim in the lead colour and the band behind in the others.
TEST_F(ClientTest, AnImageEffectSweepsTheWorldAtItsDistanceFromItsOrigin) {
    // The offset of 0.5 puts the front face of the wall, which is 1 thick, at z 0, in the plane of
    // the scan's origin. With distance 3 and width 1 the ring covers distances 2 to 3: the probes
    // at 0, 1.5 and 3.6 stay black, 2.92 is in the rim and 2.5 in the band. The origin is off
    // centre, so a ring about the middle of the screen would fail.
    folder.Write("scene.json", R"({"children": [
        {"name": "Wall", "Shape": {"form": "Box", "size": [40, 40, 1], "offset": [0, 0, 0.5], "color": "#000000", "unlit": 1}},
        {"name": "Camera", "position": [0, 0, -10], "Camera": {"depthTexture": true},
         "Environment": {"skyTop": "#000000", "skyBottom": "#000000"},
         "ImageEffect": {"shader": "scanner",
            "floats": {"_ScanDistance": 3, "_ScanWidth": 1, "_RingSpacing": 100},
            "vectors": {"_WorldSpaceScannerPos": [1, 1, 0, 1], "_LeadColor": [1, 0, 0, 1], "_MidColor": [0, 1, 0, 1],
                        "_TrailColor": [0, 0, 1, 1]}}}]})");
    Assets::Instance().Mount(folder.Path());
    Instantiate({"scene"});
    const Vec3 origin(1, 1, 0);
    EXPECT_EQ(ColorAt(origin), Vec3(0));
    EXPECT_EQ(ColorAt(origin + Vec3(0, -1.5f, 0)), Vec3(0));
    EXPECT_EQ(ColorAt(origin + Vec3(-3.6f, 0, 0)), Vec3(0));
    const Vec3 rim = ColorAt(origin + Vec3(0, 2.92f, 0));
    EXPECT_GT(rim.r, 0.6f);
    EXPECT_LT(rim.g + rim.b, 0.2f);
    const Vec3 band = ColorAt(origin + Vec3(-2.5f, 0, 0));
    EXPECT_LT(band.r, 0.05f);
    EXPECT_GT(band.g + band.b, 0.1f);

    // Without the effect the picture is as the world is.
    Camera::Main()->Self().Require<ImageEffect>().SetEnabled(false);
    EXPECT_EQ(ColorAt(origin + Vec3(0, 2.92f, 0)), Vec3(0));
}

TEST_F(ClientTest, PatternsDivideAShapeBetweenItsTwoColours) {
    struct Case {
        const char* fields;
        Vec3 first, second;
    };
    // The first point must be red and the second blue. With bands of 2 both ways, (3, 3) is in
    // cells 1 and 1, an even sum, and (3, 1) in cells 1 and 0, an odd one. The outward gauge at
    // 0.5 changes colour at 2.5 on a disc of radius 5, between the probes at 1 and 4.
    const Case cases[] = {
        {R"("bands": [2, 0, 0])", {1, 1, 0}, {3, 1, 0}},     {R"("bands": [2, 0, 2])", {3, 3, 0}, {3, 1, 0}},
        {R"("wedges": 4)", {2, 2, 0}, {2, -2, 0}},           {R"("gauge": "Outward")", {1, 0, 0}, {0, 4, 0}},
        {R"("gauge": "Clockwise")", {2, -2, 0}, {-2, 2, 0}}, {R"("gauge": "AlongX")", {-2, 0, 0}, {2, 0, 0}},
    };
    std::string discs;
    for (const Case& each : cases) {
        // The discs lie on top of one another, so they start inactive and are shown one at a time.
        // The turn of -90 degrees makes them face the camera.
        discs +=
            fmt::format(R"({}{{"active": false, "rotation": [-90, 0, 0], "Material": {{"floats": {{"_Percent": 0.5}}}},
            "Shape": {{"form": "Disc", "size": 10, "unlit": 1, "color": "#FF0000", "color2": "#0000FF", {}}}}})",
                        discs.empty() ? "" : ",", each.fields);
    }
    Object& scene = Show(discs);
    for (int i = 0; const Case& each : cases) {
        scene.Child(i).Show();
        EXPECT_EQ(ColorAt(each.first), Vec3(1, 0, 0)) << each.fields;
        EXPECT_EQ(ColorAt(each.second), Vec3(0, 0, 1)) << each.fields;
        scene.Child(i++).Hide();
    }
}

TEST_F(ClientTest, AShadowFallsAwayFromTheSunAndAStageIsAWorldApart) {
    // The ball hangs up and to the left in front of the wall, so that its shadow, not the ball,
    // covers the middle. The stage has a black shape and a camera of priority 9; if it were part
    // of the world, either could spoil the view.
    Object& scene = Show(R"({"name": "Wall", "rotation": [-90, 0, 0], "Shape": {"form": "Plane", "size": 20}},
        {"name": "Ball", "position": [-2.1, 4.5, -2.5], "Shape": {"size": 2}},
        {"Stage": {}, "children": [{"Shape": {"size": 9, "color": "#000000"}}, {"Camera": {"priority": 9}}]})");
    // Only the difference between two readings is tested, so the exact strength of the light does
    // not matter.
    const float shaded = ColorAt({}).g;
    scene.Find<Shape>("Ball").shadow = false;
    EXPECT_GT(ColorAt({}).g, shaded + 0.1f);
}

TEST_F(ClientTest, ParticlesComeAndGoWithoutTouchingTheGamesRandomNumbers) {
    auto& system = Show(R"({"name": "Puff", "ParticleSystem": {"playOnEnable": false, "duration": 0.1, "burst": 5,
        "size": 4, "life": 0.2, "sizeOverLife": [[0, 1]], "unlit": 1}})")
                       .Find<ParticleSystem>("Puff");
    // A copy of the stream, not a reference. If the particles drew even one number from the game's
    // stream, the two would give different bits at the end.
    RandomStream untouched = Random::Stream();
    EXPECT_EQ(ColorAt({}), Vec3(0));
    // The second round shows that a system which has run out can be played again.
    for (int round = 0; round < 2; ++round) {
        system.Play();
        EXPECT_EQ(ColorAt({}), Vec3(1));
        for (int frame = 0; frame < 15; ++frame) client.Frame();
        EXPECT_EQ(ColorAt({}), Vec3(0));
    }
    EXPECT_EQ(Random::Stream().Bits(), untouched.Bits());
}

TEST_F(ClientTest, AStoppedSystemLetsItsParticlesDieOutAndAClearedOneDropsThem) {
    auto& system = Show(R"({"name": "Smoke", "ParticleSystem": {"loop": true, "speed": [0, 0], "size": 4,
        "life": 0.2, "sizeOverLife": [[0, 1]], "unlit": 1}})")
                       .Find<ParticleSystem>("Smoke");
    EXPECT_EQ(ColorAt({}), Vec3(0));
    // The first reading was black because no rate was set, although the system was already
    // playing.
    system.rate = 300;
    EXPECT_EQ(ColorAt({}), Vec3(1)) << "the rate counts from the frame it is set";
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    // Stop ends the supply only: particles already out live on, and 15 frames are enough to
    // outlast their life of 0.2.
    EXPECT_EQ(ColorAt({}), Vec3(1));
    for (int frame = 0; frame < 15; ++frame) client.Frame();
    EXPECT_EQ(ColorAt({}), Vec3(0));

    system.Play();
    EXPECT_EQ(ColorAt({}), Vec3(1));
    // Clear ends the supply as well. At a rate of 300, the frame inside ColorAt would otherwise
    // fill the spot again.
    system.Clear();
    EXPECT_EQ(ColorAt({}), Vec3(0));
}

TEST_F(ClientTest, ATrailMarksWhereItsObjectHasBeenUntilItIsCleared) {
    auto& trail =
        Show(R"({"name": "Comet", "position": [-3, 0, 0], "Trail": {"seconds": 5, "width": 2}})").Find<Trail>("Comet");
    EXPECT_EQ(ColorAt({}), Vec3(0));
    // Thirty steps of 0.2 carry the object from x -3 to 3, across the origin, so what shows there
    // is the trail and not the object.
    for (int frame = 0; frame < 30; ++frame) {
        trail.Self().Translate({0.2f, 0, 0});
        client.Frame();
    }
    EXPECT_GT(ColorAt({}).r, 0.5f);
    trail.Clear();
    EXPECT_EQ(ColorAt({}), Vec3(0));
}

TEST_F(ClientTest, EveryPropAndEffectOfTheKitLoadsAndDraws) {
    // An empty child is enough here: the scene is needed for its camera.
    Show("{}");
    for (const std::string kit : {"props", "fx"}) {
        for (const std::filesystem::path file : Assets::Instance().List(kit)) {
            EXPECT_NO_THROW(Instantiate({kit + "/" + file.stem().string()})) << file;
        }
    }
    // The colour is of no interest; the call is made to draw what was loaded, so that the
    // triangles and GL errors can be checked.
    ColorAt({});
    EXPECT_GT(client.Stats().triangles, 0);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

class RealTimeClientTest : public ClientTest {
protected:
    // Turns off the fast mode that the other tests use.
    RealTimeClientTest() : ClientTest(false) {}
};

TEST_F(RealTimeClientTest, AMinimisedWindowIsNeitherSteppedNorDrawnAndCanStillBeClosed) {
    // A window that has only lost focus is still drawn, unlike a minimised one.
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    client.Frame();
    ASSERT_EQ(eye.pictures, 1);

    const std::uint64_t frame = Time::Frame();
    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // True means that the client wants to go on, although this frame was skipped.
    EXPECT_TRUE(client.Frame());
    EXPECT_EQ(eye.pictures, 1);
    EXPECT_EQ(Time::Frame(), frame);

    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    client.Frame();
    EXPECT_EQ(eye.pictures, 2);

    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Events must still be read while minimised, or the window could not be closed.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_FALSE(client.Frame());
}

TEST(WindowSize, AnythingButTwoSensibleNumbersIsRefused) {
    EXPECT_EQ(ParseSize("720x1280"), Pixels(720, 1280));
    // The last text has the right form but a number too large for a 32-bit integer.
    for (const char* text : {"", "720", "720x", "x720", "720x1280x3", "-720x1280", "0x0", "99999999999x720"}) {
        EXPECT_THROW(ParseSize(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace platform::device
