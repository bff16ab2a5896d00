// KtConsole: the pre-game windows among the native windows, made from one table in their order
// and placed as the login, notice, server select, credit and benchmark screens expect.
#include "KtConsole.h"

#include "EngineGlobals.h"
#include "KConsoleWnd.h"
#include "KtAnnounceWnd.h"
#include "KtAuthWnd.h"
#include "KtBenchMarkResultWnd.h"
#include "KtCountryTexture.h"
#include "KtCreditWnd.h"
#include "KtEulaWnd.h"
#include "KtLoginFunctionWnd.h"
#include "KtLoginServerWnd.h"
#include "KtMessageWnd.h"
#include "KtServerSelectWnd.h"
#include "KtTextureCtrl.h"
#include "KtWarningDialogBox.h"
#include "KtWarningWnd.h"

namespace {
// One native window of the table: how it is made, its registration style, where it is placed
// before registration (with the remembered-position codes of each axis), its size after it, its
// title, its anchor and its size relative to the screen.
struct FNativeRow {
    // The console member that receives the window. Its type has to be exactly KtWnd*, because C++
    // does not convert a pointer to a member of some derived window type into this one; the typed
    // getters below cast the value back.
    KtWnd* KtConsole::*Member;
    KtWnd* (*Make)();
    DWORD Style;
    // Placed switches the whole group on: with 0, as for the two logos, X to YCode are not read
    // and SetPosition is not called.
    INT Placed, X, Y, W, H, XCode, YCode;
    // A SizeW of 0 means that no fixed size is set, and SizeH is then ignored.
    INT SizeW, SizeH;
    // A negative number means no title, so index 0 stays usable as a title.
    INT Title;
    INT Anchor, OffsetX, OffsetY;
    // The last five fields may be left out of a row; aggregate initialisation then makes them
    // zero, which turns the relative size off.
    INT Relative;
    FLOAT RelW, RelH;
    INT RelDW, RelDH;
};

// Gives each window class a plain function with one common signature, so that a row can hold it as
// a function pointer.
template <class T>
KtWnd* Make() {
    return ConstructObject<T>();
}
KtWnd* MakeLogo() {
    // The rectangle is a default one; the logo gets its 256 × 256 from the row's size fields after
    // it is attached.
    return ConstructObjectWith<KtTextureCtrl>(KtCountryTextureName(u"%s_LogoTexture", u"QxFont.start_logo-k"), 0, KtRect());
}
KtWnd* MakeMiniLogo() {
    return ConstructObjectWith<KtTextureCtrl>(KtCountryTextureName(u"%s_MiniLogoTexture", u"QxFont.start_minilogo-k"), 0,
                                              KtRect());
}

// Works through the rows in table order, which is also the order of registration under the root. A
// row that fails is skipped and the later ones are still made.
void MakeRows(KtConsole& root, const FNativeRow* rows, INT count) {
    for (INT i = 0; i < count; ++i) {
        const FNativeRow& row = rows[i];
        KtWnd* window = row.Make();
        if (!window) continue;
        // The position goes in before AttachChild, while the size, title and anchor follow it;
        // keep new steps on the right side of that call.
        if (row.Placed) window->SetPosition(row.X, row.Y, row.W, row.H, 1, row.XCode, row.YCode);
        // After a refusal the window is not touched again and the member keeps its earlier value.
        if (!root.AttachChild(window, row.Style)) continue;
        if (row.SizeW) window->SetWindowSize((FLOAT)row.SizeW, (FLOAT)row.SizeH);
        if (row.Title >= 0) window->SetWindowTitle(row.Title);
        // Comes after the parent and the fixed size, since the place an anchor gives depends on
        // both.
        if (row.Anchor) window->SetAnchor(row.Anchor, row.OffsetX, row.OffsetY);
        if (row.Relative) window->SetWindowSizeRel(row.RelW, row.RelH, row.RelDW, row.RelDH);
        // Stored last, so the member only ever receives a window that was attached and fully set
        // up.
        root.*row.Member = window;
    }
}
}  // namespace

void KtConsole::CreatePreGameWindows() {
    guard(KtConsole::CreatePreGameWindows);
    const INT W = GJovScreenX, H = GJovScreenY;
    // With OTP the login box is 128 high instead of 108, and its top moves up by half the
    // difference to stay centred: on a screen 768 high it spans 320 to 448, otherwise 330 to 438.
    const INT otp = KConsoleWnd::IsUseOTP();
    using C = KtConsole;
    // Not static, because the rows hold positions worked out from the screen size at the time of
    // this call.
    const FNativeRow rows[] = {
        // member                 make                         style      placed x            y                          w    h                 codes  size      title anchor   offset    relative
        {&C::m_pLogoTexture,       &MakeLogo,                   0x7004008, 0, 0,           0,                         0,   0,                0, 0,  256, 256, -1,   2,       0,   50},
        {&C::m_pMiniLogoTexture,   &MakeMiniLogo,               0x7004008, 0, 0,           0,                         0,   0,                0, 0,  232, 120, -1,   1,       0,   0},
        {&C::m_pAuthWnd,           &Make<KtAuthWnd>,            0x6004000, 1, W / 2 - 128, H / 2 - (otp ? 64 : 54),   256, otp ? 128 : 108, 2, 2,  0,   0,   149,  5,       0,   0},
        {&C::m_pLoginFunctionWnd,  &Make<KtLoginFunctionWnd>,   0x6000000, 1, W - 154,     H - 200,                   120, 138,              1, 4,  0,   0,   -1,   9,       -34, -62},
        {&C::m_pWarningWnd,        &Make<KtWarningWnd>,         0x6004000, 1, W / 2 - 273, H / 2 - 212,               546, 425,              2, 2,  0,   0,   538,  5,       0,   0},
        {&C::m_pWarningDialogBox,  &Make<KtWarningDialogBox>,   0,         1, W / 2 - 128, H / 2 - 54,                256, 108,              2, 2,  0,   0,   -1,   0,       0,   0},
        {&C::m_pEulaWnd,           &Make<KtEulaWnd>,            0x6004000, 1, W / 2 - 273, H / 2 - 212,               546, 425,              2, 2,  0,   0,   598,  5,       0,   0},
        {&C::m_pAnnounceWnd,       &Make<KtAnnounceWnd>,        0x6004000, 1, W / 2 - 273, H / 2 - 212,               546, 425,              2, 2,  0,   0,   -1,   5,       0,   0},
        {&C::m_pLoginServerWnd,    &Make<KtLoginServerWnd>,     0x4000000, 0, 0,           0,                         0,   0,                0, 0,  316, 542, -1,   5,       0,   0},
        {&C::m_pMessageWnd,        &Make<KtMessageWnd>,         0x6000000, 1, 0,           H - 52,                    W,   52,               2, 4,  0,   0,   -1,   8,       0,   0,   1, 1.0f, 0.0f, 0, 52},
    };
    MakeRows(*this, rows, (INT)(sizeof(rows) / sizeof(rows[0])));
    // The server select screen is anchored once more after its size is known.
    if (m_pLoginServerWnd) m_pLoginServerWnd->SetAnchor(5, 0, 0);
    // The message row may have been skipped, hence the test. The text is set before the window is
    // shown.
    if (KtMessageWnd* message = GetMessageWnd()) {
        message->SetMessage(94);
        message->ShowWindow();
    }
    unguard;
}

void KtConsole::CreateCreditAndBenchMarkWnds() {
    guard(KtConsole::CreateCreditAndBenchMarkWnds);
    const INT W = GJovScreenX, H = GJovScreenY;
    using C = KtConsole;
    // The two rows fill the screen in different ways: the credit window through a relative size of
    // 1.0 by 1.0 after attaching, the benchmark result through a position of W by H before it.
    const FNativeRow rows[] = {
        // member                  make                          style      placed x  y  w  h  codes  size  title anchor offset relative
        {&C::m_pCreditWnd,          &Make<KtCreditWnd>,           0x6000000, 0, 0, 0, 0, 0, 0, 0,  0, 0, -1,   1,     0, 0,  1, 1.0f, 1.0f, 0, 0},
        {&C::m_pBenchMarkResultWnd, &Make<KtBenchMarkResultWnd>,  0x6004001, 1, 0, 0, W, H, 0, 3,  0, 0, -1,   0,     0, 0},
    };
    MakeRows(*this, rows, (INT)(sizeof(rows) / sizeof(rows[0])));
    unguard;
}

KtAuthWnd* KtConsole::GetAuthWnd() const { return Cast<KtAuthWnd>(m_pAuthWnd); }
KtLoginFunctionWnd* KtConsole::GetLoginFunctionWnd() const { return Cast<KtLoginFunctionWnd>(m_pLoginFunctionWnd); }
KtWarningWnd* KtConsole::GetWarningWnd() const { return Cast<KtWarningWnd>(m_pWarningWnd); }
KtEulaWnd* KtConsole::GetEulaWnd() const { return Cast<KtEulaWnd>(m_pEulaWnd); }
KtAnnounceWnd* KtConsole::GetAnnounceWnd() const { return Cast<KtAnnounceWnd>(m_pAnnounceWnd); }
KtLoginServerWnd* KtConsole::GetLoginServerWnd() const { return Cast<KtLoginServerWnd>(m_pLoginServerWnd); }
KtServerSelectWnd* KtConsole::GetServerSelectWnd() const {
    // The server select window has no row and no member here; it is reached through the login
    // server screen, so it is null whenever that screen is.
    KtLoginServerWnd* screen = GetLoginServerWnd();
    return screen ? screen->GetServerSelectWnd() : nullptr;
}
KtMessageWnd* KtConsole::GetMessageWnd() const { return Cast<KtMessageWnd>(m_pMessageWnd); }
KtBenchMarkResultWnd* KtConsole::GetBenchMarkResultWnd() const { return Cast<KtBenchMarkResultWnd>(m_pBenchMarkResultWnd); }
