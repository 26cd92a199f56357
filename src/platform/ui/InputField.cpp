/*
 * Holds a line of text that changes through assign() alone: whole texts pass constrain() first,
 * while typed characters are filtered one at a time in typeText(). assign() stores the text,
 * updates the shown components and then tells listeners, so a listener reads the new state. Focus
 * is not stored here; isFocused() asks the world's UiSystem each time, and typing, Backspace and
 * submit do nothing without it.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace engine {

bool InputField::accepts(char32_t cp, const std::string& before) const {
    if (type_ == ContentType::IntegerNumber) {
        if (cp >= '0' && cp <= '9') return true;
        return cp == '-' && before.empty();
    }
    return true;
}

// Rejected characters are skipped, but the first accepted one that would pass the limit ends the
// text. In integer mode "-1-2" gives "-12", since the second minus no longer finds an empty
// output. With a limit of 3, "ab" followed by a two-unit character stops at "ab".
std::string InputField::constrain(std::string_view s) const {
    std::string out;
    size_t units = 0;
    for (size_t pos = 0; pos < s.size();) {
        char32_t cp = utf8::next(s, pos);  // a broken byte comes back as U+FFFD
        if (!accepts(cp, out)) continue;
        if (limit_ > 0 && units + utf8::utf16Units(cp) > static_cast<size_t>(limit_)) break;
        units += utf8::utf16Units(cp);
        utf8::append(out, cp);
    }
    return out;
}

void InputField::assign(std::string s, bool notify) {
    if (s == text_) return;
    text_ = std::move(s);
    refresh();
    if (notify) changed_.invoke(text_);
}

void InputField::setText(std::string_view s) { assign(constrain(s), true); }
void InputField::setTextWithoutNotify(std::string_view s) { assign(constrain(s), false); }
size_t InputField::length() const { return utf8::utf16Length(text_); }

void InputField::setCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    // Runs the present text through the new limit; listeners hear of it only if that changes the
    // text.
    setText(text_);
}

void InputField::setContentType(ContentType t) {
    type_ = t;
    setText(text_);
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    refresh();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    refresh();
}

void InputField::refresh() {
    if (Text* t = textComponent_.get()) t->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

bool InputField::isFocused() const {
    if (!hasOwner() || !gameObject().world()) return false;
    UiSystem* ui = gameObject().world()->subsystem<UiSystem>();
    return ui && ui->focused() == this;
}

void InputField::activate() {
    if (!isInteractable() || isFocused()) return;
    UiSystem::of(*gameObject().world()).setFocus(this);
}

void InputField::deactivate() {
    if (!isFocused()) return;
    // isFocused() has just shown that the world and its UiSystem exist.
    gameObject().world()->subsystem<UiSystem>()->setFocus(nullptr);
}

void InputField::submit() {
    if (!isFocused()) return;
    Ref<InputField> self(this);
    deactivate();
    // An end-edit listener may have destroyed the field.
    if (self) submit_.invoke(text_);
}

void InputField::typeText(std::string_view s) {
    if (!isFocused()) return;
    Ref<InputField> self(this);
    for (size_t pos = 0; pos < s.size();) {
        char32_t cp = utf8::next(s, pos);
        if (cp == '\n' || cp == '\r') {
            submit();
            return;
        }
        if ((cp < 0x20 && cp != '\t') || cp == 0x7F) continue;
        if (!accepts(cp, text_)) continue;
        // A character too long for the room left is dropped and the loop goes on, so a shorter one
        // after it can still fit.
        if (limit_ > 0 && length() + utf8::utf16Units(cp) > static_cast<size_t>(limit_)) continue;
        std::string next = text_;
        utf8::append(next, cp);
        assign(std::move(next), true);
        // A listener may have hidden or destroyed the field.
        if (!self || !isFocused()) return;
    }
}

void InputField::backspace() {
    if (!isFocused() || text_.empty()) return;
    // Cuts at the start of the last code point, so a multi-byte character goes whole.
    assign(text_.substr(0, utf8::lastCodePointStart(text_)), true);
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivate();
}

void InputField::onPointerClick(const PointerEvent&) { activate(); }

void InputField::endEdited() { endEdit_.invoke(text_); }

}  // namespace engine
