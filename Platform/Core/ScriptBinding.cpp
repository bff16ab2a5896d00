#include "ScriptBinding.h"

#include "AppString.h"
#include "OutputDevice.h"

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
INT& RegisteredCount() {
    static INT count = 0;
    return count;
}
} // namespace

BYTE GRegisterNative(INT iNative, const Native& func) {
    if (iNative != -1) {
        GLog->Logf(NAME_Warning, u"GRegisterNative: native number %d refused; natives are bound by name", iNative);
        return 0;
    }
    if (func) ++RegisteredCount();
    return 0;
}

INT appRegisteredNativeCount() { return RegisteredCount(); }

BYTE appRegisterScriptNative(UClass* cls, const TCHAR* name, Native func) {
    if (cls && func) cls->AddNative(FName(name), func);
    return GRegisterNative(-1, func);
}

FString appNativeSymbolName(const TCHAR* cppClass, const TCHAR* name) {
    return FString(u"int") + cppClass + u"exec" + name;
}

FString appAutoclassSymbolName(const TCHAR* cppClass) { return FString(u"autoclass") + cppClass; }

FScriptBinder::~FScriptBinder() { Close(); }

bool FScriptBinder::Open(const FString& path) {
    Close();
    std::string p = appToUtf8(*path);
    m_handle = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = dlerror();
        GLog->Logf(NAME_Warning, u"Failed to load module %s: %s", *path, appFromUtf8(why ? why : "").c_str());
        return false;
    }
    m_path = path;
    return true;
}

void FScriptBinder::Close() {
    if (m_handle) dlclose(m_handle);
    m_handle = nullptr;
    m_path = FString();
}

void* FScriptBinder::FindSymbol(const FString& symbol) const {
    if (!m_handle) return nullptr;
    return dlsym(m_handle, appToUtf8(*symbol).c_str());
}

Native FScriptBinder::FindNative(const TCHAR* cppClass, const TCHAR* name) const {
    auto* slot = (const Native*)FindSymbol(appNativeSymbolName(cppClass, name));
    return slot ? *slot : nullptr;
}

UClass* FScriptBinder::FindAutoClass(const TCHAR* cppClass) const {
    auto* slot = (UClass* const*)FindSymbol(appAutoclassSymbolName(cppClass));
    return slot ? *slot : nullptr;
}

bool FScriptBinder::ListExports(const FString& path, const char* prefix, TArray<FString>& out) {
    std::ifstream in(appToUtf8(*path), std::ios::binary);
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ListExportsFromBytes(file.data(), file.size(), prefix, out, path);
}

bool FScriptBinder::ListExportsFromBytes(const BYTE* data, SIZE_T size, const char* prefix, TArray<FString>& out,
                                         const FString& what) {
    struct FBytes {
        const BYTE* Ptr;
        SIZE_T Count;
        const BYTE* data() const { return Ptr; }
        SIZE_T size() const { return Count; }
    } file{data, data ? size : 0};
    auto fail = [&](const TCHAR* why) {
        GLog->Logf(NAME_Warning, u"Cannot list the exports of %s: %s", *what, why);
        return false;
    };
    // Every offset and count is checked against the file before it is used.
    auto within = [&](UPTRINT offset, UPTRINT count) { return offset <= file.size() && count <= file.size() - offset; };
    if (!within(0, sizeof(Elf64_Ehdr))) return fail(u"not an ELF file");
    Elf64_Ehdr eh;
    std::memcpy(&eh, file.data(), sizeof(eh));
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64) return fail(u"not a 64-bit ELF file");
    if (eh.e_shentsize != sizeof(Elf64_Shdr) || !within(eh.e_shoff, (UPTRINT)eh.e_shnum * sizeof(Elf64_Shdr)))
        return fail(u"bad section table");
    auto section = [&](INT i) {
        Elf64_Shdr sh;
        std::memcpy(&sh, file.data() + eh.e_shoff + (UPTRINT)i * sizeof(Elf64_Shdr), sizeof(sh));
        return sh;
    };
    SIZE_T prefixLen = std::strlen(prefix);
    bool found = false;
    for (INT i = 0; i < eh.e_shnum; ++i) {
        Elf64_Shdr sym = section(i);
        if (sym.sh_type != SHT_DYNSYM) continue;
        if (sym.sh_entsize != sizeof(Elf64_Sym) || !within(sym.sh_offset, sym.sh_size) || sym.sh_link >= eh.e_shnum)
            return fail(u"bad dynamic symbol table");
        Elf64_Shdr str = section((INT)sym.sh_link);
        if (!within(str.sh_offset, str.sh_size)) return fail(u"bad string table");
        found = true;
        for (UPTRINT off = 0; off + sizeof(Elf64_Sym) <= sym.sh_size; off += sizeof(Elf64_Sym)) {
            Elf64_Sym s;
            std::memcpy(&s, file.data() + sym.sh_offset + off, sizeof(s));
            INT bind = ELF64_ST_BIND(s.st_info);
            if (s.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK) || s.st_name >= str.sh_size) continue;
            const char* name = (const char*)file.data() + str.sh_offset + s.st_name;
            SIZE_T maxLen = str.sh_size - s.st_name;
            SIZE_T len = strnlen(name, maxLen);
            if (len == maxLen) continue; // not terminated inside the table
            if (len >= prefixLen && std::memcmp(name, prefix, prefixLen) == 0)
                out.AddItem(FString(appFromUtf8(name, len).c_str()));
        }
    }
    if (!found) return fail(u"no dynamic symbol table");
    return true;
}
