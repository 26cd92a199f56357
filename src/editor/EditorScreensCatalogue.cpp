// The part catalogue on the editor screen: the overview of the nine lists, an open list with its
// two ways back, and the part buttons, each of which has the builder add its part.
#include <cstddef>

#include "controller/UiWrite.h"
#include "editor/EditorScreens.h"
#include "editor/PlayerEditorGeneratorScript.h"
#include "platform/core/DebugCheck.h"
#include "platform/core/Log.h"

using namespace ui_write;

EditorScreens::ButtonRef& EditorScreens::PartButton(const PartCatalogue::Kind& part) {
    const auto& kinds = PartCatalogue::Kinds();
    const std::ptrdiff_t row = &part - kinds.data();
    CUBILOOM_CHECK(row >= 0 && row < PartCatalogue::kPartKinds, "a part that is no row of the catalogue");
    return partButtons[static_cast<size_t>(row >= 0 && row < PartCatalogue::kPartKinds ? row : 0)];
}

void EditorScreens::OpenPartList(int list) {
    show(objectsOverviewScrollView, false);
    show(backFromObjectScrollViewButton, true);
    show(backFromObjectScrollViewHigherZButton, true);
    if (list >= 0 && list < EditorPartLists::kLists) show(partLists[static_cast<size_t>(list)].scrollView, true);
}

void EditorScreens::BackFromObjectScrollViewButton_isClicked() {
    show(objectsOverviewScrollView, true);
    show(backFromObjectScrollViewButton, false);
    show(backFromObjectScrollViewHigherZButton, false);
    for (const PartListRefs& l : partLists) show(l.scrollView, false);
}

void EditorScreens::AddPartFromButton(const PartCatalogue::Kind& part) {
    if (PlayerEditorGeneratorScript* builder = PlayerEditorGeneratorScript::instance.get())
        builder->AddPart(part);
    else
        engine::Log::error(EditorPartLists::HandlerName(part) + ": no editor builder");
    DeactivateAllEditorLoadButtons();
}
