/*
 * Turns the colour buttons, paint tools and colour keys into one code, playerColor, and gives the
 * character and the current-colour image the look that goes with it. The contact handlers later
 * compare that code with a cube's kind, or test it before painting a cell. awake finds the
 * renderer and the body, and start chooses the movement component that the fall rule asks about
 * jumps. update reads the keys, then checks the body's speed until playerDied is set. A lost run
 * sets that flag before EndRun tells the GameManager, so later falls and deadly contacts don't end
 * it again.
 */
#include "player/PlayerInteraction.h"

#include <string>

#include "controller/GameManager.h"
#include "controller/PaintPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

engine::Singleton<PlayerInteraction> PlayerInteraction::instance;

const engine::MethodTable<PlayerInteraction>& PlayerInteraction::methods() {
    static const engine::MethodTable<PlayerInteraction> t{
        {"SetToStartColor", &PlayerInteraction::SetToStartColor},
        {"DeleteColorButton_isClicked", &PlayerInteraction::DeleteColorButton_isClicked},
        {"GetRigidbodyForEditorMode", &PlayerInteraction::GetRigidbodyForEditorMode},
    };
    return t;
}

// The colour buttons' handlers, by their names in the colour table, and the paint palette's.
const engine::GeneratedMethods<PlayerInteraction>& PlayerInteraction::generatedMethods() {
    static const engine::GeneratedMethods<PlayerInteraction> t = [] {
        engine::GeneratedMethods<PlayerInteraction> rows;
        // The colour is captured by value, so the stored handler does not depend on the loop's
        // row.
        for (const GameColourRow& row : kGameColourTable)
            rows.push_back({std::string(row.handler), [c = row.colour](PlayerInteraction& p) { p.PickColour(c); }});
        // These handlers keep just the code; PaintPaletteColour looks the colour up again when the
        // button is clicked.
        for (const PaletteColour& colour : PaintPalette::Colours())
            rows.push_back(
                {colour.playerHandler(), [code = colour.code()](PlayerInteraction& p) { p.PaintPaletteColour(code); }});
        return rows;
    }();
    return t;
}

// ---- lifecycle -----------------------------------------------------------------------------------

void PlayerInteraction::awake() {
    instance.claim(this);
    engine::MeshRenderer* r = gameObject().getComponent<engine::MeshRenderer>();
    if (!r) r = gameObject().getComponentInChildren<engine::MeshRenderer>(true);
    rend = engine::Ref<engine::MeshRenderer>(r);
    rb = engine::Ref<engine::Rigidbody>(gameObject().getComponent<engine::Rigidbody>());
    // Code 0 means no colour: it equals no cube's kind, since kinds are nonzero, and PaintCell
    // refuses to paint with it.
    playerColor = 0;
}

void PlayerInteraction::start() {
    localIndividualRed = localIndividualGreen = localIndividualBlue = 1.0f;
    // Decided once, after the code that spawned the character has returned: the loaders set the
    // mode's flag right after spawning.
    const GameManager* gm = GameManager::instance.get();
    // Without a GameManager the character takes the PlayerMovement branch. pLM then stays unset,
    // which the contact handlers read as having no campaign movement.
    if (gm && gm->levelGame) {
        localBoolLevelGame = true;
        pLM = engine::Ref<PlayerLevelMovement>(gameObject().getComponent<PlayerLevelMovement>());
    } else {
        localBoolLevelGame = false;
        pM = engine::Ref<PlayerMovement>(gameObject().getComponent<PlayerMovement>());
    }
}

void PlayerInteraction::update() {
    GetInput();  // colour keys work in every state, also after the run was lost
    if (playerDied) return;
    FallRule();
}

// ---- colours -------------------------------------------------------------------------------------

engine::Color PlayerInteraction::ButtonColour(int colour) {
    const GameColourRow* row = rowOfCode(colour);
    return row ? row->rgb : engine::Color::clear();
}

void PlayerInteraction::PutColour(int code, const MaterialRef& material) {
    // The code changes even when the renderer or the material is missing; then just the look stays
    // as it was.
    playerColor = code;
    if (engine::MeshRenderer* r = rend.get(); r && material) r->setMaterial(material);
}

void PlayerInteraction::TintCharacter(engine::Color c) {
    // The renderer's own copy of whatever material it wears; the material stays in place.
    if (engine::MeshRenderer* r = rend.get()) r->material().setColor(c);
}

// In paint mode this is more than display: PaintCell takes its colour from this image, so a new
// colour that skips this call is not the one painted.
void PlayerInteraction::ShowCurrentColour(engine::Color c) const {
    const GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    if (engine::Image* image = gm->currentPaintColorImage.get()) image->setColor(c);
}

void PlayerInteraction::SetToStartColor() {
    PutColour(0, startColor);
    ShowCurrentColour(engine::Color::clear());
}

void PlayerInteraction::DeleteColorButton_isClicked() {
    // The clear image set below is not painted onto cells, because PaintCell handles the eraser
    // code without reading the image.
    PutColour(eraserColorCode, deleteColorFilled);
    ShowCurrentColour(engine::Color::clear());
}

void PlayerInteraction::PaintPaletteColour(int code) {
    // Looked up before anything is changed, so an unknown code leaves the current code, image and
    // tint intact.
    const PaletteColour* colour = PaintPalette::OfCode(code);
    if (!colour) {
        engine::Log::error("PlayerInteraction: there is no palette colour " + std::to_string(code));
        return;
    }
    playerColor = code;
    ShowCurrentColour(colour->rgb);
    TintCharacter(colour->rgb);
}

void PlayerInteraction::PickColour(GameColour c) {
    PutColour(code(c), (*this)[c]);
    ShowCurrentColour(rowOf(c).rgb);
}

void PlayerInteraction::SetIndividualColor(float red, float green, float blue) {
    // Scales 0 to 255 down to 0 to 1: an input of 255, 51, 0 becomes 1.0, 0.2, 0.0.
    localIndividualRed = red / 255.0f;
    localIndividualGreen = green / 255.0f;
    localIndividualBlue = blue / 255.0f;
    // All mixed colours share this one code, so it cannot tell two of them apart; the tint and the
    // image carry the actual colour.
    playerColor = individualColorCode;
    const engine::Color c{localIndividualRed, localIndividualGreen, localIndividualBlue, 1.0f};
    TintCharacter(c);
    ShowCurrentColour(c);
}

void PlayerInteraction::ColorOfGroundButton_isClicked(engine::Color functionColor) {
    playerColor = groundColorCode;
    TintCharacter(functionColor);
    ShowCurrentColour(functionColor);
}

void PlayerInteraction::ColorFromCamera(engine::Color functionColor) {
    playerColor = cameraColorCode;
    TintCharacter(functionColor);
    ShowCurrentColour(functionColor);
}

void PlayerInteraction::SetPlayerToCorrectColor(float red, float green, float blue) {
    playerColor = numberPictureColorCode;
    TintCharacter({red, green, blue, 1.0f});
}

void PlayerInteraction::GetRigidbodyForEditorMode() {
    rb = engine::Ref<engine::Rigidbody>(gameObject().getComponent<engine::Rigidbody>());
}

// ---- per frame -----------------------------------------------------------------------------------

void PlayerInteraction::GetInput() {
    // Paint paints the swatch's colour, which the keys leave alone: in paint they would give
    // a code that paints whatever the swatch last held, even nothing at all.
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->isPaintGameStarted) return;
    // If two colour keys go down in the same frame, the one that comes first in the table wins.
    for (const GameColourRow& row : kGameColourTable) {
        if (!engine::Input::getKeyDown(row.key)) continue;
        PutColour(code(row.colour), (*this)[row.colour]);  // the current-colour image is left as it is
        return;
    }
}

bool PlayerInteraction::IsFalling() const {
    const engine::Rigidbody* body = rb.get();
    // Compares squares to spare the root: 30 is a speed of about 5.5. Motion in any direction
    // counts, not just downward, and a character without a body is not falling.
    return body && body->velocity().sqrMagnitude() > kFallSpeedSquared;
}

void PlayerInteraction::FallRule() {
    if (!IsFalling()) return;
    if (localBoolLevelGame) {
        PlayerLevelMovement* movement = pLM.get();
        // In the air on purpose, thrown onto a board, or carried by a lift, wheel or ground.
        if ((movement && movement->IsPlayerJumping()) || endlessJumpingBackToStart || gameObject().parent()) return;
        playerDied = true;
        if (movement) movement->setEnabled(false);
        EndRun(true, "it fell");
        return;
    }
    PlayerMovement* movement = pM.get();
    if ((movement && movement->isJumping) || endlessJumpingBackToStart) return;
    const GameManager* gm = GameManager::instance.get();
    // Paint has no lost run: playerDied stays false, so the rule goes on working after the
    // character is put back.
    if (gm && gm->isPaintGameStarted) {
        // Off the canvas: back to its middle, falling on as before.
        transform().setPosition({0, 1, 0});
        transform().setEulerAngles({-90, 90, 0});
        return;
    }
    playerDied = true;
    if (movement) movement->setEnabled(false);
    EndRun(false, "it fell");
}

void PlayerInteraction::FellOutOfTheWorld() {
    // Unlike FallRule, this asks about neither speed, jumps nor a parent. Outside a level it does
    // nothing.
    if (playerDied || !localBoolLevelGame) return;
    playerDied = true;
    if (PlayerLevelMovement* movement = pLM.get()) movement->setEnabled(false);
    EndRun(true, "it fell out of the world");
}

void PlayerInteraction::EndRun(bool level, std::string_view cause) {
    const char* call = level ? "LevelGameOver" : "GameOver";
    // Logged before the manager is looked up, so the cause is on record even when nobody can end
    // the run.
    engine::Log::info("PlayerInteraction: the run ends through " + std::string(call) + ": " + std::string(cause));
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::error("PlayerInteraction: no GameManager to end the run");
        return;
    }
    if (level)
        gm->LevelGameOver();
    else
        gm->GameOver();
}
