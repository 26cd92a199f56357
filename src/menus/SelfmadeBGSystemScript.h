#pragma once
// The floating cubes behind the menus. Three waves of cubes, started 0, 2 and 4 s after the scene
// starts, each on the same cycle of about 6 s: placed at random on the plane z = 130 of this
// object's frame, grown to scale 3 in 2 s, spun every 2 s, shrunk away from 4 s on and, just
// after 6 s, placed again elsewhere in a new colour. The cubes are made once when the scene
// starts and recycled for the life of the scene: no cycle makes or destroys an object.
//
// Everything it uses is set on its scene object: the nine cube templates, the holder the placed
// cubes hang under, the eight colour materials and the grey one, and the three arrays, whose
// lengths are the numbers of cubes of the waves.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

class SelfmadeBGSystemScript : public engine::Behaviour<SelfmadeBGSystemScript> {
public:
    using Object = engine::Ref<engine::GameObject>;
    using MaterialRef = std::shared_ptr<engine::Material>;

    Object bgCube;
    Object bgCube02;
    Object bgCube03;
    Object bgCube04;
    Object bgCube05;
    Object bgCube06;
    Object bgCube07;
    Object bgCube08;
    Object bgCube09;
    // The cube made last; nothing reads it.
    Object localCube;
    Object bgCubesHolder;
    MaterialRef red;
    MaterialRef green;
    MaterialRef blue;
    MaterialRef yellow;
    MaterialRef tourquois;
    MaterialRef violet;
    MaterialRef pink;
    MaterialRef orange;
    MaterialRef grey;
    std::vector<Object> cubeArray01;
    std::vector<Object> cubeArray02;
    std::vector<Object> cubeArray03;
    float rotaTimer01 = 0;
    float scaleTimer01 = 0;
    float setToGreyTimer = 0;
    float rotaTimer02 = 0;
    float scaleTimer02 = 0;
    float rotaTimer03 = 0;
    float scaleTimer03 = 0;
    bool cubeDescaled01 = false;
    bool isSetToGrey = false;
    bool cubeDescaled02 = false;
    bool cubeDescaled03 = false;
    bool activatedArray02 = false;
    bool activatedArray03 = false;

    static const engine::MethodTable<SelfmadeBGSystemScript>& methods();

    void start() override;
    void fixedUpdate() override;

    // Greys every cube's own renderer; re-placed cubes then keep their colour.
    void SetCubesToGrey();

private:
    // The members that tell the three waves apart.
    struct Wave {
        std::vector<Object> SelfmadeBGSystemScript::*cubes;
        float SelfmadeBGSystemScript::*rotaTimer;
        float SelfmadeBGSystemScript::*scaleTimer;
        bool SelfmadeBGSystemScript::*descaled;
    };
    static const Wave& Wave01();
    static const Wave& Wave02();
    static const Wave& Wave03();

    void ActivateArray02();
    void ActivateArray03();
    // One of the nine templates, each with the chance 1/9.
    Object GetBGCube();
    void InstantiateCubes(const Wave& w);
    void SetCubePositionAndRotation(const Wave& w);
    void SetCubeLerpRotation(const Wave& w);
    void SetCubeScale(const Wave& w);
    void SetCubeDescale(const Wave& w);
    void SetCubeColor(const Wave& w);
    void StartWave(const Wave& w);
    void StepWave(const Wave& w, float dt);
};
