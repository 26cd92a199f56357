// Which handler each editor button runs, and the wiring of one visit with the unlock groups.
#include <cctype>
#include <memory>

#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "editor/EditorScreens.h"
#include "editor/EditorUnlockGroups.h"
#include "platform/core/DebugCheck.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

using namespace ui_write;
using Row = EditorScreens::EditorButton;
using ButtonRef = EditorScreens::ButtonRef;

namespace {

// Pads 1 to 9 with a zero and leaves 10 as it is, so slot 3 gives "03" and slot 10 gives "10". The
// slot buttons' object names and handler names are both built from it.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A named button whose handler is its name by the rule.
Row named(std::string field, ButtonRef EditorScreenRefs::*button, void (EditorScreens::*handler)()) {
    // Derived before the row is built, because the return statement moves `field` away.
    std::string name = EditorPartLists::HandlerOf(field);
    // The row keeps pointers to members, not a button, so it can be built without an EditorScreens
    // and is resolved against whichever one is passed in later.
    return Row{std::move(field), std::move(name), [button](EditorScreens& s) -> ButtonRef& { return s.*button; },
               [handler](EditorScreens& s) { (s.*handler)(); }};
}

// The index is used unchecked, both in the colour table and in `colourButtons`, so it must come
// from a successful lookup, as in `groupRow`.
Row colourRow(int index) {
    const std::string field(EditorPartColours::Colours()[static_cast<size_t>(index)].button);
    return Row{field, EditorPartLists::HandlerOf(field),
               [index](EditorScreens& s) -> ButtonRef& { return s.colourButtons[static_cast<size_t>(index)]; },
               [index](EditorScreens& s) { s.PartColourButton(index); }};
}

// Both lambdas hold `part` by reference, and `PartButton` finds its row from the part's address.
// The argument must therefore be an element of the catalogue itself: a local copy would dangle
// once the click arrives and would match no row.
Row partRow(const PartCatalogue::Kind& part) {
    return Row{EditorPartLists::ButtonName(part), EditorPartLists::HandlerName(part),
               [&part](EditorScreens& s) -> ButtonRef& { return s.PartButton(part); },
               [&part](EditorScreens& s) { s.AddPartFromButton(part); }};
}

// The row of a colour or part button of the unlock groups' table.
Row groupRow(std::string_view button) {
    // Colours are tried first; a negative index means the name is no colour and must be a part.
    if (const int colour = EditorPartColours::IndexOf(button); colour >= 0) return colourRow(colour);
    // Turns a button name into a part name by dropping the suffix and raising the first letter:
    // "eyes01Button" becomes "eyes01", then "Eyes01".
    std::string name(button.substr(0, button.size() - std::string_view("Button").size()));
    // The cast to unsigned char is needed because `toupper` is undefined for negative values other
    // than EOF.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const PartCatalogue::Kind* part = PartCatalogue::KindNamed(name);
    CUBILOOM_CHECK(part, "an unlock group names a button that is neither a colour nor a part");
    // If execution goes on past a failed check, the fallback kind stands in, so a null `part` is
    // never dereferenced.
    return partRow(part ? *part : PartCatalogue::KindOfCode(PartCatalogue::kFallbackCode));
}

using Slot = EditorScreenRefs::SlotButtons;
Row slotRow(int slot, const char* prefix, ButtonRef Slot::*button, std::string handler,
            std::function<void(EditorScreens&)> run) {
    // Slots count from 1 and the array from 0: slot 7 reads `slotButtons[6]`, while its object
    // name keeps the 7, as in "editorSave07Button".
    const auto i = static_cast<size_t>(slot - 1);
    return Row{std::string(prefix) + twoDigits(slot) + "Button", std::move(handler),
               [i, button](EditorScreens& s) -> ButtonRef& { return s.slotButtons[i].*button; }, std::move(run)};
}

}  // namespace

// Only builds descriptions; no scene button is looked up until `Wire` calls a row's `button`. The
// rows can thus be listed without a scene.
std::vector<Row> EditorScreens::EveryVisitButtons(int slot) {
    // Keeps the later `slot - 1` index in range: 0 or 11 becomes 1, and 10 stays 10.
    if (slot < 2 || slot > 10) slot = 1;
    const std::string nn = twoDigits(slot);
    // Shared by two rows, the editor's own load button and the yes of the load question, so both
    // load the same slot.
    auto load = [slot](EditorScreens& s) { s.EditorLoad(slot); };
    using S = EditorScreens;
    using R = EditorScreenRefs;
    std::vector<Row> rows = {
        named("editorExitButton", &R::editorExitButton, &S::EditorExitButton_isClicked),
        named("editorNoExitButton", &R::editorNoExitButton, &S::EditorNoExitButton_isClicked),
        named("setCharacterNameButton", &R::setCharacterNameButton, &S::SetCharacterNameButton_isClicked),
        named("noLoadAtStartButton", &R::noLoadAtStartButton, &S::NoLoadAtStartButton_isClicked),
        slotRow(slot, "editorSave", &Slot::editorSave, "EditorSave" + nn + "Button_isClicked",
                [slot](EditorScreens& s) { s.EditorSave(slot); }),
        slotRow(slot, "editorLoad", &Slot::editorLoad, "EditorLoad" + nn + "Button_isClicked", load),
        slotRow(slot, "yesLoadStartEditor", &Slot::yesLoadStartEditor, "EditorLoad" + nn + "Button_isClicked", load),
        slotRow(slot, "editorYesExitSaveSelect", &Slot::editorYesExitSaveSelect,
                "EditorYesExitSaveSelect" + nn + "Button_isClicked",
                [slot](EditorScreens& s) { s.EditorYesExitSaveSelect(slot); }),
        slotRow(slot, "editorYesExitSave", &Slot::editorYesExitSave, "EditorYesExitSave" + nn + "Button_isClicked",
                [slot](EditorScreens& s) { s.EditorYesExitSave(slot); }),
        named("editorYesExitButton", &R::editorYesExitButton, &S::EditorYesExitButton_isClicked),
        named("editorSaveAndOverrideButton", &R::editorSaveAndOverrideButton,
              &S::EditorSaveAndOverrideButton_isClicked),
        named("editorNoSaveAndGoBackButton", &R::editorNoSaveAndGoBackButton,
              &S::EditorNoSaveAndGoBackButton_isClicked),
        named("cameraTopDownViewButton", &R::cameraTopDownViewButton, &S::CameraTopDownViewButton_isClicked),
        named("cameraTiltViewButton", &R::cameraTiltViewButton, &S::CameraTiltViewButton_isClicked),
        named("cameraFrontViewButton", &R::cameraFrontViewButton, &S::CameraFrontViewButton_isClicked),
        named("editorCamZoomInButton", &R::editorCamZoomInButton, &S::EditorCamZoomInButton_isClicked),
        named("editorCamZoomOutButton", &R::editorCamZoomOutButton, &S::EditorCamZoomOutButton_isClicked),
        named("moveObjectButton", &R::moveObjectButton, &S::MoveObjectButton_isClicked),
        named("scaleObjectButton", &R::scaleObjectButton, &S::ScaleObjectButton_isClicked),
        named("rotateObjectButton", &R::rotateObjectButton, &S::RotateObjectButton_isClicked),
        named("rotateXObjectButton", &R::rotateXObjectButton, &S::RotateXObjectButton_isClicked),
        named("rotateYObjectButton", &R::rotateYObjectButton, &S::RotateYObjectButton_isClicked),
        named("rotateZObjectButton", &R::rotateZObjectButton, &S::RotateZObjectButton_isClicked),
        named("deleteObjectButton", &R::deleteObjectButton, &S::DeleteObjectButton_isClicked),
        named("copyObjectButton", &R::copyObjectButton, &S::CopyObjectButton_isClicked),
        named("mirrorObjectButton", &R::mirrorObjectButton, &S::MirrorObjectButton_isClicked),
        named("mirrorObjectXButton", &R::mirrorObjectXButton, &S::MirrorObjectXButton_isClicked),
        named("mirrorObjectYButton", &R::mirrorObjectYButton, &S::MirrorObjectYButton_isClicked),
        named("mirrorObjectZButton", &R::mirrorObjectZButton, &S::MirrorObjectZButton_isClicked),
        named("backFromObjectScrollViewButton", &R::backFromObjectScrollViewButton,
              &S::BackFromObjectScrollViewButton_isClicked),
    };
    // Both ways back from a list run the one handler.
    Row higher = named("backFromObjectScrollViewHigherZButton", &R::backFromObjectScrollViewHigherZButton,
                       &S::BackFromObjectScrollViewButton_isClicked);
    // `named` derived a handler name from this button's own field; it is replaced so that the row
    // names the handler it really runs.
    higher.handler = "BackFromObjectScrollViewButton_isClicked";
    rows.push_back(std::move(higher));
    for (int list = 0; list < EditorPartLists::kLists; ++list) {
        const EditorPartLists::List& l = EditorPartLists::Lists()[static_cast<size_t>(list)];
        const auto i = static_cast<size_t>(list);
        // `i` indexes the references and `list` is the number handed to `OpenPartList`; both are
        // captured by value because the loop variables are gone when a click comes.
        rows.push_back(Row{std::string(l.openButton), std::string(l.openHandler),
                           [i](EditorScreens& s) -> ButtonRef& { return s.partLists[i].openButton; },
                           [list](EditorScreens& s) { s.OpenPartList(list); }});
    }
    // Group 0 is added without any level test, so its buttons work in every visit.
    const EditorUnlockGroups::Group& base = EditorUnlockGroups::Groups()[0];
    for (std::string_view b : base.colourButtons) rows.push_back(groupRow(b));
    for (std::string_view b : base.partButtons) rows.push_back(groupRow(b));
    return rows;
}

// Group 0 gives an empty list here, since `EveryVisitButtons` already carries it and wiring it
// again would add a second listener to each of its buttons. Numbers past the last group give an
// empty list too.
std::vector<Row> EditorScreens::GroupButtons(int group) {
    std::vector<Row> rows;
    if (group < 1 || group >= EditorUnlockGroups::kGroups) return rows;
    const EditorUnlockGroups::Group& g = EditorUnlockGroups::Groups()[static_cast<size_t>(group)];
    for (std::string_view b : g.colourButtons) rows.push_back(groupRow(b));
    for (std::string_view b : g.partButtons) rows.push_back(groupRow(b));
    return rows;
}

// A missing button is logged and skipped, so one absent scene object doesn't stop the remaining
// rows from being wired.
void EditorScreens::Wire(const EditorButton& row) {
    engine::Button* button = row.button(*this).get();
    if (!button) {
        engine::Log::error("editor buttons: the scene has no button '" + row.field + "'");
        return;
    }
    // The listener resolves this reference at each click and does nothing when it yields null,
    // instead of relying on a raw `this`.
    const engine::Ref<EditorScreens> self(this);
    // Copies `run` out of the row, because the rows live in a temporary vector that is destroyed
    // when the wiring loop ends.
    button->onClick().addListener([self, run = row.run] {
        if (EditorScreens* s = self.get()) run(*s);
    });
}

void EditorScreens::EditorButtonsConnectAndListener() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::error("EditorScreens.EditorButtonsConnectAndListener: no controller");
        return;
    }
    // Listeners are added, not replaced, so a second pass would make one click run its handler
    // twice. The flag sits on the controller, and while it is set this method does nothing.
    if (gm->isEditorButtonsConnected) return;
    gm->isEditorButtonsConnected = true;

    // Must follow the same rule as `EveryVisitButtons`, or the save buttons shown below would
    // belong to another slot than the wired ones.
    const int slot =
        gm->playerEditorSlotNumber >= 2 && gm->playerEditorSlotNumber <= 10 ? gm->playerEditorSlotNumber : 1;
    for (const Row& row : EveryVisitButtons(slot)) Wire(row);
    const SlotButtons& own = slotButtons[static_cast<size_t>(slot - 1)];
    show(own.editorYesExitSaveSelect, true);
    show(own.editorYesExitSave, true);
    show(own.editorSave, true);

    // Starts at 1 because the base group was wired with the rows above.
    for (int group = 1; group < EditorUnlockGroups::kGroups; ++group) {
        // The level is read during this pass only; a level gained afterwards doesn't open a group
        // until the wiring runs again.
        const bool open = EditorUnlockGroups::IsOpen(group, keys::LevelUnlocked.get());
        for (const Row& row : GroupButtons(group)) {
            if (open) {
                Wire(row);
                continue;
            }
            engine::Button* button = row.button(*this).get();
            if (!button) continue;
            engine::GameObject& b = button->gameObject();
            // The locked look: a colour's own swatch gives way to its lock (child 3); a part's
            // open badge (child 3) to its lock (child 4).
            if (EditorPartColours::IndexOf(row.field) >= 0) {
                // Only the image component is switched off; the button's object stays active,
                // because the lock is its child and would vanish with it.
                if (auto* swatch = b.getComponent<engine::Image>()) swatch->setEnabled(false);
                if (b.childCount() > 3) b.child(3).setActive(true);
            } else {
                // The two children are tested separately, as index 3 needs at least four children
                // and index 4 at least five.
                if (b.childCount() > 3) b.child(3).setActive(false);
                if (b.childCount() > 4) b.child(4).setActive(true);
            }
        }
    }
}
