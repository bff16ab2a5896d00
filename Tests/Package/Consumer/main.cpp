// Reaches into libKWindow.so through its installed headers, included as <KWindow/...>: a
// parameter text written and read back by the module's own code.
#include <KWindow/KConsoleWnd.h>
#include <KWindow/KtParam.h>

#include <cstdio>

int main()
{
    KtParam param;
    param.AddParam(FString(TEXT("Level")), 42);
    param.AddParam(FString(TEXT("Name")), FString(TEXT("Lumen")));
    INT level = 0;
    FString name;
    if (!param.GetValue(FString(TEXT("Level")), level) || !param.GetValue(FString(TEXT("Name")), name)) {
        std::printf("the module did not read its own parameter text\n");
        return 1;
    }
    std::printf("consumer: Level=%d Name=%s\n", level, name.ToUtf8().c_str());
    return level == 42 && name.ToUtf8() == "Lumen" ? 0 : 1;
}
