// A network interface that keeps every call, in order, with its arguments decoded at the moment
// of the call (a stack by its values in push order). Requests answer what Recorder.SetAnswer gave
// for the operation's name (0 otherwise); look-ups answer from the tables of NetworkInterface.
#pragma once

#include "FCallRecorder.h"
#include "NetworkInterface.h"

class ENGINE_API RecordingNetworkInterface : public NetworkInterface {
public:
#define NETWORK_OP(Ret, Name, Params, Args) Ret Name Params override;
#define NETWORK_LOOKUP(Ret, Name, Params, Args) Ret Name Params override;
#include "NetworkOps.def"
#undef NETWORK_OP
#undef NETWORK_LOOKUP

    FCallRecorder Recorder;
};
