#pragma once
// A pressure plate: while the character stands on it ("Bridge" landing) its child 0 moves out
// to `localEndPosition` over `moveTimeTowardsPlayer`; once the character has left, it waits
// `waitTillMoveTime` and brings the child back to `worldStartPosition` at `moveTimeBackToStart`
// units a second. A landing during that wait cancels the return, so the plate stays out under
// a character that came back.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelButtonActiveMovingScript : public engine::Behaviour<LevelButtonActiveMovingScript> {
public:
    static const engine::MethodTable<LevelButtonActiveMovingScript>& methods();

    engine::Vec3 worldStartPosition;
    engine::Vec3 localEndPosition;
    float moveTimeTowardsPlayer = 0;
    // A speed, units per second.
    float moveTimeBackToStart = 0;
    float waitTillMoveTime = 0;
    bool moveChildBackToStart = false;

    void update() override;
    void MoveChildTowardsPlayer();
    void MoveChildBackToStart();
    void MoveChildToStartPosition();
    void MoveChildToEndPosition();

    static std::string Problem(const LevelButtonActiveMovingScript& plate);
};
