#include "UClass.h"

#include "FObjectPath.h"

#include "Check.h"
#include "OutputDevice.h"
#include "TFlatHashTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

// The object system's global state. It is created on first use and never destroyed, so that
// classes registered during static initialisation of any library find it, and objects deleted
// during process exit still find it.
struct FObjectSystem {
    struct FClassNames;
    // A name made by MakeUniqueName: the number it took ("Class_N") and the record of the class
    // it took it from (Names null: a given name).
    struct FMadeName {
        FClassNames* Names = nullptr;
        INT Number = -1;
    };
    struct FPending {
        UClass* Class = nullptr;
        UObject* Outer = nullptr;
        FName Name;
        DWORD Flags = 0;
        bool Active = false;
        FMadeName Made;
    };

    std::vector<UObject*> Objects;
    std::vector<INT> FreeSlots;
    // Each live object filed under the hash of its whole path ("Package.Group.Name") and, unless
    // it lies directly in the transient package, under the hash of its own name, both without
    // regard to case: a look-up hashes the text it is given once and compares the few objects
    // filed there, whatever else the process holds. An object of the transient package (most
    // objects: windows and their script handles) is found by its name alone through its path
    // there, whose hash follows from the name, so it goes into one table and out of one.
    using FObjectsByHash = TFlatHashTable<UObject*>;
    FObjectsByHash ByName;
    FObjectsByHash ByPath;
    // The live objects by address: asked with pointers that may designate freed objects, so it
    // never reads the object itself. The address is its own hash: a slot is the pointer alone.
    struct FAddressHash {
        size_t operator()(const UObject* o) const { return (size_t)(UPTRINT)o; }
    };
    TFlatHashTable<const UObject*, FAddressHash> Live;
    bool IsLive(const UObject* o) const { return Live.Contains(o); }
    std::vector<std::pair<INT, FObjectLoader>> Loaders;
    // The paths (with the class name) that no loader had, each with the requests made for it:
    // the log names each once, as a game asks again for what it lacks at every window made.
    // A request for a path already missing finds its record without putting a key together.
    struct FMissing {
        std::u16string ClassName;
        std::u16string Path;
        INT Requests = 0;
    };
    TFlatHashTable<FMissing*> Missing;
    std::vector<std::unique_ptr<FMissing>> MissingRecords;
    static size_t MissingHash(const TCHAR* className, const TCHAR* path) {
        return FObjectPath::Continue(FObjectPath::Add(FObjectPath::Continue(FObjectPath::Seed, className), u'\''), path);
    }
    FMissing* FindMissing(const TCHAR* className, const TCHAR* path) const {
        return Missing.FindIf(MissingHash(className, path),
                              [&](const FMissing* m) { return m->ClassName == className && m->Path == path; });
    }
    FMissing& NoteMissing(const TCHAR* className, const TCHAR* path) {
        if (FMissing* known = FindMissing(className, path)) return *known;
        MissingRecords.push_back(std::make_unique<FMissing>(FMissing{className, path, 0}));
        Missing.Add(MissingHash(className, path), MissingRecords.back().get());
        return *MissingRecords.back();
    }
    // The free numbers of a class, taken smallest first, each once: one bit per number, and the
    // first word that may have a bit set. A page that frees its windows and makes as many again
    // takes the numbers back in order, a few instructions each.
    struct FNumbers {
        std::vector<uint64_t> Words;
        size_t Low = 0;
        void Add(INT n) {
            const size_t word = (size_t)n / 64;
            if (word >= Words.size()) Words.resize(std::max<size_t>(word + 1, Words.size() * 2), 0);
            Words[word] |= uint64_t(1) << ((size_t)n % 64);
            Low = std::min(Low, word);
        }
        bool TakeSmallest(INT& n) {
            for (; Low < Words.size(); ++Low)
                if (uint64_t& bits = Words[Low]) {
                    const int bit = std::countr_zero(bits);
                    bits &= bits - 1;
                    n = (INT)(Low * 64 + (size_t)bit);
                    return true;
                }
            return false;
        }
        void Clear() {
            Words.clear();
            Low = 0;
        }
    };
    // Per class: the numbers that gone objects left free, and the names "Class_N" made so far
    // by their number (names never leave the name table), so that a number taken again finds
    // its name without putting the text together and looking it up. ClassName is the class's
    // own name when the names were made, so that a class given another name starts over.
    // Class and ClassSerial tell the record's class from another that took its slot later.
    struct FClassNames {
        const UClass* Class = nullptr;
        QWORD ClassSerial = 0;
        FNumbers Free;
        std::vector<FName> Made;
        FName ClassName;
    };
    std::vector<std::unique_ptr<FClassNames>> ClassNameRecords;
    // The records by the class's slot in Objects, so that making a name looks nothing up.
    std::vector<FClassNames*> ClassNamesBySlot;
    // The objects whose name MakeUniqueName made, with the number it took and the record of the
    // class it took it from: when such an object goes, its number returns to that class's free
    // numbers and the next object of the class takes it again, so that objects made and freed
    // all evening (items drawn in a grid, buff icons, pawns) keep the name table as large as the
    // most that lived at once. By the object's slot in Objects (Names null: a given name).
    std::vector<FMadeName> MadeNames;
    // Per name (by its index in the name table): the hash of the name alone and the hash of its
    // path in the transient package, where most objects live; both are asked for at every object
    // made, found and freed.
    struct FNameHashes {
        size_t Name = 0;
        size_t InTransient = 0;
        bool Known = false;
    };
    mutable std::vector<FNameHashes> NameHashes;
    INT NextLoaderId = 1;
    QWORD LoaderGeneration = 1;
    QWORD NextSerial = 1;
    FPending Pending;
    bool IsBooted = false;
    UClass* ObjectClass = nullptr;
    UClass* ClassClass = nullptr;
    UClass* PackageClass = nullptr;
    UPackage* CorePackage = nullptr;
    UPackage* TransientPackage = nullptr;

    // The system once made (null before its first use), read at every object made and freed
    // without the guard of a function's static.
    static inline FObjectSystem* Made = nullptr;
    static FObjectSystem& Raw() { return Made ? *Made : MakeFirst(); }
    [[gnu::noinline]] static FObjectSystem& MakeFirst() {
        static FObjectSystem* system = new FObjectSystem();
        Made = system;
        return *system;
    }
    static FObjectSystem& Get() {
        FObjectSystem& s = Raw();
        if (!s.IsBooted) s.Boot();
        return s;
    }

    // Constructs an object of a known C++ type with the given identity, bypassing the checks of
    // StaticConstructObject (used while the core classes themselves are being made).
    template <class T>
    T* NewWithIdentity(UClass* cls, UObject* outer, FName name, DWORD flags) {
        Pending = FPending{cls, outer, name, flags, true};
        return new T();
    }

    static UClass* NewCoreClass(FObjectSystem& s, const TCHAR* cppName, DWORD size, FClassConstructor ctor) {
        UClass* c = s.NewWithIdentity<UClass>(nullptr, nullptr, FName(cppName + 1), RF_Intrinsic);
        c->CppName = cppName;
        c->PropertiesSize = size;
        c->ClassConstructor = ctor;
        return c;
    }

    // Makes Object, Class and Package and the packages Core and Transient.
    [[gnu::noinline]] void Boot() {
        IsBooted = true;
        ObjectClass = NewCoreClass(*this, u"UObject", sizeof(UObject), &UObject::InternalConstructor);
        ClassClass = NewCoreClass(*this, u"UClass", sizeof(UClass), nullptr);
        PackageClass = NewCoreClass(*this, u"UPackage", sizeof(UPackage), &UPackage::InternalConstructor);
        ClassClass->SuperClass = ObjectClass;
        PackageClass->SuperClass = ObjectClass;
        CorePackage = NewWithIdentity<UPackage>(PackageClass, nullptr, FName(u"Core"), RF_Intrinsic);
        TransientPackage = NewWithIdentity<UPackage>(PackageClass, nullptr, FName(u"Transient"), RF_Intrinsic);
        for (UClass* c : {ObjectClass, ClassClass, PackageClass}) {
            c->m_class = ClassClass;
            RemoveNameEntry(c);
            c->m_outer = CorePackage;
            AddNameEntry(c);
            ++CorePackage->m_innerCount;
        }
    }

    void Link(UObject* o) {
        o->m_serial = NextSerial++;
        if (!FreeSlots.empty()) {
            o->m_index = FreeSlots.back();
            FreeSlots.pop_back();
            Objects[(size_t)o->m_index] = o;
        } else {
            o->m_index = (INT)Objects.size();
            Objects.push_back(o);
        }
        AddNameEntry(o);
        Live.Add(o);
        if (o->m_outer) ++o->m_outer->m_innerCount;
    }

    const FNameHashes& HashesOf(FName name) const {
        static FNameHashes scratch;
        const size_t index = (size_t)name.GetIndex();
        if (index >= NameHashes.size()) NameHashes.resize(std::max<size_t>(index + 1, NameHashes.size() * 2));
        FNameHashes& h = TransientPackage ? NameHashes[index] : scratch;
        if (h.Known) return h;
        h.Name = FObjectPath::Continue(FObjectPath::Seed, *name);
        // The transient package's own path never changes once it is filed.
        if (TransientPackage)
            h.InTransient = FObjectPath::Continue(FObjectPath::Add(TransientPackage->m_pathHash, u'.'), *name);
        h.Known = TransientPackage != nullptr;
        return h;
    }
    size_t NameHash(FName name) const { return HashesOf(name).Name; }
    // The path hash of a name in outer (null: the top level), whose own path hash is current.
    size_t PathHashIn(const UObject* outer, FName name) const {
        if (outer && outer == TransientPackage) return HashesOf(name).InTransient;
        const size_t start = outer ? FObjectPath::Add(outer->m_pathHash, u'.') : FObjectPath::Seed;
        return FObjectPath::Continue(start, *name);
    }
    size_t PathHash(const UObject* o) const { return PathHashIn(o->m_outer, o->m_name); }
    // Filed by its name alone: every object but those directly in the transient package. An
    // object is taken off under the outer it was filed with.
    bool FiledByName(const UObject* o) const { return !TransientPackage || o->m_outer != TransientPackage; }

    void AddNameEntry(UObject* o) {
        o->m_pathHash = PathHash(o);
        if (FiledByName(o)) ByName.Add(NameHash(o->m_name), o);
        ByPath.Add(o->m_pathHash, o);
    }

    void RemoveNameEntry(UObject* o) {
        if (FiledByName(o)) ByName.Remove(NameHash(o->m_name), o);
        ByPath.Remove(o->m_pathHash, o);
    }

    // Files every live object under its path again, outers before inners (after objects moved
    // to another outer, which changes the paths of everything inside them too).
    void ReindexPaths() {
        ByPath.Empty();
        std::vector<UObject*> pending;
        std::unordered_set<const UObject*> done;
        for (UObject* o : Objects) {
            if (!o || done.count(o)) continue;
            for (UObject* cur = o; cur && !done.count(cur); cur = cur->m_outer) pending.push_back(cur);
            for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
                (*it)->m_pathHash = PathHash(*it);
                ByPath.Add((*it)->m_pathHash, *it);
                done.insert(*it);
            }
            pending.clear();
        }
    }

    void Unlink(UObject* o) {
        UObject::NoteLifeEnded();
        if (!Live.Remove(o)) return;
        Objects[(size_t)o->m_index] = nullptr;
        FreeSlots.push_back(o->m_index);
        RemoveNameEntry(o);
        ReleaseMadeName(o);
        if (o->m_outer && IsLive(o->m_outer)) --o->m_outer->m_innerCount;
        if (o->m_innerCount > 0) Rehome(o);
    }

    // Objects whose outer is being deleted move to the transient package, so that no object is
    // left pointing at a deleted outer. A name already used there is replaced by a unique one.
    // Each moved object is filed at once under its new outer, so that the names of those moved
    // before it count; the paths of their own inners are filed again at the end.
    void Rehome(UObject* deadOuter) {
        UObject* home = (deadOuter == TransientPackage) ? nullptr : TransientPackage;
        for (UObject* o : Objects) {
            if (!o || o->m_outer != deadOuter) continue;
            RemoveNameEntry(o);
            o->m_outer = home;
            if (FindIn(home, o->m_name, o)) {
                ReleaseMadeName(o);
                FMadeName made;
                o->m_name = MakeUniqueName(o->m_class, home, &made);
                NoteMadeName(o, made);
            }
            AddNameEntry(o);
            if (home) ++home->m_innerCount;
        }
        deadOuter->m_innerCount = 0;
        ReindexPaths();
    }

    // The live object of that name in outer (names are unique within an outer), found through
    // its path; skip is never answered.
    UObject* FindIn(const UObject* outer, FName name, const UObject* skip = nullptr) const {
        return ByPath.FindIf(PathHashIn(outer, name), [&](UObject* o) {
            return o != skip && o->m_name == name && o->m_outer == outer;
        });
    }

    // "Base_N", put together without a formatting pass (a name is made per object).
    static FName NumberedName(const TCHAR* base, INT n) {
        enum : size_t { MaxBase = 200 };
        TCHAR text[MaxBase + 16];
        size_t len = 0;
        while (base[len] && len < MaxBase) text[len] = base[len], ++len;
        if (base[len]) return FName(*FString::Printf(u"%s_%d", base, n));  // a very long class name
        text[len++] = u'_';
        for (const TCHAR* digit = appItoa(n); *digit; ++digit) text[len++] = *digit;
        text[len] = 0;
        return FName(text);
    }

    // "Class_N" of the class's names, made once per number.
    static FName MadeName(FClassNames& names, const TCHAR* base, INT n) {
        enum : INT { MaxKept = 1 << 20 };
        if (n < 0 || n >= MaxKept) return NumberedName(base, n);
        if ((size_t)n < names.Made.size() && !names.Made[(size_t)n].IsNone()) return names.Made[(size_t)n];
        if ((size_t)n >= names.Made.size()) names.Made.resize(std::max<size_t>((size_t)n + 1, names.Made.size() * 2));
        return names.Made[(size_t)n] = NumberedName(base, n);
    }

    FClassNames& NamesOf(const UClass* cls) {
        const size_t slot = (size_t)cls->m_index;
        FClassNames* found = slot < ClassNamesBySlot.size() ? ClassNamesBySlot[slot] : nullptr;
        if (found && found->Class == cls && found->ClassSerial == cls->m_serial && found->ClassName == cls->GetFName())
            return *found;
        return FirstNamesOf(cls);
    }

    // A class met for the first time in its slot gets a record; a class whose name changed
    // forgets the names it made.
    FClassNames& FirstNamesOf(const UClass* cls) {
        const size_t slot = (size_t)cls->m_index;
        if (slot >= ClassNamesBySlot.size()) ClassNamesBySlot.resize(std::max<size_t>(slot + 1, Objects.size()), nullptr);
        FClassNames*& found = ClassNamesBySlot[slot];
        if (!found || found->Class != cls || found->ClassSerial != cls->m_serial) {
            ClassNameRecords.push_back(std::make_unique<FClassNames>());
            found = ClassNameRecords.back().get();
            found->Class = cls;
            found->ClassSerial = cls->m_serial;
        }
        if (found->ClassName != cls->GetFName()) {
            found->Made.clear();
            found->ClassName = cls->GetFName();
        }
        return *found;
    }

    // "Class_N" with the smallest number a gone object of the class left free, else the class's
    // next number; never a name in use in outer. made (when given) receives N and the record
    // of the class's names it came from.
    FName MakeUniqueName(UClass* cls, UObject* outer, FMadeName* made = nullptr) {
        const TCHAR* base = cls ? cls->GetName() : u"Object";
        FClassNames* names = cls ? &NamesOf(cls) : nullptr;
        if (names) {
            INT n = 0;
            while (names->Free.TakeSmallest(n)) {
                const FName name = MadeName(*names, base, n);
                if (FindIn(outer, name)) continue;
                if (made) *made = FMadeName{names, n};
                return name;
            }
        }
        for (;;) {
            INT n = cls ? cls->NextUniqueIndex++ : (INT)NextSerial;
            const FName name = names ? MadeName(*names, base, n) : NumberedName(base, n);
            if (FindIn(outer, name)) continue;
            if (made) *made = names ? FMadeName{names, n} : FMadeName{};
            return name;
        }
    }

    // Called for a linked object (its slot set).
    void NoteMadeName(const UObject* o, const FMadeName& made) {
        const size_t slot = (size_t)o->m_index;
        if (!made.Names && slot >= MadeNames.size()) return;
        if (slot >= MadeNames.size()) MadeNames.resize(Objects.size());
        MadeNames[slot] = made;
    }

    // The made name's number goes back to the record it came from: the object's class is not
    // read (it may have gone first).
    void ReleaseMadeName(const UObject* o) {
        const size_t slot = (size_t)o->m_index;
        if (slot >= MadeNames.size() || !MadeNames[slot].Names) return;
        MadeNames[slot].Names->Free.Add(MadeNames[slot].Number);
        MadeNames[slot] = FMadeName{};
    }

    // Runs Destroy on each object still alive, then deletes each one still alive, newest first.
    static INT DestroyAndDelete(std::vector<UObject*> list) {
        FObjectSystem& s = Get();
        std::vector<std::pair<UObject*, QWORD>> victims;
        for (UObject* o : list) victims.emplace_back(o, o->m_serial);
        std::sort(victims.begin(), victims.end(), [](auto& a, auto& b) { return a.second > b.second; });
        auto alive = [&s](const std::pair<UObject*, QWORD>& v) {
            return s.IsLive(v.first) && v.first->m_serial == v.second;
        };
        for (auto& v : victims)
            if (alive(v)) v.first->ConditionalDestroy();
        INT deleted = 0;
        for (auto& v : victims)
            if (alive(v)) {
                delete v.first;
                ++deleted;
            }
        return deleted;
    }
};

namespace {

UBOOL HasDot(const TCHAR* s) { return appStrchr(s, u'.') != nullptr; }

// Splits "A.B.C" into its parts; false when a part is empty.
bool SplitPath(const TCHAR* path, std::vector<FString>& parts) {
    parts.clear();
    if (!path || !*path) return false;
    FString cur;
    for (const TCHAR* p = path;; ++p) {
        if (*p == u'.' || *p == 0) {
            if (cur.IsEmpty()) return false;
            parts.push_back(cur);
            cur.Empty();
            if (*p == 0) break;
        } else {
            cur += *p;
        }
    }
    return true;
}

}  // namespace

UObject::UObject() {
    FObjectSystem& s = FObjectSystem::Raw();
    FObjectSystem::FMadeName made;
    if (s.Pending.Active) {
        FObjectSystem::FPending p = s.Pending;
        s.Pending.Active = false;
        m_class = p.Class;
        m_outer = p.Outer;
        m_name = p.Name;
        m_flags = p.Flags;
        made = p.Made;
    } else {
        // Made with plain new: the class is unknown here, so it is filed as a plain object.
        FObjectSystem& b = FObjectSystem::Get();
        m_class = b.ObjectClass;
        m_outer = b.TransientPackage;
        m_name = b.MakeUniqueName(b.ObjectClass, b.TransientPackage);
        GWarn->Logf(NAME_Warning, u"Object %s was created outside StaticConstructObject", *m_name);
    }
    s.Link(this);
    s.NoteMadeName(this, made);
}

UObject::~UObject() {
    ConditionalDestroy();
    FObjectSystem::Raw().Unlink(this);
}

void UObject::Destroy() { RemoveFromRoot(); }

void UObject::ConditionalDestroy() {
    if (m_flags & RF_Destroyed) return;
    m_flags |= RF_Destroyed;
    Destroy();
}

FString UObject::GetPathName(const UObject* stopOuter) const {
    FString result;
    if (m_outer && m_outer != stopOuter) {
        result = m_outer->GetPathName(stopOuter);
        result += u'.';
    }
    result += GetName();
    return result;
}

FString UObject::GetFullName() const {
    FString result(m_class ? m_class->GetName() : u"None");
    result += u' ';
    result += GetPathName();
    return result;
}

UObject* UObject::GetOutermost() const {
    const UObject* o = this;
    while (o->m_outer) o = o->m_outer;
    return const_cast<UObject*>(o);
}

UBOOL UObject::IsA(const UClass* someClass) const {
    for (const UClass* c = m_class; c; c = c->SuperClass)
        if (c == someClass) return 1;
    return 0;
}

UBOOL UObject::IsIn(const UObject* outer) const {
    for (const UObject* o = m_outer; o; o = o->m_outer)
        if (o == outer) return 1;
    return 0;
}

UObject* UObject::StaticConstructObject(UClass* objectClass, UObject* outer, FName name, DWORD flags) {
    if (objectClass && !(objectClass->ClassFlags & CLASS_Abstract) && !objectClass->ClassConstructor) {
        GWarn->Logf(NAME_Warning, u"StaticConstructObject: class %s cannot be constructed", objectClass->GetName());
        return nullptr;
    }
    if (!PrepareConstruct(objectClass, outer, name, flags)) return nullptr;
    FObjectSystem& s = FObjectSystem::Get();
    UObject* result = nullptr;
    try {
        result = objectClass->ClassConstructor();
    } catch (...) {
        s.Pending.Active = false;
        throw;
    }
    if (s.Pending.Active) {
        // The construct function made no object.
        s.Pending.Active = false;
        return nullptr;
    }
    return result;
}

void UObject::CancelConstruct() { FObjectSystem::Get().Pending.Active = false; }

UBOOL UObject::PrepareConstruct(UClass* objectClass, UObject* outer, FName name, DWORD flags) {
    FObjectSystem& s = FObjectSystem::Get();
    if (!objectClass) {
        GWarn->Log(NAME_Warning, u"StaticConstructObject: no class given");
        return 0;
    }
    if (objectClass->ClassFlags & CLASS_Abstract) {
        GWarn->Logf(NAME_Warning, u"StaticConstructObject: class %s cannot be constructed", objectClass->GetName());
        return 0;
    }
    if (!outer || outer == ANY_PACKAGE)
        outer = objectClass->IsChildOf(s.PackageClass) ? nullptr : (UObject*)s.TransientPackage;
    else if (!s.IsLive(outer)) {
        GWarn->Logf(NAME_Warning, u"StaticConstructObject: the outer of a new %s is not a live object", objectClass->GetName());
        return 0;
    }
    FObjectSystem::FMadeName made;
    if (name.IsNone()) {
        name = s.MakeUniqueName(objectClass, outer, &made);
    } else if (HasDot(*name)) {
        GWarn->Logf(NAME_Warning, u"StaticConstructObject: object name %s contains '.'", *name);
        return 0;
    } else if (UObject* taken = s.FindIn(outer, name)) {
        GWarn->Logf(NAME_Warning, u"StaticConstructObject: %s is already in use", *taken->GetFullName());
        return 0;
    }
    s.Pending = FObjectSystem::FPending{objectClass, outer, name, flags, true, made};
    return 1;
}

UObject* UObject::StaticFindObject(UClass* objectClass, UObject* outer, const TCHAR* path, UBOOL exactClass) {
    FObjectSystem& s = FObjectSystem::Get();
    FObjectPath p;
    if (!p.Scan(path)) return nullptr;
    if (outer == ANY_PACKAGE && !p.HasDot()) {
        // A plain name anywhere: the oldest object of that name and class, among those filed by
        // name and those of the transient package (filed by their path there).
        UObject* best = nullptr;
        auto consider = [&](UObject* o) {
            if (appStricmp(o->GetName(), path) != 0) return;
            if (objectClass && (exactClass ? o->m_class != objectClass : !o->IsA(objectClass))) return;
            if (!best || o->m_serial < best->m_serial) best = o;
        };
        s.ByName.ForEach(p.Hash(FObjectPath::Seed), consider);
        if (const UObject* transient = s.TransientPackage)
            s.ByPath.ForEach(p.Hash(FObjectPath::Add(transient->m_pathHash, u'.')), [&](UObject* o) {
                if (o->m_outer == transient) consider(o);
            });
        return best;
    }
    if (outer == ANY_PACKAGE) outer = nullptr;
    if (outer && !s.IsLive(outer)) return nullptr;
    const size_t start = outer ? FObjectPath::Add(outer->m_pathHash, u'.') : FObjectPath::Seed;
    // Names are unique within an outer, so one object at most stands at the path.
    UObject* o = s.ByPath.FindIf(p.Hash(start), [&](UObject* candidate) { return p.Names(candidate, outer); });
    if (o && objectClass && (exactClass ? o->m_class != objectClass : !o->IsA(objectClass))) return nullptr;
    return o;
}

UObject* UObject::StaticLoadObject(UClass* objectClass, UObject* outer, const TCHAR* path, const TCHAR* fileName,
                                   DWORD loadFlags) {
    FObjectSystem& s = FObjectSystem::Get();
    if (!path || !*path) {
        GLog->Log(u"StaticLoadObject: no object name given");
        return nullptr;
    }
    if (UObject* found = StaticFindObject(objectClass, outer, path)) return found;
    FString fullPath = (outer && outer != ANY_PACKAGE && s.IsLive(outer)) ? outer->GetPathName() + u"." + path
                                                                            : FString(path);
    // Copy: a loader may register or unregister loaders.
    auto loaders = s.Loaders;
    for (auto& l : loaders) {
        UObject* o = l.second(objectClass, fullPath, loadFlags);
        if (!o) continue;
        if (objectClass && !o->IsA(objectClass)) {
            GWarn->Logf(NAME_Warning, u"StaticLoadObject: the loader answered %s for '%s', which is not a %s",
                        *o->GetFullName(), *fullPath, objectClass->GetName());
            continue;
        }
        return o;
    }
    if (!(loadFlags & LOAD_Quiet)) {
        const TCHAR* className = objectClass ? objectClass->GetName() : u"object";
        if (s.NoteMissing(className, *fullPath).Requests++ == 0) GLog->Logf(u"Failed to load '%s': no %s of that name", *fullPath, className);
    }
    return nullptr;
}

UClass* UObject::StaticLoadClass(UClass* baseClass, UObject* outer, const TCHAR* path, const TCHAR* fileName,
                                 DWORD loadFlags) {
    UClass* c = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), outer, path, fileName, loadFlags));
    if (c && baseClass && !c->IsChildOf(baseClass)) {
        GWarn->Logf(NAME_Warning, u"StaticLoadClass: '%s' is not a subclass of '%s'", *c->GetPathName(),
                    *baseClass->GetPathName());
        return nullptr;
    }
    return c;
}

INT UObject::RegisterLoader(FObjectLoader loader) {
    FObjectSystem& s = FObjectSystem::Get();
    if (!loader) return 0;
    INT id = s.NextLoaderId++;
    s.Loaders.emplace_back(id, std::move(loader));
    // A new loader may have what the others lacked.
    NoteLoadersChanged();
    return id;
}

QWORD UObject::GetLoaderGeneration() { return FObjectSystem::Get().LoaderGeneration; }

void UObject::NoteLoadersChanged() {
    FObjectSystem& s = FObjectSystem::Get();
    s.Missing.Empty();
    s.MissingRecords.clear();
    ++s.LoaderGeneration;
}

INT UObject::MissingObjectRequests(const TCHAR* className, const TCHAR* path) {
    const FObjectSystem& s = FObjectSystem::Get();
    if (!className || !path) return 0;
    const FObjectSystem::FMissing* missing = s.FindMissing(className, path);
    return missing ? missing->Requests : 0;
}

void UObject::UnregisterLoader(INT id) {
    auto& l = FObjectSystem::Get().Loaders;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
    ++FObjectSystem::Get().LoaderGeneration;
}

INT UObject::CollectGarbage(DWORD keepFlags) {
    FObjectSystem& s = FObjectSystem::Get();
    const DWORD keep = keepFlags | RF_NotForGC | RF_RootSet | RF_Intrinsic;
    std::vector<UObject*> work;
    for (UObject* o : s.Objects) {
        if (!o) continue;
        if (o->m_flags & keep) {
            o->m_flags &= ~RF_Unreachable;
            work.push_back(o);
        } else {
            o->m_flags |= RF_Unreachable;
        }
    }
    TArray<UObject*> refs;
    auto reach = [&](UObject* o) {
        if (o && s.IsLive(o) && (o->m_flags & RF_Unreachable)) {
            o->m_flags &= ~RF_Unreachable;
            work.push_back(o);
        }
    };
    while (!work.empty()) {
        UObject* o = work.back();
        work.pop_back();
        reach(o->m_outer);
        reach(o->m_class);
        refs.Empty();
        o->AddReferencedObjects(refs);
        for (UObject* r : refs) reach(r);
    }
    std::vector<UObject*> garbage;
    for (UObject* o : s.Objects)
        if (o && (o->m_flags & RF_Unreachable)) garbage.push_back(o);
    INT n = FObjectSystem::DestroyAndDelete(garbage);
    for (UObject* o : s.Objects)
        if (o) o->m_flags &= ~RF_Unreachable;
    debugf(u"Collected garbage: %d objects deleted", n);
    return n;
}

UPackage* UObject::GetTransientPackage() { return FObjectSystem::Get().TransientPackage; }

UPackage* UObject::CreatePackage(UObject* outer, const TCHAR* name) {
    FObjectSystem& s = FObjectSystem::Get();
    std::vector<FString> parts;
    if (!SplitPath(name, parts)) {
        GWarn->Logf(NAME_Warning, u"CreatePackage: invalid package name '%s'", name ? name : u"");
        return nullptr;
    }
    for (auto& part : parts)
        if (part == u"None") {
            GWarn->Logf(NAME_Warning, u"CreatePackage: invalid package name '%s'", name);
            return nullptr;
        }
    if (outer == ANY_PACKAGE) outer = nullptr;
    UObject* cur = outer;
    for (auto& part : parts) {
        UObject* existing = s.FindIn(cur, FName(part, FNAME_Find));
        if (existing && !existing->IsA(s.PackageClass)) {
            GWarn->Logf(NAME_Warning, u"CreatePackage: %s is not a package", *existing->GetFullName());
            return nullptr;
        }
        cur = existing ? existing : StaticConstructObject(s.PackageClass, cur, FName(part));
        if (!cur) return nullptr;
    }
    return static_cast<UPackage*>(cur);
}

UPackage* UObject::FindPackage(UObject* outer, const TCHAR* name) {
    return static_cast<UPackage*>(StaticFindObject(UPackage::StaticClass(), outer, name));
}

UPackage* UObject::LoadPackage(UPackage* outer, const TCHAR* name, DWORD loadFlags) {
    return static_cast<UPackage*>(StaticLoadObject(UPackage::StaticClass(), outer, name, nullptr, loadFlags));
}

INT UObject::GetObjectArrayNum() { return (INT)FObjectSystem::Get().Objects.size(); }

UObject* UObject::GetObjectAt(INT index) {
    auto& objects = FObjectSystem::Get().Objects;
    return (index >= 0 && index < (INT)objects.size()) ? objects[(size_t)index] : nullptr;
}

UBOOL UObject::IsValidObject(const UObject* object) { return object && FObjectSystem::Get().IsLive(object); }

namespace {
// Starts at 1 so that a zeroed record of a past check never matches the current count.
QWORD GLifeGeneration = 1;
}

QWORD UObject::GetLifeGeneration() { return GLifeGeneration; }
void UObject::NoteLifeEnded() { ++GLifeGeneration; }

void appResetObjects() {
    FObjectSystem& s = FObjectSystem::Get();
    std::vector<UObject*> victims;
    for (UObject* o : s.Objects)
        if (o && !(o->GetFlags() & RF_Intrinsic)) victims.push_back(o);
    FObjectSystem::DestroyAndDelete(victims);
    for (UObject* o : s.Objects)
        if (UClass* c = Cast<UClass>(o)) c->NextUniqueIndex = 0;
    for (auto& names : s.ClassNameRecords) names->Free.Clear();
}

UClass* UObject::StaticClass() { return FObjectSystem::Get().ObjectClass; }
UClass* UClass::StaticClass() { return FObjectSystem::Get().ClassClass; }
UClass* UPackage::StaticClass() { return FObjectSystem::Get().PackageClass; }

UClass* appRegisterNativeClass(const TCHAR* cppName, const TCHAR* packageName, UClass* superClass, DWORD size,
                               DWORD classFlags, FClassConstructor constructor) {
    FObjectSystem& s = FObjectSystem::Get();
    UPackage* package = UObject::CreatePackage(nullptr, packageName);
    check(package);
    package->SetFlags(RF_Intrinsic);
    const TCHAR* name = (cppName && cppName[0] && cppName[1]) ? cppName + 1 : cppName;
    FName className(name);
    if (UObject* taken = s.FindIn(package, className)) {
        GWarn->Logf(NAME_Warning, u"Class %s: the name %s is already used by %s", cppName, name, *taken->GetFullName());
        className = s.MakeUniqueName(s.ClassClass, package);
    }
    UClass* c = s.NewWithIdentity<UClass>(s.ClassClass, package, className, RF_Intrinsic);
    c->SuperClass = superClass;
    c->ClassFlags = classFlags;
    c->PropertiesSize = size;
    c->ClassConstructor = constructor;
    c->CppName = cppName;
    return c;
}
