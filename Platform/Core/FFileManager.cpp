/*
 * Maps the game's path names to real paths below one root folder and does the file work on them.
 * File operations first pass their names to Resolve, which joins them to m_work, the working
 * folder as components below m_root, and matches each component to the disk without regard to
 * ASCII case. Opening and moving leave the reason of a failure in m_lastError, while the other
 * operations only answer failure. A new or replaced file is normally written under a temporary
 * name beside its final one, and the archive writer is given both paths.
 */
#include "FFileManager.h"

#include "Check.h"
#include "FConfigCache.h"
#include "FArchiveFileReader.h"
#include "FArchiveFileWriter.h"
#include "FArchiveMemoryReader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Empty parts are dropped, so "/a//b/" gives "a" and "b", and both "" and "/" give none. The
// leading slash is lost; callers that care must test for it themselves.
std::vector<std::string> SplitPath(const std::string& p) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        if (end > start) parts.push_back(p.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A folder that already ends in a slash, such as the root "/", gets no second one.
std::string JoinPath(const std::string& dir, const std::string& name) {
    return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Only A to Z are folded. The bytes of other UTF-8 characters stay as they are, so "É" and "é"
// count as different names.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

// The entry of dir whose name equals name without regard to case; the exact spelling when it
// exists, else the first of the matches in byte order. Empty when none.
std::string FindNoCase(const std::string& dir, const std::string& name) {
    struct stat st;
    // lstat rather than stat, so that a link whose target is missing still counts as an existing
    // name. An exact hit also saves reading the folder.
    if (lstat(JoinPath(dir, name).c_str(), &st) == 0) return name;
    DIR* d = opendir(dir.c_str());
    if (!d) return std::string();
    std::string best;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        // Taking the smallest name makes the answer independent of the order readdir gives:
        // "SAVE.INI" finds "Save.ini" before "save.ini", since "S" sorts before "s".
        if (n != "." && n != ".." && SameNoCase(n, name) && (best.empty() || n < best)) best = n;
    }
    closedir(d);
    return best;
}

TCHAR FoldWide(TCHAR c) { return (c >= u'A' && c <= u'Z') ? TCHAR(c - u'A' + u'a') : c; }

// '*' any run, '?' one character; without regard to ASCII case.
bool WildcardMatch(const std::u16string& pattern, const std::u16string& name) {
    // "*.*" stands for every name, even one without a dot, which the matching below would turn
    // down.
    if (pattern == u"*.*" || pattern == u"*") return true;
    // starP is the last star met and starN the place in the name where its run ends at present.
    // Only the last star is ever retried.
    size_t p = 0, n = 0, starP = std::u16string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || FoldWide(pattern[p]) == FoldWide(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u16string::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // With "*ab" and "aab", the first "a" matches, "b" fails against the second "a", the
            // star then takes the first "a", and "ab" matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

// Looks at the mode bits alone: a file is read-only when nobody has a write bit, whatever this
// process itself may do.
bool IsReadOnly(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// The system's text for an error number.
FString SystemReason(int number) { return FString::FromUtf8(std::strerror(number)); }

// The folder part of a real path ("." for a bare name).
std::string FolderOf(const std::string& real) {
    size_t slash = real.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : real.substr(0, slash);
}

// The one way out for a failed open. The reason is stored first, then logged if the caller gave a
// device, and only then does noFail raise the error; the null result lets callers return the call
// directly.
FArchive* OpenFailed(FString& lastError, FOutputDevice* error, DWORD noFail, const TCHAR* what, const TCHAR* filename,
                     const FString& reason) {
    lastError = reason;
    if (error) error->Logf(NAME_Warning, u"%s: %s (%s)", what, filename, *reason);
    if (noFail) appErrorf(u"%s: %s (%s)", what, filename, *reason);
    return nullptr;
}

}  // namespace

FFileManager::FFileManager() { Reset(); }

// Takes the parent of the process's working folder as the root and the folder itself as the
// working one: started in /games/qx/System, the root is /games/qx and m_work holds "System". In
// "/" there is no parent to take, so the root is "/" and m_work is empty.
void FFileManager::Reset() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec || !cwd.has_parent_path() || cwd == cwd.root_path()) {
        m_root = ec ? std::string("/") : cwd.string();
        m_work.clear();
        return;
    }
    m_root = cwd.parent_path().string();
    m_work = {cwd.filename().string()};
}

UBOOL FFileManager::SetRoot(const FString& gameDir) {
    std::error_code ec;
    // canonical resolves links and fails for a missing folder. Both members are set only after the
    // check, so a refused folder leaves the old root in force.
    fs::path dir = fs::canonical(fs::path(gameDir.ToUtf8()), ec);
    if (ec || !fs::is_directory(dir, ec)) {
        GWarn->Logf(NAME_Warning, u"File manager: the game folder \"%s\" does not exist", *gameDir);
        return 0;
    }
    m_root = dir.string();
    m_work = {"System"};
    return 1;
}

FString FFileManager::GetRoot() const { return FString::FromUtf8(m_root.c_str()); }

// Turns a game path into a real one, setting real only on success. Success does not mean that the
// file exists: a path to something yet to be created resolves too.
UBOOL FFileManager::Resolve(const TCHAR* path, std::string& real, UBOOL quiet) {
    std::string p = appToUtf8(path ? path : u"");
    std::replace(p.begin(), p.end(), '\\', '/');
    auto refuse = [&](const TCHAR* why) {
        if (!quiet) GWarn->Logf(NAME_Warning, u"File manager: \"%s\" %s; refused", path ? path : u"", why);
        return (UBOOL)0;
    };
    if (p.empty()) return refuse(u"is empty");
    // A drive letter can never name a place below the root; without this test "C:\x" would be
    // taken as a relative name.
    if (p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')))
        return refuse(u"is outside the game folder");

    std::vector<std::string> comps;
    if (p[0] == '/') {
        std::vector<std::string> abs;
        for (const std::string& part : SplitPath(p)) {
            if (part == ".") continue;
            if (part == "..") {
                // At the top of an absolute path ".." has nothing to remove and is ignored, as the
                // system does with "/..".
                if (!abs.empty()) abs.pop_back();
                continue;
            }
            abs.push_back(part);
        }
        std::vector<std::string> root = SplitPath(m_root);
        if (abs.size() < root.size()) return refuse(u"is outside the game folder");
        // Compared by whole components, so with the root /games/qx the path /games/qxold/a is
        // outside, although its text begins the same way.
        for (size_t i = 0; i < root.size(); ++i)
            if (!SameNoCase(abs[i], root[i])) return refuse(u"is outside the game folder");
        comps.assign(abs.begin() + (long)root.size(), abs.end());
    } else {
        // A relative path starts from the working folder. With m_work at "System", "..\Maps\a"
        // becomes Maps/a, while "..\..\a" is refused because its second ".." finds nothing left to
        // remove.
        comps = m_work;
        for (const std::string& part : SplitPath(p)) {
            if (part == ".") continue;
            if (part == "..") {
                if (comps.empty()) return refuse(u"leaves the game folder");
                comps.pop_back();
                continue;
            }
            comps.push_back(part);
        }
    }

    std::string cur = m_root;
    // Once a component is missing, nothing below it can exist, so the rest is taken as the caller
    // spelled it. If only Maps exists, "../maps/New/a" gives Maps/New/a below the root.
    bool exists = true;
    for (const std::string& comp : comps) {
        if (exists) {
            std::string found = FindNoCase(cur, comp);
            if (!found.empty()) {
                cur = JoinPath(cur, found);
                continue;
            }
            exists = false;
        }
        cur = JoinPath(cur, comp);
    }
    real = cur;
    return 1;
}

UBOOL FFileManager::GetRealPath(const TCHAR* path, std::string& realPath) { return Resolve(path, realPath); }

UBOOL FFileManager::GetRealPath(const TCHAR* path, FString& realPath) {
    std::string real;
    if (!Resolve(path, real)) return 0;
    realPath = FString::FromUtf8(real.c_str());
    return 1;
}

FArchive* FFileManager::CreateFileReader(const TCHAR* filename, DWORD readFlags, FOutputDevice* error) {
    DWORD noFail = readFlags & FILEREAD_NoFail;
    const TCHAR* what = u"Failed to read file";
    std::string real;
    if (!Resolve(filename, real)) return OpenFailed(m_lastError, error, noFail, what, filename, FString(u"the path is refused"));
    struct stat st;
    if (stat(real.c_str(), &st) != 0) return OpenFailed(m_lastError, error, noFail, what, filename, SystemReason(errno));
    // Tested before opening, since fopen would open a folder for reading and fail only at the
    // first read, and would wait on a pipe.
    if (!S_ISREG(st.st_mode)) return OpenFailed(m_lastError, error, noFail, what, filename, FString(u"not a file"));
    // Archive sizes and positions are INT, so a larger file could not be addressed. This case is
    // logged even when the caller gave no error device.
    if (st.st_size > INT_MAX) {
        GWarn->Logf(NAME_Warning, u"File manager: \"%s\" is larger than 2 GB; refused", filename);
        return OpenFailed(m_lastError, error, noFail, what, filename, FString(u"larger than 2 GB"));
    }
    std::FILE* f = std::fopen(real.c_str(), "rb");
    if (!f) return OpenFailed(m_lastError, error, noFail, what, filename, SystemReason(errno));
    return new FArchiveFileReader(f, FString(filename), (INT)st.st_size);
}

// Has three routes: append and unbuffered writing open the file itself, reuse writes over an
// existing plain file, and everything else goes to a temporary file. A reuse that is not possible
// falls through to the temporary file instead of failing.
FArchive* FFileManager::CreateFileWriter(const TCHAR* filename, DWORD writeFlags, FOutputDevice* error) {
    DWORD noFail = writeFlags & FILEWRITE_NoFail;
    const TCHAR* what = u"Failed to write file";
    std::string real;
    if (!Resolve(filename, real)) return OpenFailed(m_lastError, error, noFail, what, filename, FString(u"the path is refused"));
    struct stat st;
    bool exists = stat(real.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return OpenFailed(m_lastError, error, noFail, what, filename, FString(u"a folder or device is in its place"));
    if (exists && (writeFlags & FILEWRITE_NoReplaceExisting))
        return OpenFailed(m_lastError, error, noFail, what, filename, FString(u"the file exists"));
    // Must be asked here, because replacing a file by a rename needs write permission on the
    // folder only and would pass over a read-only file.
    if (exists && IsReadOnly(st) && !(writeFlags & FILEWRITE_EvenIfReadOnly))
        return OpenFailed(m_lastError, error, noFail, what, filename, FString(u"the file is read-only"));

    if (writeFlags & (FILEWRITE_Append | FILEWRITE_Unbuffered)) {
        // A read-only file gets this far only with FILEWRITE_EvenIfReadOnly; it needs the owner's
        // write bit, since this route opens the file itself.
        if (exists && IsReadOnly(st)) chmod(real.c_str(), st.st_mode | S_IWUSR);
        std::FILE* f = std::fopen(real.c_str(), (writeFlags & FILEWRITE_Append) ? "ab" : "wb");
        if (!f) return OpenFailed(m_lastError, error, noFail, what, filename, SystemReason(errno));
        // Puts the position at the end of the existing bytes for an append; after "wb" the file is
        // empty and nothing moves.
        std::fseek(f, 0, SEEK_END);
        return new FArchiveFileWriter(f, FString(filename), real, std::string(), (writeFlags & FILEWRITE_Unbuffered) != 0);
    }

    if (exists && (writeFlags & FILEWRITE_Reuse)) {
        // Only a plain file with no other name is written over: not a link, whose target is
        // someone else's file, and not a file that another name still shows.
        int fd = open(real.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat own;
        // Asks the opened descriptor rather than the path, so the answer is about the very file
        // that will be written, even if the name was changed since the stat above.
        if (fd >= 0 && fstat(fd, &own) == 0 && S_ISREG(own.st_mode) && own.st_nlink == 1) {
            // The writer syncs the folder before it changes the file (see FArchiveFileWriter).
            const int folder = open(FolderOf(real).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // Unlike fopen, fdopen with "wb" does not empty the file, so the old bytes are still
            // there when the writer takes over.
            std::FILE* f = folder >= 0 ? fdopen(fd, "wb") : nullptr;
            if (f) return new FArchiveFileWriter(f, FString(filename), real, std::string(), 0, 1, folder);
            if (folder >= 0) close(folder);
        }
        // Still owned here, because either the checks failed or fdopen did not take it.
        if (fd >= 0) close(fd);
    }

    const std::string dir = FolderOf(real);
    const size_t slash = real.rfind('/');
    const std::string base = slash == std::string::npos ? real : real.substr(slash + 1);
    // In the same folder as the final file, because a rename works only within one file system.
    // For Option.ini the name is ".Option.ini." and six characters that mkstemp fills in, writing
    // into tmpl itself.
    std::string tmpl = JoinPath(dir, "." + base + ".XXXXXX");
    int fd = mkstemp(tmpl.data());
    if (fd < 0) return OpenFailed(m_lastError, error, noFail, what, filename, SystemReason(errno));
    // mkstemp creates the file for its owner alone. It gets the permissions of the file it is to
    // replace, or 0644 for a new one.
    fchmod(fd, exists ? (st.st_mode & 07777) : 0644);
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        // Kept at once, since close and remove may change errno before the reason is reported.
        int number = errno;
        close(fd);
        std::remove(tmpl.c_str());
        return OpenFailed(m_lastError, error, noFail, what, filename, SystemReason(number));
    }
    return new FArchiveFileWriter(f, FString(filename), tmpl, real, 0);
}

// The shared first half of Move and SwapIntoPlace: resolves both names and applies the rules that
// rename itself does not know, as it replaces an existing file without asking. lstat makes a link
// count as itself, not as its target. destStat is filled only when destExists comes back true.
UBOOL FFileManager::CheckMove(const TCHAR* dest, const TCHAR* src, UBOOL replace, UBOOL evenReadOnly, std::string& from,
                              std::string& to, struct stat& destStat, bool& destExists) {
    if (!Resolve(src, from) || !Resolve(dest, to)) {
        m_lastError = u"the path is refused";
        return 0;
    }
    struct stat source;
    if (lstat(from.c_str(), &source) != 0) {
        m_lastError = SystemReason(errno);
        return 0;
    }
    destExists = lstat(to.c_str(), &destStat) == 0;
    if (destExists && !replace) {
        m_lastError = u"the file exists";
        return 0;
    }
    if (destExists && IsReadOnly(destStat) && !evenReadOnly) {
        m_lastError = u"the file is read-only";
        return 0;
    }
    return 1;
}

UBOOL FFileManager::Move(const TCHAR* dest, const TCHAR* src, UBOOL replace, UBOOL evenReadOnly) {
    std::string from, to;
    struct stat st;
    bool exists = false;
    if (!CheckMove(dest, src, replace, evenReadOnly, from, to, st, exists)) return 0;
    // Works only within one file system; between two, rename fails, and no copy is made in its
    // place.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        m_lastError = SystemReason(errno);
        return 0;
    }
    return 1;
}

// After a trade the old content of dest lies under the name src; after a plain move src is gone.
// Both answer 1, so a caller that wants the old file removed must allow for src being there or
// not. A trade is tried only when dest is a plain file.
UBOOL FFileManager::SwapIntoPlace(const TCHAR* dest, const TCHAR* src, UBOOL evenReadOnly) {
    std::string from, to;
    struct stat st;
    bool exists = false;
    if (!CheckMove(dest, src, 1, evenReadOnly, from, to, st, exists)) return 0;
    // A file system that cannot trade places answers an error, and the move is made instead.
    const bool swapped = exists && S_ISREG(st.st_mode) && renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
    if (!swapped && std::rename(from.c_str(), to.c_str()) != 0) {
        m_lastError = SystemReason(errno);
        return 0;
    }
    return 1;
}

FArchive* FFileManager::CreateBufferReader(const void* data, INT size) { return new FArchiveMemoryReader(data, size); }

// Answers -1 for a refused name, a missing file or a folder, so that 0 means an empty file. Sizes
// above INT_MAX are given as INT_MAX.
INT FFileManager::FileSize(const TCHAR* filename) {
    std::string real;
    struct stat st;
    if (!Resolve(filename, real) || stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return st.st_size > INT_MAX ? INT_MAX : (INT)st.st_size;
}

// Nanoseconds since 1970, so 2 s and 5 ns give 2000000005; 0 stands for a refused or missing name.
// Folders have a time as well.
SQWORD FFileManager::GetFileTime(const TCHAR* filename) {
    std::string real;
    struct stat st;
    if (!Resolve(filename, real) || stat(real.c_str(), &st) != 0) return 0;
    return (SQWORD)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

UBOOL FFileManager::Delete(const TCHAR* filename, UBOOL requireExists, UBOOL evenReadOnly) {
    std::string real;
    if (!Resolve(filename, real)) return 0;
    struct stat st;
    // lstat, so that a link is removed itself and its target left alone. A missing file is a
    // success unless the caller requires it, but a refused name always fails.
    if (lstat(real.c_str(), &st) != 0) return !requireExists;
    if (S_ISDIR(st.st_mode)) return 0;
    if (IsReadOnly(st) && !evenReadOnly) return 0;
    return unlink(real.c_str()) == 0;
}

UBOOL FFileManager::MakeDirectory(const TCHAR* path, UBOOL tree) {
    std::string real;
    if (!Resolve(path, real)) return 0;
    std::error_code ec;
    if (tree) fs::create_directories(real, ec);
    else if (mkdir(real.c_str(), 0755) != 0 && errno != EEXIST) return 0;
    // The final look decides for both ways of making it: a folder that was already there is a
    // success, a file in its place is not.
    return fs::is_directory(real, ec);
}

UBOOL FFileManager::DeleteDirectory(const TCHAR* path, UBOOL requireExists, UBOOL tree) {
    std::string real;
    if (!Resolve(path, real)) return 0;
    // Names such as ".." from System resolve to the root, and with tree set the whole game would
    // go.
    if (real == m_root) {
        GWarn->Logf(NAME_Warning, u"File manager: \"%s\" is the game folder itself; not deleted", path);
        return 0;
    }
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is not a folder here: it is kept
    // and the answer is 0. Only when nothing has that name does requireExists matter.
    if (!fs::is_directory(fs::symlink_status(real, ec))) return !requireExists && !fs::exists(fs::symlink_status(real, ec));
    // remove_all reports an error as the largest count. Without tree, rmdir removes the folder
    // only when it is empty.
    if (tree) return fs::remove_all(real, ec) != (std::uintmax_t)-1 && !ec;
    return rmdir(real.c_str()) == 0;
}

// Gives bare names without their folder, in sorted order. The result is emptied first, so a
// refused or unreadable folder leaves it empty.
void FFileManager::FindFiles(TArray<FString>& result, const TCHAR* wildcard, UBOOL files, UBOOL directories) {
    result.Empty();
    FString path(wildcard);
    path = path.Replace(u"\\", u"/");
    INT slash = path.InStr(u"/", 1);
    // "Maps\*.ini" is split into the folder "Maps" and the pattern "*.ini"; without a slash the
    // working folder is searched. An empty folder part means the path began with its only slash,
    // and a path that ends in a slash lists everything.
    FString dir = slash == INDEX_NONE ? FString(u".") : path.Left(slash);
    FString pattern = slash == INDEX_NONE ? path : path.Mid(slash + 1);
    if (dir.IsEmpty()) dir = u"/";
    if (pattern.IsEmpty()) pattern = u"*";
    std::string real;
    if (!Resolve(*dir, real)) return;
    DIR* d = opendir(real.c_str());
    if (!d) return;
    std::vector<FString> names;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        struct stat st, link;
        // Follows links, so a link to a file is listed as a file, and one whose target is missing
        // is left out.
        if (stat(JoinPath(real, n).c_str(), &st) != 0) continue;
        bool isDir = S_ISDIR(st.st_mode);
        if (isDir ? !directories : !files) continue;
        // A link to a folder is not listed: one that leads to its own folder or above would make
        // every walk down the listing go round forever (or meet each file many times).
        if (isDir && lstat(JoinPath(real, n).c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            GWarn->Logf(NAME_Warning, u"File manager: \"%s\" is a link to a folder; not listed",
                        *(dir + u"/" + FString::FromUtf8(n.c_str())));
            continue;
        }
        FString name = FString::FromUtf8(n.c_str());
        if (WildcardMatch(pattern.Std(), name.Std())) names.push_back(name);
    }
    closedir(d);
    // readdir has no fixed order. Names equal but for case are put in order by their exact
    // characters, "B.ini" before "b.ini", so the listing is the same each time.
    std::sort(names.begin(), names.end(), [](const FString& a, const FString& b) {
        INT c = appStricmp(*a, *b);
        return c != 0 ? c < 0 : a.Std() < b.Std();
    });
    for (const FString& n : names) result.AddItem(n);
}

FString FFileManager::GetCurrentDirectory() {
    std::string real;
    // "." adds nothing to m_work, so this is the working folder as the disk spells it, or as
    // m_work does when it does not exist.
    Resolve(u".", real, 1);
    return FString::FromUtf8(real.c_str());
}

UBOOL FFileManager::SetDefaultDirectory(const TCHAR* path) {
    std::string real;
    std::error_code ec;
    if (!Resolve(path, real) || !fs::is_directory(real, ec)) return 0;
    // The resolved path begins with the root's own components, so cutting off that many leaves the
    // part below it: /games/qx/Maps under /games/qx gives "Maps". The process's own working folder
    // is not changed.
    std::vector<std::string> root = SplitPath(m_root), all = SplitPath(real);
    m_work.assign(all.begin() + (long)root.size(), all.end());
    return 1;
}

// The constructor reads the process's working folder during static initialisation, so the first
// root depends on where the program was started.
static FFileManager GFileManagerInstance;
FFileManager* GFileManager = &GFileManagerInstance;

// The cached files are known by real paths under the present root, so they are dropped along with
// it, unsaved changes included. The root and working folder then come from the process's folder
// again, undoing SetRoot and SetDefaultDirectory.
void appResetFileSystem() {
    GConfig->Reset();
    GFileManager->Reset();
}
