#pragma once
// The first Play's cinematic, on its set: about 24 s of named steps, each run by a delayed call
// of this component, that move the actors with tweens, step the camera through its intro shots,
// change the music and finally hand over to the tutorial level. It reads no input.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class VideoBeginVideoScript : public engine::Behaviour<VideoBeginVideoScript> {
public:
    using Object = engine::Ref<engine::GameObject>;
    static const engine::MethodTable<VideoBeginVideoScript>& methods();

    Object boss09;
    // Its first child's first child is the head that the scream and the leap turn.
    Object boss10;
    Object blueCube, greenCube, orangeCube, pinkCube, cyanCube, yellowCube, violetCube, pinkCube_1, yellowCube2,
        redcube2, orangecube2, greencube2, bluecube2;
    Object playerBucket, playerMuffin, playerDog, playerFourHat;
    // True while the four jump loops run.
    bool startRoutineOn = false;

    void start() override;

    // The jump loops.
    void BucketJump();
    void DogJumpRight();
    void DogJumpLeft();
    void FourHatJump();
    void MuffinJumpRight();
    void MuffinJumpLeft();
    // The chain.
    void BossAttack();
    void ScalePlayersUp();
    void ScalPlayersBack();
    void FourHatFleeing();
    void NextCamPos();
    void Boss10Attack();
    void CamShake();
    void FourHatSmashed();
    void Boss10Scream();
    void Boss10JumpAttack();
    void SuperCamShake();
    void ColorCubesJump();
    void BossJumpBackOnPlane();
    void MakeEveryoneChild();
    void BossMoveAway();
    void BeginVideoFinished();
};
