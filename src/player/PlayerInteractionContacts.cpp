// The contact handlers of the character: each contact is dispatched on the other object's tag.
// Cubes, deadly objects, paint cells and the Swapped finish are decided here; pick-ups and
// obstacles are handed to their implementers.
#include <array>
#include <string>

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "player/CampaignControllerLink.h"
#include "player/ColoredCubeScript.h"
#include "player/LinkLookup.h"
#include "player/ObstacleContactLink.h"
#include "player/PaintCellLink.h"
#include "player/PaintControllerLink.h"
#include "player/PickUpContactLink.h"
#include "player/PlayerInteraction.h"
#include "player/SnakeCubeLink.h"

namespace {

// A tag must stand here to reach PickUp. One that is left out falls through onTriggerEnter with no
// effect and no log line.
constexpr std::array<std::string_view, 9> kPickUpTags = {"Coin",
                                                         "magnet",
                                                         "colorBomb",
                                                         "negativBomb",
                                                         "paintbrush",
                                                         "highscoreMultiplier",
                                                         "highscorePatternMultiplier",
                                                         "highscorePointer",
                                                         "clock"};

bool IsPickUp(std::string_view tag) {
    // The match is exact, including case: "Coin" is found, "coin" is not.
    for (std::string_view t : kPickUpTags)
        if (t == tag) return true;
    return false;
}

void Missing(std::string_view what, std::string_view tag) {
    // The key joins what is missing with the tag, so "the pick-up/magnet" and "the pick-up/clock"
    // are reported separately, while repeated contacts with the same tag do not flood the log.
    engine::Log::once(std::string(what) + "/" + std::string(tag), "PlayerInteraction: nothing in the scene takes " +
                                                                      std::string(what) + " of \"" + std::string(tag) +
                                                                      "\"; the contact does nothing");
}

}  // namespace

// ---- dispatch ------------------------------------------------------------------------------------

void PlayerInteraction::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& g = other.gameObject();
    const std::string& tag = g.tag();

    // KindOfTag gives 0 for a tag that is not a cube's, so the condition both recognises the cube
    // and keeps its kind for the colour comparison.
    if (const int kind = ColoredCubeScript::KindOfTag(tag)) {
        CubeLanding(g, kind);
        return;
    }
    // Both tags kill as triggers, but onCollisionEnter knows just "Death"; a solid object tagged
    // "DieNow" does nothing there.
    if (tag == "DieNow" || tag == "Death") {
        Deadly(tag);
        return;
    }
    engine::World* world = gameObject().world();
    if (tag == "LandingSpotHelper" || tag == "OutOffGround" || tag == "StayParentReset" || tag == "FourNumber") {
        // Riding needs the campaign movement; without it there is nothing to leave.
        if (tag == "StayParentReset" && !pLM) return;
        // The search is given the character's own object as well as the world, because the
        // implementer may sit on either. "OutOffGround" goes to OutOffGroundEntered here and to
        // OutOffGroundHit when it is a solid collision.
        auto* obstacles = player_links::Find<ObstacleContactLink>(&gameObject(), world);
        if (!obstacles) return Missing("the obstacle contact", tag);
        if (tag == "LandingSpotHelper")
            obstacles->LandingSpotHelper(*this, g);
        else if (tag == "OutOffGround")
            obstacles->OutOffGroundEntered(*this, g);
        else if (tag == "StayParentReset")
            obstacles->StayParentReset(*this, g);
        else
            obstacles->FourNumber(*this, g);
        return;
    }
    if (IsPickUp(tag)) {
        auto* pickUps = player_links::Find<PickUpContactLink>(&gameObject(), world);
        if (!pickUps) return Missing("the pick-up", tag);
        pickUps->PickUp(*this, g, tag);
    }
}

void PlayerInteraction::onCollisionEnter(const engine::Collision& c) {
    if (!c.collider) return;
    engine::GameObject& g = c.gameObject();
    const std::string& tag = g.tag();

    if (tag == "2DColorableSprite" || tag == "2DColorableNumberSprite") {
        PaintCell(g);
        return;
    }
    // This list is the gate to the branches below, whose last else serves "OutOffGround". A tag
    // added here without a branch of its own would therefore run OutOffGroundHit.
    static constexpr std::array<std::string_view, 8> kObstacleTags = {
        "Lift", "LiftNoPosHelp", "JumpBooster", "StayParent", "Teleport", "Wheel", "Bridge", "OutOffGround"};
    for (std::string_view t : kObstacleTags) {
        if (tag != t) continue;
        // The booster and the moving ground drive the campaign movement; without it they do nothing.
        if ((tag == "JumpBooster" || tag == "StayParent") && !pLM) return;
        // Looked up after a tag has matched, so contacts with other objects cost no search.
        auto* obstacles = player_links::Find<ObstacleContactLink>(&gameObject(), gameObject().world());
        if (!obstacles) return Missing("the obstacle contact", tag);
        if (tag == "Lift")
            obstacles->Lift(*this, g);
        else if (tag == "LiftNoPosHelp")
            obstacles->LiftNoPosHelp(*this, g);
        else if (tag == "JumpBooster")
            obstacles->JumpBooster(*this, g);
        else if (tag == "StayParent")
            obstacles->StayParent(*this, g);
        else if (tag == "Teleport")
            obstacles->Teleport(*this, g);
        else if (tag == "Wheel")
            obstacles->Wheel(*this, g);
        else if (tag == "Bridge")
            obstacles->Bridge(*this, g);
        else
            obstacles->OutOffGroundHit(*this, g);
        return;
    }
    if (tag == "Death") {
        Deadly(tag);
        return;
    }
    if (tag == "SwappedFinish") SwappedFinish();
}

void PlayerInteraction::onCollisionExit(const engine::Collision& c) {
    if (!c.collider) return;
    engine::GameObject& g = c.gameObject();
    // Of the obstacle tags, just the bridge is told when the character leaves it.
    if (g.tag() != "Bridge") return;
    auto* obstacles = player_links::Find<ObstacleContactLink>(&gameObject(), gameObject().world());
    if (!obstacles) return Missing("the end of the obstacle contact", g.tag());
    obstacles->BridgeLeft(*this, g);
}

// ---- cubes ---------------------------------------------------------------------------------------

void PlayerInteraction::CubeLanding(engine::GameObject& cube, int kind) {
    // A run this character has ended fills nothing more, so no decider can win it afterwards.
    if (playerDied) return;
    auto* script = cube.getComponent<ColoredCubeScript>();
    if (!script) {
        engine::Log::once("cube without script/" + cube.tag(),
                          "PlayerInteraction: a \"" + cube.tag() + "\" object has no ColoredCubeScript; ignored");
        return;
    }
    // A filled cube is done. Without this check, touching it again would lower cubeNumberTillWin
    // twice for one cube.
    if (script->touched) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;

    // The paintbrush fills a cube whatever colour the character has, even none, and gives it the
    // cube's own colour. The flag is read before the charge is taken, so this cube is filled even
    // if that call ends the paintbrush.
    if (gm->isPaintbrushActiavted) {
        gm->PaintbrushSubtractAndCheck();
        FillCube(cube, *script, kind);
        FilledCubeEffect(cube, *script, *gm);
        return;
    }
    // With code 3, a cube of kind 3 is filled and one of kind 5 goes on to the wrong-colour rules
    // below.
    if (playerColor == kind) {
        FillCube(cube, *script, kind);
        FilledCubeEffect(cube, *script, *gm);
        return;
    }
    // A wrong colour. In Pattern mode it is harmless while no board round runs.
    const std::string cause = "a wrong colour on \"" + cube.tag() + "\"";
    // The flags are tried in order and the first match decides how the run ends. If none is set,
    // the cube stays untouched and can still be filled later with the right colour.
    if (gm->isPatternRoundStarted || gm->snakeGame) {
        playerDied = true;
        EndRun(false, cause);
    } else if (gm->levelGame) {
        playerDied = true;
        EndRun(true, cause);
    } else if (gm->swappedGame) {
        playerDied = true;
        EndRun(false, cause);
    }
}

void PlayerInteraction::FillCube(engine::GameObject& cube, ColoredCubeScript& script, int kind) {
    auto* renderer = cube.getComponent<engine::MeshRenderer>();
    if (MaterialRef filled = FilledMaterial(kind); renderer && filled) renderer->setMaterial(filled);
    // Set even if the renderer or the material is missing, so a cube that cannot change its look
    // still counts as filled.
    script.touched = true;
}

void PlayerInteraction::FilledCubeEffect(engine::GameObject& cube, ColoredCubeScript& script, GameManager& gm) {
    // Pick-ups that a spawner hung on the cube stay where they are when it sinks or vanishes.
    auto detachChildren = [&cube] {
        while (cube.childCount() > 0) cube.child(0).setParent(nullptr, true);
    };
    if (gm.endlessGame) {
        // Must come before MoveDown, or the children would go along with the cube. The helper
        // takes child 0 until none is left, because each release shortens the list.
        detachChildren();
        script.MoveDown();
        // Lowered before the check, so the decider already counts this cube: with 1 left it sees
        // 0.
        gm.cubeNumberTillWin -= 1;
        gm.CheckIfEndlessLevelDone();
    } else if (gm.snakeGame) {
        // No object is passed, so just the world is searched. If nothing there makes the next
        // cube, the score still rises and this cube still moves down.
        if (auto* snake = player_links::Find<SnakeCubeLink>(nullptr, gameObject().world()))
            snake->GenerateCube();
        else
            Missing("the next Snake cube", cube.tag());
        gm.IncreaseSnakeHighscore();
        script.MoveDown();
    } else if (gm.levelGame) {
        detachChildren();
        script.MoveDown();
        // The count drops even when no campaign controller is found to judge it; in that case the
        // log names the gap.
        gm.cubeNumberTillWin -= 1;
        if (auto* campaign = player_links::Find<CampaignControllerLink>(nullptr, gameObject().world()))
            campaign->CheckIfLevelDone();
        else
            Missing("the level decider", cube.tag());
    } else if (gm.swappedGame) {
        // Filled by a match or by the paintbrush alike: the cube hides, nothing is counted.
        script.MoveDown();
    }
}

// ---- deadly objects, paint cells, the Swapped finish -----------------------------------------------

void PlayerInteraction::Deadly(std::string_view tag) {
    // Several deadly objects can be touched in quick succession; the first one ends the run and
    // the rest are ignored.
    if (playerDied) return;
    playerDied = true;
    EndRun(true, "a \"" + std::string(tag) + "\" object");
}

void PlayerInteraction::PaintCell(engine::GameObject& cell) {
    auto* state = cell.getComponent<PaintCellLink>();
    auto* sprite = cell.getComponent<engine::SpriteRenderer>();
    // Both are needed: the cell component remembers whether the cell is painted, the sprite
    // carries its colour.
    if (!state || !sprite) {
        engine::Log::once("paint cell/" + cell.tag(), "PlayerInteraction: a \"" + cell.tag() +
                                                          "\" object lacks its cell component or sprite; ignored");
        return;
    }
    // A painted cell reacts to the eraser alone, so it has to be erased before it can take another
    // colour.
    if (state->touched) {
        if (playerColor == eraserColorCode) {
            // The first child and the cell's sprite trade places: erasing shows the child and
            // hides the sprite, painting does the reverse. A cell without children just changes
            // its sprite's colour.
            if (cell.childCount() > 0) {
                cell.child(0).setActive(true);
                sprite->setEnabled(false);
            }
            sprite->setColor(engine::Color::white());
            state->touched = false;
        }
    } else if (playerColor != 0 && playerColor != eraserColorCode) {
        // The painted colour is the one the current-colour image shows.
        const GameManager* gm = GameManager::instance.get();
        const engine::Image* image = gm ? gm->currentPaintColorImage.get() : nullptr;
        if (image) {
            if (cell.childCount() > 0) {
                cell.child(0).setActive(false);
                sprite->setEnabled(true);
            }
            sprite->setColor(image->color());
            // Set in this branch alone, so a cell that could not be painted for want of an image
            // stays open for a later try.
            state->touched = true;
        } else {
            engine::Log::once("paint cell/no image", "PlayerInteraction: no current-colour image to paint with");
        }
    }
    if (auto* paint = player_links::Find<PaintControllerLink>(nullptr, gameObject().world())) {
        // Read after the painting or erasing above, so the new colour is passed on. It also runs
        // when nothing changed: stepping on a painted cell with another colour reports the colour
        // already there.
        const engine::Color c = sprite->color();
        paint->SetColorOf_ColorOfGroundButton(c.r, c.g, c.b, c.a);
    } else {
        Missing("the ground colour", cell.tag());
    }
}

void PlayerInteraction::SwappedFinish() {
    // Reaching the finish neither sets playerDied nor calls EndRun; what follows is left to the
    // campaign controller.
    if (auto* campaign = player_links::Find<CampaignControllerLink>(nullptr, gameObject().world()))
        campaign->SwappedChallengeFinished();
    else
        Missing("the Swapped finish", "SwappedFinish");
}
