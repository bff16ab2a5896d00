// Singleton base: class T derives from TSingleton<T>. The instance is created with the engine
// allocator on first use of GetInstance and deleted by DestroyInstance. T's constructor (through
// this base) stores the instance pointer and its destructor clears it, so deleting the instance
// by any means leaves the pointer null. A failed allocation leaves the pointer null.
#pragma once

#include "Memory.h"

#include <new>

template <class T>
class TSingleton {
public:
    static T* GetInstance() {
        if (!ms_instance) CreateInstance();
        return Instance();
    }
    static T* CreateInstance() {
        if (!ms_instance) new T();
        return Instance();
    }
    static void DestroyInstance() {
        delete Instance();
        ms_instance = nullptr;
    }
    static void DeleteInstance() { DestroyInstance(); }
    static UBOOL HasInstance() { return ms_instance != nullptr; }

    // Instances live in memory of the engine allocator; a failed allocation makes new answer null.
    static void* operator new(SIZE_T size) noexcept { return appMalloc(size, u"new"); }
    static void operator delete(void* block) noexcept { appFree(block); }

protected:
    // The base pointer is kept, not a T*: the derived object does not exist yet while this
    // constructor runs, so it is converted only once it is complete (Instance).
    TSingleton() { ms_instance = this; }
    virtual ~TSingleton() {
        if (ms_instance == this) ms_instance = nullptr;
    }
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

private:
    static T* Instance() { return static_cast<T*>(ms_instance); }
    inline static TSingleton* ms_instance = nullptr;
};
