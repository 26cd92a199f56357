#pragma once
// The builder of a fixed canvas (10 x 10, 20 x 20, 30 x 30, 40 x 40): one class for the four,
// each builder template set to its row of FixedCanvases by `side`. Each row keeps its own
// instance: the first builder of a row that wakes while none is registered.
//
// It spawns the character when it wakes, lays out its side x side canvas when it starts, saves
// its cells to its row's file and replaces the canvas by the painting saved there. The named
// save and load methods (`SavePaint2_2Button_isClicked`, `LoadPaint2_2Button_isClicked` ...) are
// rows of `generatedMethods()`; each acts only on the builder of its own canvas.
#include <array>

#include "paint/FixedCanvases.h"
#include "paint/PaintCanvasGenerator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Singleton.h"

class LevelPaintFixedGenerator : public engine::Behaviour<LevelPaintFixedGenerator, PaintCanvasGenerator> {
public:
    static const engine::GeneratedMethods<LevelPaintFixedGenerator>& generatedMethods();

    // The registered builder of the canvas of that side, or none.
    static LevelPaintFixedGenerator* InstanceOf(int side);

    // The canvas's side; set on the template.
    int side = 10;

    void awake() override;
    void start() override;

    // The row of `side`; none (logged once) for a side no fixed canvas has.
    const FixedCanvas* Row() const;
    // Writes the canvas to its file; false when the file was left as it was.
    bool SaveCanvas();
    // Replaces the canvas by the saved painting; false, with the canvas as it was, when the file
    // holds none.
    bool LoadCanvas();

private:
    static std::array<engine::Singleton<LevelPaintFixedGenerator>, FixedCanvases::kCount>& Instances();
    // The named method of `row` on this builder.
    void Named(const FixedCanvas& row, bool save);
};
