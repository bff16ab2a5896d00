/*
 * Generates the body of each operation listed in NetworkOps.def: a request returns the recorder's
 * answer for its name, while a look-up is recorded first and then answered by the base class.
 */
#include "RecordingNetworkInterface.h"

#define NETWORK_OP(Ret, Name, Params, Args) \
    Ret RecordingNetworkInterface::Name Params { return Recorder.Record<Ret>(TEXT(#Name), std::forward_as_tuple Args); }
#define NETWORK_LOOKUP(Ret, Name, Params, Args)                                \
    Ret RecordingNetworkInterface::Name Params {                               \
        Recorder.Record<void>(TEXT(#Name), std::forward_as_tuple Args);        \
        return NetworkInterface::Name Args;                                    \
    }
#include "NetworkOps.def"
#undef NETWORK_OP
#undef NETWORK_LOOKUP
