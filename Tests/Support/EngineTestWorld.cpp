#include "EngineTestWorld.h"

#include "UGlobalTempObjects.h"
#include "Win32Window.h"

namespace {

template <class T>
void DeleteObject(T*& object)
{
    if (UObject::IsValidObject(object)) {
        object->RemoveFromRoot();
        object->ConditionalDestroy();
        delete object;
    }
    object = nullptr;
}

} // namespace

IMPLEMENT_CLASS(UTestGlyphFont)

FEngineTestWorld::FEngineTestWorld(const std::string& gameDir)
{
    ResetEngineGlobals();
    m_oldTextureFolder = UTexture::GetTextureFolder();
    UTexture::SetTextureFolder(gameDir + "/Textures");
    UTexture::RegisterLoader();

    Engine = ConstructObject<UGameEngine>();
    Client = ConstructObject<UClient>();
    Viewport = ConstructObject<UViewport>();
    Input = ConstructObject<UInput>();
    RenDev = ConstructObject<URenderDevice>();
    Audio = ConstructObject<UAudioSubsystem>();
    Level = ConstructObject<ULevel>();
    for (UObject* o : {(UObject*)Engine, (UObject*)Client, (UObject*)Viewport, (UObject*)Input, (UObject*)RenDev,
                       (UObject*)Audio, (UObject*)Level})
        o->AddToRoot();
    Canvas = new UCanvas();

    Engine->Client = Client;
    Engine->GRenDev = RenDev;
    Engine->Audio = Audio;
    Engine->Level = Level;
    Engine->ReplayManager = &ReplayManager;
    Client->Viewports.AddItem(Viewport);
    Viewport->Window = Win32GetGameWindow();
    Viewport->Canvas = Canvas;
    Viewport->Input = Input;
    Viewport->SizeX = GJovScreenX;
    Viewport->SizeY = GJovScreenY;
    Controller = Cast<ATalvarPlayerController>(
        Level->SpawnActor(ATalvarPlayerController::StaticClass(), FVector(), FRotator()));
    Viewport->Actor = Controller;
    Level->Log.Clear();
    GRenDev = RenDev;
}

FEngineTestWorld::~FEngineTestWorld()
{
    UGlobalTempObjects::ClearGlobalObjects();
    delete Canvas;
    Canvas = nullptr;
    DeleteObject(Level);  // with its actors
    Controller = nullptr;
    DeleteObject(Engine);
    DeleteObject(Client);
    DeleteObject(Viewport);
    DeleteObject(Input);
    DeleteObject(RenDev);
    DeleteObject(Audio);
    UTexture::SetTextureFolder(m_oldTextureFolder);
    ResetEngineGlobals();
}

APawn* FEngineTestWorld::SpawnPlayerPawn(INT objectId)
{
    APawn* pawn = Cast<APawn>(Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    if (!pawn) return nullptr;
    pawn->ObjectId = objectId;
    pawn->Controller = Controller;
    Controller->Pawn = pawn;
    return pawn;
}

std::map<TCHAR, FQxGlyphEx>& UTestGlyphFont::Glyphs()
{
    static std::map<TCHAR, FQxGlyphEx> table;
    return table;
}

INT UTestGlyphFont::LoadFont(const TCHAR* textureName, const TCHAR* filePath)
{
    if (!filePath || FString(filePath).InStr(u"missing") != INDEX_NONE) return -1;
    LoadedFile = filePath;
    m_texture = UTexture::Load(textureName);
    if (m_texture) m_texture->SetFlags(RF_NotForGC);
    return 0;
}

const FQxGlyph* UTestGlyphFont::GetGlyph(TCHAR code)
{
    auto it = Glyphs().find(code);
    if (it == Glyphs().end() || it->second.Width < 1 || it->second.Height <= 0) return nullptr;
    return &it->second;
}

DWORD UTestGlyphFont::GetGlyphFlags(TCHAR code)
{
    const FQxGlyph* g = GetGlyph(code);
    return g ? static_cast<const FQxGlyphEx*>(g)->Flags : 0;
}

void UTestGlyphFont::UnloadFont()
{
    if (m_texture) m_texture->ClearFlags(RF_NotForGC);
    m_texture = nullptr;
    LoadedFile.Empty();
}
