// The input-method services (IMM32): constants, records and functions, with the system's
// values. Contexts belong to windows (see Win32Window.h); what an input method "types" is
// scripted through FImeDriver (ImeDriver.h).
#pragma once

#include "Win32Types.h"

// WM_IME_COMPOSITION lParam: which items changed.
#define GCS_COMPREADSTR 0x0001
#define GCS_COMPREADATTR 0x0002
#define GCS_COMPREADCLAUSE 0x0004
#define GCS_COMPSTR 0x0008
#define GCS_COMPATTR 0x0010
#define GCS_COMPCLAUSE 0x0020
#define GCS_CURSORPOS 0x0080
#define GCS_DELTASTART 0x0100
#define GCS_RESULTREADSTR 0x0200
#define GCS_RESULTREADCLAUSE 0x0400
#define GCS_RESULTSTR 0x0800
#define GCS_RESULTCLAUSE 0x1000
// ... and how the caret relates to the composing character.
#define CS_INSERTCHAR 0x2000
#define CS_NOMOVECARET 0x4000

// Attribute of one composition character.
#define ATTR_INPUT 0x00
#define ATTR_TARGET_CONVERTED 0x01
#define ATTR_CONVERTED 0x02
#define ATTR_TARGET_NOTCONVERTED 0x03
#define ATTR_INPUT_ERROR 0x04
#define ATTR_FIXEDCONVERTED 0x05

// ImmGetCompositionString failures.
#define IMM_ERROR_NODATA (-1)
#define IMM_ERROR_GENERAL (-2)

// WM_IME_NOTIFY wParam.
#define IMN_CLOSESTATUSWINDOW 0x0001
#define IMN_OPENSTATUSWINDOW 0x0002
#define IMN_CHANGECANDIDATE 0x0003
#define IMN_CLOSECANDIDATE 0x0004
#define IMN_OPENCANDIDATE 0x0005
#define IMN_SETCONVERSIONMODE 0x0006
#define IMN_SETSENTENCEMODE 0x0007
#define IMN_SETOPENSTATUS 0x0008
#define IMN_SETCANDIDATEPOS 0x0009
#define IMN_SETCOMPOSITIONFONT 0x000A
#define IMN_SETCOMPOSITIONWINDOW 0x000B
#define IMN_SETSTATUSWINDOWPOS 0x000C
#define IMN_GUIDELINE 0x000D
#define IMN_PRIVATE 0x000E

// ImmNotifyIME actions and their indices.
#define NI_OPENCANDIDATE 0x0010
#define NI_CLOSECANDIDATE 0x0011
#define NI_SELECTCANDIDATESTR 0x0012
#define NI_CHANGECANDIDATELIST 0x0013
#define NI_FINALIZECONVERSIONRESULT 0x0014
#define NI_COMPOSITIONSTR 0x0015
#define NI_SETCANDIDATE_PAGESTART 0x0016
#define NI_SETCANDIDATE_PAGESIZE 0x0017
#define CPS_COMPLETE 0x0001
#define CPS_CONVERT 0x0002
#define CPS_REVERT 0x0003
#define CPS_CANCEL 0x0004

// Conversion and sentence modes.
#define IME_CMODE_ALPHANUMERIC 0x0000
#define IME_CMODE_NATIVE 0x0001
#define IME_CMODE_HANGUL IME_CMODE_NATIVE
#define IME_CMODE_CHINESE IME_CMODE_NATIVE
#define IME_CMODE_JAPANESE IME_CMODE_NATIVE
#define IME_CMODE_KATAKANA 0x0002
#define IME_CMODE_FULLSHAPE 0x0008
#define IME_CMODE_ROMAN 0x0010
#define IME_CMODE_CHARCODE 0x0020
#define IME_CMODE_HANJACONVERT 0x0040
#define IME_CMODE_SOFTKBD 0x0080
#define IME_CMODE_NOCONVERSION 0x0100
#define IME_CMODE_EUDC 0x0200
#define IME_CMODE_SYMBOL 0x0400
#define IME_CMODE_FIXED 0x0800
#define IME_SMODE_NONE 0x0000
#define IME_SMODE_PLAURALCLAUSE 0x0001
#define IME_SMODE_SINGLECONVERT 0x0002
#define IME_SMODE_AUTOMATIC 0x0004
#define IME_SMODE_PHRASEPREDICT 0x0008
#define IME_SMODE_CONVERSATION 0x0010

// Candidate-list styles.
#define IME_CAND_UNKNOWN 0x0000
#define IME_CAND_READ 0x0001
#define IME_CAND_CODE 0x0002
#define IME_CAND_MEANING 0x0003
#define IME_CAND_RADICAL 0x0004
#define IME_CAND_STROKE 0x0005

// WM_IME_SETCONTEXT lParam: which of the system's windows the application lets show.
#define ISC_SHOWUICANDIDATEWINDOW 0x00000001
#define ISC_SHOWUICOMPOSITIONWINDOW 0x80000000
#define ISC_SHOWUIGUIDELINE 0x40000000
#define ISC_SHOWUIALLCANDIDATEWINDOW 0x0000000F
#define ISC_SHOWUIALL 0xC000000F

// The candidate list as ImmGetCandidateListW writes it: the header, one offset per candidate
// (from the start of the record), then the NUL-terminated UTF-16 candidate texts.
struct CANDIDATELIST {
    DWORD dwSize;
    DWORD dwStyle;
    DWORD dwCount;
    DWORD dwSelection;
    DWORD dwPageStart;
    DWORD dwPageSize;
    DWORD dwOffset[1];
};
typedef CANDIDATELIST* LPCANDIDATELIST;
#define CANDIDATELIST_HEADER_SIZE (6 * sizeof(DWORD))

// The context record that ImmLockIMC lends: the owner, the open and conversion status, and
// the input method's private data (ImmLockIMCC on hPrivate). In this stand-in an address kept
// inside the private data is a 32-bit offset from the start of that block (0 for none).
struct INPUTCONTEXT {
    HWND hWnd;
    BOOL fOpen;
    DWORD fdwConversion;
    DWORD fdwSentence;
    HIMCC hPrivate;
};
typedef INPUTCONTEXT* LPINPUTCONTEXT;

// The optional export "GetReadingString" of an input method's file: (context, buffer length
// in units, buffer, out error index, out vertical flag, out maximum reading length) -> the
// reading length in units. With length 0 it answers the length only.
typedef UINT (*FGetReadingStringFunc)(HIMC himc, UINT bufLen, LPWSTR buf, PINT errorIndex, BOOL* vertical, PUINT maxLen);

WIN32_API HIMC ImmGetContext(HWND hwnd);
WIN32_API BOOL ImmReleaseContext(HWND hwnd, HIMC himc);
WIN32_API HIMC ImmCreateContext();
WIN32_API BOOL ImmDestroyContext(HIMC himc);
// Associates himc with the window (null: the input method is off there); answers the previous.
WIN32_API HIMC ImmAssociateContext(HWND hwnd, HIMC himc);
WIN32_API HWND ImmGetDefaultIMEWnd(HWND hwnd);
// Byte count of the item (strings without their NUL; GCS_CURSORPOS answers the position);
// with bufLen 0 the size needed; a smaller buffer receives what fits.
WIN32_API LONG ImmGetCompositionStringW(HIMC himc, DWORD index, LPVOID buf, DWORD bufLen);
// Byte size of list index; with bufLen 0 the size needed; 0 when there is no such list or
// the buffer is too small.
WIN32_API DWORD ImmGetCandidateListW(HIMC himc, DWORD index, LPCANDIDATELIST list, DWORD bufLen);
WIN32_API BOOL ImmNotifyIME(HIMC himc, DWORD action, DWORD index, DWORD value);
// The input method's file name, NUL-terminated, cut to fit; answers the bytes copied without
// the NUL (with bufLen 0 the length). 0 for a layout without input method.
WIN32_API UINT ImmGetIMEFileNameA(HKL hkl, LPSTR buf, UINT bufLen);
WIN32_API BOOL ImmIsIME(HKL hkl);
WIN32_API BOOL ImmGetConversionStatus(HIMC himc, LPDWORD conversion, LPDWORD sentence);
WIN32_API BOOL ImmSetConversionStatus(HIMC himc, DWORD conversion, DWORD sentence);
WIN32_API BOOL ImmGetOpenStatus(HIMC himc);
WIN32_API BOOL ImmSetOpenStatus(HIMC himc, BOOL open);
// Reached through GetProcAddress on "imm32.dll" in the system's use; declared for tests.
WIN32_API LPINPUTCONTEXT ImmLockIMC(HIMC himc);
WIN32_API BOOL ImmUnlockIMC(HIMC himc);
WIN32_API LPVOID ImmLockIMCC(HIMCC himcc);
WIN32_API BOOL ImmUnlockIMCC(HIMCC himcc);
WIN32_API DWORD ImmGetIMCCSize(HIMCC himcc);

// The keyboard layout of the calling thread (the stand-in has one).
WIN32_API HKL GetKeyboardLayout(DWORD threadId);
