// Naming the character, saving it into the slot's file (with the overwrite question and the
// saving image), and the exit dialog's two save choices.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "characters/EditorSlotFile.h"
#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "editor/EditorScreens.h"
#include "editor/PlayerEditorGeneratorScript.h"
#include "menus/StorageNotice.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StoreFile.h"
#include "platform/tween/Tween.h"
#include "platform/ui/InputField.h"

using namespace ui_write;

namespace {

// An empty file name marks a slot number that has no file. The error_code overload makes a failed
// lookup read as false instead of throwing, so SaveStep then goes straight to the save without the
// question.
bool slotFileExists(int slot) {
    if (EditorSlotFile::FileName(slot).empty()) return false;
    std::error_code ec;
    return std::filesystem::exists(EditorSlotFile::Path(slot), ec);
}

// Characters as the player sees them: UTF-8 continuation bytes do not count.
size_t characters(const std::string& s) {
    // The mask 0xC0 keeps a byte's top two bits, and continuation bytes are the ones that give
    // 0x80. For "é", stored as C3 A9, C3 gives C0 and counts while A9 gives 80 and does not, so
    // the result is 1.
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Empty, or 1 to 20 spaces and nothing else.
bool blank(const std::string& t) {
    // A longer run of spaces is not blank here and is judged by the length check alone.
    return t.empty() ||
           (t.size() <= EditorScreens::kBlankNameMaxSpaces && t.find_first_not_of(' ') == std::string::npos);
}

}  // namespace

// Refuses a blank or overlong name; otherwise stores it under the slot's settings key. The
// character's file is not touched here, since that is left to WriteAndShowSaving.
void EditorScreens::SetCharacterNameButton_isClicked() {
    const engine::InputField* field = setEditorCharNameInputField.get();
    const std::string t = field ? field->text() : std::string();
    if (blank(t)) {
        if (field) engine::Tween::shakePosition(field->gameObject(), 1.0f, 10.0f, 10, 90.0f, false, true);
        show(charNameNotWorkingImage, true);
        show(charNameCheckmarkImage, false);
        return;
    }
    if (characters(t) > static_cast<size_t>(kNameMaxLength)) {
        show(charNameTooLongText, true);
        show(charNameNotWorkingImage, true);
        show(charNameCheckmarkImage, false);
        return;
    }
    show(charNameTooLongText, false);
    show(charNameNotWorkingImage, false);
    show(charNameCheckmarkImage, true);
    const GameManager* gm = GameManager::instance.get();
    // Without a manager the slot is 0, which the range test drops. The test also keeps the array
    // index within 0 to 9: slot 10 goes to index 9.
    const int slot = gm ? gm->playerEditorSlotNumber : 0;
    if (slot >= 1 && slot <= 10) keys::EditorSlotNames[static_cast<size_t>(slot - 1)].set(t);
}

// Does the write first and then shows the image, because the text and its duration depend on the
// outcome. Both the direct save and the confirmed overwrite end up here.
void EditorScreens::WriteAndShowSaving(int slot) {
    PlayerEditorGeneratorScript* builder = PlayerEditorGeneratorScript::instance.get();
    if (!builder) engine::Log::error("EditorScreens: no editor builder to save slot " + std::to_string(slot));
    // Cleared before the attempt so that the error read for the notice below cannot come from an
    // earlier write.
    engine::AtomicFile::forgetLastWriteError();
    // A missing builder counts as a failed save and takes the same path as a failed write.
    const bool saved = builder && builder->SaveSlot(slot);
    show(exitOptionsBG, true);
    show(editorSavingImage, true);
    setText(editorSavingText, saved ? std::string(kSavingText)
                                    : StorageNotice::notSavedText(
                                          engine::StoreFile::stateOfWriteError(engine::AtomicFile::lastWriteError())));
    invoke("DisableEditorSavingImage", saved ? 1.0f : StorageNotice::kNotSavedSeconds);
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->saveAndExitIsClicked) return;
    if (saved) {
        // The saving image goes after 1.0 second, so the exit at 1.1 comes just behind it.
        gm->invoke("PaintEditorGameOver", 1.1f);
    } else {
        // Leaving now would lose the character: the visit goes on, and a later save may leave.
        gm->saveAndExitIsClicked = false;
    }
}

// When the slot already has a file nothing is written yet: the question appears, and one of its
// two buttons carries on. A pending saveAndExitIsClicked stays set while the question is open.
void EditorScreens::SaveStep(int slot) {
    if (slotFileExists(slot)) {
        show(editorSaveAndOverrideHolder, true);
        show(exitOptionsBG, true);
        return;
    }
    WriteAndShowSaving(slot);
}

void EditorScreens::EditorSave(int slot) {
    SaveStep(slot);
    if (slot == 1) AdvanceTutorial(5);
}

// The flag must be set before SaveStep, because with no existing file WriteAndShowSaving runs at
// once and reads it.
void EditorScreens::EditorYesExitSave(int slot) {
    if (GameManager* gm = GameManager::instance.get()) gm->saveAndExitIsClicked = true;
    SaveStep(slot);
    show(exitOptionsHolder, false);
}

void EditorScreens::EditorYesExitSaveSelect(int slot) {
    if (GameManager* gm = GameManager::instance.get()) gm->saveAndExitIsClicked = true;
    SaveStep(slot);
    // Slot 1 is stored as 100 and slot 10 as 109.
    keys::PlayerSelect.set(99 + slot);
    show(exitOptionsHolder, false);
}

// The question's button passes no slot, so it is read from the manager. The background stays up
// behind the saving image until DisableEditorSavingImage hides both.
void EditorScreens::EditorSaveAndOverrideButton_isClicked() {
    const GameManager* gm = GameManager::instance.get();
    const int slot = gm ? gm->playerEditorSlotNumber : 0;
    if (slot >= 1 && slot <= 10) WriteAndShowSaving(slot);
    show(editorSaveAndOverrideHolder, false);
}

// Going back also withdraws the wish to leave; with the flag still set, a later plain save would
// end the visit.
void EditorScreens::EditorNoSaveAndGoBackButton_isClicked() {
    show(editorSaveAndOverrideHolder, false);
    show(exitOptionsBG, false);
    if (GameManager* gm = GameManager::instance.get()) gm->saveAndExitIsClicked = false;
}

// Reached by name through the delayed call in WriteAndShowSaving, so the string there must change
// with this name.
void EditorScreens::DisableEditorSavingImage() {
    show(exitOptionsBG, false);
    show(editorSavingImage, false);
}
