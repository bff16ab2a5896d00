// The texture natives: by handle (UTextureHandle, UAnimTextureHandle) and by window name
// (UUIAPI_TEXTURECTRL). Each reads its parameters, finishes them, then acts on the control
// when the addressed window is a texture control (an animated one included); otherwise it does
// nothing, and GetTextureName answers an empty string.
#include "UTextureHandle.h"
#include "UUIAPI_TEXTURECTRL.h"

#include "KtAnimTextureCtrl.h"
#include "KtTextureCtrl.h"
#include "ScriptBinding.h"
#include "UMaterial.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UTextureHandle)
IMPLEMENT_AUTOCLASS(UTextureHandle)
IMPLEMENT_CLASS(UAnimTextureHandle)
IMPLEMENT_AUTOCLASS(UAnimTextureHandle)
IMPLEMENT_CLASS(UUIAPI_TEXTURECTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_TEXTURECTRL)
KW_TEXTUREHANDLE_NATIVES(KW_EXPORT_NATIVE, UTextureHandle)
KW_ANIMTEXTUREHANDLE_NATIVES(KW_EXPORT_NATIVE, UAnimTextureHandle)
KW_UIAPI_TEXTURECTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_TEXTURECTRL)

namespace TextureNatives {

template <class R> KtTextureCtrl* Control(R resolve) { return Cast<KtTextureCtrl>(resolve()); }

template <class R> void SetTexture(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_STR(Name);
    P_FINISH;
    if (KtTextureCtrl* c = Control(resolve)) c->SetTexture(Name);
}

template <class R> void SetTextureWithObject(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_OBJECT(UMaterial, Material);
    P_FINISH;
    if (KtTextureCtrl* c = Control(resolve)) c->SetTexture(Material);
}

template <class R> void SetUV(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(U);
    P_GET_INT(V);
    P_FINISH;
    if (KtTextureCtrl* c = Control(resolve)) {
        c->SetU(U);
        c->SetV(V);
    }
}

template <class R> void SetTextureSize(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Width);
    P_GET_INT(Height);
    P_FINISH;
    if (KtTextureCtrl* c = Control(resolve)) c->SetTextureSize(Width, Height);
}

template <class R> void SetTextureCtrlType(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(Type);
    P_FINISH;
    if (KtTextureCtrl* c = Control(resolve)) c->SetTextureCtrlType(Type);
}

template <class R> void SetTextureWithClanCrest(FFrame& Stack, RESULT_DECL, R resolve) {
    P_GET_INT(ClanID);
    P_FINISH;
    if (KtTextureCtrl* c = Control(resolve)) c->SetTextureWithPledgeCrest(ClanID);
}

// The object name of the drawn texture, without its package.
template <class R> void GetTextureName(FFrame& Stack, RESULT_DECL, R resolve) {
    P_FINISH;
    FString name;
    if (KtTextureCtrl* c = Control(resolve))
        if (UMaterial* texture = c->GetTexture()) name = texture->GetName();
    *(FString*)Result = name;
}

}  // namespace TextureNatives

KW_TEXTUREHANDLE_NATIVES(KW_HANDLE_TWIN, UTextureHandle, TextureNatives)

KW_UIAPI_TEXTURECTRL_NATIVES(KW_NAME_TWIN, UUIAPI_TEXTURECTRL, TextureNatives)

// The animation natives act on an animated texture control; the control itself does nothing
// while it holds no animated texture.
#define KW_ANIM_TARGET \
    KtAnimTextureCtrl* Control = Cast<KtAnimTextureCtrl>(UIScriptLookup::TargetOf(this))

void UAnimTextureHandle::execPlay(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_ANIM_TARGET;
    if (Control) Control->Play();
}

void UAnimTextureHandle::execPause(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_ANIM_TARGET;
    if (Control) Control->Pause();
}

void UAnimTextureHandle::execStop(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KW_ANIM_TARGET;
    if (Control) Control->Stop();
}

void UAnimTextureHandle::execSetLoopCount(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Count);
    P_FINISH;
    KW_ANIM_TARGET;
    if (Control) Control->SetLoopCount(Count);
}
