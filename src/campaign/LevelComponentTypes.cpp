// The component types of the level files, one row each. An obstacle, a boss or any other
// component that level files place adds its row here (its fields with their setters, and the
// checks its values must pass once the file is built); the loader and the level checks know
// nothing else about it.
#include "campaign/LevelComponentRegistry.h"
#include "campaign/LevelPrefabScript.h"
#include "campaign/bosses/BossComponentTypes.h"
#include "campaign/obstacles/LevelActivatorSpikesScript.h"
#include "campaign/obstacles/LevelBadObjectMovingScript.h"
#include "campaign/obstacles/LevelBreakableGroundScript.h"
#include "campaign/obstacles/LevelBridgeScript.h"
#include "campaign/obstacles/LevelButtonActiveMovingScript.h"
#include "campaign/obstacles/LevelCoordinatedRotateZScript.h"
#include "campaign/obstacles/LevelFakeWheelScript.h"
#include "campaign/obstacles/LevelFallingDiceScript.h"
#include "campaign/obstacles/LevelFourNumberChildScript.h"
#include "campaign/obstacles/LevelFourNumberScript.h"
#include "campaign/obstacles/LevelHammerScript.h"
#include "campaign/obstacles/LevelLiftMultiplePosScript.h"
#include "campaign/obstacles/LevelLiftScript.h"
#include "campaign/obstacles/LevelMorePositionsMovingObjectScript.h"
#include "campaign/obstacles/LevelMovingGroundStayParentScript.h"
#include "campaign/obstacles/LevelMovingPlatformDispenserScript.h"
#include "campaign/obstacles/LevelMovingPlatformScript.h"
#include "campaign/obstacles/LevelMovingSpikedBallDispenserScript.h"
#include "campaign/obstacles/LevelOutOffGroundScript.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "campaign/obstacles/LevelRotateZScript.h"
#include "campaign/obstacles/LevelSalvoSpikedBallDispenserScript.h"
#include "campaign/obstacles/LevelSmashNeedlesScript.h"
#include "campaign/obstacles/LevelSmashNeedlesTripleHitScript.h"
#include "campaign/obstacles/LevelSpikedBallDispenserScript.h"
#include "campaign/obstacles/LevelTeleportScript.h"
#include "campaign/obstacles/LevelThrowSpikedBallDispenserScript.h"
#include "campaign/obstacles/LevelTimerGroundClockHandScript.h"
#include "campaign/obstacles/LevelTimerGroundScript.h"
#include "campaign/obstacles/LevelWheelAutomaticScript.h"
#include "campaign/obstacles/LevelWheelScript.h"
#include "player/JumpBoosterScript.h"

namespace levels {

namespace {

// Adapts a member call to the shape a row's check must have. The three-argument
// `ComponentType::of<T>` takes a plain function pointer, `std::string (*)(const T&)`, and a
// pointer to a non-static member function does not convert to that, so `PathProblem` is called
// from this free function instead. Types whose rows pass `&X::Problem` need no such step: the same
// signature means their `Problem` is a static member that takes the component as its argument. T
// needs a `PathProblem` that can be called on a const object, otherwise the row that names
// `PathOf<T>` does not compile.
template <class T>
std::string PathOf(const T& c) {
    // The text goes back unchanged as the check's answer, so it follows the rule of
    // `ComponentType::check`: an empty text when the values fit together, otherwise the reason
    // they do not. By then every field is set, so the path and the values that depend on it can be
    // judged together, which a single setter cannot do because it sees one value at a time.
    return c.PathProblem();
}

// The fields every waypoint mover shares, in their order.
std::vector<LevelField> WaypointFields() {
    // The members are named through `WaypointMover`, so `Field` deduces T as `WaypointMover` and
    // each setter casts the `engine::Component&` to that class, not to the component of the row.
    // That makes one list fit several types, but the cast is a `static_cast` with no check at run
    // time: a row may use this list only if its component derives from `WaypointMover`. A row for
    // another class would still compile and would then write into memory that is not a mover.
    // `positions` carries a minimum of 2, so a file that gives `[[0,0,0]]` is refused while
    // `[[0,0,0],[4,0,0]]` goes through.
    return {
        PathField("positions", &WaypointMover::positions, 2),
        Field("counter", &WaypointMover::counter),
        Field("speed", &WaypointMover::speed),
        Field("WaitingOnPosition", &WaypointMover::WaitingOnPosition),
        Field("WaitingTimeAtPosition", &WaypointMover::WaitingTimeAtPosition),
        Field("waitingTimeCounter", &WaypointMover::waitingTimeCounter),
        Field("waitNow", &WaypointMover::waitNow),
    };
}

// The same without the resting flag, for the movers that always rest.
std::vector<LevelField> AlwaysRestingWaypointFields() {
    // Starts from the full list, so a field added to `WaypointFields()` also reaches the movers
    // that use this one. The list comes back by value, newly built on each call, and taking an
    // entry out here leaves the rows built from `WaypointFields()` as they are.
    std::vector<LevelField> fields = WaypointFields();
    // The entry is found by its text, not by its member. If the key is renamed in
    // `WaypointFields()` and not here, nothing matches, nothing is erased and no error appears:
    // the flag would simply become a field that files can set on these movers. With the texts in
    // step, 7 fields go in and 6 come out, the others keeping their order. A file that still gives
    // `WaitingOnPosition` to such a mover is refused at load as naming a field the type does not
    // have.
    std::erase_if(fields, [](const LevelField& f) { return f.name == "WaitingOnPosition"; });
    // What comes back still holds setters written for `WaypointMover`, so the rule about the
    // component's base class goes for rows built from this list as well.
    return fields;
}

// `head` followed by `tail`.
std::vector<LevelField> Then(std::vector<LevelField> head, std::vector<LevelField> tail) {
    // Both lists are taken by value, so the entries of `tail` belong to this function and can be
    // moved, which spares copying each field's name and its `std::function`. Names are not
    // compared: if `head` and `tail` both hold a field of the same name, both entries end up in
    // the row. Check this when a component with fields of its own also takes the waypoint fields.
    for (LevelField& f : tail) head.push_back(std::move(f));
    // The size is the sum of both lists. `LevelMovingSpikedBallDispenserScript` gets 6 shared
    // fields and then 4 of its own, 10 in all; `LevelOutOffGroundScript` puts its own 4 first and
    // the 7 shared ones behind them, 11 in all.
    return head;
}

// A whole row for a component that has no level fields beyond the shared ones. T must derive from
// `WaypointMover`, because the setters cast to it, and must offer `PathProblem`, because the check
// calls it. A mover with further fields needs a row of its own, built with `Then` or with a
// written list, as `LevelOutOffGroundScript` and `LevelLiftMultiplePosScript` have.
template <class T>
ComponentType WaypointMoverRow(std::string name) {
    // T decides which component is added to the object, and `name` is only the text by which files
    // ask for it. The two are passed separately and nothing compares them, so a row copied for a
    // new mover has to be changed in both places. Otherwise a file would name one type and get the
    // component of another, with no complaint from the compiler.
    return ComponentType::of<T>(std::move(name), WaypointFields(), &PathOf<T>);
}

}  // namespace

// The table is built on the first call and then shared by all callers. Since it is a
// function-local static, the language makes its construction happen once even if several threads
// call at the same time, and the reference stays valid until the program's statics are destroyed.
// This matters because others keep addresses into it: `FindComponentType` answers with a pointer
// to a row, and a parsed `LevelDocument` stores the address of the table it was read with. The
// table is const for callers, so a new type is added by a row and not at run time.
const ComponentTable& ComponentTypes() {
    // The texts in these rows are the file format. Renaming a C++ member is free as long as its
    // text stays, but changing a text makes files that use the old one fail to load. The order of
    // fields in a row has no effect on reading, because the reader walks the file's keys and looks
    // each one up. A row without a third argument has an empty `check`, and calling an empty
    // `std::function` throws, so code that runs the checks must test for that first. The template
    // fields listed here all leave `holdsFillableCubes` false, so their cubes do not count towards
    // the level's number.
    static const ComponentTable rows = {
        ComponentType::of<LevelPrefabScript>(
            "LevelPrefabScript",
            {
                Field("cubeNumber", &LevelPrefabScript::cubeNumber),
                Field("startPositionOfPlayer", &LevelPrefabScript::startPositionOfPlayer),
                Field("timeForLevel", &LevelPrefabScript::timeForLevel),
                Field("redButton", &LevelPrefabScript::redButton),
                Field("greenButton", &LevelPrefabScript::greenButton),
                Field("blueButton", &LevelPrefabScript::blueButton),
                Field("orangeButton", &LevelPrefabScript::orangeButton),
                Field("pinkButton", &LevelPrefabScript::pinkButton),
                Field("yellowButton", &LevelPrefabScript::yellowButton),
                Field("tourquoisButton", &LevelPrefabScript::tourquoisButton),
                Field("violetButton", &LevelPrefabScript::violetButton),
            }),

        // ---- rotators and wheels ----
        ComponentType::of<LevelRotateYScript>(
            "LevelRotateYScript",
            {
                Field("startY", &LevelRotateYScript::startY),
                Field("maxY", &LevelRotateYScript::maxY),
                Field("y", &LevelRotateYScript::y),
                Field("rotateForwardOrLeftside", &LevelRotateYScript::rotateForwardOrLeftside),
            }),
        ComponentType::of<LevelRotateZScript>("LevelRotateZScript",
                                              {
                                                  Field("startZ", &LevelRotateZScript::startZ),
                                                  Field("maxZ", &LevelRotateZScript::maxZ),
                                                  Field("z", &LevelRotateZScript::z),
                                                  Field("speed", &LevelRotateZScript::speed),
                                                  Field("clockwise", &LevelRotateZScript::clockwise),
                                              }),
        ComponentType::of<LevelCoordinatedRotateZScript>(
            "LevelCoordinatedRotateZScript",
            {
                Field("rotatePlus", &LevelCoordinatedRotateZScript::rotatePlus),
                Field("rotatingAmount", &LevelCoordinatedRotateZScript::rotatingAmount),
                Field("startRotation", &LevelCoordinatedRotateZScript::startRotation),
                Field("rotationTime", &LevelCoordinatedRotateZScript::rotationTime),
                Field("pauseTime", &LevelCoordinatedRotateZScript::pauseTime),
            }),
        ComponentType::of<LevelWheelAutomaticScript>(
            "LevelWheelAutomaticScript",
            {
                Field("rotateClockwise", &LevelWheelAutomaticScript::rotateClockwise),
                Field("pauseBeforeStart", &LevelWheelAutomaticScript::pauseBeforeStart),
                Field("rotationTime", &LevelWheelAutomaticScript::rotationTime),
                Field("pauseBetweenRotation", &LevelWheelAutomaticScript::pauseBetweenRotation),
                Field("rotationAmount", &LevelWheelAutomaticScript::rotationAmount),
                Field("startRotation", &LevelWheelAutomaticScript::startRotation),
            }),
        ComponentType::of<LevelWheelScript>("LevelWheelScript",
                                            {
                                                Field("rotatePlus90", &LevelWheelScript::rotatePlus90),
                                                Field("rotatingAmount", &LevelWheelScript::rotatingAmount),
                                                Field("startRotation", &LevelWheelScript::startRotation),
                                                Field("rotationTime", &LevelWheelScript::rotationTime),
                                            }),
        ComponentType::of<LevelFakeWheelScript>(
            "LevelFakeWheelScript",
            {
                Field("rotatePlus90", &LevelFakeWheelScript::rotatePlus90),
                Field("startRotation", &LevelFakeWheelScript::startRotation),
                Field("constantStartRotation", &LevelFakeWheelScript::constantStartRotation),
                Field("rotationTime", &LevelFakeWheelScript::rotationTime),
                Field("counter", &LevelFakeWheelScript::counter),
            }),

        // ---- lifts, movers, bridges, plates, teleports, boosters ----
        ComponentType::of<LevelLiftScript>("LevelLiftScript",
                                           {
                                               Field("startPosition", &LevelLiftScript::startPosition),
                                               Field("endPosition", &LevelLiftScript::endPosition),
                                               Field("isLiftActive", &LevelLiftScript::isLiftActive),
                                               Field("isOnStartPosition", &LevelLiftScript::isOnStartPosition),
                                               Field("speed", &LevelLiftScript::speed),
                                           }),
        ComponentType::of<LevelLiftMultiplePosScript>(
            "LevelLiftMultiplePosScript",
            {
                PathField("positions", &LevelLiftMultiplePosScript::positions, 2),
                Field("counter", &LevelLiftMultiplePosScript::counter),
                Field("speed", &LevelLiftMultiplePosScript::speed),
                Field("WaitingOnPosition", &LevelLiftMultiplePosScript::WaitingOnPosition),
                Field("WaitingTimeAtPosition", &LevelLiftMultiplePosScript::WaitingTimeAtPosition),
                Field("waitingTimeCounter", &LevelLiftMultiplePosScript::waitingTimeCounter),
                Field("waitNow", &LevelLiftMultiplePosScript::waitNow),
                Field("isLiftAtStartPos", &LevelLiftMultiplePosScript::isLiftAtStartPos),
                Field("isLiftActive", &LevelLiftMultiplePosScript::isLiftActive),
            },
            &PathOf<LevelLiftMultiplePosScript>),
        WaypointMoverRow<LevelMovingPlatformScript>("LevelMovingPlatformScript"),
        WaypointMoverRow<LevelMorePositionsMovingObjectScript>("LevelMorePositionsMovingObjectScript"),
        WaypointMoverRow<LevelMovingGroundStayParentScript>("LevelMovingGroundStayParentScript"),
        ComponentType::of<LevelMovingPlatformDispenserScript>(
            "LevelMovingPlatformDispenserScript",
            {
                TemplateField("movingPlatform", &LevelMovingPlatformDispenserScript::movingPlatform),
                Field("speedTimeTillArrival", &LevelMovingPlatformDispenserScript::speedTimeTillArrival),
                Field("frequencyOfInstantiation", &LevelMovingPlatformDispenserScript::frequencyOfInstantiation),
                Field("endPosOfPlatform", &LevelMovingPlatformDispenserScript::endPosOfPlatform),
            },
            &LevelMovingPlatformDispenserScript::Problem),
        ComponentType::of<LevelBadObjectMovingScript>(
            "LevelBadObjectMovingScript",
            {
                Field("startPosition", &LevelBadObjectMovingScript::startPosition),
                Field("endPosition", &LevelBadObjectMovingScript::endPosition),
                Field("isOnStartPosition", &LevelBadObjectMovingScript::isOnStartPosition),
                Field("speed", &LevelBadObjectMovingScript::speed),
            }),
        ComponentType::of<LevelButtonActiveMovingScript>(
            "LevelButtonActiveMovingScript",
            {
                Field("worldStartPosition", &LevelButtonActiveMovingScript::worldStartPosition),
                Field("localEndPosition", &LevelButtonActiveMovingScript::localEndPosition),
                Field("moveTimeTowardsPlayer", &LevelButtonActiveMovingScript::moveTimeTowardsPlayer),
                Field("moveTimeBackToStart", &LevelButtonActiveMovingScript::moveTimeBackToStart),
                Field("waitTillMoveTime", &LevelButtonActiveMovingScript::waitTillMoveTime),
                Field("moveChildBackToStart", &LevelButtonActiveMovingScript::moveChildBackToStart),
            },
            &LevelButtonActiveMovingScript::Problem),
        ComponentType::of<LevelBridgeScript>("LevelBridgeScript",
                                             {
                                                 Field("localEndPosition", &LevelBridgeScript::localEndPosition),
                                                 Field("moveTime", &LevelBridgeScript::moveTime),
                                                 Field("childMoved", &LevelBridgeScript::childMoved),
                                             },
                                             &LevelBridgeScript::Problem),
        ComponentType::of<LevelTeleportScript>("LevelTeleportScript",
                                               {
                                                   Field("endPosition", &LevelTeleportScript::endPosition),
                                               }),
        ComponentType::of<JumpBoosterScript>("JumpBoosterScript",
                                             {
                                                 Field("jumpDirection", &JumpBoosterScript::jumpDirection),
                                                 Field("numberOfFields", &JumpBoosterScript::numberOfFields),
                                                 Field("jumpSpeed", &JumpBoosterScript::jumpSpeed),
                                             }),

        // ---- spiked-ball dispensers ----
        ComponentType::of<LevelSpikedBallDispenserScript>(
            "LevelSpikedBallDispenserScript",
            {
                TemplateField("spikedBallPrefab", &LevelSpikedBallDispenserScript::spikedBallPrefab),
                Field("TimeBetweenDispense", &LevelSpikedBallDispenserScript::TimeBetweenDispense),
                Field("ballSpeed", &LevelSpikedBallDispenserScript::ballSpeed),
                Field("timeTillDestroyBall", &LevelSpikedBallDispenserScript::timeTillDestroyBall),
                Field("direction", &LevelSpikedBallDispenserScript::direction),
                Field("timer", &LevelSpikedBallDispenserScript::timer),
            },
            &LevelSpikedBallDispenserScript::Problem),
        ComponentType::of<LevelSalvoSpikedBallDispenserScript>(
            "LevelSalvoSpikedBallDispenserScript",
            {
                TemplateField("smallSpikedCube", &LevelSalvoSpikedBallDispenserScript::smallSpikedCube),
                Field("TimeBetweenDispense", &LevelSalvoSpikedBallDispenserScript::TimeBetweenDispense),
                Field("ballSpeed", &LevelSalvoSpikedBallDispenserScript::ballSpeed),
                Field("timeTillDestroyBall", &LevelSalvoSpikedBallDispenserScript::timeTillDestroyBall),
                Field("amountOfDispensedBalls", &LevelSalvoSpikedBallDispenserScript::amountOfDispensedBalls),
                Field("pauseBetweenEachSalvoShot", &LevelSalvoSpikedBallDispenserScript::pauseBetweenEachSalvoShot),
                Field("direction", &LevelSalvoSpikedBallDispenserScript::direction),
                Field("salvoShootingIsActive", &LevelSalvoSpikedBallDispenserScript::salvoShootingIsActive),
                Field("localSalvoShotCounter", &LevelSalvoSpikedBallDispenserScript::localSalvoShotCounter),
                Field("timer", &LevelSalvoSpikedBallDispenserScript::timer),
            },
            &LevelSalvoSpikedBallDispenserScript::Problem),
        ComponentType::of<LevelMovingSpikedBallDispenserScript>(
            "LevelMovingSpikedBallDispenserScript",
            Then(AlwaysRestingWaypointFields(),
                 {
                     TemplateField("spikedBallPrefab", &LevelMovingSpikedBallDispenserScript::spikedBallPrefab),
                     Field("ballSpeed", &LevelMovingSpikedBallDispenserScript::ballSpeed),
                     Field("timeTillDestroyBall", &LevelMovingSpikedBallDispenserScript::timeTillDestroyBall),
                     Field("direction", &LevelMovingSpikedBallDispenserScript::direction),
                 }),
            &LevelMovingSpikedBallDispenserScript::Problem),
        ComponentType::of<LevelThrowSpikedBallDispenserScript>(
            "LevelThrowSpikedBallDispenserScript",
            {
                TemplateField("spikedBallPrefab", &LevelThrowSpikedBallDispenserScript::spikedBallPrefab),
                Field("TimeBetweenDispense", &LevelThrowSpikedBallDispenserScript::TimeBetweenDispense),
                Field("ballSpeed", &LevelThrowSpikedBallDispenserScript::ballSpeed),
                Field("torquePower", &LevelThrowSpikedBallDispenserScript::torquePower),
                Field("timeTillDestroyBall", &LevelThrowSpikedBallDispenserScript::timeTillDestroyBall),
                Field("landingZone", &LevelThrowSpikedBallDispenserScript::landingZone),
                Field("jumpTime", &LevelThrowSpikedBallDispenserScript::jumpTime),
                Field("direction", &LevelThrowSpikedBallDispenserScript::direction),
                Field("timer", &LevelThrowSpikedBallDispenserScript::timer),
            },
            &LevelThrowSpikedBallDispenserScript::Problem),

        // ---- traps and breaking grounds ----
        ComponentType::of<LevelSmashNeedlesScript>(
            "LevelSmashNeedlesScript",
            {
                Field("pauseBetweenSmash", &LevelSmashNeedlesScript::pauseBetweenSmash),
                Field("yRotation", &LevelSmashNeedlesScript::yRotation),
                Field("timeBeforeFirstStart", &LevelSmashNeedlesScript::timeBeforeFirstStart),
            }),
        ComponentType::of<LevelSmashNeedlesTripleHitScript>(
            "LevelSmashNeedlesTripleHitScript",
            {
                Field("pauseBetweenSmash", &LevelSmashNeedlesTripleHitScript::pauseBetweenSmash),
                Field("yRotation", &LevelSmashNeedlesTripleHitScript::yRotation),
                Field("timeBeforeFirstStart", &LevelSmashNeedlesTripleHitScript::timeBeforeFirstStart),
                Field("counter", &LevelSmashNeedlesTripleHitScript::counter),
            }),
        ComponentType::of<LevelHammerScript>(
            "LevelHammerScript",
            {
                Field("pauseBeforeStart", &LevelHammerScript::pauseBeforeStart),
                Field("TimeBetweenHammerHit", &LevelHammerScript::TimeBetweenHammerHit),
                Field("YRotationOfHammer", &LevelHammerScript::YRotationOfHammer),
                Field("rotationSpeed", &LevelHammerScript::rotationSpeed),
            },
            &LevelHammerScript::Problem),
        ComponentType::of<LevelActivatorSpikesScript>(
            "LevelActivatorSpikesScript",
            {
                Field("Child0IsUpNow", &LevelActivatorSpikesScript::Child0IsUpNow),
            },
            &LevelActivatorSpikesScript::Problem),
        ComponentType::of<LevelFallingDiceScript>(
            "LevelFallingDiceScript",
            {
                Field("rotationSpeed", &LevelFallingDiceScript::rotationSpeed),
                Field("YRotationOfDice", &LevelFallingDiceScript::YRotationOfDice),
                Field("TimeTillMoveBack", &LevelFallingDiceScript::TimeTillMoveBack),
                Field("TimeToMoveBack", &LevelFallingDiceScript::TimeToMoveBack),
            },
            &LevelFallingDiceScript::Problem),
        ComponentType::of<LevelBreakableGroundScript>(
            "LevelBreakableGroundScript",
            {
                Field("fallDirection", &LevelBreakableGroundScript::fallDirection),
                Field("shakeDuration", &LevelBreakableGroundScript::shakeDuration),
            },
            &LevelBreakableGroundScript::Problem),
        ComponentType::of<LevelOutOffGroundScript>(
            "LevelOutOffGroundScript",
            Then(
                {
                    Field("endYPos", &LevelOutOffGroundScript::endYPos),
                    Field("timeToMoveOutOffGround", &LevelOutOffGroundScript::timeToMoveOutOffGround),
                    Field("timeTillDestroy", &LevelOutOffGroundScript::timeTillDestroy),
                    Field("moveNow", &LevelOutOffGroundScript::moveNow),
                },
                WaypointFields()),
            &PathOf<LevelOutOffGroundScript>),
        ComponentType::of<LevelTimerGroundScript>(
            "LevelTimerGroundScript",
            {
                Field("timeTillGroundMovesBack", &LevelTimerGroundScript::timeTillGroundMovesBack),
                Field("localMoveBackPosition", &LevelTimerGroundScript::localMoveBackPosition),
                Field("localEndPosition", &LevelTimerGroundScript::localEndPosition),
            },
            &LevelTimerGroundScript::Problem),
        ComponentType::of<LevelTimerGroundClockHandScript>(
            "LevelTimerGroundClockHandScript",
            {
                Field("timeTillGroundMovesBack", &LevelTimerGroundClockHandScript::timeTillGroundMovesBack),
            }),

        // ---- number puzzle ----
        ComponentType::of<LevelFourNumberChildScript>(
            "LevelFourNumberChildScript",
            {
                Field("timeTillSwitch", &LevelFourNumberChildScript::timeTillSwitch),
                Field("startNumber", &LevelFourNumberChildScript::startNumber),
                Field("childNumber", &LevelFourNumberChildScript::childNumber),
                Field("currentNumber", &LevelFourNumberChildScript::currentNumber),
                Field("isTouched", &LevelFourNumberChildScript::isTouched),
            },
            &LevelFourNumberChildScript::Problem),
        ComponentType::of<LevelFourNumberScript>(
            "LevelFourNumberScript",
            {
                Field("amountOfNumberChildren", &LevelFourNumberScript::amountOfNumberChildren),
                Field("worldEndPositionOfBridge", &LevelFourNumberScript::worldEndPositionOfBridge),
                Field("numberOfChild00", &LevelFourNumberScript::numberOfChild00),
                Field("numberOfChild01", &LevelFourNumberScript::numberOfChild01),
                Field("numberOfChild02", &LevelFourNumberScript::numberOfChild02),
                Field("numberOfChild03", &LevelFourNumberScript::numberOfChild03),
            },
            &LevelFourNumberScript::Problem),
    };
    // `all` must stay below `rows`, because its initialiser reads that table. The lambda captures
    // nothing and needs to capture nothing: `rows` has static storage, so it can be named
    // directly. Being called on the spot, the lambda lets a const static be filled by a loop, and
    // it runs a single time.
    static const ComponentTable all = [] {
        // This is a copy, so `rows` stays whole and in memory next to the table that is handed
        // out. The rows written above keep their places at the front and the boss rows follow.
        ComponentTable t = rows;
        // The rows are taken by non-const reference and moved out, which leaves the entries of the
        // list being walked in a moved-from state; since this runs once, they are not read here
        // again. Names are not compared with those already in `t`, so a boss row must not reuse
        // the name of a type listed above: both rows would then stand in the table under one name.
        for (ComponentType& boss : BossComponentTypes()) t.push_back(std::move(boss));
        // Returned by value into the static, after which no row is added or moved. Pointers to
        // rows and to their fields therefore stay good, which would not hold if the vector could
        // still grow.
        return t;
    }();
    // The joined table is the one to return; `rows` alone would make the boss components unknown
    // to the reader, and files that place them would be refused.
    return all;
}

}  // namespace levels
