// The tree control natives by window name. Unlike most natives, those with a result write it
// also when the window is missing or not a tree control: false or the empty text.
#include "KtXMLTreeCtrl.h"
#include "ScriptBinding.h"
#include "ScriptFrame.h"
#include "ScriptStructs.h"
#include "UIScriptLookup.h"
#include "UUIAPI_TREECTRL.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIAPI_TREECTRL)
IMPLEMENT_AUTOCLASS(UUIAPI_TREECTRL)
KW_TREECTRL_NATIVES(KW_EXPORT_NATIVE, UUIAPI_TREECTRL)

namespace {
KtXMLTreeCtrl* TreeOf(const FString& windowName) { return Cast<KtXMLTreeCtrl>(UIScriptLookup::FindByName(windowName)); }

// The natives that take a window name and a node name: reads both, then hands the tree control
// (null when the window is missing or no tree control) and the node name to the answer.
template <class Answer>
void OnNode(FFrame& Stack, Answer&& answer) {
    P_GET_STR(WindowName);
    P_GET_STR(NodeName);
    P_FINISH;
    answer(TreeOf(WindowName), NodeName);
}
}  // namespace

void UUIAPI_TREECTRL::execInsertNode(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_STR(ParentName);
    P_GET_STRUCT(FXMLTreeNodeInfo, Info);
    P_FINISH;
    KtXMLTreeCtrl* tree = TreeOf(WindowName);
    *(FString*)Result = tree ? tree->InsertNode(ParentName, Info) : FString();
}

void UUIAPI_TREECTRL::execInsertNodeItem(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_STR(NodeName);
    P_GET_STRUCT(FXMLTreeNodeItemInfo, Info);
    P_FINISH;
    if (KtXMLTreeCtrl* tree = TreeOf(WindowName)) tree->InsertNodeItem(NodeName, Info);
}

void UUIAPI_TREECTRL::execSetNodeItemText(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_STR(NodeName);
    P_GET_INT(ItemID);
    P_GET_STR(Text);
    P_FINISH;
    if (KtXMLTreeCtrl* tree = TreeOf(WindowName)) tree->SetNodeItemText(NodeName, ItemID, Text);
}

void UUIAPI_TREECTRL::execSetExpandedNode(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_STR(NodeName);
    P_GET_UBOOL(Expanded);
    P_FINISH;
    if (KtXMLTreeCtrl* tree = TreeOf(WindowName)) tree->SetExpandedNode(NodeName, Expanded ? 1 : 0);
}

void UUIAPI_TREECTRL::execIsNodeNameExist(FFrame& Stack, RESULT_DECL) {
    OnNode(Stack, [&](KtXMLTreeCtrl* tree, const FString& node) { *(UBOOL*)Result = tree && tree->IsNodeNameExist(node) ? 1 : 0; });
}

void UUIAPI_TREECTRL::execIsExpandedNode(FFrame& Stack, RESULT_DECL) {
    OnNode(Stack, [&](KtXMLTreeCtrl* tree, const FString& node) { *(UBOOL*)Result = tree && tree->IsExpandedNode(node) ? 1 : 0; });
}

void UUIAPI_TREECTRL::execGetChildNode(FFrame& Stack, RESULT_DECL) {
    OnNode(Stack, [&](KtXMLTreeCtrl* tree, const FString& node) { *(FString*)Result = tree ? tree->GetChildNode(node) : FString(); });
}

void UUIAPI_TREECTRL::execGetExpandedNode(FFrame& Stack, RESULT_DECL) {
    OnNode(Stack, [&](KtXMLTreeCtrl* tree, const FString& node) { *(FString*)Result = tree ? tree->GetExpandedNode(node) : FString(); });
}

void UUIAPI_TREECTRL::execGetParentNode(FFrame& Stack, RESULT_DECL) {
    OnNode(Stack, [&](KtXMLTreeCtrl* tree, const FString& node) { *(FString*)Result = tree ? tree->GetParentNode(node) : FString(); });
}

void UUIAPI_TREECTRL::execDeleteNode(FFrame& Stack, RESULT_DECL) {
    OnNode(Stack, [&](KtXMLTreeCtrl* tree, const FString& node) { *(UBOOL*)Result = tree && tree->DeleteNode(node) ? 1 : 0; });
}

void UUIAPI_TREECTRL::execClear(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_FINISH;
    if (KtXMLTreeCtrl* tree = TreeOf(WindowName)) tree->Clear();
}

void UUIAPI_TREECTRL::execShowScrollBar(FFrame& Stack, RESULT_DECL) {
    P_GET_STR(WindowName);
    P_GET_UBOOL(Show);
    P_FINISH;
    if (KtXMLTreeCtrl* tree = TreeOf(WindowName)) tree->ShowScrollBar(Show ? 1 : 0);
}
