/*
 * Parses small scores written as text and checks the notes, voices and totals that come out, or
 * the message when a text is refused. Score::parse turns named sections into one list of notes in
 * time order, with beats counted from the start of the piece and the shifts of the play line
 * already applied. The expected numbers are worked out by hand from the text, so a change to one
 * of the texts means working them out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/Score.h"

using engine::Score;

namespace {

constexpr const char* kSmall = R"(# a comment line
tempo 120   # beats a minute
bar 3
level -2.5
voice lead program 74 volume 100 pan 20 reverb 10 chorus 5 velocity 80 gate 0.5
voice bass program 33 tone -12
voice kit drums volume 90 velocity 100

section A 2
lead  C4:1 E4 G4:0.5 F#4 ( Bb3:0.5 )*2 R:1 C4+E4+G4:1/3 D5! E5?
bass  C2:6
kit   kick  x.......
kit   hat:6 xXo-|-...

section B 1
lead  A4:3
play A B+2 A-12
)";

}  // namespace

TEST(Score, ReadsVoicesNotesAndTheOrderOfSections) {
    std::string error;
    auto s = Score::parse(kSmall, "small", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->tempo, 120);
    EXPECT_EQ(s->beatsPerBar, 3);
    EXPECT_DOUBLE_EQ(s->levelDb, -2.5);
    EXPECT_DOUBLE_EQ(s->beats, 6 + 3 + 6);
    // 15 beats at 120 a minute are 7.5 s.
    EXPECT_DOUBLE_EQ(s->seconds(), 7.5);

    ASSERT_EQ(s->voices.size(), 3u);
    const Score::Voice& lead = s->voices[0];
    EXPECT_EQ(lead.program, 74);
    EXPECT_EQ(lead.pan, 20);
    EXPECT_EQ(lead.reverb, 10);
    EXPECT_EQ(lead.chorus, 5);
    EXPECT_DOUBLE_EQ(lead.gate, 0.5);
    EXPECT_EQ(lead.channel, 0);
    EXPECT_EQ(s->voices[1].channel, 1);
    EXPECT_EQ(s->voices[1].program, 33);
    EXPECT_EQ(s->voices[1].tone, -12);
    EXPECT_EQ(lead.tone, 0);
    EXPECT_EQ(s->voices[1].velocity, 90) << "defaults";
    EXPECT_TRUE(s->voices[2].drums);
    EXPECT_EQ(s->voices[2].channel, 9) << "the General MIDI percussion channel";

    // The lead's notes of the first pass of A: a length carries on to the notes after it; a
    // chord is several notes at one time; ! and ? move the velocity.
    std::vector<Score::Note> lead1;
    for (const Score::Note& n : s->notes)
        if (n.voice == 0 && n.beat < 6) lead1.push_back(n);
    struct Want {
        double beat, beats;
        int key, velocity;
    };
    // Nothing starts at beat 4, where the rest is. F#4 takes over the 0.5 of G4, and D5 and E5 the
    // 1/3 of the chord. The accent makes 80 into 96, a factor of 1.2, and the soft mark makes it
    // 56, a factor of 0.7.
    const Want want[] = {
        {0, 1, 60, 80},
        {1, 1, 64, 80},
        {2, 0.5, 67, 80},
        {2.5, 0.5, 66, 80},
        {3, 0.5, 58, 80},
        {3.5, 0.5, 58, 80},
        {5, 1.0 / 3, 60, 80},
        {5, 1.0 / 3, 64, 80},
        {5, 1.0 / 3, 67, 80},
        {5 + 1.0 / 3, 1.0 / 3, 74, 96},
        {5 + 2.0 / 3, 1.0 / 3, 76, 56},
    };
    ASSERT_EQ(lead1.size(), std::size(want));
    for (size_t i = 0; i < lead1.size(); ++i) {
        EXPECT_NEAR(lead1[i].beat, want[i].beat, 1e-9) << i;
        EXPECT_NEAR(lead1[i].beats, want[i].beats, 1e-9) << i;
        EXPECT_EQ(lead1[i].key, want[i].key) << i;
        EXPECT_EQ(lead1[i].velocity, want[i].velocity) << i;
    }

    // Drums: a sixteenth a step unless the pattern says how long it lasts; repeated to fill;
    // X accents, o is soft; drums are never shifted.
    std::vector<Score::Note> kit;
    for (const Score::Note& n : s->notes)
        if (n.voice == 2 && n.beat < 6) kit.push_back(n);
    // The kick's eight sixteenths last 2 beats and repeat three times in the 6. The hat's pattern
    // is stretched over all 6 beats, so it runs once with three hits; its bar line takes no step.
    ASSERT_EQ(kit.size(), 3u + 3u);
    EXPECT_EQ(kit[0].key, Score::drumKey("kick"));
    int hats = 0;
    for (const Score::Note& n : kit) {
        if (n.key != Score::drumKey("hat")) continue;
        const double at[] = {0, 0.75, 1.5};  // eight steps over six beats
        const int velocity[] = {100, 120, 70};
        EXPECT_NEAR(n.beat, at[hats], 1e-9);
        EXPECT_EQ(n.velocity, velocity[hats]);
        ++hats;
    }
    EXPECT_EQ(hats, 3);
    size_t kicks = 0;
    for (const Score::Note& n : s->notes) kicks += n.voice == 2 && n.key == Score::drumKey("kick") ? 1 : 0;
    // The second A is played an octave down. If drums were shifted too, its kicks would have
    // another key and only three would be counted.
    EXPECT_EQ(kicks, 2u * 3u) << "two passes of A, three kicks each (a pattern of two beats)";

    // B+2 shifts its notes up; the last A comes an octave down; notes are in time order.
    bool sawB = false, sawLowA = false;
    for (const Score::Note& n : s->notes) {
        // A4 is key 69, and two semitones up make 71.
        if (n.voice == 0 && n.beat == 6) sawB = n.key == 71;
        // Beat 9 is the start of the last A. C2 is key 36, an octave lower 24.
        if (n.voice == 1 && n.beat == 9) sawLowA = n.key == 24;
    }
    EXPECT_TRUE(sawB);
    EXPECT_TRUE(sawLowA);
    for (size_t i = 1; i < s->notes.size(); ++i) ASSERT_LE(s->notes[i - 1].beat, s->notes[i].beat);
}

TEST(Score, LinesOfOneVoiceJoinIntoOnePart) {
    // Without a bar line a bar has four beats, so A needs 8. Either line fills only 4: D4 takes
    // over the length 2, and E4 on the second line starts where the first one stopped, at beat 4.
    auto s = Score::parse("tempo 100\nvoice v\nsection A 2\nv C4:2 D4\nv E4:4\nplay A\n", "joined");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->notes.size(), 3u);
    EXPECT_DOUBLE_EQ(s->notes[2].beat, 4);
    EXPECT_EQ(s->notes[2].key, 64);
}

TEST(Score, RefusesWhatItDoesNotUnderstandAndNamesTheLine) {
    const std::string head = "tempo 100\nvoice v\nvoice k drums\n";
    struct Case {
        std::string text;
        std::string says;
    };
    // Each text is meant to break one rule, so the message shows which check refused it. For
    // example, x.. lasts 0.75 beats, which does not go into 4 a whole number of times; G9 is key
    // 127, so any shift up leaves the range; and 256 beats at 100 a minute take 153.6 s, so ten
    // passes are far over 600 s.
    const Case cases[] = {
        {"voice v\nsection A 1\nv C4:4\nplay A\n", "no tempo"},
        {head + "section A 1\nv C4:3\nplay A\n", "small:5: voice 'v' fills 3"},
        {head + "section A 1\nv C4:5\nplay A\n", "fills 5"},
        {head + "section A 1\nv H4:4\nplay A\n", "'H4:4' is not a note"},
        {head + "section A 1\nv C4:0\nplay A\n", "a length is"},
        {head + "section A 1\nv (C4:1)*2 ( D4:2\nplay A\n", "unclosed '('"},
        {head + "section A 1\nv C4:4 )\nplay A\n", "unmatched ')'"},
        {head + "section A 1\nv (C4:1)*0\nplay A\n", "repeat count"},
        {head + "section A 1\nw C4:4\nplay A\n", "small:5: 'w' is neither"},
        {head + "v C4:4\n", "notes belong in a section"},
        {head + "section A 1\nk kick x..\nplay A\n", "does not fill the section evenly"},
        {head + "section A 1\nk gong x...\nplay A\n", "unknown drum 'gong'"},
        {head + "section A 1\nk kick x.y.\nplay A\n", "'y' in a drum pattern"},
        {head + "section A 1\nv C4:4\nplay A B\n", "section 'B', which is not there"},
        {head + "section A 1\nv C4:4\n", "nothing to play"},
        {head + "section A 1\nv G9:4\nplay A+12\n", "shifted out of the key range"},
        {head + "section A 1\nv C4:4\nsection A 1\nv C4:4\nplay A\n", "small:6: section 'A' named twice"},
        {"tempo 10\n", "tempo is 30 to 300"},
        {"tempo 100\nvoice v program 0\n", "program is 1 to 128"},
        {"tempo 100\nvoice v gate 2\n", "gate is 0.05 to 1"},
        {"tempo 100\nvoice v tone 3\n", "tone is -60 to 0"},
        {"tempo 100\nvoice v loud 3\n", "unknown voice setting 'loud'"},
        {"tempo 100\nvoice v\nvoice v\n", "named twice"},
        {"tempo 100\nvoice a drums\nvoice b drums\n", "only one drum voice"},
        {head + "section A 64\nv (C4:64)*4\nplay A A A A A A A A A A\n", "longer than 600 seconds"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left from the one before cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(Score::parse(c.text, "small", &error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << "got: " << error;
    }
    EXPECT_FALSE(Score::parse(std::string(300 * 1024, ' '), "big"));
}

TEST(Score, SharpsAreNotesAndAHashAfterASpaceIsAComment) {
    // The # in F#4 stands inside a word and belongs to the note. Were #G4:4 read as a note, the
    // bar would hold 8 beats instead of 4 and the parse would fail.
    auto s = Score::parse("tempo 100\nvoice v\nsection A 1\nv F#4:4 #G4:4\nplay A # end\n", "sharp");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->notes.size(), 1u);
    EXPECT_EQ(s->notes[0].key, 66);
}
