/*
 * Checks the file manager GFileManager and its archives against real files in a temporary game
 * folder. Names use either slash and any letter case, and are resolved from the working directory,
 * System at the start, to what is on disk. A plain writer gathers its bytes apart from the target
 * and replaces it at Close, so a failed write leaves the earlier file; the reuse, append and
 * unbuffered flags change that. The tests act through GFileManager and then look at the folder
 * directly, for content, leftover names and inode numbers, so that the manager is not its own
 * witness.
 */
#include "KWindowTestEnv.h"

#include "FArchiveFileWriter.h"
#include "FFileManager.h"
#include "FileSizeLimit.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The base fixture roots the file manager at its temporary game folder.
class FileManagerTest : public KWindowTest {
protected:
    std::string ReadAll(const TCHAR* name) {
        std::unique_ptr<FArchive> ar(GFileManager->CreateFileReader(name));
        if (!ar) return "<none>";
        std::string bytes((size_t)ar->TotalSize(), '\0');
        ar->Serialize(bytes.data(), (INT)bytes.size());
        return bytes;
    }
    // The answer is that of Close, since a replacing writer puts the file in place there and a
    // failure shows there at the latest. A writer that could not be created also gives 0.
    UBOOL WriteAll(const TCHAR* name, const std::string& bytes, DWORD flags = 0) {
        std::unique_ptr<FArchive> ar(GFileManager->CreateFileWriter(name, flags));
        if (!ar) return 0;
        // Serialize works in both directions and so takes a pointer it may write to. A writer only
        // reads from it, which is why the const is cast away.
        ar->Serialize(const_cast<char*>(bytes.data()), (INT)bytes.size());
        return ar->Close();
    }
    // Lists a folder straight from the system, to show that no temporary file stays behind. A
    // directory is listed in no fixed order, so the names are sorted before they are compared.
    std::vector<std::string> Entries(const std::string& rel) {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(fs::path(GameDir()) / rel)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(FileManagerTest, ModulePathsFindFilesWhateverTheirCase) {
    WriteGameFile("qxtext/a.htm", "page");
    WriteGameFile("Interface/Classes/X.uc", "class");
    WriteGameFile("System/Option.ini", "[Game]\n");
    // Bare names and ".\" start in System, and "..\" in the game folder. Steps such as
    // "system\..\" are taken out along the way, so all cases end at one of the three files above.
    const struct {
        const TCHAR* path;
        std::string content;
    } cases[] = {
        {u"..\\QxText\\A.htm", "page"},
        {u"..\\QXTEXT\\a.HTM", "page"},
        {u"..\\interface\\CLASSES\\x.uc", "class"},
        {u"option.ini", "[Game]\n"},
        {u".\\OPTION.INI", "[Game]\n"},
        {u"..\\system\\..\\qxtext\\.\\a.htm", "page"},
        {u"../qxtext/a.htm", "page"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(appToUtf8(c.path));
        EXPECT_EQ(ReadAll(c.path), c.content);
        EXPECT_EQ(GFileManager->FileSize(c.path), (INT)c.content.size());
    }
    std::string real;
    ASSERT_TRUE(GFileManager->GetRealPath(u"..\\QxText\\A.htm", real));
    // The real path carries the spelling on disk, qxtext/a.htm, not the one asked for. The folder
    // goes through canonical because the temporary folder may itself be reached by a link.
    EXPECT_EQ(real, fs::canonical(GameDir()).string() + "/qxtext/a.htm");
    // An absolute path inside the game folder is allowed.
    FString abs = FString::FromUtf8((GameDir() + "/SYSTEM/option.ini").c_str());
    EXPECT_EQ(ReadAll(*abs), "[Game]\n");
    // Also in other letters throughout, as a lower-cased working directory gives it.
    EXPECT_EQ(ReadAll(*abs.Caps()), "[Game]\n");
    // Here even the folders above the game folder are spelled otherwise than on disk, so the
    // comparison with the game folder's own path must ignore case too.
    EXPECT_EQ(ReadAll(*abs.Locs()), "[Game]\n");
    // A new file keeps the caller's spelling below the folders that exist.
    ASSERT_TRUE(WriteAll(u"..\\QXTEXT\\New.htm", "n"));
    // The existing folder qxtext is found in spite of the capitals, and no second folder QXTEXT is
    // made. New.htm had no match, so its name is taken as given.
    EXPECT_EQ(ReadGameFile("qxtext/New.htm"), "n");
}

TEST_F(FileManagerTest, PathsOutsideTheGameFolderAreRefused) {
    WriteGameFile("System/Option.ini", "x");
    // The ways out are too many steps up, with either slash, a step up hidden behind a valid
    // folder, absolute paths and a drive letter. The empty name is refused in the same way.
    const TCHAR* cases[] = {
        u"..\\..\\etc\\passwd", u"../../kwindow-escape-probe", u"..\\System\\..\\..\\kwindow-escape-probe", u"/etc/passwd", u"C:\\Windows\\win.ini", u"",
    };
    for (const TCHAR* path : cases) {
        SCOPED_TRACE(appToUtf8(path));
        // Drops the lines of the round before, so that the count at the end belongs to this path
        // alone.
        Log->Clear();
        Log->ExpectLine(u"File manager:");
        EXPECT_EQ(GFileManager->CreateFileReader(path), nullptr);
        EXPECT_EQ(GFileManager->CreateFileWriter(path), nullptr);
        EXPECT_EQ(GFileManager->FileSize(path), -1);
        EXPECT_FALSE(GFileManager->Delete(path));
        EXPECT_FALSE(GFileManager->MakeDirectory(path, 1));
        std::string real;
        EXPECT_FALSE(GFileManager->GetRealPath(path, real));
        // One line for each of the six calls above: reader, writer, size, delete, make folder and
        // real path. A call added to the loop changes this number.
        EXPECT_EQ(Log->Count(u"; refused"), 6);
    }
    // Seen from System, both probe paths lead to the folder just above the game folder, so a
    // writer that got through would have left its file there.
    EXPECT_FALSE(fs::exists(fs::path(GameDir()).parent_path() / "kwindow-escape-probe"));
    // The game folder itself may not be deleted through "..".
    Log->ExpectLine(u"is the game folder itself");
    // ".." from System is the game folder, which passes the test for being inside it and therefore
    // needs a refusal of its own.
    EXPECT_FALSE(GFileManager->DeleteDirectory(u"..", 0, 1));
    EXPECT_TRUE(fs::exists(fs::path(GameDir()) / "System" / "Option.ini"));
}

TEST_F(FileManagerTest, AFailedWriteKeepsTheGoodFile) {
    WriteGameFile("System/Interface.xdat", "good content");
    // A writer that met an error is discarded at Close.
    {
        std::unique_ptr<FArchive> ar(GFileManager->CreateFileWriter(u"Interface.xdat"));
        ASSERT_NE(ar, nullptr);
        INT v = 1;
        *ar << v;
        Log->ExpectLine(u"Archive Interface.xdat:");
        // The four bytes before this were written without trouble. The error alone makes Close
        // give up the new content.
        ar->SetError(u"the caller gave up");
        EXPECT_FALSE(ar->Close());
    }
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), "good content");
    // A write the system refuses (the file size limit) fails the same way.
    UBOOL written;
    {
        // The limit is held by an object in this inner block and the result is carried out of it,
        // so that the checks below run without the limit.
        FFileSizeLimit small(4);
        written = WriteAll(u"Interface.xdat", std::string(100000, 'z'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), "good content");
    // No temporary file is left behind, and a good write replaces the file.
    EXPECT_EQ(Entries("System"), std::vector<std::string>{"Interface.xdat"});
    ASSERT_TRUE(WriteAll(u"Interface.xdat", "new"));
    // The earlier failures leave nothing that hinders a later write to the same name.
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), "new");
    EXPECT_EQ(Entries("System"), std::vector<std::string>{"Interface.xdat"});
}

TEST_F(FileManagerTest, ClosingWhileTheDiskTakesTheFileEndsAsClose) {
    WriteGameFile("System/Interface.xdat", "good content");
    // CreateFileWriter returns the general archive type, but BeginClose is called on the file
    // writer. Were the result of another type, the cast would give null and the check after each
    // open would stop the test.
    auto open = [] {
        FArchive* ar = GFileManager->CreateFileWriter(u"Interface.xdat");
        return std::unique_ptr<FArchiveFileWriter>(dynamic_cast<FArchiveFileWriter*>(ar));
    };
    // The bytes written before the start are the file; a write after it is refused.
    {
        auto ar = open();
        ASSERT_NE(ar, nullptr);
        ar->Serialize(const_cast<char*>("abc"), 3);
        // From here on the content is settled. The "zzz" that follows is dropped without an error,
        // so Close still succeeds and the file holds "abc".
        ar->BeginClose();
        ar->Serialize(const_cast<char*>("zzz"), 3);
        EXPECT_TRUE(ar->Close());
        // A second Close repeats the first answer and does no harm to the file.
        EXPECT_TRUE(ar->Close());
    }
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), "abc");
    EXPECT_EQ(Entries("System"), std::vector<std::string>{"Interface.xdat"});
    // A flush the system refuses fails the writer, with the system's reason, and the earlier
    // file stays.
    {
        auto ar = open();
        ASSERT_NE(ar, nullptr);
        ar->Serialize(const_cast<char*>("a longer content"), 16);
        Log->ExpectLine(u"Archive Interface.xdat: the file could not be written (File too large)");
        Log->ExpectLine(u"Archive Interface.xdat: not written; any earlier file is kept");
        // The limit comes after Serialize on purpose: the 16 bytes are still in the writer's
        // buffer, so the refusal is met by the flush that BeginClose starts, and Close has to
        // report it.
        FFileSizeLimit small(4);
        ar->BeginClose();
        EXPECT_FALSE(ar->Close());
        // The reason can still be read after Close. The log shows the same text with the archive's
        // name before it.
        EXPECT_EQ(ar->GetErrorText(), FString(u"the file could not be written (File too large)"));
    }
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), "abc");
    EXPECT_EQ(Entries("System"), std::vector<std::string>{"Interface.xdat"});
    // A writer already in error starts nothing and fails as before.
    {
        auto ar = open();
        ASSERT_NE(ar, nullptr);
        Log->ExpectLine(u"Archive Interface.xdat: the caller gave up");
        // The error is set before BeginClose, so there is nothing to start, and Close fails for
        // the first reason.
        ar->SetError(u"the caller gave up");
        ar->BeginClose();
        EXPECT_FALSE(ar->Close());
    }
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), "abc");
    EXPECT_EQ(Entries("System"), std::vector<std::string>{"Interface.xdat"});
}

namespace {
// The inode number tells whether a file was written over or replaced by a new one of the same
// name. lstat looks at a link itself and not at its target. A missing file gives 0.
ino_t InodeOf(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

TEST_F(FileManagerTest, AScratchFileIsWrittenInPlaceAndTradesPlacesWithTheFile) {
    const std::string dir = GameDir() + "/System/";
    WriteGameFile("System/Interface.xdat", "old file");
    WriteGameFile("System/Interface.xdat.new", "an earlier and longer scratch");
    // Both numbers are taken before anything is written, since the checks below follow each file
    // by its number from name to name.
    const ino_t scratch = InodeOf(dir + "Interface.xdat.new"), old = InodeOf(dir + "Interface.xdat");
    // Written over where it stands, and cut to the new bytes.
    ASSERT_TRUE(WriteAll(u"Interface.xdat.new", "fresh", FILEWRITE_Reuse));
    // The earlier scratch is 29 bytes long. If it were written over but not cut, "freshrlier and
    // longer scratch" would be left.
    EXPECT_EQ(ReadGameFile("System/Interface.xdat.new"), "fresh");
    // The same number means that the file was written where it stands, not replaced through a
    // temporary one.
    EXPECT_EQ(InodeOf(dir + "Interface.xdat.new"), scratch);
    EXPECT_EQ(Entries("System"), (std::vector<std::string>{"Interface.xdat", "Interface.xdat.new"}));
    // The two trade places: the old file is the next scratch.
    ASSERT_TRUE(GFileManager->SwapIntoPlace(u"Interface.xdat", u"Interface.xdat.new"));
    EXPECT_EQ(ReadGameFile("System/Interface.xdat"), "fresh");
    // The numbers have changed names along with the content, so the files were exchanged and not
    // copied.
    EXPECT_EQ(InodeOf(dir + "Interface.xdat"), scratch);
    EXPECT_EQ(ReadGameFile("System/Interface.xdat.new"), "old file");
    EXPECT_EQ(InodeOf(dir + "Interface.xdat.new"), old);
}

// Writing in place through a link or a second name would change a file that belongs to someone
// else. In such a case reuse has to give way to a new file.
TEST_F(FileManagerTest, AScratchFileThatIsNotPlainlyItsOwnIsWrittenAnew) {
    const std::string dir = GameDir() + "/System/";
    const struct {
        const char* what;
        // Builds the state for a case. It is a function because it must run inside the loop, after
        // the old scratch is gone and other.txt has been written.
        std::function<void()> make;
    } cases[] = {
        {"missing", [] {}},
        {"a link to another file", [&] { fs::create_symlink("other.txt", dir + "scratch.bin"); }},
        {"a second name of another file", [&] { fs::create_hard_link(dir + "other.txt", dir + "scratch.bin"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The links cannot be made while the name is taken. Removing a name that does not exist,
        // as in the first round, is no error.
        fs::remove(dir + "scratch.bin");
        WriteGameFile("System/other.txt", "someone else's");
        c.make();
        ASSERT_TRUE(WriteAll(u"scratch.bin", "new bytes", FILEWRITE_Reuse));
        EXPECT_EQ(ReadGameFile("System/scratch.bin"), "new bytes");
        // symlink_status does not follow links, so a link that had been kept would fail here even
        // though its target is a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "scratch.bin")));
        EXPECT_EQ(ReadGameFile("System/other.txt"), "someone else's");
        // Different numbers show that the scratch is no longer a second name of other.txt.
        EXPECT_NE(InodeOf(dir + "scratch.bin"), InodeOf(dir + "other.txt"));
    }
}

// Writing in place spoils the earlier content from the first byte, so after a failure there is no
// good file to keep, and a half-written one must not stay.
TEST_F(FileManagerTest, AFailedWriteInPlaceDeletesTheScratchFile) {
    WriteGameFile("System/scratch.bin", "an earlier scratch");
    std::unique_ptr<FArchive> ar(GFileManager->CreateFileWriter(u"scratch.bin", FILEWRITE_Reuse));
    ASSERT_NE(ar, nullptr);
    Log->ExpectLine(u"Archive scratch.bin: the file could not be written (File too large)");
    Log->ExpectLine(u"Archive scratch.bin: not written; the file is deleted");
    {
        FFileSizeLimit small(4);
        ar->Serialize(const_cast<char*>("a longer content"), 16);
        EXPECT_FALSE(ar->Close());
    }
    // The folder is empty: neither the scratch nor a temporary file is left.
    EXPECT_EQ(Entries("System"), std::vector<std::string>{});
}

TEST_F(FileManagerTest, SwappingIntoPlaceMovesWhereTheFilesCannotTradePlaces) {
    const std::string dir = GameDir() + "/System/";
    // Nothing in the place: a move.
    WriteGameFile("System/a.new", "one");
    ASSERT_TRUE(GFileManager->SwapIntoPlace(u"a.dat", u"a.new"));
    // The first argument is the place and the second the file that goes there. With no file in the
    // place to trade, the name a.new is gone afterwards.
    EXPECT_EQ(ReadGameFile("System/a.dat"), "one");
    EXPECT_EQ(Entries("System"), std::vector<std::string>{"a.dat"});
    // A folder in the place: refused with the system's reason, both stay.
    fs::create_directories(dir + "b.dat");
    WriteGameFile("System/b.new", "two");
    EXPECT_FALSE(GFileManager->SwapIntoPlace(u"b.dat", u"b.new"));
    // The text is the system's own message, so the caller can tell this refusal from the file
    // manager's own, such as the one for a read-only file below.
    EXPECT_EQ(GFileManager->GetLastError(), FString(u"Is a directory"));
    EXPECT_TRUE(fs::is_directory(dir + "b.dat"));
    EXPECT_EQ(ReadGameFile("System/b.new"), "two");
    // A link in the place is replaced, its target untouched.
    WriteGameFile("System/target.txt", "target");
    fs::create_symlink("target.txt", dir + "c.dat");
    WriteGameFile("System/c.new", "three");
    ASSERT_TRUE(GFileManager->SwapIntoPlace(u"c.dat", u"c.new"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "c.dat")));
    EXPECT_EQ(ReadGameFile("System/c.dat"), "three");
    EXPECT_EQ(ReadGameFile("System/target.txt"), "target");
    // The link is dropped, not traded: it does not turn up under the name c.new.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "c.new")));
    // A read-only file is replaced only when asked.
    WriteGameFile("System/d.dat", "old");
    fs::permissions(dir + "d.dat", fs::perms::owner_read);
    WriteGameFile("System/d.new", "four");
    EXPECT_FALSE(GFileManager->SwapIntoPlace(u"d.dat", u"d.new"));
    EXPECT_EQ(GFileManager->GetLastError(), FString(u"the file is read-only"));
    EXPECT_EQ(ReadGameFile("System/d.dat"), "old");
    // The third argument allows a read-only file to be replaced. It still trades places, so the
    // old content is found under d.new.
    ASSERT_TRUE(GFileManager->SwapIntoPlace(u"d.dat", u"d.new", 1));
    EXPECT_EQ(ReadGameFile("System/d.dat"), "four");
    EXPECT_EQ(ReadGameFile("System/d.new"), "old");
    // A missing file has nothing to put in place.
    EXPECT_FALSE(GFileManager->SwapIntoPlace(u"e.dat", u"e.new"));
    EXPECT_EQ(GFileManager->GetLastError(), FString(u"No such file or directory"));
}

TEST_F(FileManagerTest, WriteFlagsGovernReplacingAndAppending) {
    WriteGameFile("System/log.txt", "one");
    // Appending keeps what is there, "one", and adds "two" behind it.
    EXPECT_TRUE(WriteAll(u"log.txt", "two", FILEWRITE_Append));
    EXPECT_EQ(ReadGameFile("System/log.txt"), "onetwo");
    // The same flag refuses log.txt, which exists, and accepts log2.txt, which does not.
    EXPECT_FALSE(WriteAll(u"log.txt", "x", FILEWRITE_NoReplaceExisting));
    EXPECT_TRUE(WriteAll(u"log2.txt", "x", FILEWRITE_NoReplaceExisting));
    EXPECT_TRUE(WriteAll(u"log.txt", "three", FILEWRITE_Unbuffered));
    // Unbuffered does not mean append: the earlier "onetwo" is gone.
    EXPECT_EQ(ReadGameFile("System/log.txt"), "three");
    {
        // An unbuffered writer's lines are in the file at once; a replacing writer's only at Close.
        std::unique_ptr<FArchive> logAr(GFileManager->CreateFileWriter(u"log.txt", FILEWRITE_Unbuffered));
        std::unique_ptr<FArchive> dataAr(GFileManager->CreateFileWriter(u"log2.txt"));
        ASSERT_TRUE(logAr && dataAr);
        char line[] = "line";
        logAr->Serialize(line, 4);
        dataAr->Serialize(line, 4);
        // Read while the writer is still open. Opening it has already cut the file, so "three" is
        // gone and the new line stands alone.
        EXPECT_EQ(ReadGameFile("System/log.txt"), "line");
        // The replacing writer has taken its four bytes as well, but until Close a reader finds
        // the earlier "x".
        EXPECT_EQ(ReadGameFile("System/log2.txt"), "x");
        EXPECT_TRUE(dataAr->Close());
        EXPECT_EQ(ReadGameFile("System/log2.txt"), "line");
    }

    fs::path ro = fs::path(GameDir()) / "System" / "ro.dat";
    WriteGameFile("System/ro.dat", "kept");
    chmod(ro.c_str(), 0444);
    // Replacing a file by a new one needs rights to the folder and not to the file, so the
    // read-only mark has to be checked for itself.
    EXPECT_FALSE(WriteAll(u"ro.dat", "x"));
    EXPECT_EQ(ReadGameFile("System/ro.dat"), "kept");
    EXPECT_TRUE(WriteAll(u"ro.dat", "x", FILEWRITE_EvenIfReadOnly));
    EXPECT_EQ(ReadGameFile("System/ro.dat"), "x");
    EXPECT_FALSE(GFileManager->Delete(u"ro.dat"));
    // The last argument lets a read-only file be deleted, and the name is found in other letters
    // here too.
    EXPECT_TRUE(GFileManager->Delete(u"RO.DAT", 1, 1));
    EXPECT_FALSE(fs::exists(ro));
    // The file is already gone, which counts as success, as the result is what was asked for. With
    // 1 as second argument the file must exist, so the next call fails.
    EXPECT_TRUE(GFileManager->Delete(u"ro.dat"));
    EXPECT_FALSE(GFileManager->Delete(u"ro.dat", 1));
    // A writer into a folder that does not exist fails; the null device hears it.
    EXPECT_EQ(GFileManager->CreateFileWriter(u"..\\nofolder\\x.dat"), nullptr);
}

TEST_F(FileManagerTest, FindFilesListsMatchingNamesInOrder) {
    WriteGameFile("REPLAY/b.QxR", "");
    WriteGameFile("REPLAY/A.qxr", "");
    WriteGameFile("REPLAY/c.txt", "");
    WriteGameFile("REPLAY/Sub/inner.QxR", "");
    // The old entry shows that FindFiles empties the list before it fills it.
    TArray<FString> names{FString(u"stale")};
    // The last two arguments ask for files and for folders. The folder and the pattern both match
    // in any letter case, and the names come back without their path.
    GFileManager->FindFiles(names, u"..\\replay\\*.QxR", 1, 0);
    ASSERT_EQ(names.Num(), 2);
    EXPECT_TRUE(names(0).Equals(u"A.qxr"));
    EXPECT_TRUE(names(1).Equals(u"b.QxR"));
    GFileManager->FindFiles(names, u"..\\REPLAY\\*.*", 1, 0);
    // The three files directly in the folder. Sub is left out because folders were not asked for,
    // and inner.QxR because the search does not go down into Sub.
    EXPECT_EQ(names.Num(), 3);
    GFileManager->FindFiles(names, u"..\\REPLAY\\*", 0, 1);
    ASSERT_EQ(names.Num(), 1);
    EXPECT_TRUE(names(0).Equals(u"Sub"));
    GFileManager->FindFiles(names, u"..\\REPLAY\\?.txt", 1, 0);
    // "?" stands for one character, which fits c.txt.
    EXPECT_EQ(names.Num(), 1);
    GFileManager->FindFiles(names, u"..\\REPLAY\\*.dat", 1, 1);
    EXPECT_EQ(names.Num(), 0);
    GFileManager->FindFiles(names, u"..\\Missing\\*.*", 1, 1);
    // A folder that does not exist gives an empty list, just like a pattern that matches nothing.
    EXPECT_EQ(names.Num(), 0);
}

TEST_F(FileManagerTest, FoldersTimesAndTheWorkingDirectory) {
    EXPECT_TRUE(GFileManager->MakeDirectory(u"..\\iwo"));
    EXPECT_TRUE(GFileManager->MakeDirectory(u"..\\IWO"));  // exists already
    // Folders a and b are missing too. Without the second argument just the last folder of a path
    // is made, so this fails; with it the whole chain is.
    EXPECT_FALSE(GFileManager->MakeDirectory(u"..\\a\\b\\c"));
    EXPECT_TRUE(GFileManager->MakeDirectory(u"..\\a\\b\\c", 1));
    EXPECT_TRUE(fs::is_directory(fs::path(GameDir()) / "a/b/c"));
    // The folder still holds b, and without further arguments a folder that is not empty stays.
    EXPECT_FALSE(GFileManager->DeleteDirectory(u"..\\a"));
    EXPECT_TRUE(GFileManager->DeleteDirectory(u"..\\A", 1, 1));
    EXPECT_FALSE(fs::exists(fs::path(GameDir()) / "a"));

    // 0 stands for a file that is not there, so the check below that the time is not 0 tells the
    // two apart.
    EXPECT_EQ(GFileManager->GetFileTime(u"Interface.u"), 0);
    WriteGameFile("System/Interface.u", "u");
    WriteGameFile("System/New.uc", "n");
    // An hour apart, so that the comparison does not hang on how finely the file system keeps its
    // times.
    fs::last_write_time(fs::path(GameDir()) / "System/Interface.u", fs::file_time_type::clock::now() - std::chrono::hours(1));
    SQWORD older = GFileManager->GetFileTime(u"interface.u");
    EXPECT_NE(older, 0);
    EXPECT_LT(older, GFileManager->GetFileTime(u"new.uc"));

    EXPECT_EQ(GFileManager->GetCurrentDirectory().ToUtf8(), fs::canonical(GameDir()).string() + "/System");
    // From here on names start in iwo, so order.dat lands there. This comes last because the names
    // above count on System.
    EXPECT_TRUE(GFileManager->SetDefaultDirectory(u"..\\iwo"));
    EXPECT_TRUE(WriteAll(u"order.dat", "o"));
    EXPECT_EQ(ReadGameFile("iwo/order.dat"), "o");
    EXPECT_FALSE(GFileManager->SetDefaultDirectory(u"..\\missing"));
}

TEST_F(FileManagerTest, ReadersCheckTheirEnd) {
    WriteGameFile("System/short.dat", std::string("\x03\0\0", 3));
    std::unique_ptr<FArchive> ar(GFileManager->CreateFileReader(u"short.dat"));
    ASSERT_NE(ar, nullptr);
    EXPECT_TRUE(ar->IsLoading());
    EXPECT_EQ(ar->TotalSize(), 3);
    // An INT takes 4 bytes and the file has 3. The reader compares with the size beforehand and
    // names the offset at which the read began.
    Log->ExpectLine(u"Archive short.dat: a read of 4 bytes at offset 0 passes the end (3 bytes)");
    INT v = 9;
    *ar << v;
    EXPECT_TRUE(ar->IsError());
    // A failed read gives 0, neither the 9 from before nor a number made of the three bytes that
    // were there.
    EXPECT_EQ(v, 0);
    EXPECT_EQ(GFileManager->CreateFileReader(u"missing.dat"), nullptr);

    const BYTE bytes[] = {1, 0, 0, 0};
    // A reader over memory gives the same values as one over a file: the bytes 1, 0, 0, 0, low
    // byte first, are the number 1.
    std::unique_ptr<FArchive> mem(GFileManager->CreateBufferReader(bytes, 4));
    INT one = 0;
    *mem << one;
    EXPECT_EQ(one, 1);
}

}  // namespace
