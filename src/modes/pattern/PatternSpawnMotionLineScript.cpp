/*
 * The rise starts as a tween and a timed call by name starts the settling, so the two legs never
 * drive the height together.
 */
#include "modes/pattern/PatternSpawnMotionLineScript.h"

#include "platform/tween/Tween.h"

const engine::MethodTable<PatternSpawnMotionLineScript>& PatternSpawnMotionLineScript::methods() {
    static const engine::MethodTable<PatternSpawnMotionLineScript> t{
        {"MoveLine", &PatternSpawnMotionLineScript::MoveLine},
        {"MoveBack", &PatternSpawnMotionLineScript::MoveBack},
    };
    return t;
}

void PatternSpawnMotionLineScript::start() {
    moveTime = 0.5f;
    MoveLine();
}

void PatternSpawnMotionLineScript::MoveLine() {
    // With delay 0.2 the row rises from 0.2 s to 0.7 s, then settles until 1.2 s.
    engine::Tween::moveLocalY(gameObject(), kRiseHeight, moveTime).delay(delay);
    // The leg's start delay is not added: the settle tween waits the same delay again.
    invoke("MoveBack", moveTime);
}

void PatternSpawnMotionLineScript::MoveBack() {
    engine::Tween::moveLocalY(gameObject(), kRestHeight, moveTime).delay(delay);
}
