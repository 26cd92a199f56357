#pragma once
// The slot side of the character editor component (`PlayerEditorGeneratorScript` derives from
// this): the part catalogue, the editor character `localPlayer` whose direct children are the
// parts, the record builders that read a record's content from those children, and the save
// and load of the ten slots.
//
// A direct child without an `EditorObjectScript` is no part and is left out of every array, so
// the arrays always describe the same parts; a part without a renderer is saved white.
#include <cstdint>
#include <vector>

#include "characters/PartCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class PlayerEditorSlots : public engine::Component, public PartCatalogue {
public:
    PlayerEditorSlots() = default;
    PlayerEditorSlots(const PlayerEditorSlots&) = default;

    engine::Ref<engine::GameObject> localPlayer;

    // The editor of the running visit, for the parts' drags (the builder claims it when made).
    static engine::Singleton<PlayerEditorSlots> editor;
    // What a drag on a part does and the axis a rotate drag turns about: the editor's tool mode.
    struct DragTool {
        bool moving = false;
        bool rotating = false;
        bool scaling = false;
        bool rotateX = false;
        bool rotateY = false;
        bool rotateZ = false;
    };
    virtual DragTool PartDragTool() const { return {}; }

    // ---- record builders: one entry (or x, y, z / r, g, b triple) per part, in child order ----
    std::int32_t GetCountOfChildren() const;
    std::vector<std::int32_t> EditorTypeOfChild() const;
    std::vector<float> EditorPositionsOfChild() const;
    std::vector<float> EditorRotationsOfChild() const;
    std::vector<float> EditorScaleOfChild() const;
    std::vector<float> EditorTextureOfChild() const;

    // ---- slot buttons: save the editor character into slot N, or add slot N's parts to it ----
    // Slot 1 to 10. A save answers false (logged) when the file was left as it was. A load puts
    // the record's parts on the character (see SlotRebuild: parts the body already has in the
    // record's order take the saved values, the others come after them) and keeps their colliders.
    bool SaveSlot(int slot);
    void LoadSlot(int slot);
    void EditorSave01Button_isClicked() { SaveSlot(1); }
    void EditorSave02Button_isClicked() { SaveSlot(2); }
    void EditorSave03Button_isClicked() { SaveSlot(3); }
    void EditorSave04Button_isClicked() { SaveSlot(4); }
    void EditorSave05Button_isClicked() { SaveSlot(5); }
    void EditorSave06Button_isClicked() { SaveSlot(6); }
    void EditorSave07Button_isClicked() { SaveSlot(7); }
    void EditorSave08Button_isClicked() { SaveSlot(8); }
    void EditorSave09Button_isClicked() { SaveSlot(9); }
    void EditorSave10Button_isClicked() { SaveSlot(10); }
    void EditorLoad01Button_isClicked() { LoadSlot(1); }
    void EditorLoad02Button_isClicked() { LoadSlot(2); }
    void EditorLoad03Button_isClicked() { LoadSlot(3); }
    void EditorLoad04Button_isClicked() { LoadSlot(4); }
    void EditorLoad05Button_isClicked() { LoadSlot(5); }
    void EditorLoad06Button_isClicked() { LoadSlot(6); }
    void EditorLoad07Button_isClicked() { LoadSlot(7); }
    void EditorLoad08Button_isClicked() { LoadSlot(8); }
    void EditorLoad09Button_isClicked() { LoadSlot(9); }
    void EditorLoad10Button_isClicked() { LoadSlot(10); }

private:
    // The parts: direct children of `localPlayer` that carry an `EditorObjectScript`.
    std::vector<engine::GameObject*> Parts() const;
    template <class Read>
    std::vector<float> Triples(Read read) const;
    template <class Record>
    void AddLoadedParts(const Record& record);
};
