#include "campaign/BossProgressHooks.h"

#include "campaign/bosses/BossFrame.h"
#include "campaign/bosses/LevelBoss05Script.h"
#include "campaign/bosses/LevelBoss06Script.h"
#include "campaign/bosses/LevelBoss07Script.h"
#include "campaign/bosses/LevelBoss08Script.h"
#include "campaign/bosses/LevelBoss10Script.h"
#include "controller/GameManager.h"
#include "platform/core/Log.h"

namespace boss_hooks {

namespace {

LevelBoss06Script* LiveBoss06() {
    LevelBoss06Script* boss = LevelBoss06Script::instance.get();
    if (!boss) engine::Log::once("level 30 without boss", "boss hooks: level 30 has no LevelBoss06Script");
    return boss;
}

// Level 30: `act` on the boss; with `halt` the character stops hopping first, until the boss's
// next step has moved it on.
Row Boss06(int cubesLeft, std::string_view what, bool halt, std::function<void(LevelBoss06Script&)> act) {
    return {30, cubesLeft, what, [halt, act = std::move(act)](GameManager& gm) {
                LevelBoss06Script* boss = LiveBoss06();
                if (!boss) return;
                if (halt) gm.isGameStarted = false;
                act(*boss);
            }};
}

// A timed step of the boss, so that the boss's own cancelling cancels it too.
std::function<void(LevelBoss06Script&)> Step(const char* step, float delay) {
    return [step, delay](LevelBoss06Script& boss) { boss.invoke(step, delay); };
}

// Level 35: `act` on the boss, then the chains come every `interval` seconds.
Row Boss07(int cubesLeft, std::string_view what, float interval, std::function<void(LevelBoss07Script&)> act) {
    return {35, cubesLeft, what, [interval, act = std::move(act)](GameManager&) {
                LevelBoss07Script* boss = LevelBoss07Script::instance.get();
                if (!boss) {
                    engine::Log::once("level 35 without boss", "boss hooks: level 35 has no LevelBoss07Script");
                    return;
                }
                act(*boss);
                boss->chainIntervallTime = interval;
            }};
}

// Level 40: the canvas hidden and the character stopped, then the boss reads the count; the boss
// gives both back a second later. The first hook also takes the boss's title off the screen.
Row Boss08(int cubesLeft, std::string_view what, bool hideTitle) {
    return {40, cubesLeft, what, [hideTitle](GameManager& gm) {
                LevelBoss08Script* boss = LevelBoss08Script::instance.get();
                if (!boss) {
                    engine::Log::once("level 40 without boss", "boss hooks: level 40 has no LevelBoss08Script");
                    return;
                }
                gm.SwitchCanvasOff();
                if (hideTitle)
                    if (engine::GameObject* title = gm.bossLevelImageMid.get()) title->setActive(false);
                bosses::SetCharacterMovement(false);
                boss->CheckCubeNumberTillWin();
            }};
}

// Level 50: `act` on the boss, when there is one.
Row Boss10(int cubesLeft, std::string_view what, void (LevelBoss10Script::*act)()) {
    return {50, cubesLeft, what, [act](GameManager&) {
                if (LevelBoss10Script* boss = LevelBoss10Script::instance.get())
                    (boss->*act)();
                else
                    engine::Log::once("level 50 without boss", "boss hooks: level 50 has no LevelBoss10Script");
            }};
}

}  // namespace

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
        // Level 30: the arm rises when a small holder is filled; the big fights and round two
        // start at the ends of the groups.
        Boss06(88, "boss 06 raises its arm", false, Step("RiseArm", 1)),
        Boss06(80, "boss 06 raises its arm", false, Step("RiseArm", 1)),
        Boss06(72, "boss 06 prepares the first big fight", true, Step("PrepareForBigOne", 0.5f)),
        Boss06(48, "boss 06 starts round two", true, [](LevelBoss06Script& boss) { boss.StartRoundTwo(); }),
        Boss06(40, "boss 06 raises its arm", false, Step("RiseArm", 1)),
        Boss06(32, "boss 06 raises its arm", false, Step("RiseArm", 1)),
        Boss06(24, "boss 06 prepares the second big fight", true, Step("PrepareForBigTwo", 0.5f)),
        // Level 35: the boss jumps to the near end and lifts its second group, then back.
        Boss07(37, "boss 07 jumps forward and lifts its second group", 3.3f,
               [](LevelBoss07Script& boss) {
                   boss.JumpForward();
                   boss.CubeHolder02Rise();
               }),
        Boss07(20, "boss 07 jumps back", 2.7f, [](LevelBoss07Script& boss) { boss.JumpBack(); }),
        // Level 40: the fight moves to the big holder, back to the rows, and to the big holder again.
        Boss08(76, "boss 08 takes the fight to the big holder", true),
        Boss08(52, "boss 08 starts round two", false),
        Boss08(24, "boss 08 takes the fight to the big holder again", false),
        // Level 50: the white plates come when a big holder is filled; the grounds shake and
        // fall when the first plates are.
        Boss10(84, "boss 10 brings the first white plates", &LevelBoss10Script::ActivateWhitePlateHolder01),
        Boss10(68, "boss 10 shakes the grounds", &LevelBoss10Script::GroundsShake),
        Boss10(16, "boss 10 brings the second white plates", &LevelBoss10Script::ActivateWhitePlateHolder02),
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
