#pragma once
// The builder of a colour-by-number picture: one class for the seven, each template set to its
// row of ColorByNumberPictures by `picture`; each row keeps its own instance. The picture's cells
// are the template's first N children, laid out in the template; when the template is instanced
// the builder collects them by child index into `cubes` and spawns the character. The named
// save and load methods (`SavePaintCBN_1Button_isClicked`, `LoadPaintCBN_1Button_isClicked` ...)
// are rows of `generatedMethods()`; each acts only on the builder of its own picture.
#include <array>
#include <vector>

#include "characters/CharacterSpawner.h"
#include "paint/ColorByNumberPictures.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Singleton.h"

class LevelPaintColorByNumberGenerator : public engine::Behaviour<LevelPaintColorByNumberGenerator, CharacterSpawner> {
public:
    using Object = engine::Ref<engine::GameObject>;
    static const engine::GeneratedMethods<LevelPaintColorByNumberGenerator>& generatedMethods();
    // The registered builder of that picture, or none.
    static LevelPaintColorByNumberGenerator* InstanceOf(int picture);

    // The picture's number; set on the template.
    int picture = 1;
    // The cells, entry i the builder object's child i.
    std::vector<Object> cubes;

    void awake() override;

    const ColorByNumberPicture* Row() const;
    // Writes each cell's colour in `cubes` order; false when the file was left as it was.
    bool SavePicture();
    // Colours the cells from the saved record (white ones count as unpainted); false, with the
    // picture as it was, when the file holds none.
    bool LoadPicture();

private:
    static std::array<engine::Singleton<LevelPaintColorByNumberGenerator>, ColorByNumberPictures::kCount>& Instances();
    void Named(const ColorByNumberPicture& row, bool save);
};
