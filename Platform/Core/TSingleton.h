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
        return ms_instance;
    }
    static T* CreateInstance() {
        if (!ms_instance) new T();
        return ms_instance;
    }
    static void DestroyInstance() {
        delete ms_instance;
        ms_instance = nullptr;
    }
    static void DeleteInstance() { DestroyInstance(); }
    static UBOOL HasInstance() { return ms_instance != nullptr; }

    // Instances live in memory of the engine allocator; a failed allocation makes new answer null.
    static void* operator new(SIZE_T size) noexcept { return appMalloc(size, u"new"); }
    static void operator delete(void* block) noexcept { appFree(block); }

protected:
    TSingleton() { ms_instance = static_cast<T*>(this); }
    virtual ~TSingleton() {
        if (ms_instance == static_cast<T*>(this)) ms_instance = nullptr;
    }
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

private:
    inline static T* ms_instance = nullptr;
};
