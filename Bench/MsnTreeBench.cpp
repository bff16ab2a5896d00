// A presence change in the messenger contact tree: 1,000 to 5,000 contacts in one group, each
// iteration turns the next contact on or off line in the forward list and hands the change to
// the tree (only that contact's item moves), also with a contact of the group selected (the
// item moves the same way and the selection stays), against the rebuild of the whole group.
#include "FriendLists.h"
#include "GroupList.h"
#include "KModuleState.h"
#include "KtTVItem.h"
#include "KtVirtualWndMain.h"
#include "MsnGroup.h"
#include "MsnTree.h"
#include "MsnTreeCtrl.h"
#include "WinMessages.h"

#include <benchmark/benchmark.h>

namespace {
struct FBenchContacts {
    explicit FBenchContacts(INT count) {
        KModule().Reset();
        Root = ConstructObject<KtVirtualWndMain>();
        Lists.GetGroups()->AddGroup(MsnGroup(u"friends", 1));
        for (INT i = 0; i < count; ++i) {
            MsnFriend contact(*FString::Printf(u"c%d@bench.test", i), *FString::Printf(u"Name %d", (i * 7919) % count));
            contact.SetStatus(i % 2 ? u"FLN" : u"NLN");
            contact.SetGroupId(1);
            Lists.GetFL()->AddFriend(contact);
        }
        Ctrl = ConstructObject<MsnTreeCtrl>();
        Ctrl->SetPosition(0, 0, 0, 0, 0, 0, 0);
        Ctrl->SetWindowSize(240.f, 300.f);
        Ctrl->SetHandle(Root->RegisterKWindow(Ctrl, KWS_VISIBLE, nullptr));
        Ctrl->SetLists(Lists.GetGroups(), Lists.GetFL(), Lists.GetBL());
        Ctrl->Rebuild();
    }
    ~FBenchContacts() {
        Root->UnRegisterKWindow(Ctrl->GetHandle());
        delete Ctrl;
        delete Root;
        KModule().Reset();
    }
    // The next contact's status turned over in the list; answers its record.
    MsnFriend* Toggle() {
        MsnFriend* contact = Lists.GetFL()->GetFriend(Next++ % Lists.GetFL()->Num());
        contact->SetStatus(contact->GetStatus().Equals(u"FLN") ? u"NLN" : u"FLN");
        return contact;
    }
    FriendLists Lists;
    KtVirtualWndMain* Root = nullptr;
    MsnTreeCtrl* Ctrl = nullptr;
    INT Next = 0;
};

void BM_MsnTreePresenceChange(benchmark::State& state) {
    FBenchContacts bench((INT)state.range(0));
    if (!bench.Ctrl->FindGroupItem(1)) state.SkipWithError("no group item");
    for (auto _ : state) bench.Ctrl->RefreshFriend(*bench.Toggle());
    state.counters["items"] = bench.Ctrl->FindGroupItem(1) ? bench.Ctrl->FindGroupItem(1)->m_Children.Num() : 0;
}
BENCHMARK(BM_MsnTreePresenceChange)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_MsnTreePresenceChangeWithSelection(benchmark::State& state) {
    FBenchContacts bench((INT)state.range(0));
    MsnTree* tree = bench.Ctrl->GetMsnTree();
    if (!tree || !bench.Ctrl->FindGroupItem(1)) {
        state.SkipWithError("no group item");
        return;
    }
    // The player has a contact of the group selected: the group's second contact, its label put
    // where a paint would have put it and clicked. When a change made the tree forget it (a
    // rebuild of the group does), the group's second contact is clicked again, untimed.
    INT kept = 0;
    const KtTVItem* chosen = nullptr;
    auto select = [&] {
        if (chosen && tree->GetSelectedItem() == chosen) {
            ++kept;
            return;
        }
        KtTVItem* group = bench.Ctrl->FindGroupItem(1);
        KtTVItem* item = group && group->m_Children.Num() > 1 ? group->m_Children(1) : nullptr;
        if (!item) return;
        chosen = item;
        item->m_rcLabel.position = KtPoint(20, 40);
        item->m_rcLabel.width = 100.f;
        item->m_rcLabel.height = 14.f;
        tree->DispatchWndMsg(WM_LBUTTONDOWN, 0, MAKELPARAM(tree->GetRect().X() + 25, tree->GetRect().Y() + 45));
    };
    select();
    if (!tree->GetSelectedItem()) state.SkipWithError("no contact selected");
    for (auto _ : state) {
        bench.Ctrl->RefreshFriend(*bench.Toggle());
        state.PauseTiming();
        select();
        state.ResumeTiming();
    }
    state.counters["items"] = bench.Ctrl->FindGroupItem(1) ? bench.Ctrl->FindGroupItem(1)->m_Children.Num() : 0;
    // The share of changes after which the same item was still selected.
    state.counters["kept"] = state.iterations() ? (double)kept / (double)state.iterations() : 0;
}
BENCHMARK(BM_MsnTreePresenceChangeWithSelection)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_MsnTreeGroupRefresh(benchmark::State& state) {
    FBenchContacts bench((INT)state.range(0));
    for (auto _ : state) {
        bench.Toggle();
        bench.Ctrl->RefreshGroup(bench.Ctrl->FindGroupItem(1));
    }
    state.counters["items"] = bench.Ctrl->FindGroupItem(1) ? bench.Ctrl->FindGroupItem(1)->m_Children.Num() : 0;
}
BENCHMARK(BM_MsnTreeGroupRefresh)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
}  // namespace
