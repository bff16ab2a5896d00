// The engine object: every object of the object system has a name (FName), a class, an outer
// object (its package or group) and a flag word. All live objects are kept in one global list
// (iterate with TObjectIterator); names are unique within an outer.
//
// Create objects with UObject::StaticConstructObject or ConstructObject<T> (in the transient
// package by default), never with plain new. Delete them with delete (or let the garbage
// collection do it): ConditionalDestroy runs the virtual Destroy once, and a class that wants its
// own Destroy to run on a plain delete calls ConditionalDestroy from its destructor.
#pragma once

#include "FName.h"
#include "FObjectMemory.h"
#include "ObjectMacros.h"
#include "TArray.h"

#include <functional>
#include <new>

class UPackage;

// Outer argument of StaticFindObject that matches objects in every package.
#define ANY_PACKAGE (reinterpret_cast<UObject*>(~(UPTRINT)0))

// A loader turns a path name ("Package.Group.Name") into an object of (a subclass of) the class
// asked for, or answers null when it has none. Other layers register theirs (textures, ...).
typedef std::function<UObject*(UClass* objectClass, const FString& pathName, DWORD loadFlags)> FObjectLoader;

class CORE_API UObject {
public:
    typedef UObject ThisClass;
    enum : DWORD { StaticClassFlags = 0 };
    static UClass* StaticClass();
    static const TCHAR* StaticPackageName() { return u"Core"; }
    static UObject* InternalConstructor() { return new UObject(); }

    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;
    // Objects live in the object memory (see FObjectMemory.h); a virtual destructor hands the
    // deleted object's own size to the sized delete.
    static void* operator new(size_t size) { return FObjectMemory::Allocate(size); }
    static void operator delete(void* block, size_t size) noexcept { FObjectMemory::Free(block, size); }
    static void* operator new(size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, size_t size, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }
    static void* operator new(size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    // Runs once per object, before it is deleted (ConditionalDestroy guards it). The base leaves
    // the root set.
    virtual void Destroy();
    void ConditionalDestroy();
    // Objects that this one keeps alive during a garbage collection.
    virtual void AddReferencedObjects(TArray<UObject*>& out) {}

    const TCHAR* GetName() const { return *m_name; }
    FName GetFName() const { return m_name; }
    // "Package.Group.Name": the names of the outers and the object joined by ".", stopping
    // below stopOuter when it is given.
    FString GetPathName(const UObject* stopOuter = nullptr) const;
    // "Class Package.Group.Name".
    FString GetFullName() const;
    UClass* GetClass() const { return m_class; }
    UObject* GetOuter() const { return m_outer; }
    // The outermost object (the package at the top).
    UObject* GetOutermost() const;
    UBOOL IsA(const UClass* someClass) const;
    // True when outer is among this object's outers.
    UBOOL IsIn(const UObject* outer) const;
    DWORD GetFlags() const { return m_flags; }
    void SetFlags(DWORD flags) { m_flags |= flags; }
    void ClearFlags(DWORD flags) { m_flags &= ~flags; }
    void AddToRoot() { m_flags |= RF_RootSet; }
    void RemoveFromRoot() { m_flags &= ~RF_RootSet; }
    UBOOL IsRooted() const { return (m_flags & RF_RootSet) != 0; }
    // Position in the global object list.
    INT GetIndex() const { return m_index; }

    // Creates an object of the class. outer null means the transient package (top level for a
    // package). A name none gets a unique name "Class_N". Fails (null and a warning) for a null or
    // abstract class and for a name that is already used in the outer.
    static UObject* StaticConstructObject(UClass* objectClass, UObject* outer = nullptr, FName name = NAME_None,
                                          DWORD flags = 0);
    // The first half of making an object with a constructor of its own (ConstructObjectWith):
    // checks the class, outer and name as StaticConstructObject does and makes the next object
    // constructed that object; false (and the warning) when it would refuse. CancelConstruct
    // forgets a prepared object whose constructor did not run.
    static UBOOL PrepareConstruct(UClass* objectClass, UObject* outer = nullptr, FName name = NAME_None, DWORD flags = 0);
    static void CancelConstruct();
    // Finds a live object by path "Package.Group.Name" relative to outer (null: from the top
    // level; ANY_PACKAGE: a plain name anywhere, a dotted path from the top level). objectClass
    // null matches every class; exactClass refuses subclasses.
    static UObject* StaticFindObject(UClass* objectClass, UObject* outer, const TCHAR* path, UBOOL exactClass = 0);
    // Finds the object, or else asks the registered loaders in their order. Null (and a log line)
    // when nothing answers.
    static UObject* StaticLoadObject(UClass* objectClass, UObject* outer, const TCHAR* path,
                                     const TCHAR* fileName = nullptr, DWORD loadFlags = LOAD_None);
    // A class by "Package.Class"; null (and a log line) when it is missing or not baseClass or a
    // subclass of it.
    static UClass* StaticLoadClass(UClass* baseClass, UObject* outer, const TCHAR* path,
                                   const TCHAR* fileName = nullptr, DWORD loadFlags = LOAD_None);
    // Returns an id for UnregisterLoader.
    static INT RegisterLoader(FObjectLoader loader);
    // How often an object of that class name and path was asked for and no loader had it since
    // the last loader was registered; the log names such a path at its first request only.
    static INT MissingObjectRequests(const TCHAR* className, const TCHAR* path);
    static void UnregisterLoader(INT id);
    // Counts the changes of what the loaders can answer: a loader registered or unregistered, or
    // a loader's source changed (NoteLoadersChanged). While the count is the same, a path that no
    // loader had is still missing.
    static QWORD GetLoaderGeneration();
    // A loader's source changed (its folder moved): what no loader had may be found now.
    static void NoteLoadersChanged();

    // Deletes every object that is not reachable from the kept ones: the registered classes and
    // packages, the root set, objects with RF_NotForGC or any of keepFlags, and, from those, their
    // outers, classes and AddReferencedObjects. Returns how many objects were deleted.
    static INT CollectGarbage(DWORD keepFlags);

    static UPackage* GetTransientPackage();
    // Finds or creates a package ("A" or "A.B" for a nested one). Null and a warning when the
    // name is empty or used by an object that is not a package.
    static UPackage* CreatePackage(UObject* outer, const TCHAR* name);
    static UPackage* FindPackage(UObject* outer, const TCHAR* name);
    // A content package by name: the loaded one, else what the loaders answer for it; null (and
    // a log line unless LOAD_Quiet) when none has it.
    static UPackage* LoadPackage(UPackage* outer, const TCHAR* name, DWORD loadFlags);

    // The global object list (slots of deleted objects are null).
    static INT GetObjectArrayNum();
    static UObject* GetObjectAt(INT index);
    // True while the pointer designates a live object.
    static UBOOL IsValidObject(const UObject* object);
    // Counts the events that can end a life: an object leaving the object system, or a caller
    // noting that something it tracks (a window handle) was released. While the count is the
    // same as when a check passed, nothing checked then has died, so the answer still holds.
    static QWORD GetLifeGeneration();
    static void NoteLifeEnded();

private:
    void Unlink();
    FName m_name;
    UClass* m_class = nullptr;
    UObject* m_outer = nullptr;
    DWORD m_flags = 0;
    INT m_index = INDEX_NONE;
    INT m_innerCount = 0;
    QWORD m_serial = 0;
    // The hash of the path name (see FObjectPath), kept while the object is filed by it.
    size_t m_pathHash = 0;
    friend struct FObjectSystem;
};

// Deletes every object that was not registered at load time (newest first), resets the unique
// name counters and unregisters no loader. For tests.
CORE_API void appResetObjects();

inline UPackage* GetTransientPackage() { return UObject::GetTransientPackage(); }

template <class T>
T* Cast(UObject* object) {
    return (object && object->IsA(T::StaticClass())) ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* Cast(const UObject* object) {
    return (object && object->IsA(T::StaticClass())) ? static_cast<const T*>(object) : nullptr;
}

template <class T>
T* ConstructObject(UClass* objectClass = T::StaticClass(), UObject* outer = nullptr, FName name = NAME_None,
                   DWORD flags = 0) {
    return Cast<T>(UObject::StaticConstructObject(objectClass, outer, name, flags));
}

// An object of class T in the transient package made by one of T's own constructors, with the
// arguments given; null (and a warning) when the object system refuses the class.
template <class T, class... TArgs>
T* ConstructObjectWith(TArgs&&... args) {
    if (!UObject::PrepareConstruct(T::StaticClass())) return nullptr;
    try {
        return new T(static_cast<TArgs&&>(args)...);
    } catch (...) {
        UObject::CancelConstruct();
        throw;
    }
}

// Iterates over the live objects of class T (and its subclasses) in list order. An object
// created during the iteration may or may not be visited; deleting visited objects is safe.
template <class T>
class TObjectIterator {
public:
    TObjectIterator() { ++*this; }
    explicit operator bool() const { return m_i < UObject::GetObjectArrayNum(); }
    TObjectIterator& operator++() {
        for (++m_i; m_i < UObject::GetObjectArrayNum(); ++m_i) {
            UObject* o = UObject::GetObjectAt(m_i);
            if (o && o->IsA(T::StaticClass())) break;
        }
        return *this;
    }
    T* operator*() const { return static_cast<T*>(UObject::GetObjectAt(m_i)); }
    T* operator->() const { return **this; }

private:
    INT m_i = -1;
};
