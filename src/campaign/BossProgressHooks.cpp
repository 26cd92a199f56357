#include "campaign/BossProgressHooks.h"

#include "campaign/bosses/LevelBoss05Script.h"
#include "platform/core/Log.h"

namespace boss_hooks {

const Table& Rows() {
    static const Table rows = {
        // Level 25: every fill that does not win makes the cactus angry.
        {25, kAnyCount, "boss 05 gets angry",
         [](GameManager&) {
             if (LevelBoss05Script* boss = LevelBoss05Script::instance.get())
                 boss->GetAngry();
             else
                 engine::Log::once("level 25 without boss", "boss hooks: level 25 has no LevelBoss05Script");
         }},
    };
    return rows;
}

int Dispatch(GameManager& gm, const Table& table, int level, int cubesLeft) {
    int acted = 0;
    for (const Row& row : table) {
        if (row.level != level) continue;
        if (row.cubesLeft != kAnyCount && row.cubesLeft != cubesLeft) continue;
        row.act(gm);
        ++acted;
    }
    return acted;
}

}  // namespace boss_hooks
