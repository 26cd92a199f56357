// The level file format: what a file turns into (the cubes shorthand in its documented order,
// references remapped into each copy), what it is refused for (each fault named with the file and
// the object's path), the solution words, and the level library's cache and its faulty files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "campaign/LevelBuilder.h"
#include "campaign/LevelChecks.h"
#include "campaign/LevelComponentRegistry.h"
#include "campaign/LevelDocument.h"
#include "campaign/LevelLibrary.h"
#include "campaign/LevelPrefabScript.h"
#include "campaign/obstacles/LevelMovingGroundStayParentScript.h"
#include "campaign/obstacles/LevelTeleportScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/TextAssets.h"
#include "player/ColoredCubeScript.h"
#include "player/JumpBoosterScript.h"
#include "scene/CubeTemplates.h"
#include "scene/TemplateRegistry.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// A component of every field kind, standing in for the obstacles that later add their rows.
struct Gadget : engine::Behaviour<Gadget> {
    // The counters and flags start at values that kBoardFile does not use: it sets count to 4,
    // speed to 1.5 and on to true. A field the reader skipped would therefore show up as 0 or
    // false in the field test.
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string label;
    Vec3 axis;
    // Registered through PathField with a minimum of 2, so a file that gives a single point is
    // refused while parsing or building and does not reach the component.
    std::vector<Vec3> waypoints;
    // Written in the file as a path from the root, such as "Board/r0c1". In a copy it has to lead
    // to the copy's own object.
    engine::Ref<GameObject> child;
    // The file names an object here and the reference ends up on that object's LevelPrefabScript.
    // An object without one is a fault, which the refusal cases provoke with "." on a bare root.
    engine::Ref<LevelPrefabScript> data;
    std::vector<engine::Ref<GameObject>> parts;
    // Unlike child and parts this names a registered template and not an object of the file, so
    // instantiating the level leaves it pointing at the same template.
    engine::Ref<GameObject> holder;
};

// Copies the rows of the real component types and appends one for Gadget, so files in these tests
// may mix both. The static is filled on the first call and lives until the program ends, which is
// what makes returning a reference possible. The file keys are the strings given here: a misspelt
// key such as "speeed" matches no row and is refused.
const levels::ComponentTable& table() {
    static const levels::ComponentTable t = [] {
        levels::ComponentTable rows = levels::ComponentTypes();
        rows.push_back(levels::ComponentType::of<Gadget>(
            "Gadget",
            {levels::Field("count", &Gadget::count), levels::Field("speed", &Gadget::speed),
             levels::Field("on", &Gadget::on), levels::Field("label", &Gadget::label),
             levels::Field("axis", &Gadget::axis), levels::PathField("waypoints", &Gadget::waypoints, 2),
             levels::Field("child", &Gadget::child), levels::Field("data", &Gadget::data),
             levels::Field("parts", &Gadget::parts), levels::TemplateField("holder", &Gadget::holder, true)}));
        return rows;
    }();
    return t;
}

// The common ground of the format tests: a world with the cube templates registered, and a
// shortcut from file text to template. Each TEST_F runs on a fresh instance, so templates and
// messages from one test do not reach the next.
class LevelFormat : public ::testing::Test {
protected:
    // Holds the asset store that built templates are registered in and looked up from, so pointers
    // returned by build() are of use only while this fixture lives.
    testing_support::TestWorld tw;
    // The messages of the latest build(). Tests print it when a build fails unexpectedly, and
    // refusedWith() searches it.
    std::vector<std::string> problems;

    // Has to run before a build, because the colour letters of a cubes map and names such as
    // "VioletCube" stand for templates that are looked up in the assets.
    void SetUp() override { scene::registerCubeTemplates(tw.world().assets()); }

    // Looks template names up in the test world alone and reads no files, unlike the level
    // library. The reason is written just on a miss. The lambda captures this fixture, so it must
    // not outlive it.
    levels::TemplateResolver resolver() {
        return [this](std::string_view name, std::string& why) -> GameObject* {
            GameObject* t = tw.world().assets().find(name);
            if (!t) why = "not registered";
            return t;
        };
    }
    // Runs the two stages in order: the text is parsed into a document, and the document is built
    // into a template stored as "testLevel". Either stage can fail and give nullptr, with the
    // reasons in problems. The list is cleared first, so it speaks of this call alone. Pass a
    // report when the level is to go through CheckLevel afterwards, which needs it.
    GameObject* build(const std::string& text, levels::BuildReport* report = nullptr) {
        problems.clear();
        auto doc = levels::ParseLevel(text, "test.json", problems, table());
        if (!doc) return nullptr;
        return levels::BuildTemplate(*doc, "testLevel", tw.world().assets(), resolver(), problems, report);
    }
    // True needs both a failed build and a message containing the fragment. A file that builds and
    // a file refused for another reason both give false, so a failing test should print problems
    // to tell the two apart. The match is on a part of the message, so a fragment may leave out
    // the file name or the tail.
    bool refusedWith(const std::string& text, const std::string& fragment) {
        if (build(text)) return false;
        for (const std::string& p : problems)
            if (p.find(fragment) != std::string::npos) return true;
        // Refused, but for a different reason than the one asked for.
        return false;
    }
};

// A board of two rows: red, green and a gap, then plain ground and blue; a gadget whose holder is
// the violet cube template.
const char* const kBoardFile = R"({
  "root": {"name": "Root",
    "components": [{"type": "LevelPrefabScript", "cubeNumber": 4, "startPositionOfPlayer": [1, 0.35, 1],
                    "timeForLevel": 30, "redButton": true, "greenButton": true, "blueButton": true,
                    "violetButton": true}],
    "children": [
      {"name": "Board", "at": [1, 0, 2], "cubes": ["RG.", "#B"]},
      {"name": "Arm", "tag": "Wheel", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
       "model": {"mesh": "cylinder", "colour": "grey"}, "collider": {"shape": "box", "size": [1, 2, 1]},
       "body": {"kinematic": true, "gravity": false},
       "components": [{"type": "Gadget", "count": 4, "speed": 1.5, "on": true, "label": "arm", "axis": [0, 1, 0],
                       "waypoints": [[0, 0, 0], [2, 0, 0]], "child": "Board/r0c1", "data": ".",
                       "parts": ["[0]/[3]", "Arm"], "holder": "VioletCube"}],
       "children": [{"name": "Tip"}]}
    ]},
  "solution": ["green F", "blue R wait0.5"]
})";

// Columns run along +x and rows along -z from the map's "at". With the map at (1, 0, 2), row 1
// column 1 is locally (1, -0.2, -1) and so stands at (2, -0.2, 1) in the world.
TEST_F(LevelFormat, TheCubesShorthandExpandsRowByRowIntoCellsOfTheColourTemplates) {
    levels::BuildReport report;
    GameObject* level = build(kBoardFile, &report);
    ASSERT_NE(level, nullptr) << ::testing::PrintToString(problems);
    GameObject& board = level->child(0);
    EXPECT_EQ(board.name(), "Board");
    // Row 0 is "RG." and row 1 is "#B": five characters, of which the '.' yields nothing. Cell
    // names come from the row and column, while child indexes count the cells made, so r1c0 is
    // child 2 and not child 3.
    ASSERT_EQ(board.childCount(), 4) << "the gap makes no cell";
    const struct {
        const char* name;
        const char* cubeTag;  // "" for plain ground
        Vec3 at;              // local to the map, cell roots below the tops
    } kCells[] = {{"r0c0", "RedCube", {0, -0.2f, 0}},
                  {"r0c1", "GreenCube", {1, -0.2f, 0}},
                  {"r1c0", "", {0, -0.2f, -1}},
                  {"r1c1", "BlueCube", {1, -0.2f, -1}}};
    // The fixed bound of 4 relies on the ASSERT on the child count above; with fewer children
    // child(i) would have nothing to return.
    for (int i = 0; i < 4; ++i) {
        GameObject& cell = board.child(i);
        SCOPED_TRACE(kCells[i].name);
        EXPECT_EQ(cell.name(), kCells[i].name);
        EXPECT_TRUE(engine::approx(cell.transform().localPosition(), kCells[i].at));
        ASSERT_NE(cell.getComponent<engine::BoxCollider>(), nullptr) << "every cell is solid";
        if (*kCells[i].cubeTag) {
            // The cube template's own children come first: child 0 is the tagged cube.
            EXPECT_EQ(scene::cubeOfCell(cell).tag(), kCells[i].cubeTag);
            EXPECT_NE(scene::cubeOfCell(cell).getComponent<ColoredCubeScript>(), nullptr);
            // The support is appended after the template's own children, so it is found as the
            // last child and not at a fixed index.
            EXPECT_EQ(cell.child(cell.childCount() - 1).name(), "Base");
        } else {
            EXPECT_NE(cell.getComponent<engine::MeshRenderer>(), nullptr);
        }
    }
    // Map cells stand with their tops at the map's height; (1, 0, 2) is the first cell.
    EXPECT_TRUE(engine::approx(board.child(3).transform().position(), {2, -0.2f, 1}));
    // Red, green and blue count as cubes to fill and the plain ground does not. The violet cube is
    // missing from this total because it is a template named by a field and not an object below
    // the level.
    EXPECT_EQ(levels::FillableCubes(*level).total, 3);
    // The cell below this point is row 1, column 0: x is 1 + 0 and z is 2 - 1. It is also the
    // level's start position in kBoardFile.
    EXPECT_TRUE(levels::StandsOnGround(*level, {1, 0.35f, 1})) << "on the '#' cell";
    // Row 0, column 2 is the gap: x is 1 + 2 and z is 2 - 0.
    EXPECT_FALSE(levels::StandsOnGround(*level, {3, 0.35f, 2})) << "over the gap";
    // An empty list also requires that each colour present has its button flag and that the start
    // position is on ground, which is why kBoardFile sets all four flags. The report brings in the
    // violet cube, making 3 + 1 equal to its cubeNumber of 4.
    EXPECT_EQ(levels::CheckLevel("test.json", *level, report), std::vector<std::string>{})
        << "three cubes of the map and the violet one of the gadget's holder";
}

// A Remember board ("apart") and a Swapped path ("sliding") hold the same cubes as a plain map,
// stood where a plain map stands them, but arranged as their rules need.
TEST_F(LevelFormat, TheApartAndSlidingLayoutsStandTheCubesWhereTheirRulesFindThem) {
    GameObject* remember = build(R"({"root": {"name": "S", "children": [
        {"name": "Board", "at": [1, 5, 3], "layout": "apart", "cubes": ["RG", "#B"]}]}})");
    ASSERT_NE(remember, nullptr) << ::testing::PrintToString(problems);
    // One map in this layout becomes two siblings under the root: the first holds the cubes under
    // the map's own name, the second holds the supports under that name with "Ground" added.
    ASSERT_EQ(remember->childCount(), 2);
    GameObject& cubes = remember->child(0);
    EXPECT_EQ(remember->child(1).name(), "BoardGround");
    ASSERT_EQ(cubes.childCount(), 3) << "the cubes alone; the plain ground is with the supports";
    // Cubes keep the row by row order of the map, so R, G and B are children 0, 1 and 2 and the
    // '#' takes no index.
    EXPECT_EQ(cubes.child(1).tag(), "GreenCube");
    // The script sits on the direct child here. In a plain map it sits a level deeper, below the
    // cell, and has to be fetched with cubeOfCell.
    EXPECT_NE(cubes.child(1).getComponent<ColoredCubeScript>(), nullptr);
    // Where the cube of a plain map's cell (2, 3) rests: the cell top 5, the cube 0.1 below it.
    EXPECT_TRUE(engine::approx(cubes.child(1).transform().position(), {2, 4.9f, 3}));
    // R, G, # and B each get one, so the ground has no hole under a cube even though the cubes
    // hang from another parent.
    EXPECT_EQ(remember->child(1).childCount(), 4) << "a support under every cell";
    // The map is at (1, 5, 3), so its '#' in row 1, column 0 has its top at (1, 5, 2). The probe
    // is 0.35 above that top, as the start position in kBoardFile is above its own ground.
    EXPECT_TRUE(levels::StandsOnGround(*remember, {1, 5.35f, 2}));
    EXPECT_TRUE(levels::StandsOnGround(*remember, {2, 5.35f, 3})) << "the support under the green cube";
    EXPECT_TRUE(levels::CheckRememberStage("apart", *remember).empty());

    // The same kind of map without a "layout" gives ordinary cells. The build accepts it, and it
    // is the stage check that objects. The second row is shorter than the first, which the format
    // allows.
    GameObject* cells = build(R"({"root": {"name": "S", "children": [
        {"name": "Board", "at": [0, 0, 0], "cubes": ["RG", "#"]}]}})");
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(levels::CheckRememberStage("cells", *cells).size(), 1u) << "the cubes are a level too deep";

    // Three rows of one column from z 2 downwards: R at z 2, G at z 1 and the plain ground at z 0,
    // with the finish one step beyond the red cube at z 3.
    GameObject* path = build(R"({"root": {"name": "P", "children": [
        {"name": "Path", "at": [0, 0, 2], "layout": "sliding", "cubes": ["R", "G", "#"]},
        {"name": "Finish", "tag": "SwappedFinish", "position": [0, 0, 3], "collider": {"shape": "box"}}]}})");
    ASSERT_NE(path, nullptr) << ::testing::PrintToString(problems);
    GameObject& road = path->child(0);
    // In this layout the z of "at" goes into the children and not into their holder. A cube's
    // local z is then equal to its world z, as the next checks on the red cube show with the value
    // 2.
    EXPECT_TRUE(engine::approx(road.transform().localPosition(), {0, 0, 0})) << "the holder stays at z 0";
    GameObject& far = road.child(0);
    EXPECT_EQ(far.tag(), "RedCube");
    EXPECT_FLOAT_EQ(far.transform().localPosition().z, 2);
    // The cube rests 0.1 below the cell top of 0, the same offset as in the apart layout, where
    // the top is 5 and the cube is at 4.9.
    EXPECT_FLOAT_EQ(far.transform().position().y, -0.1f);
    ASSERT_EQ(far.childCount(), 1);
    EXPECT_NE(far.child(0).getComponent<engine::BoxCollider>(), nullptr) << "the cube carries its support";
    // The colours are those the tier has buttons for, and the point is a start position above the
    // '#' row: z is 2 - 2 = 0.
    EXPECT_EQ(levels::CheckSwappedPath("path", *path, {GameColour::Red, GameColour::Green}, {0, 0.3f, 0}),
              std::vector<std::string>{});
    // Turned (the root, so both cubes' parents), with a colour the tier has no button for, and
    // with no finish.
    GameObject* wrong = build(R"({"root": {"name": "P", "rotation": [0, 90, 0], "children": [
        {"name": "Path", "at": [0, 0, 2], "layout": "sliding", "cubes": ["V", "R", "#"]}]}})");
    // Only the build has to succeed at this stage. A turned root and a missing finish are
    // well-formed as far as the file format goes, and are found by the path check that follows.
    ASSERT_NE(wrong, nullptr);
    const std::vector<std::string> faults = levels::CheckSwappedPath("wrong", *wrong, {GameColour::Red}, {0, 0.3f, 0});
    // Counts the messages that contain a fragment, so that a fault reported twice or not at all is
    // told apart from one reported once.
    auto count = [&faults](const std::string& fragment) {
        return std::count_if(faults.begin(), faults.end(),
                             [&](const std::string& f) { return f.find(fragment) != std::string::npos; });
    };
    EXPECT_EQ(count("the root is not at the origin"), 1);
    // Two, because the turned root affects the violet and the red cube alike, and the plain ground
    // is not a cube that slides.
    EXPECT_EQ(count("the cube's slide would go astray"), 2);
    EXPECT_EQ(count("a VioletCube outside the tier's colour buttons"), 1);
    EXPECT_EQ(count("0 finish objects"), 1);
    // The counts above add up to 1 + 2 + 1 + 1 = 5, so this line catches an additional fault that
    // none of the fragments name.
    EXPECT_EQ(faults.size(), 5u) << ::testing::PrintToString(faults);
    // A layout word that is not known is an error and does not fall back to the plain layout.
    EXPECT_TRUE(refusedWith(R"({"root": {"name": "P", "children": [
        {"name": "Path", "at": [0, 0, 2], "layout": "loose", "cubes": ["R"]}]}})",
                            "\"layout\""));
}

TEST_F(LevelFormat, EveryKindOfFieldIsSetAndReferencesFollowTheCopy) {
    levels::BuildReport report;
    GameObject* level = build(kBoardFile, &report);
    ASSERT_NE(level, nullptr) << ::testing::PrintToString(problems);
    // The checks below look at this copy and compare addresses inside it. References that still
    // led into the template would hold equal names and values, and only the address comparison
    // would tell the difference.
    GameObject& copy = tw.world().instantiate(*level);
    GameObject& arm = copy.child(1);
    EXPECT_EQ(arm.tag(), "Wheel");
    EXPECT_TRUE(engine::approx(arm.transform().localEulerAngles(), {0, 90, 0}, 1e-3f));
    // The file gives "scale" as the single number 2, which is spread over all three axes.
    EXPECT_TRUE(engine::approx(arm.transform().localScale(), {2, 2, 2}));
    const Gadget* g = arm.getComponent<Gadget>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count, 4);
    EXPECT_FLOAT_EQ(g->speed, 1.5f);
    EXPECT_TRUE(g->on);
    EXPECT_EQ(g->label, "arm");
    EXPECT_EQ(g->axis, (Vec3{0, 1, 0}));
    EXPECT_EQ(g->waypoints, (std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}}));
    // Objects of the file are the copy's, templates stay templates.
    EXPECT_EQ(g->child.get(), &copy.child(0).child(1));
    // The path "." is the root itself, here the root of the copy, and the field holds that
    // object's component.
    EXPECT_EQ(g->data.get(), copy.getComponent<LevelPrefabScript>());
    ASSERT_EQ(g->parts.size(), 2u);
    // Path steps in brackets are child indexes: "[0]/[3]" is the board and then its fourth cell,
    // r1c1. The index counts cells made, so the gap in row 0 is not included.
    EXPECT_EQ(g->parts[0].get(), &copy.child(0).child(3));
    // "Arm" is the very object that carries the Gadget, so a reference may lead back to its own
    // object.
    EXPECT_EQ(g->parts[1].get(), &arm);
    EXPECT_EQ(g->holder.get(), tw.world().assets().find("VioletCube"));
    // The template named by "holder" is reported once. CheckLevel takes the report along with the
    // level because cubes below such a template cannot be found by walking the level's own
    // children.
    ASSERT_EQ(report.fillableHolders.size(), 1u);
    EXPECT_EQ(report.fillableHolders[0], tw.world().assets().find("VioletCube"));
    ASSERT_EQ(arm.childCount(), 1);
    EXPECT_EQ(arm.child(0).name(), "Tip");
}

// These rows come from the real table and not from Gadget. The "enabled" key is accepted beside a
// component's own fields, and a component that leaves it out starts switched on, as the teleport
// script shows.
TEST_F(LevelFormat, ObstacleRowsSetTheirFieldsAndAComponentCanStartSwitchedOff) {
    GameObject* level = build(R"({"root": {"name": "Root", "children": [
        {"name": "Ground", "tag": "StayParent", "components": [
          {"type": "LevelMovingGroundStayParentScript", "enabled": false, "positions": [[0, 0, 0], [0, 0, 4]],
           "speed": 1.5, "WaitingOnPosition": true, "WaitingTimeAtPosition": 0.5}]},
        {"name": "Pad", "components": [{"type": "LevelTeleportScript", "endPosition": [1, 2, 3]},
                                       {"type": "JumpBoosterScript", "jumpDirection": 2, "numberOfFields": 3}]}]}})");
    ASSERT_NE(level, nullptr) << ::testing::PrintToString(problems);
    // Paths start below the root, so the name "Root" is not part of them.
    auto* ground = levels::FindByPath(*level, "Ground")->getComponent<LevelMovingGroundStayParentScript>();
    ASSERT_NE(ground, nullptr);
    EXPECT_FALSE(ground->enabled());
    EXPECT_EQ(ground->positions, (std::vector<Vec3>{{0, 0, 0}, {0, 0, 4}}));
    // Exact comparison is fine for 1.5 and 0.5, which a float holds without rounding. A value such
    // as 0.35 would call for a tolerance.
    EXPECT_EQ(ground->speed, 1.5f);
    EXPECT_TRUE(ground->WaitingOnPosition);
    EXPECT_EQ(ground->WaitingTimeAtPosition, 0.5f);
    engine::GameObject* pad = levels::FindByPath(*level, "Pad");
    EXPECT_TRUE(pad->getComponent<LevelTeleportScript>()->enabled());
    EXPECT_EQ(pad->getComponent<LevelTeleportScript>()->endPosition, (Vec3{1, 2, 3}));
    EXPECT_EQ(pad->getComponent<JumpBoosterScript>()->jumpDirection, 2);
    EXPECT_EQ(pad->getComponent<JumpBoosterScript>()->numberOfFields, 3.0f);
}

// Stops after parsing, since the solution belongs to the document and needs no built objects.
TEST_F(LevelFormat, TheSolutionReadsAsColourPicksHopsAndWaits) {
    problems.clear();
    auto doc = levels::ParseLevel(kBoardFile, "test.json", problems, table());
    ASSERT_TRUE(doc);
    using K = levels::SolutionStep::Kind;
    // The two strings of the file are joined into one list of steps: green, F, blue, R and
    // wait0.5. Index 3 is therefore the R of the second string.
    ASSERT_EQ(doc->solution.size(), 5u);
    EXPECT_EQ(doc->solution[0].kind, K::Colour);
    EXPECT_EQ(doc->solution[0].colour, GameColour::Green);
    EXPECT_EQ(doc->solution[1].hop, levels::Hop::Forwards);
    EXPECT_EQ(doc->solution[3].hop, levels::Hop::Right);
    EXPECT_EQ(doc->solution[4].kind, K::Wait);
    EXPECT_FLOAT_EQ(doc->solution[4].seconds, 0.5f);

    std::vector<std::string> why;
    // Words are read without regard to case. The step indexes are 0 for the colour, 1 to 3 for the
    // hops of L3, 4 for b and 5 for violet.
    const auto steps = levels::ParseSolutionLine("Turquoise L3 b VIOLET", why);
    EXPECT_TRUE(why.empty());
    ASSERT_EQ(steps.size(), 6u) << "L3 is three hops";
    // The word in a file is "Turquoise", while the enum value it maps to is spelt Tourquois.
    EXPECT_EQ(steps[0].colour, GameColour::Tourquois);
    EXPECT_EQ(steps[4].hop, levels::Hop::Backwards);
    EXPECT_EQ(steps[5].colour, GameColour::Violet);
    // Besides unknown words these cover the limits of the numbers: a hop count of 0 or 100, a wait
    // of 0 or below, a wait without a number, and letters left over after a valid count.
    for (const char* bad : {"X", "R0", "F100", "wait0", "wait-1", "waitx", "L2x"}) {
        // Emptied for each word, so that the count of 1 belongs to this word and not to those
        // before it.
        why.clear();
        levels::ParseSolutionLine(bad, why);
        EXPECT_EQ(why.size(), 1u) << bad;
    }
}

TEST_F(LevelFormat, AFaultyFileIsRefusedWithTheFileAndTheObjectPathNamed) {
    // Gives the thrown ball case a template with a rigid body, so the dispenser's check for a
    // launchable ball passes and the check of its times is reached.
    tw.world().assets().create("TestBall").addComponent<engine::Rigidbody>();  // a ball to launch
    // A case supplies what goes between the brackets, so it may be one child of Root or several
    // separated by commas, as the case with two children named 'A' is.
    const std::string head = R"({"root": {"name": "Root", "children": [)";
    const std::string tail = "]}}";
    // Each body has to be right up to the fault it is about, or an earlier check answers first.
    // That is why the puzzle cases carry five children before the tile faults show. Some cases sit
    // right at a limit: 3000000000 is whole but above the 2147483647 an int holds, counter 2 is
    // one past the last index of 2 positions, and with jumpTime 1.5 a ball time of 1.3 equals 1.5
    // - 0.2 and is not above it.
    const struct {
        std::string body;
        // Most fragments begin at the object's path. The first one includes "test.json: " and so
        // checks the file name in front of the path as well.
        std::string fragment;
    } kCases[] = {
        {R"({"name": "Arm", "components": [{"type": "Spinner"}]})", "test.json: Root/Arm: unknown component 'Spinner'"},
        {R"({"name": "Arm", "components": [{"type": "Gadget", "speeed": 2}]})",
         "Root/Arm: Gadget has no field 'speeed'"},
        {R"({"name": "Arm", "components": [{"type": "Gadget", "count": 1.5}]})", "Gadget.count is not a whole number"},
        {R"({"name": "Arm", "components": [{"type": "Gadget", "count": 3000000000}]})",
         "Gadget.count is not a whole number"},
        {R"({"name": "Arm", "components": [{"type": "Gadget", "axis": [1, 2]}]})", "Gadget.axis is not [x, y, z]"},
        {R"({"name": "Arm", "components": [{"type": "Gadget", "waypoints": [[0, 0, 0]]}]})",
         "Gadget.waypoints has 1 points; a path needs at least 2"},
        {R"({"name": "Arm", "components": [{"type": "Gadget", "child": "Board/r9c9"}]})",
         "Root/Arm: Gadget.child: no object 'Board/r9c9' in this file"},
        {R"({"name": "Arm", "components": [{"type": "Gadget", "data": "."}]})",
         "Gadget.data: the object named has no component"},
        {R"({"name": "Arm", "components": [{"type": "Gadget", "holder": "NoSuch"}]})",
         "Gadget.holder: no template 'NoSuch'"},
        {R"({"name": "Arm", "template": "NoSuch"})", "Root/Arm: no template 'NoSuch'"},
        {R"({"name": "Arm", "colour": "red"})", "unknown key 'colour' in an object"},
        {R"({"name": "Arm", "model": {"mesh": "teapot"}})", "Root/Arm: the model's \"mesh\" is none of"},
        {R"({"name": "Arm", "model": {"colour": [2, 0, 0]}})", "the model's \"colour\" is neither"},
        {R"({"name": "Arm", "collider": {"shape": "box", "radius": -1}})", "\"radius\" is not a number above 0"},
        {R"({"name": "Arm", "body": {"mass": 0}})", "the body's \"mass\" is not a number above 0"},
        {R"({"position": [0, 0, 0]})", "Root/?: an object needs a \"name\""},
        {R"({"name": "A"}, {"name": "A"})", "Root: two children are named 'A'"},
        {R"({"name": "Map", "at": [0, 0, 0], "cubes": ["RX"]})", "Root/Map: row 0 of the cubes map has 'X'"},
        {R"({"name": "Map", "cubes": ["R"]})", "a cubes map needs \"at\""},
        // The obstacles' rows: their fields, their paths and the indexes into them.
        {R"({"name": "Lift", "components": [{"type": "LevelLiftScript", "sped": 2}]})",
         "Root/Lift: LevelLiftScript has no field 'sped'"},
        {R"({"name": "Ground", "components": [{"type": "LevelMovingPlatformScript", "positions": [[0, 0, 0]]}]})",
         "Root/Ground: LevelMovingPlatformScript.positions has 1 points; a path needs at least 2"},
        {R"({"name": "Ground", "components": [{"type": "LevelMovingGroundStayParentScript"}]})",
         "Root/Ground: LevelMovingGroundStayParentScript: a path needs at least 2 positions"},
        {R"({"name": "G", "components": [{"type": "LevelMorePositionsMovingObjectScript",
             "positions": [[0, 0, 0], [1, 0, 0]], "counter": 2}]})",
         "Root/G: LevelMorePositionsMovingObjectScript: counter 2 is not an index of its 2 positions"},
        {R"({"name": "L", "components": [{"type": "LevelLiftMultiplePosScript",
             "positions": [[0, 0, 0], [1, 0, 0], [2, 0, 0]], "counter": -1}]})",
         "Root/L: LevelLiftMultiplePosScript: counter -1 is not an index of its 3 positions"},
        {R"({"name": "B", "components": [{"type": "LevelBridgeScript", "moveTime": 1}]})",
         "Root/B: LevelBridgeScript: the bridge has no child 0 to move"},
        {R"({"name": "P", "components": [{"type": "LevelButtonActiveMovingScript"}]})",
         "Root/P: LevelButtonActiveMovingScript: the plate has no child 0 to move"},
        {R"({"name": "D", "components": [{"type": "LevelMovingPlatformDispenserScript", "movingPlatform": "NoSuch",
             "frequencyOfInstantiation": 1}]})",
         "Root/D: LevelMovingPlatformDispenserScript.movingPlatform: no template 'NoSuch'"},
        {R"({"name": "D", "components": [{"type": "LevelMovingPlatformDispenserScript",
             "movingPlatform": "RedCube"}]})",
         "Root/D: LevelMovingPlatformDispenserScript: frequencyOfInstantiation must be above 0"},
        {R"({"name": "D", "components": [{"type": "LevelSpikedBallDispenserScript"}]})",
         "Root/D: LevelSpikedBallDispenserScript: spikedBallPrefab names no template"},
        {R"({"name": "D", "components": [{"type": "LevelSalvoSpikedBallDispenserScript", "smallSpikedCube": "RedCube"}]})",
         "Root/D: LevelSalvoSpikedBallDispenserScript: smallSpikedCube has no rigid body to push"},
        {R"({"name": "D", "components": [{"type": "LevelMovingSpikedBallDispenserScript", "WaitingOnPosition": true}]})",
         "Root/D: LevelMovingSpikedBallDispenserScript has no field 'WaitingOnPosition'"},
        {R"({"name": "D", "components": [{"type": "LevelThrowSpikedBallDispenserScript",
             "spikedBallPrefab": "TestBall", "jumpTime": 1.5, "timeTillDestroyBall": 1.3}]})",
         "Root/D: LevelThrowSpikedBallDispenserScript: timeTillDestroyBall must be above jumpTime - 0.2"},
        {R"({"name": "T", "children": [{"name": "G"}], "components": [{"type": "LevelTimerGroundScript",
             "timeTillGroundMovesBack": 0.4}]})",
         "Root/T: LevelTimerGroundScript: timeTillGroundMovesBack must be at least 0.5"},
        {R"({"name": "H", "children": [{"name": "Arm"}], "components": [{"type": "LevelHammerScript"}]})",
         "Root/H: LevelHammerScript: the hammer needs child 0 (the hammer) and child 1 (the spikes)"},
        {R"({"name": "G", "components": [{"type": "LevelBreakableGroundScript"}]})",
         "Root/G: LevelBreakableGroundScript: the breaking ground has no rigid body to fall with"},
        {R"({"name": "G", "components": [{"type": "LevelOutOffGroundScript", "positions": [[0, 0, 0], [1, 0, 0]],
             "counter": 2}]})",
         "Root/G: LevelOutOffGroundScript: counter 2 is not an index of its 2 positions"},
        // The number puzzle: its tiles, their slots and its bridge, as the file lays them out.
        {R"({"name": "P", "components": [{"type": "LevelFourNumberScript", "amountOfNumberChildren": 5}]})",
         "Root/P: LevelFourNumberScript: amountOfNumberChildren must be 2, 3 or 4"},
        {R"({"name": "P", "children": [{"name": "A"}, {"name": "B"}],
             "components": [{"type": "LevelFourNumberScript", "amountOfNumberChildren": 2}]})",
         "Root/P: LevelFourNumberScript: the puzzle needs its bridge as child 4"},
        {R"({"name": "P", "children": [{"name": "A", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}],
               "components": [{"type": "LevelFourNumberChildScript", "timeTillSwitch": 1}]},
             {"name": "B"}, {"name": "C"}, {"name": "D"}, {"name": "Bridge"}],
             "components": [{"type": "LevelFourNumberScript", "amountOfNumberChildren": 2}]})",
         "Root/P: LevelFourNumberScript: child 1 is no number tile"},
        {R"({"name": "P", "children": [{"name": "A", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}],
               "components": [{"type": "LevelFourNumberChildScript", "timeTillSwitch": 1}]},
             {"name": "B", "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}],
               "components": [{"type": "LevelFourNumberChildScript", "timeTillSwitch": 1, "childNumber": 0}]},
             {"name": "C"}, {"name": "D"}, {"name": "Bridge"}],
             "components": [{"type": "LevelFourNumberScript", "amountOfNumberChildren": 2}]})",
         "Root/P: LevelFourNumberScript: tile 1 reports to slot 0 (childNumber)"},
        {R"({"name": "T", "children": [{"name": "One"}],
             "components": [{"type": "LevelFourNumberChildScript", "timeTillSwitch": 1}]})",
         "Root/T: LevelFourNumberChildScript: a number tile needs its four number children"},
        {R"({"name": "W", "components": [{"type": "LevelWheelScript", "rotatingAmount": 90.5}]})",
         "LevelWheelScript.rotatingAmount is not a whole number"},
        {R"({"name": "W", "components": [{"type": "LevelRotateZScript", "enabled": 0}]})",
         "LevelRotateZScript.enabled is not true or false"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        EXPECT_TRUE(refusedWith(head + c.body + tail, c.fragment)) << ::testing::PrintToString(problems);
        // The name must still be free after the refusal. Faults such as a path with no object or a
        // missing child 0 concern the object tree, and a half-made level must not stay registered
        // because of them.
        EXPECT_EQ(tw.world().assets().find("testLevel"), nullptr) << "a refused file leaves no template";
    }
    // From here the faults concern the file as a whole, so the texts are written out and not
    // placed between head and tail.
    EXPECT_TRUE(refusedWith("{\"root\": ", "test.json: not a JSON text"));
    EXPECT_TRUE(refusedWith(R"({"root": {"name": "R"}, "extra": 1})", "unknown key 'extra' in the file"));
    // A number does not pass for a flag: 1 is refused where true is expected, just as "enabled": 0
    // is in the table above.
    EXPECT_TRUE(refusedWith(R"({"root": {"name": "R"}, "part": 1})", "\"part\" is not true or false"));
    // The brackets are balanced, so the text is valid JSON and it is the depth of 400 that gets it
    // refused.
    EXPECT_TRUE(refusedWith(std::string(400, '[') + std::string(400, ']'), "nested too deeply"));
    // The solution is given as one string here and as a list of strings in kBoardFile. The
    // complaint is about the word 'jump' and not about the form.
    EXPECT_TRUE(
        refusedWith(R"({"root": {"name": "R"}, "solution": "R R jump"})", "solution: the solution word 'jump'"));
    // One byte over the limit. The text is nothing but spaces, so the expected message also shows
    // that the size is judged before the content: otherwise it would be refused as no JSON text.
    EXPECT_TRUE(refusedWith(std::string(levels::kMaxLevelFileBytes + 1, ' '), "larger than"));
}

// The cells of all maps of a file count together: one cell over the limit, split over two maps,
// refuses the file with its reason; the limit itself is still read.
TEST_F(LevelFormat, AFileWithMoreMapCellsThanALevelMayHaveIsRefused) {
    // Writes a level with the cells split over maps A and B. For 10001 cells A gets 5000 and B
    // gets 5001, so neither is over the limit by itself.
    auto file = [](int cells) {
        const int half = cells / 2;
        auto map = [](const char* name, int n) {
            // Rows hold up to 100 cells and the last takes the rest: 5001 cells become 50 full
            // rows and one of a single cell.
            std::string rows;
            for (int left = n; left > 0; left -= 100)
                rows +=
                    (rows.empty() ? "\"" : ", \"") + std::string(static_cast<size_t>(std::min(left, 100)), '#') + "\"";
            return std::string(R"({"name": ")") + name + R"(", "at": [0, 0, 0], "cubes": [)" + rows + "]}";
        };
        return std::string(R"({"root": {"name": "Big", "children": [)") + map("A", half) + ", " +
               map("B", cells - half) + "]}}";
    };
    // A's 5000 cells fit, so the fault is named at B, where the sum passes the limit. The fragment
    // spells out 10000, so it has to be changed together with kMaxMapCells.
    EXPECT_TRUE(refusedWith(file(levels::kMaxMapCells + 1), "Big/B: the cubes maps hold more than 10000 cells"))
        << ::testing::PrintToString(problems);
    // Needed because ParseLevel is called directly here, without build() and its clearing. Parsing
    // is enough to show that the limit itself is accepted, and it spares the test from making
    // 10000 objects.
    problems.clear();
    EXPECT_TRUE(levels::ParseLevel(file(levels::kMaxMapCells), "test.json", problems, table()))
        << ::testing::PrintToString(problems);
}

TEST_F(LevelFormat, TheChecksNameAWrongCountAMissingFlagAndAStartInTheAir) {
    // Each fault can be read off the file. The board holds a red and a green cube and the holder
    // adds a violet one, which is 3 against a cubeNumber of 5. Of the three colours only red has
    // its flag. The cells stand at x 0, 1 and 2, so a start at x 4 is over nothing.
    const std::string file = R"({"root": {"name": "Root",
        "components": [{"type": "LevelPrefabScript", "cubeNumber": 5, "startPositionOfPlayer": [4, 0.35, 0],
                        "timeForLevel": 10, "redButton": true}],
        "children": [{"name": "Board", "at": [0, 0, 0], "cubes": ["RG#"]},
                     {"name": "Arm", "components": [{"type": "Gadget", "holder": "VioletCube"}]}]}})";
    levels::BuildReport report;
    GameObject* level = build(file, &report);
    // The build succeeds: contradictions between the round data and the objects are left to
    // CheckLevel, while the build refuses what it cannot turn into objects.
    ASSERT_NE(level, nullptr) << ::testing::PrintToString(problems);
    const std::vector<std::string> faults = levels::CheckLevel("test.json", *level, report);
    // Compared as a whole list, so wording, order and number of the messages all count. Red does
    // not appear because its flag is set.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "test.json: cubeNumber is 5 but the level holds 3 cubes to fill",
                          "test.json: 1 Green cubes but no greenButton flag",
                          "test.json: 1 Violet cubes but no violetButton flag",
                          "test.json: the start position (4.000000, 0.350000, 0.000000) is not on solid ground",
                      }));

    // A part is no level: it needs no round data, and must carry none.
    level = build(R"({"part": true, "root": {"name": "Piece", "tag": "Lift"}})", &report);
    ASSERT_NE(level, nullptr) << ::testing::PrintToString(problems);
    EXPECT_EQ(levels::CheckLevel("test.json", *level, report), std::vector<std::string>{});
    // Such a part still builds; that it may not carry round data is a rule of CheckLevel, so the
    // fault is looked for there and not in problems.
    level =
        build(R"({"part": true, "root": {"name": "Piece", "components": [{"type": "LevelPrefabScript"}]}})", &report);
    ASSERT_NE(level, nullptr) << ::testing::PrintToString(problems);
    EXPECT_EQ(levels::CheckLevel("test.json", *level, report),
              std::vector<std::string>{"test.json: a part carries no LevelPrefabScript; only levels do"});
}

// A level file is outside input to the review tool: mangled copies of a shipped file are either
// refused with a reason or built, never a crash (the sanitizers watch the rest).
TEST_F(LevelFormat, MangledFilesAreRefusedWithAReasonOrBuilt) {
    // Read through the text assets, so their root must be one that holds the shipped levels when
    // this test runs.
    const std::optional<std::string> shipped = engine::TextAssets::read("levels/level004.json");
    ASSERT_TRUE(shipped);
    // A fixed seed makes the same rounds come back on a repeated run, so a failing round can be
    // found again.
    std::mt19937 random(22);
    int refused = 0, built = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text = *shipped;
        // One to four edits are made on top of each other. The check for an empty text matters
        // because an edit may remove everything, and the next position is taken modulo the size,
        // which must not be 0.
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0 && !text.empty(); --edits) {
            const size_t at = random() % text.size();
            // The edits are, in order: overwrite a byte with an arbitrary value, cut out 1 to 8
            // bytes, insert a copy of 1 to 16 bytes from elsewhere in the text, and cut the text
            // off at the position. Lengths that run past the end are shortened by std::string, so
            // they need no check.
            switch (random() % 4) {
                case 0: text[at] = static_cast<char>(random() % 256); break;
                case 1: text.erase(at, 1 + random() % 8); break;
                case 2: text.insert(at, text.substr(random() % text.size(), 1 + random() % 16)); break;
                case 3: text.resize(at); break;
            }
        }
        if (build(text)) {
            ++built;
            // Clears the name for the next round, which builds under "testLevel" again.
            tw.world().assets().remove("testLevel");
        } else {
            ++refused;
            // A refusal has to leave at least one message; a bare nullptr would tell the level's
            // maker nothing.
            EXPECT_FALSE(problems.empty()) << "refused without a reason";
        }
    }
    // Guards against edits that have no effect. There is no matching demand on built, since how
    // many mangled files survive is left open.
    EXPECT_GT(refused, 0);
    EXPECT_EQ(refused + built, 300);
}

// The library builds a file once and keeps it with the templates; a faulty file, or two files
// that name each other, give no template and are logged once with the object at fault.
TEST(LevelLibraryFiles, AFaultyFileIsLoggedOnceAndTheOthersStillLoad) {
    const std::string root = testing_support::uniqueTempDir("cubiloom-levels");
    std::filesystem::create_directories(root + "/levels");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the library reads it.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root + "/levels/" + name + ".json") << text;
    };
    write("good", R"({"root": {"name": "Good", "children": [{"name": "Board", "at": [0, 0, 0], "cubes": ["R"]}]}})");
    write("bad", R"({"root": {"name": "Bad", "children": [{"name": "Arm", "components": [{"type": "Spinner"}]}]}})");
    // loopA and loopB name each other. Loading either one leads back to itself while it is still
    // being loaded.
    write("loopA", R"({"root": {"name": "A", "children": [{"name": "B", "template": "loopB"}]}})");
    write("loopB", R"({"root": {"name": "B", "children": [{"name": "A", "template": "loopA"}]}})");
    // The root is shared by the whole process, so the old value is kept and put back for the tests
    // that run afterwards.
    const std::string before = engine::TextAssets::root();
    engine::TextAssets::setRoot(root);
    {
        // The inner block ends the world and its library before the root is switched back and the
        // directory removed.
        testing_support::TestWorld tw;
        // This is a plain TEST without the fixture, so the colour templates that the "R" in the
        // good file needs are registered by hand.
        scene::registerCubeTemplates(tw.world().assets());
        LevelLibrary& library = LevelLibrary::Of(tw.world().assets());
        EXPECT_EQ(library.Template("bad"), nullptr);
        EXPECT_TRUE(tw.logged("level file levels/bad.json: Bad/Arm: unknown component 'Spinner'"));
        // Taken after the first failure has been logged. The second request must return nullptr
        // again without adding a line.
        const size_t lines = tw.log().size();
        EXPECT_EQ(library.Template("bad"), nullptr);
        EXPECT_EQ(tw.log().size(), lines) << "a faulty file is read and logged once";
        // Loading loopA asks for loopB, which asks for loopA in turn. That request is answered
        // with a fault instead of another load, so the recursion ends and loopA gets no template.
        EXPECT_EQ(library.Template("loopA"), nullptr);
        EXPECT_TRUE(tw.logged("its file names this one in turn"));
        EXPECT_EQ(library.Template("nothing"), nullptr);
        // The path would lead to the good file, which exists, so the nullptr comes from the form
        // of the name and not from a missing file.
        EXPECT_EQ(library.Template("../levels/good"), nullptr) << "only plain names";
        // Asked for after all the failures, to show that they leave the library able to load a
        // sound file.
        GameObject* good = library.Template("good");
        ASSERT_NE(good, nullptr);
        // The library belongs to the asset store: asking again for the same store gives the same
        // object, and with it the cache.
        EXPECT_EQ(&LevelLibrary::Of(tw.world().assets()), &library);
        EXPECT_EQ(library.Template("good"), good) << "built once, then kept";
        // Lists what lies in the directory, without the extension and in alphabetical order.
        // Faulty files are included, so a name in the list does not promise a template.
        EXPECT_EQ(LevelLibrary::ShippedNames(), (std::vector<std::string>{"bad", "good", "loopA", "loopB"}));
    }
    engine::TextAssets::setRoot(before);
    std::filesystem::remove_all(root);
}

// The cells of the part files a level names count towards the limit as often as they are named,
// by an object's copy or by a field, through parts that name parts: a small file that names a
// big part twice is refused with the same reason as a big file, and no second copy is made.
TEST(LevelLibraryFiles, ThePartsALevelNamesCountTowardsItsCells) {
    const std::string root = testing_support::uniqueTempDir("cubiloom-levels");
    std::filesystem::create_directories(root + "/levels");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root + "/levels/" + name + ".json") << text;
    };
    // Just over half of the limit: 50 rows of 100 and one more cell.
    const int bigCells = levels::kMaxMapCells / 2 + 1;
    // Built as in the cell limit test, since 5001 cells do not fit into a single row.
    std::string rows;
    for (int left = bigCells; left > 0; left -= 100)
        rows += (rows.empty() ? "\"" : ", \"") + std::string(static_cast<size_t>(std::min(left, 100)), '#') + "\"";
    // The map object has no "name", which a cubes map may leave out although an ordinary object
    // may not.
    write("bigPart", R"({"part": true, "root": {"name": "Big", "children": [{"at": [0, 0, 0], "cubes": [)" + rows +
                         "]}]}}");
    // Holds no cells of its own. It puts one more file between a level and the big part, so the
    // count has to be carried up through it.
    write("middlePart", R"({"part": true, "root": {"name": "Middle", "children": [{"name": "In", "template": "bigPart"}]}})");
    // Makes n children C0, C1 and so on, each a copy of the same part. The differing names are
    // needed because two children of one parent may not share a name.
    auto copies = [](const char* part, int n) {
        std::string children;
        for (int i = 0; i < n; ++i)
            children += std::string(i ? ", " : "") + R"({"name": "C)" + std::to_string(i) + R"(", "template": ")" + part +
                        "\"}";
        return children;
    };
    write("once", R"({"part": true, "root": {"name": "Once", "children": [)" + copies("bigPart", 1) + "]}}");
    // Two copies come to 2 x 5001 = 10002 cells, just over the limit, although the file itself has
    // no map at all.
    write("twice", R"({"part": true, "root": {"name": "Twice", "children": [)" + copies("bigPart", 2) + "]}}");
    write("nested", R"({"part": true, "root": {"name": "Nested", "children": [)" + copies("middlePart", 2) + "]}}");
    // Names the big part through a component's field. No copy of it is placed in the level, yet
    // its cells count just as those of a child made from the template do.
    auto dispenser = [](int i) {
        return R"({"name": "D)" + std::to_string(i) +
               R"(", "components": [{"type": "LevelMovingPlatformDispenserScript", "movingPlatform": "bigPart",
                   "frequencyOfInstantiation": 1}]})";
    };
    write("fields", R"({"part": true, "root": {"name": "Fields", "children": [)" + dispenser(0) + ", " + dispenser(1) +
                        "]}}");
    const std::string before = engine::TextAssets::root();
    engine::TextAssets::setRoot(root);
    {
        testing_support::TestWorld tw;
        scene::registerCubeTemplates(tw.world().assets());
        LevelLibrary& library = LevelLibrary::Of(tw.world().assets());
        // Loaded first, at 5001 cells. The library then has the big part cached, and the files
        // after it must still count its cells although it is not built again.
        GameObject* once = library.Template("once");
        ASSERT_NE(once, nullptr) << "one copy is within the limit";
        // The way down is C0, the copy of the big part, then its map, then the cells.
        EXPECT_EQ(once->child(0).child(0).childCount(), bigCells);
        // The same wording as for a single big file. Each path before it ends in the second child,
        // C1 or D1, because the first one still fits.
        const std::string reason = ": the cubes maps hold more than 10000 cells, more than a level may have";
        const struct {
            const char* name;
            std::string line;
        } refused[] = {
            {"twice", "level file levels/twice.json: Twice/C1" + reason},
            {"nested", "level file levels/nested.json: Nested/C1" + reason},
            {"fields", "level file levels/fields.json: Fields/D1" + reason},
        };
        for (const auto& r : refused) {
            EXPECT_EQ(library.Template(r.name), nullptr) << r.name;
            // For the nested file the fault is named at Nested/C1, the place in the level that
            // went over, and not somewhere inside the parts, which are within the limit on their
            // own.
            EXPECT_TRUE(tw.logged(r.line)) << r.line;
        }
    }
    // Comes after the block, when the world that read from this directory is gone.
    engine::TextAssets::setRoot(before);
    std::filesystem::remove_all(root);
}

}  // namespace
