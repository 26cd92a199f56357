/*
 * Typed handles through which code reads and writes the game's persistent values. A key carries
 * only its name and first-run value, never the current one: each `get` and `set` goes to the
 * settings store, so code sharing a key shares its state through that store. The list at the end
 * holds the keys' addresses in a variant, because the three key types have no common base.
 * Declaring a key does not enrol it there: one that the first run should write also needs its own
 * entry, placed where it is to be written.
 */
#pragma once
// Every stored key of the game's own state with its type and, where it has one, its first-run
// value: one declaration each. `kFirstRunKeys` lists the keys with a first-run value in the
// order the very first run writes them (FirstRunDefaults). Keys named by a catalogue row (the
// shop's unlock keys, the upgrade ladders' keys) are the same names; the rows hold them as text.
#include <array>
#include <string>
#include <string_view>
#include <variant>

// A plain aggregate without constructors, so the tables below can be constant expressions and a
// key can be declared by its name alone. The key's type also selects the store call: an `IntKey`
// goes through `GetInt` and `SetInt`, so changing a key's type changes how its saved value is
// accessed.
struct IntKey {
    // A view, not a copy: the text has to outlive the key, which the string literals below do.
    std::string_view name;
    // Not a fallback for `get()`. When left out, as in `DownloadNewGame01`, it is 0 and looks the
    // same as a declared 0; only an entry in `kFirstRunKeys` marks the key for the first run.
    int firstRun = 0;
    int get() const;
    // Const because it changes the store and not the key, which lets the constexpr keys be written
    // through. The value is passed on without a range check.
    void set(int value) const;
};

// Same shape as `IntKey`, for values that need a fraction.
struct FloatKey {
    std::string_view name;
    float firstRun = 0;
    float get() const;
    void set(float value) const;
};

// Both members are views of text held elsewhere, while `get()` returns a string of its own that
// the caller may keep after the setting changes.
struct TextKey {
    std::string_view name;
    std::string_view firstRun;
    std::string get() const;
    void set(std::string_view value) const;
};

namespace keys {

// `inline` gives each key one object for the whole program, so the addresses in `kFirstRunKeys`
// are the same in every source file. The quoted text identifies the saved value: renaming the
// constant is harmless to it, but changing the text points the key at another entry.
inline constexpr IntKey EditorTutorial{"EditorTutorial", 0};
inline constexpr IntKey PaintTutorial{"PaintTutorial", 0};
inline constexpr IntKey BeginVideo{"BeginVideo", 0};
inline constexpr IntKey PlayerNameCheck{"PlayerNameCheck", 0};
inline constexpr IntKey FirstAppOpen{"FirstAppOpen", 1};
inline constexpr IntKey Coins{"Coins", 350};
inline constexpr IntKey PatternHighscore{"PatternHighscore", 0};
inline constexpr IntKey SnakeHighscore{"SnakeHighscore", 0};
// Also selects the campaign music in `SoundManagerScript`: 7 gives `levelMusic02` (7 / 5 = 1), 15
// gives `bossMusic01` and 20 gives `bossMusic02`. Values below -1 or above 50 leave the current
// track as it is.
inline constexpr IntKey LevelSelect{"LevelSelect", 0};
inline constexpr IntKey LevelUnlocked{"LevelUnlocked", 1};
inline constexpr IntKey NewStuffUnlocked{"NewStuffUnlocked", 0};
inline constexpr IntKey RatingGame{"RatingGame", 0};
inline constexpr IntKey DownloadNewGame01Counter{"DownloadNewGame01Counter", 0};
// The one `FloatKey` here, so code that visits `kFirstRunKeys` meets the float alternative just
// once.
inline constexpr FloatKey SnakeMultiplier{"SnakeMultiplier", 4.0f};
// An int, unlike `SnakeMultiplier`, so the two need different key types where they are handled
// together.
inline constexpr IntKey PatternMultiplier{"PatternMultiplier", 1};
inline constexpr IntKey Magnet{"Magnet", 1};
inline constexpr IntKey Paintbrush{"Paintbrush", 5};
inline constexpr IntKey ClockTime{"ClockTime", 5};
// The `Spawn` keys are entries of their own: `ClockTime` and `ClockTimeSpawn` both begin at 5, but
// setting one leaves the other alone.
inline constexpr IntKey SnakeMultiplierSpawn{"SnakeMultiplierSpawn", 1};
inline constexpr IntKey PatternMultiplierSpawn{"PatternMultiplierSpawn", 1};
inline constexpr IntKey MagnetSpawn{"MagnetSpawn", 1};
inline constexpr IntKey PaintbrushSpawn{"PaintbrushSpawn", 1};
inline constexpr IntKey ClockTimeSpawn{"ClockTimeSpawn", 5};
inline constexpr IntKey ScorePointerSpawn{"ScorePointerSpawn", 5};
inline constexpr IntKey ColorBombSpawn{"ColorBombSpawn", 5};
inline constexpr IntKey NegativBombSpawn{"NegativBombSpawn", 15};
inline constexpr IntKey PlayerSelect{"PlayerSelect", 1};
// The keys from here to `Player010Unlocked` begin at 0, and the five from `Player011001Unlocked`
// on begin at 1.
inline constexpr IntKey Player002Unlocked{"Player002Unlocked", 0};
inline constexpr IntKey Player003Unlocked{"Player003Unlocked", 0};
inline constexpr IntKey Player004001Unlocked{"Player004001Unlocked", 0};
inline constexpr IntKey Player004002Unlocked{"Player004002Unlocked", 0};
inline constexpr IntKey Player004003Unlocked{"Player004003Unlocked", 0};
inline constexpr IntKey Player004004Unlocked{"Player004004Unlocked", 0};
inline constexpr IntKey Player005Unlocked{"Player005Unlocked", 0};
inline constexpr IntKey Player006Unlocked{"Player006Unlocked", 0};
inline constexpr IntKey Player007Unlocked{"Player007Unlocked", 0};
inline constexpr IntKey Player008Unlocked{"Player008Unlocked", 0};
inline constexpr IntKey Player009Unlocked{"Player009Unlocked", 0};
inline constexpr IntKey Player010Unlocked{"Player010Unlocked", 0};
inline constexpr IntKey Player011001Unlocked{"Player011001Unlocked", 1};
inline constexpr IntKey Player011002Unlocked{"Player011002Unlocked", 1};
inline constexpr IntKey Player012001Unlocked{"Player012001Unlocked", 1};
inline constexpr IntKey Player012002Unlocked{"Player012002Unlocked", 1};
// Has four digits where `Player010Unlocked` has three; the digits are part of the stored name, so
// they must stay as they are for saved values to be found.
inline constexpr IntKey Player0013Unlocked{"Player0013Unlocked", 1};
inline constexpr IntKey SwappedChallenge{"SwappedChallenge", 0};
// In the three paired series the easy tier begins at 1 and the middle tier at 0.
inline constexpr IntKey EasyNoFailChallenge{"EasyNoFailChallenge", 1};
inline constexpr IntKey MiddleNoFailChallenge{"MiddleNoFailChallenge", 0};
inline constexpr IntKey EasyRememberChallenge{"EasyRememberChallenge", 1};
inline constexpr IntKey MiddleRememberChallenge{"MiddleRememberChallenge", 0};
inline constexpr IntKey EasyAllColorsChallenge{"EasyAllColorsChallenge", 1};
inline constexpr IntKey MiddleAllColorsChallenge{"MiddleAllColorsChallenge", 0};
// `SoundManagerScript::MusicOn` compares this with exactly 1, so any other number counts as off.
inline constexpr IntKey Music{"Music", 1};
// Tested separately from `Music`, at the moment an effect is started.
inline constexpr IntKey Sound{"Sound", 1};
inline constexpr IntKey LoadNextLevel{"LoadNextLevel", 0};
inline constexpr IntKey LevelSelectForNextLevel{"LevelSelectForNextLevel", 0};
inline constexpr IntKey ContinuePattern{"ContinuePattern", 0};
inline constexpr IntKey ContinueSnake{"ContinueSnake", 0};
inline constexpr IntKey SaveContinueScore{"SaveContinueScore", 0};
inline constexpr IntKey ContinueNoFail{"ContinueNoFail", 0};
inline constexpr IntKey ContinueAllColors{"ContinueAllColors", 0};
inline constexpr IntKey ContinueSwapped{"ContinueSwapped", 0};
inline constexpr IntKey ContinueRemember{"ContinueRemember", 0};
// The ten editor slots' names: "EditorSlot1Name" ... "EditorSlot10Name", first "Player 1" ...
inline constexpr std::array<TextKey, 10> EditorSlotNames = {{
    {"EditorSlot1Name", "Player 1"},
    {"EditorSlot2Name", "Player 2"},
    {"EditorSlot3Name", "Player 3"},
    {"EditorSlot4Name", "Player 4"},
    {"EditorSlot5Name", "Player 5"},
    {"EditorSlot6Name", "Player 6"},
    {"EditorSlot7Name", "Player 7"},
    {"EditorSlot8Name", "Player 8"},
    {"EditorSlot9Name", "Player 9"},
    {"EditorSlot10Name", "Player 10"},
}};
inline constexpr IntKey FirstBackCamStart{"FirstBackCamStart", 0};

// Keys without a first-run value.
inline constexpr IntKey DownloadNewGame01{"DownloadNewGame01"};
// A hand-over: 1 opens the level list after the reload (after the last level was skipped).
inline constexpr IntKey ShowLevelSelect{"ShowLevelSelect"};
// The game's store page, which the rating prompt opens.
inline constexpr TextKey LinkRateGame{"LinkRateGame", ""};
// Separate from `EditorSlotNames`, which the first run fills; this key is not in that list, so the
// first run's writes leave it alone.
inline constexpr TextKey PlayerName{"PlayerName", ""};

}  // namespace keys

using AnyKey = std::variant<const IntKey*, const FloatKey*, const TextKey*>;

// The keys the first run writes, in the order it writes them.
inline constexpr std::array kFirstRunKeys = {
    AnyKey{&keys::EditorTutorial},
    AnyKey{&keys::PaintTutorial},
    AnyKey{&keys::BeginVideo},
    AnyKey{&keys::PlayerNameCheck},
    AnyKey{&keys::FirstAppOpen},
    AnyKey{&keys::Coins},
    AnyKey{&keys::PatternHighscore},
    AnyKey{&keys::SnakeHighscore},
    AnyKey{&keys::LevelSelect},
    AnyKey{&keys::LevelUnlocked},
    AnyKey{&keys::NewStuffUnlocked},
    AnyKey{&keys::RatingGame},
    AnyKey{&keys::DownloadNewGame01Counter},
    AnyKey{&keys::SnakeMultiplier},
    AnyKey{&keys::PatternMultiplier},
    AnyKey{&keys::Magnet},
    AnyKey{&keys::Paintbrush},
    AnyKey{&keys::ClockTime},
    AnyKey{&keys::SnakeMultiplierSpawn},
    AnyKey{&keys::PatternMultiplierSpawn},
    AnyKey{&keys::MagnetSpawn},
    AnyKey{&keys::PaintbrushSpawn},
    AnyKey{&keys::ClockTimeSpawn},
    AnyKey{&keys::ScorePointerSpawn},
    AnyKey{&keys::ColorBombSpawn},
    AnyKey{&keys::NegativBombSpawn},
    AnyKey{&keys::PlayerSelect},
    AnyKey{&keys::Player002Unlocked},
    AnyKey{&keys::Player003Unlocked},
    AnyKey{&keys::Player004001Unlocked},
    AnyKey{&keys::Player004002Unlocked},
    AnyKey{&keys::Player004003Unlocked},
    AnyKey{&keys::Player004004Unlocked},
    AnyKey{&keys::Player005Unlocked},
    AnyKey{&keys::Player006Unlocked},
    AnyKey{&keys::Player007Unlocked},
    AnyKey{&keys::Player008Unlocked},
    AnyKey{&keys::Player009Unlocked},
    AnyKey{&keys::Player010Unlocked},
    AnyKey{&keys::Player011001Unlocked},
    AnyKey{&keys::Player011002Unlocked},
    AnyKey{&keys::Player012001Unlocked},
    AnyKey{&keys::Player012002Unlocked},
    AnyKey{&keys::Player0013Unlocked},
    AnyKey{&keys::SwappedChallenge},
    AnyKey{&keys::EasyNoFailChallenge},
    AnyKey{&keys::MiddleNoFailChallenge},
    AnyKey{&keys::EasyRememberChallenge},
    AnyKey{&keys::MiddleRememberChallenge},
    AnyKey{&keys::EasyAllColorsChallenge},
    AnyKey{&keys::MiddleAllColorsChallenge},
    AnyKey{&keys::Music},
    AnyKey{&keys::Sound},
    AnyKey{&keys::LoadNextLevel},
    AnyKey{&keys::LevelSelectForNextLevel},
    AnyKey{&keys::ContinuePattern},
    AnyKey{&keys::ContinueSnake},
    AnyKey{&keys::SaveContinueScore},
    AnyKey{&keys::ContinueNoFail},
    AnyKey{&keys::ContinueAllColors},
    AnyKey{&keys::ContinueSwapped},
    AnyKey{&keys::ContinueRemember},
    AnyKey{&keys::EditorSlotNames[0]},
    AnyKey{&keys::EditorSlotNames[1]},
    AnyKey{&keys::EditorSlotNames[2]},
    AnyKey{&keys::EditorSlotNames[3]},
    AnyKey{&keys::EditorSlotNames[4]},
    AnyKey{&keys::EditorSlotNames[5]},
    AnyKey{&keys::EditorSlotNames[6]},
    AnyKey{&keys::EditorSlotNames[7]},
    AnyKey{&keys::EditorSlotNames[8]},
    AnyKey{&keys::EditorSlotNames[9]},
    AnyKey{&keys::FirstBackCamStart},
};
