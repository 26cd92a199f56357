// The shape files under content/shapes/: the shipped ones are complete and read without a fault,
// a step reads as the same PrimitiveModel call, and malformed text is named and left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterFields.h"
#include "characters/PartCatalogue.h"
#include "characters/ShapeLibrary.h"

namespace {

// Bakes both models and compares vertex positions one by one in order. The same pieces added in
// another order can therefore count as different, while anything besides positions, such as
// normals, is not looked at.
bool sameMesh(const PrimitiveModel& a, const PrimitiveModel& b) {
    const auto ma = a.bake("a"), mb = b.bake("b");
    // Comes before the loop because the loop uses one index for both vertex lists.
    if (ma->vertices().size() != mb->vertices().size()) return false;
    for (size_t i = 0; i < ma->vertices().size(); ++i)
        if (!(ma->vertices()[i].position == mb->vertices()[i].position)) return false;
    return true;
}

TEST(ShapeContent, TheShippedFilesReadWithoutAFaultAndShapeEveryTemplate) {
    std::vector<std::string> problems;
    const ShapeLibrary lib = ShapeLibrary::readShipped(problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    for (const PartCatalogue::Kind& k : PartCatalogue::Kinds()) {
        const PartShape* part = lib.part(k.name);
        // Stops the test on a missing shape, since the next line reads through the pointer.
        ASSERT_NE(part, nullptr) << k.name;
        EXPECT_FALSE(part->main.empty()) << k.name;
    }
    // Each kind was found above, so with distinct kind names an equal count leaves no room for a
    // shape that belongs to no kind.
    EXPECT_EQ(lib.parts().size(), PartCatalogue::Kinds().size()) << "a shape no part kind names";
    for (const CharacterFields::Kind& k : CharacterFields::Kinds()) {
        const CharacterShape* character = lib.character(k.field);
        ASSERT_NE(character, nullptr) << k.field;
        EXPECT_FALSE(character->body.empty()) << k.field;
    }
    EXPECT_EQ(lib.characters().size(), CharacterFields::Kinds().size()) << "a shape no character field names";
}

TEST(ShapeContent, EachStepReadsAsTheSameModelCall) {
    // Holds one step of each sort: a single piece, an arc and a taper. The optional keys differ
    // between them: the arc sets "follow" and "turn", the taper gives neither, and the part has no
    // "trim".
    const std::string parts = R"({"P": {"scale": 0.3, "main": [
        {"add": "Capsule", "at": [0.1, 0.2, 0.3], "size": [0.4, 0.5, 0.6], "turn": [10, 20, 30]},
        {"arc": "Sphere", "centre": [0, 0.25, 0], "radius": 0.4, "from": 205, "to": 335, "count": 5,
         "size": [0.1, 0.09, 0.1], "plane": [90, 0, 0], "follow": false, "turn": [0, 0, 45]},
        {"taper": "Cone", "centre": [0, 1, 0], "radius": 0.2, "from": 0, "to": 90, "count": 4,
         "sizeFrom": 0.3, "sizeTo": 0.1, "plane": [0, 90, 0]}],
      "accents": [{"colour": "ink", "shape": [{"add": "Cube", "at": [0, 0, 0], "size": [1, 1, 1]}]}]}})";
    std::vector<std::string> problems;
    const ShapeLibrary lib = ShapeLibrary::parse(R"({"ink": [0.1, 0.2, 0.3]})", parts, "{}", problems);
    // A fault here would leave steps out, and the comparison below would then fail without saying
    // why.
    ASSERT_EQ(problems, std::vector<std::string>{});
    const PartShape* p = lib.part("P");
    ASSERT_NE(p, nullptr);
    // An exact comparison: the decimal 0.3 has to arrive as the single-precision 0.3f.
    EXPECT_EQ(p->scale, 0.3f);
    // Built with the same calls in the same order as the steps in the text, because sameMesh
    // compares vertices by position in the list.
    PrimitiveModel expected;
    expected.add(engine::PrimitiveType::Capsule, {0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}, {10, 20, 30});
    expected.arc(engine::PrimitiveType::Sphere, {0, 0.25f, 0}, 0.4f, 205, 335, 5, {0.1f, 0.09f, 0.1f}, {90, 0, 0},
                 false, {0, 0, 45});
    // Passes no follow or turn, so the keys left out of the text have to read as this call's own
    // defaults.
    expected.taper(engine::PrimitiveType::Cone, {0, 1, 0}, 0.2f, 0, 90, 4, 0.3f, 0.1f, {0, 90, 0});
    EXPECT_TRUE(sameMesh(p->main, expected));
    // A part without "trim" gets an empty model, and the empty problem list above shows that this
    // is no fault.
    EXPECT_TRUE(p->trim.empty());
    ASSERT_EQ(p->accents.size(), 1u);
    // The accent names its colour, and the reader looks it up in the palette text given to parse.
    // "ink" has three numbers there, so its alpha becomes 1.
    EXPECT_EQ(p->accents[0].first, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST(ShapeContent, MalformedEntriesAreNamedAndLeftOutWhileTheRestReads) {
    // Stands beside the bad entry in each case, so a reader that gave up on the whole file would
    // lose it and fail.
    const std::string good = R"("Good": {"main": [{"add": "Cube", "at": [0, 0, 0], "size": [1, 1, 1]}]})";
    struct Case {
        const char* what;
        std::string parts;
    };
    // Each entry carries a single fault. 1e300 is a valid JSON number but far beyond the range of
    // a float, which ends near 3.4e38, and the counts and scales of 0 are well-formed numbers that
    // make no usable shape.
    const std::vector<Case> cases = {
        {"an unknown shape", R"("Bad": {"main": [{"add": "Blob", "at": [0, 0, 0], "size": [1, 1, 1]}]})"},
        {"a step without its size", R"("Bad": {"main": [{"add": "Cube", "at": [0, 0, 0]}]})"},
        {"a point of two numbers", R"("Bad": {"main": [{"add": "Cube", "at": [0, 0], "size": [1, 1, 1]}]})"},
        {"a text for a number", R"("Bad": {"main": [{"add": "Cube", "at": [0, "x", 0], "size": [1, 1, 1]}]})"},
        {"a huge number", R"("Bad": {"main": [{"add": "Cube", "at": [0, 1e300, 0], "size": [1, 1, 1]}]})"},
        {"no pieces along an arc",
         R"("Bad": {"main": [{"arc": "Cube", "centre": [0, 0, 0], "radius": 1, "from": 0, "to": 1, "count": 0, "size": [1, 1, 1]}]})"},
        {"a step of no kind", R"("Bad": {"main": [{"spin": "Cube"}]})"},
        {"a colour not in the palette", R"("Bad": {"main": [], "accents": [{"colour": "mauve", "shape": []}]})"},
        {"no main shape", R"("Bad": {"trim": []})"},
        {"a scale of 0", R"("Bad": {"scale": 0, "main": []})"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const ShapeLibrary lib =
            ShapeLibrary::parse(R"({"ink": [0, 0, 0]})", "{" + good + ", " + c.parts + "}", "{}", problems);
        // Exactly one message: a fault must neither go unreported nor set off a second one for the
        // same entry.
        EXPECT_EQ(problems.size(), 1u) << c.what;
        // rfind with position 0 tests for a prefix, so the message has to open with the file and
        // the entry. The guard is needed because EXPECT_EQ above does not stop the test on an
        // empty list.
        if (!problems.empty()) EXPECT_EQ(problems[0].rfind("parts.json: Bad", 0), 0u) << c.what << ": " << problems[0];
        EXPECT_EQ(lib.part("Bad"), nullptr) << c.what;
        EXPECT_NE(lib.part("Good"), nullptr) << c.what;
    }
}

TEST(ShapeContent, TextThatIsNoShapeFileIsNamedAndReadsAsEmpty) {
    // "[1, 2]" and "null" are valid JSON but not objects, while the text that opens with "P" lacks
    // its closing brace.
    for (const char* text : {"", "not json", "[1, 2]", "{\"P\": 3", "null"}) {
        std::vector<std::string> problems;
        const ShapeLibrary lib = ShapeLibrary::parse("{}", text, text, problems);
        // The same text is given as the parts and as the characters, so each of the two reports
        // its own problem.
        EXPECT_EQ(problems.size(), 2u) << text;
        EXPECT_TRUE(lib.parts().empty() && lib.characters().empty()) << text;
    }
    std::vector<std::string> problems;
    // Colour faults work entry by entry: "red" has a channel of 2 and is dropped with one problem,
    // while "ok" is kept and its fourth number becomes the alpha, 0.5.
    const ShapeLibrary lib = ShapeLibrary::parse(R"({"red": [2, 0, 0], "ok": [1, 0, 0, 0.5]})", "{}", "{}", problems);
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(lib.palette().count("red"), 0u);
    EXPECT_EQ(lib.palette().at("ok"), (engine::Color{1, 0, 0, 0.5f}));
}

}  // namespace
