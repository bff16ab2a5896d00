// Hangs a recording network interface on an engine object for the life of a test, and puts the
// previous one back afterwards.
//   FEngineTestWorld world(GameDir());
//   FRecordingNetwork network(world.Engine);
//   ... network.Net.Recorder.GetCalls() ...
#pragma once

#include "RecordingNetworkInterface.h"
#include "UEngine.h"

class FRecordingNetwork {
public:
    explicit FRecordingNetwork(UEngine* engine) : m_engine(engine) {
        if (m_engine) {
            m_previous = m_engine->Network;
            m_engine->Network = &Net;
        }
    }
    ~FRecordingNetwork() {
        if (m_engine && m_engine->Network == &Net) m_engine->Network = m_previous;
    }
    FRecordingNetwork(const FRecordingNetwork&) = delete;
    FRecordingNetwork& operator=(const FRecordingNetwork&) = delete;

    RecordingNetworkInterface Net;

private:
    UEngine* m_engine = nullptr;
    NetworkInterface* m_previous = nullptr;
};
