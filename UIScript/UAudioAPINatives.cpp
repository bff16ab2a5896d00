// Sound and music; stopping them are rows of FeatureForwards.def.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "UFeatureAPIClasses.h"

using namespace FeatureNatives;

void UAudioAPI::execPlaySound(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    // Finishing before the console check leaves the script's bytecode position right even when
    // there is no console and nothing plays.
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->PlayConsoleSound(*Name);
}

void UAudioAPI::execPlayMusic(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(Name);
    // These reads must keep the script's parameter order, since each consumes the next argument.
    P_GET_FLOAT(FadeTime);
    P_GET_INT(A);
    P_GET_INT(B);
    P_FINISH;
    if (KConsoleWnd* console = Console()) console->PlayConsoleMusic(Name, FadeTime, A, B);
}
