// The manifest gives each native's answer type; "string" is a text: a caller that does not know
// the native, such as the bridge fuzz target, makes a text result slot for those and a plain
// slot for every other. A text written into a plain slot, or a plain value into a text slot,
// wrecks the slot (the text's pointer is garbage), so each native of the module is called once
// in a child process with the slot the manifest gives it; a child that dies names the native
// whose mark is wrong.
#include "BridgeWorld.h"

#include "../../UIScript/NativeManifest.h"

#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class NativeAnswerTypesTest : public BridgeTest {};

bool AnswersText(const std::string& cls, const std::string& name) {
    const FManifestNative* n = FindManifestNative(cls.c_str(), name.c_str());
    return n && n->AnswersText();
}

UClass* ScriptClassOf(const std::string& cppClass) {
    const FString path = FString(u"KWindow.") + FString::FromUtf8(cppClass.c_str() + 1);
    return UObject::StaticLoadClass(UObject::StaticClass(), nullptr, *path);
}

// Calls natives [first, natives.size()) of one class on a new object of it, in a child, each
// with no parameters and the slot the manifest gives. Answers the index of the native that the
// child died in, or -1 when every call returned.
int FirstDeadCall(UClass* cls, const std::vector<std::string>& natives, size_t first) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -2;
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        GLog->RemoveAll();
        GWarn->RemoveAll();
        UObject* object = UObject::StaticConstructObject(cls);
        const std::string cppClass = cls->GetCppName().ToUtf8();
        for (size_t i = first; i < natives.size(); ++i) {
            const int index = (int)i;
            if (write(pipeFds[1], &index, sizeof(index)) != sizeof(index)) _exit(3);
            Native func = cls->FindNative(FName(FString::FromUtf8(natives[i].c_str())));
            if (!func) continue;
            FScriptCall call;
            call.End().DebugInfo();
            FScriptResult result(AnswersText(cppClass, natives[i]) ? ST_String : ST_Struct, 64);
            call.Invoke(object, func, result, u"");
        }
        _exit(0);
    }
    close(pipeFds[1]);
    int last = -1, index = 0;
    while (read(pipeFds[0], &index, sizeof(index)) == sizeof(index)) last = index;
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return -1;
    return last < 0 ? (int)first : last;
}

TEST_F(NativeAnswerTypesTest, EveryNativeAnswersInTheSlotTheManifestGivesIt) {
    std::vector<std::string> dead;
    for (const FManifestClass& c : GManifestClasses) {
        UClass* cls = ScriptClassOf(c.Name);
        ASSERT_NE(cls, nullptr) << c.Name;
        std::vector<std::string> natives;
        for (const FManifestNative& n : GManifestNatives)
            if (std::string(n.Class) == c.Name) natives.push_back(n.Name);
        for (size_t first = 0; first < natives.size();) {
            const int at = FirstDeadCall(cls, natives, first);
            ASSERT_NE(at, -2) << "no pipe";
            if (at < 0) break;
            dead.push_back(std::string(c.Name) + "." + natives[at] +
                           (AnswersText(c.Name, natives[at]) ? " (marked as a text answer)" : " (unmarked)"));
            first = (size_t)at + 1;
        }
    }
    std::string list;
    for (const std::string& d : dead) list += "\n  " + d;
    EXPECT_TRUE(dead.empty()) << "natives whose answer wrecked the slot the manifest gives them:" << list;
}

} // namespace
