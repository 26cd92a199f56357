/*
 * Serves as the expected side of the catalogue tests: they walk the whole table, look each part up
 * by its name and compare the catalogue's answer with the row, then tap the button derived from
 * that name and compare the placed part with the same row. Rows are grouped by list and not sorted
 * by code, so a row must be found by its fields and never by code minus one. A further part needs
 * a row here, a larger array size and new totals in the tests that count to 86.
 */
#pragma once
// The 86 editor parts as the game's rules give them, written out here rather than read from the
// code's catalogue, so that a wrong row there shows: the name, the type code, the category list
// that holds its button, the start rotation (x, y, z in degrees) and the world point where a new
// part appears once the slot body stands.
#include <array>

#include "platform/core/Math.h"

namespace editor_test {

// Each row fills the fields by position. Rotation and point have the same type, so swapping them
// in a row or in this order would still compile and show only as failing poses.
struct PartFigures {
    // The key for the lookup in the catalogue and the source of the button's name, so it starts
    // with a capital and keeps its suffix: "Boss12_2" leads to "boss12_2Button". It points to a
    // string literal, which lives as long as the program.
    const char* name;
    // Runs from 1 to 86 with each value used once, but not in row order: Eyes04_2 has 67 and
    // stands between 4 and 5. The placed part carries it as its editorType, and it is the number
    // the builder reports for each child of the body.
    int code;
    // Must match the scrollView name of one of the editor's lists letter for letter, because the
    // tap test picks the parts of a list by this text. A misspelt name would leave the part
    // untapped and the total short of 86.
    const char* list;
    // Checked twice: as three numbers against the catalogue row, and as a rotation against the
    // placed part. For the second check 270 and -90 mean the same turn, but for the first they
    // differ, so Boss02 has to keep its 270 here.
    engine::Vec3 rotation;
    // In world space, not relative to the body. Nearly every row has {0, 1.5, -0.4}. Boss10,
    // Boss12_1, Boss12_2 and Boss13 are shifted sideways only, the two Boss12 parts by 0.199 to
    // opposite sides, and Effects01 alone has another height and depth, 0.8 and 0.
    engine::Vec3 point;
};

// With the size written out, an 87th row does not compile, but a missing row does: it is filled
// with a null name and zeros. The check of the codes catches that before any name is used, since
// one missing row brings in code 0 where the lowest must be 1. The keyword inline lets several
// test files include the table and share one definition.
inline const std::array<PartFigures, 86> kPartFigures = {{
    {"Eyes01", 1, "eyesScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Eyes02", 2, "eyesScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Eyes03", 3, "eyesScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Eyes04_1", 4, "eyesScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Eyes04_2", 67, "eyesScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Eyes05_1", 5, "eyesScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Eyes05_2", 68, "eyesScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Eyes06", 86, "eyesScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mouth01", 6, "mouthScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mouth02", 7, "mouthScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mouth03", 8, "mouthScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mouth04", 9, "mouthScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mouth05", 10, "mouthScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mouth06", 11, "mouthScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Beard01", 12, "beardScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Beard02", 13, "beardScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Beard03", 14, "beardScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Beard04", 44, "beardScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn01", 15, "hornsScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn02", 16, "hornsScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn03", 17, "hornsScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn04", 77, "hornsScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn05", 78, "hornsScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn06_1", 79, "hornsScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn06_2", 80, "hornsScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn07_1", 81, "hornsScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Horn07_2", 82, "hornsScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mask01", 18, "masksScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mask02", 19, "masksScrollView", {0, 0, -180}, {0, 1.5f, -0.4f}},
    {"Mask03", 20, "masksScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Mask04", 21, "masksScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Weapon01", 22, "weaponsScrollView", {-90, 0, -90}, {0, 1.5f, -0.4f}},
    {"Weapon02", 23, "weaponsScrollView", {-90, 0, -90}, {0, 1.5f, -0.4f}},
    {"Weapon03", 24, "weaponsScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Weapon04", 74, "weaponsScrollView", {-90, 0, -90}, {0, 1.5f, -0.4f}},
    {"Weapon05", 75, "weaponsScrollView", {-90, 0, -90}, {0, 1.5f, -0.4f}},
    {"Weapon06", 76, "weaponsScrollView", {-90, 0, -90}, {0, 1.5f, -0.4f}},
    {"Boss01_1", 45, "bossStuffScrollView", {-87, -90, 180}, {0, 1.5f, -0.4f}},
    {"Boss01_2", 69, "bossStuffScrollView", {-87, -90, 180}, {0, 1.5f, -0.4f}},
    {"Boss02", 46, "bossStuffScrollView", {270, 180, 90}, {0, 1.5f, -0.4f}},
    {"Boss03", 47, "bossStuffScrollView", {-90, 0, 180}, {0, 1.5f, -0.4f}},
    {"Boss04_1", 48, "bossStuffScrollView", {-90, 0, -166}, {0, 1.5f, -0.4f}},
    {"Boss04_2", 70, "bossStuffScrollView", {-90, 0, -166}, {0, 1.5f, -0.4f}},
    {"Boss05", 49, "bossStuffScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss06", 50, "bossStuffScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss07", 51, "bossStuffScrollView", {-99.81499f, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss08", 52, "bossStuffScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss09", 53, "bossStuffScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss10", 54, "bossStuffScrollView", {0, 0, 0}, {-0.1416f, 1.5f, -0.4f}},
    {"Boss11", 55, "bossStuffScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss12_1", 56, "bossStuffScrollView", {0, 0, 0}, {-0.199f, 1.5f, -0.4f}},
    {"Boss12_2", 71, "bossStuffScrollView", {0, 0, 0}, {0.199f, 1.5f, -0.4f}},
    {"Boss13", 57, "bossStuffScrollView", {0, 0, 0}, {0.064f, 1.5f, -0.4f}},
    {"Boss14", 58, "bossStuffScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss15_1", 59, "bossStuffScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss15_2", 72, "bossStuffScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss16", 60, "bossStuffScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss17", 61, "bossStuffScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss18", 62, "bossStuffScrollView", {90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Boss19", 63, "bossStuffScrollView", {0, 180, 0}, {0, 1.5f, -0.4f}},
    {"Boss20_1", 64, "bossStuffScrollView", {-90, 0, 180}, {0, 1.5f, -0.4f}},
    {"Boss20_2", 73, "bossStuffScrollView", {-90, 0, 180}, {0, 1.5f, -0.4f}},
    {"Other01", 25, "otherScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other02", 26, "otherScrollView", {0, 0, 180}, {0, 1.5f, -0.4f}},
    {"Other03", 27, "otherScrollView", {-46.399f, -92.575f, 90}, {0, 1.5f, -0.4f}},
    {"Other04", 28, "otherScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other05", 29, "otherScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other06", 30, "otherScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other07", 31, "otherScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other08", 32, "otherScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other09", 33, "otherScrollView", {-90, 0, -90}, {0, 1.5f, -0.4f}},
    {"Other10", 34, "otherScrollView", {11.376f, -91.52801f, 80.883f}, {0, 1.5f, -0.4f}},
    {"Other11", 35, "otherScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other12", 36, "otherScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other13", 37, "otherScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other14", 38, "otherScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other15", 39, "otherScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Other16", 40, "otherScrollView", {-133.006f, -90, 90}, {0, 1.5f, -0.4f}},
    {"Other17", 41, "otherScrollView", {0, 0, -180}, {0, 1.5f, -0.4f}},
    {"Other18", 42, "otherScrollView", {0, 0, -90}, {0, 1.5f, -0.4f}},
    {"Other19", 43, "otherScrollView", {-90, 0, 0}, {0, 1.5f, -0.4f}},
    {"Effects01", 65, "effectsScrollView", {0, 0, 0}, {0, 0.8f, 0}},
    {"Effects02", 66, "effectsScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Effects03", 83, "effectsScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Effects04", 84, "effectsScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
    {"Effects05", 85, "effectsScrollView", {0, 0, 0}, {0, 1.5f, -0.4f}},
}};

}  // namespace editor_test
