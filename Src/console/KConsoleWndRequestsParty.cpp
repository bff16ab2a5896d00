// The duel requests build their stack themselves, from plain values.
#include "KConsoleWnd.h"

#include "NetworkInterface.h"

INT KConsoleWnd::RequestDuelStart(FString Name, INT PartyFlag) {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    QxParamStack stack;
    stack.PushBack(*Name);
    stack.PushBack(PartyFlag);
    return network->RequestDuelStart(stack);
}

INT KConsoleWnd::RequestDuelAnswerStart(INT A, INT B, INT C) {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    QxParamStack stack;
    for (INT value : {A, B, C}) stack.PushBack(value);
    return network->RequestDuelAnswerStart(stack);
}

// An empty stack, not none: the server reads the request by itself.
INT KConsoleWnd::RequestDuelSurrender() {
    NetworkInterface* network = GetNetwork();
    if (!network) return 0;
    QxParamStack stack;
    return network->RequestDuelSurrender(stack);
}
