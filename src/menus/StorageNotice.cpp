/*
 * Polls the settings store's state each update and, when it changes, rewrites the notice and shows
 * or hides its panel.
 */
#include "menus/StorageNotice.h"

#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"

using engine::StoreState;

std::string StorageNotice::textFor(StoreState state) {
    switch (state) {
        case StoreState::Writable: return {};
        case StoreState::DiskFull: return "The disk is full: your progress is not being saved.";
        case StoreState::ReadOnly: return "The data folder is read-only: your progress is not being saved.";
        case StoreState::Busy:
        case StoreState::CannotWrite: return "The settings file cannot be written: your progress is not being saved.";
    }
    // Reached only by a value outside the listed states; it then reads as no text.
    return {};
}

std::string StorageNotice::notSavedText(StoreState cause) {
    switch (cause) {
        case StoreState::DiskFull: return "Not saved:\nthe disk is full.\nFree some space and save again.";
        case StoreState::ReadOnly: return "Not saved:\nthe data folder is read-only.";
        // Also covers Writable: a save can fail although the store reports no trouble, and the
        // screen still needs a text.
        default: return "Not saved:\nthe file could not be written.";
    }
}

// Called unconditionally: last_ starts as Writable, so update() alone would never hide a panel
// that the scene left visible.
void StorageNotice::start() { show(engine::Settings::store().state()); }

void StorageNotice::update() {
    const StoreState now = engine::Settings::store().state();
    if (now != last_) show(now);
}

void StorageNotice::show(StoreState state) {
    last_ = state;
    if (text) text->setText(textFor(state));
    if (panel) panel->setActive(state != StoreState::Writable);
}
