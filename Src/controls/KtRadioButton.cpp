#include "KtRadioButton.h"

IMPLEMENT_CLASS(KtRadioButton)

KtRadioButton::KtRadioButton() { m_strTitle = u"default"; }

KtRadioButton* KtRadioButton::Make(INT titleId, INT checked, INT groupId) {
    KtRadioButton* button = ConstructObject<KtRadioButton>();
    if (!button) return nullptr;
    button->m_strTitle = FString();
    button->m_nTitleID = titleId;
    button->m_bChecked = checked;
    button->m_nGroupID = groupId;
    return button;
}

INT KtRadioButton::OnCreate() {
    KtCheckBox::OnCreate();
    SetTexture(u"QxUI_Tz3.RadioCtrl.RadioButton2", u"QxUI_Tz3.RadioCtrl.RadioButton1", nullptr, nullptr);
    return 1;
}

void KtRadioButton::SetCheck(INT checked) {
    SetChecked(checked);
    SendEventMessage(checked);
}

// Each sibling of the group hears 0, also one that was not checked; the siblings are taken
// before the first report, and one destroyed by an earlier report is skipped.
INT KtRadioButton::OnLButtonDown(WPARAM, LPARAM) {
    if (m_bDisabled) return 1;
    SetCheck(1);
    KtWnd* parent = GetParentWnd();
    if (!parent) return 1;
    TArray<KtWnd*> siblings;
    parent->GetChildren(siblings);
    for (KtWnd* sibling : siblings) {
        if (sibling == this || !UObject::IsValidObject(sibling)) continue;
        KtRadioButton* radio = Cast<KtRadioButton>(sibling);
        if (radio && radio->m_nGroupID == m_nGroupID) radio->SetCheck(0);
    }
    return 1;
}
