#include "KConsoleWnd.h"

#include "EngineGlobals.h"

void KConsoleWnd::BeginGMChangeServer(INT ServerID, FLOAT X, FLOAT Y, FLOAT Z) {
    GQxDisableGCLobby = 1;
    m_bGMChangeServer = 1;
    m_nGMChangeServerID = ServerID;
    m_GMChangeServerPoint = FVector(X, Y, Z);
}
