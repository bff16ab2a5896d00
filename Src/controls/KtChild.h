// The kinds of a child table's rows (KtChildRow, KtChildTable.h): each makes one control class
// from a row through KtWnd::MakeChild, with the row's textures and values in the order listed
// here. A window that needs another control class adds a kind here.
#pragma once

#include "KtChildTable.h"

struct KWINDOW_API KtChild {
    // KtButton: textures normal, pushed, over, drop; values {flags}; the caption, or else the
    // label, is its name.
    static KtWnd* Button(KtWnd& owner, const KtChildRow& row);
    // KtPushButton: textures normal, pushed; values {auto-hit time in ms, 0 for the button's own}.
    static KtWnd* PushButton(KtWnd& owner, const KtChildRow& row);
    // KtEditBox: texture the background (none for the plain box); values {edit type,
    // candidate-above flag, extra text width, English-only flag, chat-mark flag}.
    static KtWnd* EditBox(KtWnd& owner, const KtChildRow& row);
    // KtProgressCtrl: textures under the bar, bar; values {gap, time in ms}; a time above 0 is set
    // on the bar, which is then reset.
    static KtWnd* ProgressBar(KtWnd& owner, const KtChildRow& row);
    // KtFrameCtrl, the owner's title bar (KtWnd::SetFrameCtrl): values {kind, vertical flag,
    // frame size}; a caption is its title.
    static KtWnd* FrameCtrl(KtWnd& owner, const KtChildRow& row);
    // KtTextListBox: values {most rows, rows shown, scroll-bar flag, line gap}.
    static KtWnd* TextListBox(KtWnd& owner, const KtChildRow& row);
    // KtCheckBox: textures checked, unchecked (the box's own when none); the caption is its title
    // (a system string, or a system message with values[3] 1), else the label; values {checked, left-aligned,
    // maximum width, title source}.
    static KtWnd* CheckBox(KtWnd& owner, const KtChildRow& row);
    // KtComboBox: no textures or values.
    static KtWnd* ComboBox(KtWnd& owner, const KtChildRow& row);
    // Any window class made with its default constructor (a page, a tab control); no textures
    // or values.
    template <class T>
    static KtWnd* Window(KtWnd& owner, const KtChildRow& row) {
        return owner.MakeChild<T>(row.Place());
    }
    // KtExButton (press and release both reported): textures normal, pushed; values {flags}.
    static KtWnd* ExButton(KtWnd& owner, const KtChildRow& row);
    // A panel of class T made by its class and anchored in its parent: values {anchor point
    // (1 top left to 9 bottom right)}; x and y are the anchor's offset.
    template <class T>
    static KtWnd* Anchored(KtWnd& owner, const KtChildRow& row) {
        T* child = owner.MakeChild<T>(row.Place());
        if (child) child->SetAnchor(row.Values[0], row.X, row.Y);
        return child;
    }
};
