// The stores of the data folder (settings, leaderboards) under real faults of real files: a full
// disk, a lock held by another process, a read-only folder and a damaged file. Only the damaged
// file is ever set aside; after each of the others the next start reads the old progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/services/LeaderboardStore.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Settings.h"
#include "platform/storage/StoreFile.h"
#include "support/ChildProcess.h"
#include "support/FaultyFolder.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

using namespace engine;
using namespace std::chrono_literals;
using testing_support::ChildReport;
using testing_support::Report;

namespace {

// Differs from the -1 that stands for no progress and from the 1 that some tests try to write over
// it, so a plain comparison tells which write a store kept.
constexpr int kProgress = 123456;

// What one start of a store saw.
struct Seen {
    // Empty when the start left the file where it was; the tests compare it with "".
    std::string setAside;
    // Settings answer this through persistent(), leaderboards by trying a real submit.
    bool writable = false;
    long long progress = -1;  // -1: none was read
};

// A row of function pointers that lets one test body run over both stores. Neither function leaves
// a store open behind it, so calling start twice is two separate openings of the same file, as in
// two runs of the game.
struct StoreKind {
    const char* name;
    const char* file;
    void (*save)(const std::string& path, int progress);
    Seen (*start)(const std::string& path);
};

// The store object dies on return, which leaves the path free for whoever opens it next.
void saveSettings(const std::string& path, int progress) {
    Settings s(path);
    s.setInt("Coins", progress);
    s.setString("PlayerName", "Ada");
}

// The 300 ms bound how long a held lock is waited for; the lock test measures against the same
// number. hasKey is asked first so that a missing key shows as -1 and is not mistaken for a stored
// value.
Seen startSettings(const std::string& path) {
    Settings s(path, 300ms);
    return {s.setAsidePath(), s.persistent(), s.hasKey("Coins") ? s.getInt("Coins") : -1};
}

// The store is a temporary that ends with the statement, so the file is closed again before the
// caller goes on.
void saveBoards(const std::string& path, int progress) { LeaderboardStore(path).submit("pattern", "Ada", progress); }

// Opens with the store's own default wait. A start that succeeds is not a pure read: it leaves
// Bob's score behind, on another board than the one the progress is read from.
Seen startBoards(const std::string& path) {
    LeaderboardStore b(path);
    const std::optional<int64_t> best = b.bestOf("pattern", "Ada");
    // The submit must come after the read and fills in writable, hence the false that stands here
    // first.
    Seen seen{b.setAsidePath(), false, best ? *best : -1};
    seen.writable = b.submit("snake", "Bob", 1);  // a store that takes no writes refuses it
    return seen;
}

// A further store joins the tests that loop over this table by adding a row.
const StoreKind kKinds[] = {
    {"settings", "settings.db", saveSettings, startSettings},
    {"leaderboards", "leaderboards.db", saveBoards, startBoards},
};

// Flattens what a start saw into named entries, because the child process can hand its parent only
// a report. The prefix keeps several starts in one report apart, such as "full.progress" and
// "next.progress".
void put(Report& r, const std::string& prefix, const Seen& s) {
    r.set(prefix + "aside", s.setAside);
    r.set(prefix + "writable", s.writable ? 1 : 0);
    r.set(prefix + "progress", s.progress);
}

// A file that cannot be opened gives an empty string and no error, so a comparison with expected
// content fails for a missing file, while an EXPECT_NE passes.
std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Opening for both input and output keeps the existing bytes; output alone would truncate the file
// and turn damage in one place into a nearly empty file. A range that runs past the end makes the
// file longer.
void overwrite(const std::string& path, size_t from, size_t count, char with) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(from));
    const std::string junk(count, with);
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// Owns one temporary directory. Tests declare it before the stores and locks that use it, so it is
// destroyed after them.
struct Folder {
    std::string dir = testing_support::uniqueTempDir("cubiloom-store-faults");
    ~Folder() {
        // Has to come before the removal, since entries of a folder that is still read-only cannot
        // be deleted. It covers tests that end early as well.
        testing_support::restoreReadOnly(dir);
        // The overload with an error code keeps remove_all from throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Runs `check` for each way the machine can make a fault; skips when it can make none.
template <class Way, class Check>
void forEachWay(std::initializer_list<Way> ways, Check check) {
    // Collects the reasons as "way: why", joined by "; ".
    std::string unavailable;
    int made = 0;
    for (Way way : ways) {
        SCOPED_TRACE(testing_support::nameOf(way));
        std::string why;
        // A false from check means that the machine could not make the fault. Wrong behaviour of a
        // store is reported by the expectations inside check and does not alter this count.
        if (check(way, why)) {
            ++made;
        } else {
            unavailable += std::string(unavailable.empty() ? "" : "; ") + testing_support::nameOf(way) + ": " + why;
        }
    }
    // Recorded even if another way worked, so the test results show that the fault was covered
    // only in part.
    if (!unavailable.empty()) ::testing::Test::RecordProperty("unavailable", unavailable);
    // GTEST_SKIP returns from this helper and not from the test that called it, so a test should
    // do nothing after forEachWay.
    if (made == 0) GTEST_SKIP() << "this machine cannot make the fault: " << unavailable;
}

// The child saves, fills the disk, starts the store, makes room and starts it again; the parent
// judges the report. The second start is what tells a store that merely stopped writing from one
// that lost its data.
TEST(StoreFaults, AFullDiskIsReadNotWrittenAndTheNextStartHasTheProgress) {
    using testing_support::FullDiskBy;
    forEachWay({FullDiskBy::Tmpfs, FullDiskBy::FileSizeLimit}, [](FullDiskBy by, std::string& why) {
        for (const StoreKind& kind : kKinds) {
            SCOPED_TRACE(kind.name);
            Folder folder;
            const std::string path = folder.dir + "/" + kind.file;
            const ChildReport r = testing_support::runInChild([&](Report& rep) {
                // Order matters: the disk is prepared before the save, and filled only once a
                // whole store lies on it.
                testing_support::FullDisk disk(folder.dir, by);
                // Leaves the child's work early with a reason as the only entry, which the parent
                // turns into a false for forEachWay.
                if (!disk.prepare()) return rep.set("unavailable", disk.why());
                kind.save(path, kProgress);
                if (!disk.fill()) return rep.set("unavailable", disk.why());
                // Taken after the fill, so that nothing the filling did is counted against the
                // store.
                const auto before = testing_support::folderSnapshot(folder.dir);
                put(rep, "full.", kind.start(path));
                // SQLite may leave an empty log or index of its own beside the store; every file
                // that was there stays as it was.
                const auto after = testing_support::folderSnapshot(folder.dir);
                bool kept = true;
                // Walks the earlier names only, which lets new files pass. count() is asked before
                // at(), because at() throws for a file that has vanished.
                for (const auto& [name, state] : before) kept = kept && after.count(name) && after.at(name) == state;
                rep.set("untouched", kept ? 1 : 0);
                // Room comes back within the same child, so the start that follows meets an
                // ordinary disk.
                disk.drain();
                put(rep, "next.", kind.start(path));
            });
            EXPECT_EQ(r.status, 0);
            // Looked at before the other entries, which are not there when the fault could not be
            // made.
            if (r.has("unavailable")) {
                why = r["unavailable"];
                return false;
            }
            // A child that ended midway leaves later entries unset; this names the cause ahead of
            // the comparisons that fail with it.
            EXPECT_TRUE(r.has("next.progress")) << "the child did not get through";
            EXPECT_EQ(r["full.aside"], "") << "a healthy store is never set aside";
            EXPECT_EQ(r["full.writable"], "0");
            EXPECT_EQ(r["full.progress"], std::to_string(kProgress)) << "the stored progress is read";
            EXPECT_EQ(r["untouched"], "1") << "no file in the folder was written or moved";
            EXPECT_EQ(r["next.aside"], "");
            EXPECT_EQ(r["next.writable"], "1");
            EXPECT_EQ(r["next.progress"], std::to_string(kProgress));
        }
        return true;
    });
}

// Here the disk fills while the store is already open, so the opening succeeds and it is the write
// that fails. The test follows one batch through memory, the file and the next start.
TEST(StoreFaults, AWriteThatFailsInPlayStopsTheWritesAndLeavesTheLastWholeSave) {
    using testing_support::FullDiskBy;
    forEachWay({FullDiskBy::Tmpfs, FullDiskBy::FileSizeLimit}, [](FullDiskBy by, std::string& why) {
        Folder folder;
        const std::string path = folder.dir + "/settings.db";
        const ChildReport r = testing_support::runInChild([&](Report& rep) {
            testing_support::FullDisk disk(folder.dir, by);
            if (!disk.prepare()) return rep.set("unavailable", disk.why());
            saveSettings(path, kProgress);
            {
                // The block closes this store before the next one opens the same path; with both
                // alive the second would find the store busy.
                Settings s(path);
                if (!disk.fill()) return rep.set("unavailable", disk.why());
                // A purchase: the price and the item in one batch.
                s.beginBatch();
                // In memory the coins go from 123456 to 123356, while the file must keep 123456.
                // Coins and Owned are both checked at the next start, since either one alone would
                // be half a purchase.
                s.setInt("Coins", kProgress - 100);
                s.setInt("Owned", 1);
                s.endBatch();
                rep.set("state", static_cast<int>(s.state()));
                rep.set("problem", s.problem());
                rep.set("coins", s.getInt("Coins"));
                disk.drain();
                // This write would fit on the disk now. If the store took it, the next start would
                // read 1 and not 123456.
                s.setInt("Coins", 1);  // room again, but this run writes no more
            }
            Settings next(path);
            rep.set("next.aside", next.setAsidePath());
            rep.set("next.coins", next.getInt("Coins"));
            rep.set("next.owned", next.hasKey("Owned") ? 1 : 0);
        });
        EXPECT_EQ(r.status, 0);
        if (r.has("unavailable")) {
            why = r["unavailable"];
            return false;
        }
        // Enum values cross the process border as integers, so both sides are compared as decimal
        // text.
        EXPECT_EQ(r["state"], std::to_string(static_cast<int>(StoreState::DiskFull))) << r["problem"];
        EXPECT_NE(r["problem"].find("is full"), std::string::npos) << r["problem"];
        EXPECT_EQ(r["coins"], std::to_string(kProgress - 100)) << "play goes on with what was set";
        EXPECT_EQ(r["next.aside"], "");
        EXPECT_EQ(r["next.coins"], std::to_string(kProgress)) << "the batch was not kept in part";
        EXPECT_EQ(r["next.owned"], "0");
        return true;
    });
}

// The parent saves while the folder is still writable, and only the child makes it read-only
// before it starts the store.
TEST(StoreFaults, AReadOnlyFolderIsReadNotWrittenAndTheNextStartHasTheProgress) {
    using testing_support::ReadOnlyBy;
    forEachWay({ReadOnlyBy::BindMount, ReadOnlyBy::Permissions}, [](ReadOnlyBy by, std::string& why) {
        for (const StoreKind& kind : kKinds) {
            SCOPED_TRACE(kind.name);
            Folder folder;
            const std::string path = folder.dir + "/" + kind.file;
            kind.save(path, kProgress);
            // Unlike the comparison on the full disk, the digest covers the folder as a whole, so
            // an added file counts as a change too.
            const std::string before = testing_support::folderDigest(folder.dir);
            const ChildReport r = testing_support::runInChild([&](Report& rep) {
                std::string whyNot;
                if (!testing_support::makeReadOnly(folder.dir, by, whyNot)) return rep.set("unavailable", whyNot);
                put(rep, "ro.", kind.start(path));
            });
            // Comes before the return for an unavailable way and before the next start, which
            // needs to write again.
            testing_support::restoreReadOnly(folder.dir);
            EXPECT_EQ(r.status, 0);
            if (r.has("unavailable")) {
                why = r["unavailable"];
                return false;
            }
            EXPECT_TRUE(r.has("ro.progress")) << "the child did not get through";
            EXPECT_EQ(r["ro.aside"], "");
            EXPECT_EQ(r["ro.writable"], "0");
            EXPECT_EQ(r["ro.progress"], std::to_string(kProgress));
            EXPECT_EQ(testing_support::folderDigest(folder.dir), before) << "nothing was written, moved or added";
            // Runs in the parent on the restored folder, and reads its result directly without a
            // report.
            const Seen next = kind.start(path);
            EXPECT_EQ(next.setAside, "");
            EXPECT_TRUE(next.writable);
            EXPECT_EQ(next.progress, kProgress);
        }
        return true;
    });
}

// A start that meets a lock has to wait, give up, and leave the folder alone. A lock is no sign of
// damage, so the file must not be set aside, and once the holder is gone the same path works as
// before.
TEST(StoreFaults, ALockHeldByAnotherProcessIsWaitedForAndNeverBroken) {
    for (const StoreKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Folder folder;
        const std::string path = folder.dir + "/" + kind.file;
        kind.save(path, kProgress);
        {
            // The block bounds the holder's life: the start after it has to find the lock
            // released.
            testing_support::LockHolder other(path);
            // Without a lock in place the rest of the test would prove nothing, so it stops here.
            ASSERT_TRUE(other.holding());
            // Taken with the lock already held, so that what the holder itself did to the folder
            // is part of the starting state.
            const std::string before = testing_support::folderDigest(folder.dir);
            const auto from = std::chrono::steady_clock::now();
            const Seen busy = kind.start(path);
            // For settings this is the wait passed in by startSettings; for leaderboards it sets a
            // lower bound on their default. The steady clock is not moved by changes of the system
            // time.
            EXPECT_GE(std::chrono::steady_clock::now() - from, 300ms) << "it waited before giving up";
            EXPECT_EQ(busy.setAside, "");
            EXPECT_FALSE(busy.writable);
            EXPECT_EQ(testing_support::folderDigest(folder.dir), before);
        }
        const Seen next = kind.start(path);
        EXPECT_EQ(next.setAside, "");
        EXPECT_TRUE(next.writable);
        EXPECT_EQ(next.progress, kProgress);
    }
}

// Here the holder is a second Settings object and not a separate lock holder, and the refused
// store is examined directly: its state, its message, and that it offers no stored values.
TEST(StoreFaults, ASettingsStoreHeldElsewhereSaysSoAndReadsNothing) {
    Folder folder;
    const std::string path = folder.dir + "/settings.db";
    saveSettings(path, kProgress);
    {
        Settings first(path);
        Settings second(path, 200ms);
        EXPECT_EQ(second.state(), StoreState::Busy) << "two copies of the game never share one store";
        // The message must name the path, so that the player can tell which store is taken.
        EXPECT_NE(second.problem().find("another copy of Cubiloom is using " + path), std::string::npos)
            << second.problem();
        EXPECT_FALSE(second.hasKey("Coins"));
        // Goes to the store that was refused. The write that the next start must find is the
        // holder's, 123456 + 1 = 123457.
        second.setInt("Coins", 1);
        first.setInt("Coins", kProgress + 1);
    }
    Settings next(path);
    EXPECT_EQ(next.getInt("Coins"), kProgress + 1) << "only the copy that holds the store wrote it";
}

// Each store meets each kind of damage. The start must move the file away together with its -wal
// and -shm companions and then go on with an empty store in its place.
TEST(StoreFaults, OnlyADamagedFileIsSetAsideWithItsLogAndIndex) {
    struct Damage {
        const char* what;
        size_t from;
        size_t count;
    };
    // The first damage covers the 100 bytes of the SQLite header, so the file is no longer
    // recognised. The second spares the first 4096 bytes and overwrites 4096 to 12287, so the
    // header still looks right and the fault has to be found further in.
    const Damage damages[] = {{"not a database", 0, 100}, {"malformed pages", 4096, 8192}};
    for (const StoreKind& kind : kKinds)
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(kind.name) + ", " + d.what);
            Folder folder;
            const std::string path = folder.dir + "/" + kind.file;
            kind.save(path, kProgress);
            overwrite(path, d.from, d.count, '\xA5');
            // Read back after the damage, to check byte for byte that the file was moved and not
            // repaired or rewritten.
            const std::string damaged = readAll(path);
            // SQLite looks for a log under the store's name plus "-wal". One left behind would lie
            // beside the fresh store, so it has to move too, and the text makes it recognisable.
            // The temporary stream closes at the end of the statement, which puts the text on disk
            // before the start.
            std::ofstream(path + "-wal", std::ios::binary) << "log of the damaged file";
            std::ofstream(path + "-shm", std::ios::binary) << "index of the damaged file";

            const Seen s = kind.start(path);
            // The checks below build file names from this path, so an empty one ends the test.
            ASSERT_NE(s.setAside, "");
            // rfind with position 0 can match only at the very start, which makes this a prefix
            // test.
            EXPECT_EQ(s.setAside.rfind(path + ".damaged-", 0), 0u) << s.setAside;
            EXPECT_EQ(readAll(s.setAside), damaged) << "the very file is kept";
            EXPECT_EQ(readAll(s.setAside + "-wal"), "log of the damaged file");
            EXPECT_TRUE(std::filesystem::exists(s.setAside + "-shm"))
                << "the index went with it (SQLite may rebuild it)";
            // Holds both when there is no log and when the fresh store has made its own.
            EXPECT_NE(readAll(path + "-wal"), "log of the damaged file") << "the fresh store did not take it";
            EXPECT_TRUE(s.writable) << "a fresh store replaces it";
            // The fresh store is empty; nothing is carried over from the damaged one.
            EXPECT_EQ(s.progress, -1);
            const Seen next = kind.start(path);
            EXPECT_EQ(next.setAside, "") << "the fresh store is healthy";
        }
}

// Set-aside names end in a time in seconds, so two within the same second want the same name.
// Neither may replace the other or a file that is already there.
TEST(StoreFaults, TwoSetAsidesInOneSecondKeepBothFiles) {
    Folder folder;
    const std::string path = folder.dir + "/settings.db";
    // Names already taken for this second and the next, so the two set-asides must find others.
    const long long now = std::chrono::system_clock::now().time_since_epoch() / 1s;
    // Occupies the plain name for both seconds, because the clock may tick over before the stores
    // are opened.
    for (long long t : {now, now + 1}) std::ofstream(path + ".damaged-" + std::to_string(t)) << "older";
    std::string aside[2];
    for (int i = 0; i < 2; ++i) {
        // Opening for output truncates, so the second pass replaces the fresh store that the first
        // pass left at this path. The number at the end tells the two copies apart once they are
        // moved.
        std::ofstream(path, std::ios::binary) << "SQLite format 3" << std::string(200, '\x7f') << "copy " << i;
        Settings s(path);
        aside[i] = s.setAsidePath();
        ASSERT_NE(aside[i], "");
    }
    // Different names are not enough, so the contents are looked at as well: the first copy must
    // still be there after the second was set aside.
    EXPECT_NE(aside[0], aside[1]);
    EXPECT_NE(readAll(aside[0]).find("copy 0"), std::string::npos);
    EXPECT_NE(readAll(aside[1]).find("copy 1"), std::string::npos);
    for (long long t : {now, now + 1}) EXPECT_EQ(readAll(path + ".damaged-" + std::to_string(t)), "older");
}

// Counts by name, in this folder only and not in folders below it.
int temporariesIn(const std::string& dir) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
}

// Child processes save in an endless loop and are killed at varying moments. Afterwards the real
// program starts once on the folder, and then the temporaries must be gone while the slot file and
// the settings are still whole.
TEST(StoreFaults, SavesKilledMidwayLeaveNoTemporariesAfterTheNextStart) {
    Folder folder;
    const std::string slot = folder.dir + "/editorSlot01.qov";
    // 4 MiB, so that a save takes long enough for a kill to land inside it.
    constexpr size_t kSlotBytes = 4u << 20;
    // Written before the first kill, so a whole slot file exists even if no child completes a
    // save.
    ASSERT_TRUE(AtomicFile::write(slot, std::string(kSlotBytes, 'A')));
    // A few dozen kills, each at another moment of a loop of saves: a slot file rewritten whole
    // and a setting written through.
    for (int kill = 0; kill < 30; ++kill) {
        // The child sends one byte through this pipe when its settings are open. The parent waits
        // for it, so the delay before the kill is counted from the saves and not from the fork.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // fork copies unwritten stdio buffers, and text still in them could be printed by both
        // processes.
        std::fflush(nullptr);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        // The child does not leave this branch: its loop has no end and SIGKILL stops it, so it
        // cannot run on into the rest of the test.
        if (saver == 0) {
            Settings s(folder.dir + "/settings.db");
            (void)!::write(ready[1], "1", 1);
            for (int i = 0;; ++i) {
                s.setInt("Saves", s.getInt("Saves") + 1);
                // Each save consists of a single letter, 'a' for i = 0, 'z' for 25 and 'a' again
                // for 26, so a file mixed from two successive saves would show two letters.
                AtomicFile::write(slot, std::string(kSlotBytes, static_cast<char>('a' + i % 26)));
            }
        }
        char c;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        // Spreads the kills between 1000 and 15999 microseconds: round 0 waits 1000, round 1 waits
        // 3711, and round 6 wraps around to 2266. The child is reaped before the next round, so
        // there is one saver at a time.
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + (kill * 2711) % 15000));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
    }
    // If no temporary was left, the later count of zero would say nothing about the cleaning.
    ASSERT_GT(temporariesIn(folder.dir), 0) << "the kills landed in the middle of saves";

    // Starts the game itself for one frame, because it is the start of the program that has to
    // clean the folder. It must finish before the test opens the same settings below.
    const testing_support::BinaryRun run =
        testing_support::runCubiloom("--headless --frames 1 --data-dir " + folder.dir);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(temporariesIn(folder.dir), 0) << "the next start removed what the killed saves left";
    const std::string kept = readAll(slot);
    // Asserted first, because the next check takes the letter to compare with from the first byte.
    ASSERT_EQ(kept.size(), kSlotBytes) << "the slot file is one whole save, the first or a later one";
    EXPECT_EQ(kept.find_first_not_of(kept[0]), std::string::npos) << "and not a mix of two";
    Settings s(folder.dir + "/settings.db");
    EXPECT_EQ(s.setAsidePath(), "");
    EXPECT_GT(s.getInt("Saves"), 0) << "the setting is there, and the store healthy";
}

// Whether a temporary may go depends on the process number in its name, so the test needs one
// process that lives and one that is gone.
TEST(StoreFaults, OnlyTemporariesOfWritersThatAreGoneAreRemoved) {
    Folder folder;
    // Sleeps until the end of the test, so that its number belongs to a running process
    // throughout.
    const pid_t alive = ::fork();
    ASSERT_GE(alive, 0);
    if (alive == 0) {
        ::pause();
        ::_exit(0);
    }
    // Leaves through _exit, which skips the exit handlers copied from the parent. The waitpid
    // matters: until it is reaped, an ended child still occupies its process number.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);

    // The target of the symbolic link below; its content shows that nothing was done through the
    // link.
    const std::string victim = folder.dir + "/victim";
    std::ofstream(victim) << "kept";
    struct Case {
        std::string name;
        bool removed;
    };
    const std::string a = std::to_string(alive), g = std::to_string(gone);
    // With 4711 as the ended process, "slot.qov.tmp-4711-3" and "settings.qov.tmp-4711" go.
    // "slot.qov.tmp-4711-x" stays because its last part is no number, "notes.tmp-" because it
    // names no process, and the remaining two because their writer lives or they carry no mark.
    const Case cases[] = {
        {"slot.qov.tmp-" + g + "-3", true},
        {"settings.qov.tmp-" + g, true},  // the form of earlier builds
        {"slot.qov.tmp-" + a + "-1", false},
        {"slot.qov.tmp-" + g + "-x", false},
        {"notes.tmp-", false},
        {"slot.qov", false},
    };
    for (const Case& c : cases) std::ofstream(folder.dir + "/" + c.name) << "x";
    // The name has the removable form with the ended process in it, so only being a link can save
    // it.
    const std::string link = folder.dir + "/link.tmp-" + g + "-0";
    std::filesystem::create_symlink(victim, link);

    // The two cases marked true; the link must not be counted.
    EXPECT_EQ(AtomicFile::removeStaleTemporaries(folder.dir), 2);
    for (const Case& c : cases) EXPECT_EQ(!std::filesystem::exists(folder.dir + "/" + c.name), c.removed) << c.name;
    // is_symlink looks at the link itself, whereas exists would follow it to the victim.
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "a link is not a temporary of ours";
    EXPECT_EQ(readAll(victim), "kept");
    ::kill(alive, SIGKILL);
    ::waitpid(alive, nullptr, 0);
}

}  // namespace
