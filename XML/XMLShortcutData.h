// One key-binding set of the definitions ("Shortcut": optional "name" and "state", and
// "ShortcutItem" children with "key", optional "subkey1" and "subkey2", and "command"). Creating
// the set binds every item in the console's key-binding manager under the set's state.
#pragma once

#include "Core.h"
#include "KWindowApi.h"

class XMLNode;

class KWINDOW_API XMLShortcutItemData final {
public:
    XMLShortcutItemData() { Init(); }
    ~XMLShortcutItemData() { Destroy(); }
    void SetKey(INT key) { m_Key = key; }
    void SetSubkey1(INT key) { m_Subkey1 = key; }
    void SetSubkey2(INT key) { m_Subkey2 = key; }
    void SetCommand(const FString& command) { m_Command = command; }
    INT GetKey() const { return m_Key; }
    INT GetSubkey1() const { return m_Subkey1; }
    INT GetSubkey2() const { return m_Subkey2; }
    FString GetCommand() const { return m_Command; }
    // Key, first and second modifier as 4-byte integers, then the command.
    void Serialize(FArchive& ar) { ar << m_Key << m_Subkey1 << m_Subkey2 << m_Command; }
    void Init();
    void Destroy() { Init(); }

private:
    INT m_Key = 0;
    INT m_Subkey1 = 0;
    INT m_Subkey2 = 0;
    FString m_Command;
};

class KWINDOW_API XMLShortcutData {
public:
    XMLShortcutData() { Init(); }
    virtual ~XMLShortcutData() { Destroy(); }
    // Reads the set; 0 after reporting an item without key or command (the set fails).
    virtual UBOOL Process(XMLNode* node);
    // Binds every item under the set's state.
    virtual UBOOL Create();
    // Takes the set's bindings away where they still hold the set's commands.
    virtual UBOOL Uncreate();
    virtual FString GetName() const { return m_Name; }
    // The name, the state, an INT item count and the items.
    virtual void Serialize(FArchive& ar);
    virtual void Init();
    virtual void Destroy();

    FString GetState() const { return m_State; }
    const TArray<XMLShortcutItemData*>& GetItems() const { return m_Items; }

private:
    FString m_Name;
    FString m_State;
    TArray<XMLShortcutItemData*> m_Items;
};
