// The component types of the level files, one row each. An obstacle, a boss or any other
// component that level files place adds its row here (its fields with their setters, and the
// checks its values must pass once the file is built); the loader and the level checks know
// nothing else about it.
#include "campaign/LevelComponentRegistry.h"
#include "campaign/LevelPrefabScript.h"
#include "campaign/obstacles/LevelBadObjectMovingScript.h"
#include "campaign/obstacles/LevelBridgeScript.h"
#include "campaign/obstacles/LevelButtonActiveMovingScript.h"
#include "campaign/obstacles/LevelCoordinatedRotateZScript.h"
#include "campaign/obstacles/LevelFakeWheelScript.h"
#include "campaign/obstacles/LevelLiftMultiplePosScript.h"
#include "campaign/obstacles/LevelLiftScript.h"
#include "campaign/obstacles/LevelMorePositionsMovingObjectScript.h"
#include "campaign/obstacles/LevelMovingGroundStayParentScript.h"
#include "campaign/obstacles/LevelMovingPlatformDispenserScript.h"
#include "campaign/obstacles/LevelMovingPlatformScript.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "campaign/obstacles/LevelRotateZScript.h"
#include "campaign/obstacles/LevelTeleportScript.h"
#include "campaign/obstacles/LevelWheelAutomaticScript.h"
#include "campaign/obstacles/LevelWheelScript.h"
#include "player/JumpBoosterScript.h"

namespace levels {

namespace {

template <class T>
std::string PathOf(const T& c) {
    return c.PathProblem();
}

// The fields every waypoint mover shares, in their order.
std::vector<LevelField> WaypointFields() {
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

template <class T>
ComponentType WaypointMoverRow(std::string name) {
    return ComponentType::of<T>(std::move(name), WaypointFields(), &PathOf<T>);
}

}  // namespace

const ComponentTable& ComponentTypes() {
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
    };
    return rows;
}

}  // namespace levels
