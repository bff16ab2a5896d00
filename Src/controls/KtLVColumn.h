// The settings of one list-control column, handed to KtListCtrl::InsertColumn: its size, its
// title (a system string id), whether a click on its header sorts and how, and the texture names
// of its header (three pieces for the normal and the pressed state, or one background for each).
#pragma once

#include "KWindowApi.h"

class KWINDOW_API KtLVColumn {
public:
    enum : INT { NameSize = 1024, PieceCount = 3 };

    // Width and height 0, no title, click enabled, sorted as text, the default piece names.
    KtLVColumn();

    void SetSysStringID(INT id) { m_nTitle = id; }
    // One piece name for index 0-2 (left, middle, right); a null or empty name empties it,
    // another index is ignored.
    void SetTabTex(const TCHAR* name, INT index);
    void SetTabDownTex(const TCHAR* name, INT index);
    // The six default piece names "QxUI_Tz3.ListCtrl.tab1" .. "tab3" and their "_down" forms.
    void SetDefaultTabTex();
    void SetBackTex(const TCHAR* name);
    void SetBackDownTex(const TCHAR* name);

    INT m_nWidth = 0;
    INT m_nHeight = 0;
    INT m_nTitle = -1;
    INT m_bClickEnable = 1;
    INT m_bNumber = 0;
    // The definition's flag; headers take no direction from it (every first sort ascends).
    INT m_bAscend = 1;
    TCHAR m_szTabTex[PieceCount][NameSize] = {};
    TCHAR m_szTabDownTex[PieceCount][NameSize] = {};
    TCHAR m_szBackTex[NameSize] = {};
    TCHAR m_szBackDownTex[NameSize] = {};
};
