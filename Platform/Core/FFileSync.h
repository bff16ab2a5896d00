// A sync of a file to the disk that runs while its caller goes on.
//
// Start hands the sync to the system's queue of file operations (io_uring), whose own workers
// wait for the disk in the caller's place; Wait answers its result as fsync does. Where the
// system offers no such queue (an older kernel, a sandbox that refuses it) or every place of the
// queue is taken, Wait syncs the file itself. No thread of the process is made for it: a
// process's first thread makes every later allocation take a lock.
#pragma once

#include "CoreTypes.h"

class CORE_API FFileSync {
public:
    FFileSync() = default;
    FFileSync(const FFileSync&) = delete;
    FFileSync& operator=(const FFileSync&) = delete;
    // A sync still running is waited for: the file must not close under it.
    ~FFileSync();

    // Starts the sync of the open file fd; the file stays open until Wait answers.
    void Start(int fd);
    UBOOL IsStarted() const { return m_fd >= 0; }
    // 0 when every byte and the file's size are on the disk, else the system's error number.
    // Answers the same result again when asked again.
    int Wait();

    // Whether Start may use the system's queue (for tests of the sync made by Wait).
    static void SetQueueAllowed(UBOOL allowed);
    // Whether a sync started now would go to the system's queue.
    static UBOOL QueueAvailable();

private:
    int m_fd = -1;
    int m_slot = -1;  // the place in the queue, or -1 when Wait syncs itself
    int m_result = 0;
    UBOOL m_done = 0;
};
