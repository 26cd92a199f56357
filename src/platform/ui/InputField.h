#pragma once
// A one-line text entry. A tap focuses it; while focused, typed text is added at the end and
// Backspace removes the last character; Return submits (ends the edit, then tells the submit
// listeners), a tap elsewhere or Escape only ends the edit. Lengths and the
// character limit count UTF-16 code units. In integer mode only digits and one leading minus sign
// are taken. The text shows through a Text component; the placeholder shows while the text is
// empty. Setting the text it already has notifies nobody.
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class InputField : public Behaviour<InputField, Selectable> {
public:
    using ComponentKind = InputField;  // found on objects by its kind bit

    enum class ContentType { Standard, IntegerNumber };

    const std::string& text() const { return text_; }
    void setText(std::string_view s);  // checked against the content type and the limit
    void setTextWithoutNotify(std::string_view s);
    size_t length() const;  // UTF-16 code units

    int characterLimit() const { return limit_; }
    void setCharacterLimit(int n);  // 0: no limit; a longer text is cut
    ContentType contentType() const { return type_; }
    void setContentType(ContentType t);

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    UiEvent<const std::string&>& onValueChanged() { return changed_; }
    UiEvent<const std::string&>& onEndEdit() { return endEdit_; }
    UiEvent<const std::string&>& onSubmit() { return submit_; }

    bool isFocused() const;
    void activate();    // takes the keyboard (when interactable)
    void deactivate();  // ends the edit: end-edit listeners get the text
    void submit();      // while focused: ends the edit, then submit listeners get the text

    // Text as the keyboard delivers it (UTF-8): each accepted character notifies; a line break
    // submits. Ignored unless focused.
    void typeText(std::string_view utf8);
    void backspace();

    void awake() override { refresh(); }
    void onDisable() override;
    void onPointerClick(const PointerEvent& e) override;

private:
    friend class UiSystem;
    void endEdited();
    bool accepts(char32_t cp, const std::string& before) const;
    std::string constrain(std::string_view s) const;
    void assign(std::string s, bool notify);
    void refresh();

    std::string text_;
    int limit_ = 0;
    ContentType type_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    UiEvent<const std::string&> changed_;
    UiEvent<const std::string&> endEdit_;
    UiEvent<const std::string&> submit_;
};

}  // namespace engine
