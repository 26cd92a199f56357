#pragma once
// What every boss does the same way: it reaches the controller, the camera rig and the character
// of the current scene, places its templates, and opens and closes its intro video. A missing
// controller, camera or character is logged once per kind and the step goes on without it.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class CameraFollowScript;
class GameManager;

namespace bosses {

GameManager* Controller();
CameraFollowScript* Camera();
engine::GameObject* Character();

// Whether the level's run has been won or lost in this load. From then on the bosses leave the
// character alone: their later steps neither move it nor give it its movement back.
bool RunEnded();
// The character's campaign movement switched on (not once the run has ended) or off.
void SetCharacterMovement(bool on);
// The character's world position, or the origin without one.
engine::Vec3 CharacterPosition();

// A copy of `source` in the boss's world at `position` with the Euler angles `rotation`; none
// (logged with `what`) while the template is missing.
engine::Ref<engine::GameObject> Place(engine::Component& boss, const engine::Ref<engine::GameObject>& source,
                                      engine::Vec3 position, engine::Vec3 rotation, std::string_view what);
// Destroys `obj` now or `delay` seconds from now, if it still lives.
void Remove(const engine::Ref<engine::GameObject>& obj, float delay = 0);

// The start of the intro video: no input, the level interface hidden, the camera off the
// character and on to the boss's intro pose (`introFlag`).
void BeginVideo(bool CameraFollowScript::*introFlag);
// The camera follows the character again, looking down.
void CameraBack();
// The round start: the level interface back, then the controller's start of the round.
void StartRound();

// The animation player on `obj` (any clip player) switched on or off; logged when it has none.
void SetAnimation(engine::GameObject* obj, bool on, std::string_view what);

}  // namespace bosses
