#include "campaign/BossProgressHooks.h"

namespace boss_hooks {

const Table& Rows() {
    // No shipped boss of this build is driven by the decider yet.
    static const Table rows;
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
