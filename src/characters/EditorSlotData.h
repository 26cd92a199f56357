#pragma once
// The record of one editor slot, `EditorSlot1Data` to `EditorSlot10Data`: n part type codes and
// for each part its local position, local Euler angles, local scale and colour (red, green,
// blue; alpha is not kept) as x, y, z triples. The class name ties a record to its slot.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "characters/PlayerEditorSlots.h"
#include "platform/nrbf/SaveRecords.h"

template <int N>
class EditorSlotData {
    static_assert(N >= 1 && N <= 10, "editor slots are 1 to 10");

public:
    static constexpr int kSlot = N;

    std::vector<std::int32_t> typeOfInstantiatedChild;
    std::vector<float> savedPositions;
    std::vector<float> savedRotations;
    std::vector<float> savedScale;
    std::vector<float> savedTexture;

    // Takes the parts of the editor's character, member by member in declaration order.
    explicit EditorSlotData(const PlayerEditorSlots& playerEditor)
        : typeOfInstantiatedChild(playerEditor.EditorTypeOfChild()),
          savedPositions(playerEditor.EditorPositionsOfChild()),
          savedRotations(playerEditor.EditorRotationsOfChild()),
          savedScale(playerEditor.EditorScaleOfChild()),
          savedTexture(playerEditor.EditorTextureOfChild()) {}

    static std::string ClassName() { return cubiloom::nrbf::SaveRecords::editorSlotClassName(N); }

    // The record as the file holds it, and back (the load's side; the content has been checked).
    cubiloom::nrbf::EditorSlotContent Content() const {
        return {typeOfInstantiatedChild, savedPositions, savedRotations, savedScale, savedTexture};
    }
    static EditorSlotData FromContent(cubiloom::nrbf::EditorSlotContent content) {
        EditorSlotData record;
        record.typeOfInstantiatedChild = std::move(content.typeOfInstantiatedChild);
        record.savedPositions = std::move(content.savedPositions);
        record.savedRotations = std::move(content.savedRotations);
        record.savedScale = std::move(content.savedScale);
        record.savedTexture = std::move(content.savedTexture);
        return record;
    }

private:
    EditorSlotData() = default;
};

using EditorSlot1Data = EditorSlotData<1>;
using EditorSlot2Data = EditorSlotData<2>;
using EditorSlot3Data = EditorSlotData<3>;
using EditorSlot4Data = EditorSlotData<4>;
using EditorSlot5Data = EditorSlotData<5>;
using EditorSlot6Data = EditorSlotData<6>;
using EditorSlot7Data = EditorSlotData<7>;
using EditorSlot8Data = EditorSlotData<8>;
using EditorSlot9Data = EditorSlotData<9>;
using EditorSlot10Data = EditorSlotData<10>;
