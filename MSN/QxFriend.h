// One friend of the player in the game itself (not a messenger contact): the character name,
// which keys the friend list (letter case ignored), whether the friend is online (1) or offline
// (0), and the friend's character id and server id on the game server. The console builds these
// records from the game server's friend packets.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API QxFriend {
public:
    QxFriend() = default;
    QxFriend(const QxFriend& other) = default;
    QxFriend& operator=(const QxFriend& other) = default;

    void SetName(const FString& name) { m_Name = name; }
    void SetStatus(INT status) { m_Status = status; }
    void SetDBId(INT id) { m_DBId = id; }
    void SetServerId(INT id) { m_ServerId = id; }
    const FString& GetName() const { return m_Name; }
    INT GetStatus() const { return m_Status; }
    INT GetDBId() const { return m_DBId; }
    INT GetServerId() const { return m_ServerId; }

private:
    FString m_Name;
    INT m_Status = 0;
    INT m_DBId = 0;
    INT m_ServerId = 0;
};
