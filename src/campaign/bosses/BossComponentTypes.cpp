#include "campaign/bosses/BossComponentTypes.h"

#include "campaign/bosses/BossClipPlayer.h"
#include "campaign/bosses/LevelBoss01Script.h"
#include "platform/physics/NavAgent.h"
#include "player/RotateYScript.h"

namespace levels {

ComponentTable BossComponentTypes() {
    return {
        // ---- what boss templates carry ----
        ComponentType::of<BossClipPlayer>("ClipPlayer",
                                          {
                                              Field("length", &BossClipPlayer::length),
                                              Field("loop", &BossClipPlayer::loop),
                                              Field("positions", &BossClipPlayer::positions),
                                              Field("rotations", &BossClipPlayer::rotations),
                                              Field("scales", &BossClipPlayer::scales),
                                          }),
        ComponentType::of<engine::NavAgent>("NavAgent",
                                            {
                                                Field("speed", &engine::NavAgent::speed),
                                                Field("acceleration", &engine::NavAgent::acceleration),
                                                Field("angularSpeed", &engine::NavAgent::angularSpeed),
                                                Field("stoppingDistance", &engine::NavAgent::stoppingDistance),
                                            }),
        ComponentType::of<RotateYScript>("RotateYScript", {}),

        // ---- the bosses ----
        ComponentType::of<LevelBoss01Script>(
            "LevelBoss01Script",
            {
                TemplateField("bossDrill", &LevelBoss01Script::bossDrill),
                TemplateField("wallLeft", &LevelBoss01Script::wallLeft),
                TemplateField("wallRight", &LevelBoss01Script::wallRight),
                TemplateField("wallUp", &LevelBoss01Script::wallUp),
                TemplateField("wallDown", &LevelBoss01Script::wallDown),
                TemplateField("rustlingGround", &LevelBoss01Script::rustlingGround),
                TemplateField("cubeGroundWalls", &LevelBoss01Script::cubeGroundWalls, true),
            }),
    };
}

}  // namespace levels
