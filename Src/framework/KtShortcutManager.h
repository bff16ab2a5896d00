// The key bindings of the interface: which command text a key with up to two modifier keys
// starts, in which UI state. Bindings come from the key-binding sets of the definitions; the
// console asks for the command of every key press that no text field takes.
//
// A binding is stored under its key string: the names of the key and of the two modifiers
// (engine input-key names without prefix, upper case) joined by "+", then "+STATE=<STATE>" for
// a binding of a state (upper case, ending in "STATE"). The two modifiers are written in the
// order in which the console reads held modifiers (Alt, Shift, Ctrl, none last), so that a
// definition may name them in either order.
#pragma once

#include "KWindowApi.h"
#include "KtShortcutCommand.h"
#include "TMap.h"

class KWINDOW_API KtShortcutManager {
public:
    // Longest command text that is bound; a longer one is refused with a warning.
    enum : INT { MaxCommandLength = 256 };

    KtShortcutManager();
    ~KtShortcutManager();
    void Init();
    void Destroy();

    // Binds command to the keys in the state (empty: every state), replacing an earlier binding
    // of the same key string; each binding is logged once. A key or modifier that is not valid,
    // or a command longer than MaxCommandLength, binds nothing.
    void SetCommand(const FString& state, INT key, INT subkey1, INT subkey2, const FString& command);
    // Takes the binding of the keys in the state away, when it still holds command.
    void RemoveCommand(const FString& state, INT key, INT subkey1, INT subkey2, const FString& command);
    // A copy of the binding, or a record with both fields empty.
    KtShortcutCommand GetCommand(INT key, INT subkey1, INT subkey2, const FString& state) const;
    INT Num() const { return m_Commands.Num(); }

    // "F1+NONE+NONE" for F1 without modifiers; empty when the key or a modifier is not valid.
    static FString GetKeyString(INT key, INT subkey1, INT subkey2);
    // F1 to F12, digits, letters, punctuation keys (186 to 192, 219 to 222), Escape, Enter, Tab
    // and 32 to 46 (Space, page, end, home, arrows, select, print, execute, print screen, insert,
    // delete).
    static UBOOL IsValidKey(INT key);
    // None (0), Shift (16), Ctrl (17), Alt (18).
    static UBOOL IsValidSubkey(INT key);

private:
    // The key string with the state's suffix; state becomes the normalised state name.
    static FString MakeBindingString(INT key, INT subkey1, INT subkey2, FString& state);

    TMap<FString, KtShortcutCommand> m_Commands;
};
