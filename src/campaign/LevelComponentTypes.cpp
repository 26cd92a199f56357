// The component types of the level files, one row each. An obstacle, a boss or any other
// component that level files place adds its row here (its fields with their setters); the loader
// and the level checks know nothing else about it.
#include "campaign/LevelComponentRegistry.h"
#include "campaign/LevelPrefabScript.h"

namespace levels {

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
    };
    return rows;
}

}  // namespace levels
