/*
 * Maps a key string to its command record. Setting, removing and looking up all build that string
 * through MakeBindingString, which fixes the order of the modifiers and normalises the state, so
 * the same keys reach the same entry however they were named. SetCommand checks the keys and the
 * command length before it stores anything.
 */
#include "KtShortcutManager.h"

#include "KWndUtil.h"
#include "UIGameStateManager.h"

namespace {
// The place of a modifier in the order in which the console reads held modifiers.
INT SubkeyRank(INT code) {
    switch (code) {
    case 18: return 0;
    case 16: return 1;
    case 17: return 2;
    default: return 3;
    }
}
}  // namespace

KtShortcutManager::KtShortcutManager() { Init(); }

KtShortcutManager::~KtShortcutManager() { Destroy(); }

void KtShortcutManager::Init() { m_Commands.Empty(); }

void KtShortcutManager::Destroy() {}

UBOOL KtShortcutManager::IsValidKey(INT key) {
    return (key >= 112 && key <= 123) || (key >= 48 && key <= 57) || (key >= 65 && key <= 90) ||
           (key >= 186 && key <= 192) || (key >= 219 && key <= 222) || key == 27 || key == 13 || key == 9 ||
           (key >= 32 && key <= 46);
}

UBOOL KtShortcutManager::IsValidSubkey(INT key) { return key == 0 || key == 16 || key == 17 || key == 18; }

FString KtShortcutManager::GetKeyString(INT key, INT subkey1, INT subkey2) {
    if (!IsValidKey(key) || !IsValidSubkey(subkey1) || !IsValidSubkey(subkey2)) return FString();
    // Ctrl with Alt (17, 18) has ranks 2 and 0 and is swapped to 18, 17; likewise (0, 16) becomes
    // 16, 0, so a missing modifier is written last.
    if (SubkeyRank(subkey2) < SubkeyRank(subkey1)) {
        const INT first = subkey2;
        subkey2 = subkey1;
        subkey1 = first;
    }
    return KWndUtil::GetKeyStringFromInputKey((BYTE)key) + u"+" + KWndUtil::GetKeyStringFromInputKey((BYTE)subkey1) +
           u"+" + KWndUtil::GetKeyStringFromInputKey((BYTE)subkey2);
}

FString KtShortcutManager::MakeBindingString(INT key, INT subkey1, INT subkey2, FString& state) {
    FString keyString = GetKeyString(key, subkey1, subkey2);
    state = UIGameStateManager::MakeProperStateName(state);
    if (!state.IsEmpty()) keyString += FString::Printf(u"+STATE=%s", *state);
    return keyString;
}

void KtShortcutManager::SetCommand(const FString& state, INT key, INT subkey1, INT subkey2, const FString& command) {
    guard(KtShortcutManager::SetCommand);
    // Tested without the state, because with one MakeBindingString answers a non-empty "+STATE="
    // string even for an invalid key.
    if (GetKeyString(key, subkey1, subkey2).IsEmpty()) {
        GLog->Logf(u"KtShortcutManager: key %d with modifiers %d and %d is not a key binding; nothing bound", key, subkey1,
                   subkey2);
        return;
    }
    KtShortcutCommand record;
    record.State = state;
    const FString keyString = MakeBindingString(key, subkey1, subkey2, record.State);
    if (command.Len() > MaxCommandLength) {
        GWarn->Logf(u"KtShortcutManager: the command of %s is longer than %d characters; nothing bound", *keyString,
                    (INT)MaxCommandLength);
        return;
    }
    record.Command = command;
    m_Commands.Set(keyString, record);
    GLog->Logf(u"KtShortcutManager: %s runs \"%s\"", *keyString, *command);
    unguard;
}

void KtShortcutManager::RemoveCommand(const FString& state, INT key, INT subkey1, INT subkey2, const FString& command) {
    FString normalised = state;
    const FString keyString = MakeBindingString(key, subkey1, subkey2, normalised);
    // For invalid keys the string is empty or only the state suffix; SetCommand stores under
    // neither, so nothing is found.
    const KtShortcutCommand* bound = m_Commands.Find(keyString);
    // The comparison keeps a binding that has since been replaced by another command under the
    // same keys.
    if (bound && bound->Command.Equals(command)) m_Commands.Remove(keyString);
}

KtShortcutCommand KtShortcutManager::GetCommand(INT key, INT subkey1, INT subkey2, const FString& state) const {
    FString normalised = state;
    // Looks up this one state only: a binding stored without a state is not found under a named
    // one, and needs its own call with an empty state.
    const KtShortcutCommand* bound = m_Commands.Find(MakeBindingString(key, subkey1, subkey2, normalised));
    return bound ? *bound : KtShortcutCommand();
}
