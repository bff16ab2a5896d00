#include "FFileSync.h"

#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// The process's one queue of syncs: a submission ring and a completion ring shared with the
// kernel, with a fixed number of places (one per sync in flight). The client writes from one
// thread, so the places need no lock.
class FSyncQueue {
public:
    enum { Places = 8 };

    static FSyncQueue& Get() {
        static FSyncQueue queue;
        return queue;
    }

    bool Usable() const { return m_ring >= 0 && !m_broken; }

    // A free place with the sync of fd submitted, or -1 (then the caller syncs itself).
    int Submit(int fd) {
        if (!Usable()) return -1;
        int place = 0;
        while (place < Places && m_state[place] != Free) ++place;
        if (place == Places) return -1;
        const unsigned tail = *m_sqTail;
        const unsigned index = tail & *m_sqMask;
        io_uring_sqe& sqe = m_sqes[index];
        std::memset(&sqe, 0, sizeof(sqe));
        sqe.opcode = IORING_OP_FSYNC;
        sqe.fd = fd;
        sqe.user_data = (unsigned long long)place;
        m_sqArray[index] = index;
        __atomic_store_n(m_sqTail, tail + 1, __ATOMIC_RELEASE);
        long taken;
        do taken = syscall(__NR_io_uring_enter, m_ring, 1u, 0u, 0u, nullptr, 0ul);
        while (taken < 0 && errno == EINTR);
        if (taken != 1) {
            // The entry may still be in the ring: the queue is not entered again.
            m_broken = true;
            return -1;
        }
        m_state[place] = Pending;
        return place;
    }

    // The sync's result in place, in result (0 or a negative error number); false when the queue
    // lost track of it (then nobody knows whether it ran). Frees the place.
    bool Reap(int place, int& result) {
        while (m_state[place] == Pending) {
            if (!TakeCompletions()) {
                long waited = syscall(__NR_io_uring_enter, m_ring, 0u, 1u, (unsigned)IORING_ENTER_GETEVENTS, nullptr, 0ul);
                if (waited < 0 && errno != EINTR) {
                    // Not known whether the sync ran: the queue is given up and the caller syncs.
                    m_broken = true;
                    m_state[place] = Free;
                    return false;
                }
            }
        }
        result = m_result[place];
        m_state[place] = Free;
        return true;
    }

private:
    enum EState { Free, Pending, Done };

    FSyncQueue() {
        io_uring_params params;
        std::memset(&params, 0, sizeof(params));
        const long ring = syscall(__NR_io_uring_setup, (unsigned)Places, &params);
        if (ring < 0) return;
        m_ring = (int)ring;
        m_sqSize = params.sq_off.array + params.sq_entries * sizeof(unsigned);
        m_cqSize = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
        m_sqesSize = params.sq_entries * sizeof(io_uring_sqe);
        void* sq = mmap(nullptr, m_sqSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, m_ring, IORING_OFF_SQ_RING);
        void* cq = mmap(nullptr, m_cqSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, m_ring, IORING_OFF_CQ_RING);
        void* sqes = mmap(nullptr, m_sqesSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, m_ring, IORING_OFF_SQES);
        if (sq == MAP_FAILED || cq == MAP_FAILED || sqes == MAP_FAILED) {
            if (sq != MAP_FAILED) munmap(sq, m_sqSize);
            if (cq != MAP_FAILED) munmap(cq, m_cqSize);
            if (sqes != MAP_FAILED) munmap(sqes, m_sqesSize);
            close(m_ring);
            m_ring = -1;
            return;
        }
        m_sq = static_cast<char*>(sq);
        m_cq = static_cast<char*>(cq);
        m_sqTail = reinterpret_cast<unsigned*>(m_sq + params.sq_off.tail);
        m_sqMask = reinterpret_cast<unsigned*>(m_sq + params.sq_off.ring_mask);
        m_sqArray = reinterpret_cast<unsigned*>(m_sq + params.sq_off.array);
        m_cqHead = reinterpret_cast<unsigned*>(m_cq + params.cq_off.head);
        m_cqTail = reinterpret_cast<unsigned*>(m_cq + params.cq_off.tail);
        m_cqMask = reinterpret_cast<unsigned*>(m_cq + params.cq_off.ring_mask);
        m_cqes = reinterpret_cast<io_uring_cqe*>(m_cq + params.cq_off.cqes);
        m_sqes = static_cast<io_uring_sqe*>(sqes);
    }

    ~FSyncQueue() {
        if (m_ring < 0) return;
        munmap(m_sq, m_sqSize);
        munmap(m_cq, m_cqSize);
        munmap(m_sqes, m_sqesSize);
        close(m_ring);
    }

    // Moves the finished syncs' results to their places; false when none had finished.
    bool TakeCompletions() {
        unsigned head = *m_cqHead;
        const unsigned tail = __atomic_load_n(m_cqTail, __ATOMIC_ACQUIRE);
        if (head == tail) return false;
        for (; head != tail; ++head) {
            const io_uring_cqe& cqe = m_cqes[head & *m_cqMask];
            if (cqe.user_data < (unsigned long long)Places && m_state[cqe.user_data] == Pending) {
                m_result[cqe.user_data] = cqe.res;
                m_state[cqe.user_data] = Done;
            }
        }
        __atomic_store_n(m_cqHead, head, __ATOMIC_RELEASE);
        return true;
    }

    int m_ring = -1;
    bool m_broken = false;
    char* m_sq = nullptr;
    char* m_cq = nullptr;
    size_t m_sqSize = 0, m_cqSize = 0, m_sqesSize = 0;
    unsigned* m_sqTail = nullptr;
    unsigned* m_sqMask = nullptr;
    unsigned* m_sqArray = nullptr;
    unsigned* m_cqHead = nullptr;
    unsigned* m_cqTail = nullptr;
    unsigned* m_cqMask = nullptr;
    io_uring_cqe* m_cqes = nullptr;
    io_uring_sqe* m_sqes = nullptr;
    EState m_state[Places] = {};
    int m_result[Places] = {};
};

bool GQueueAllowed = true;
}  // namespace

FFileSync::~FFileSync() { Wait(); }

void FFileSync::SetQueueAllowed(UBOOL allowed) { GQueueAllowed = allowed != 0; }

UBOOL FFileSync::QueueAvailable() { return GQueueAllowed && FSyncQueue::Get().Usable(); }

void FFileSync::Start(int fd) {
    if (IsStarted() || fd < 0) return;
    m_fd = fd;
    m_done = 0;
    m_slot = GQueueAllowed ? FSyncQueue::Get().Submit(fd) : -1;
}

int FFileSync::Wait() {
    if (!IsStarted() || m_done) return m_result;
    int queued = 0;
    // Synced here when the queue took no part, or lost track of the sync.
    if (m_slot >= 0 && FSyncQueue::Get().Reap(m_slot, queued)) m_result = -queued;
    else m_result = fsync(m_fd) == 0 ? 0 : errno;
    m_slot = -1;
    m_done = 1;
    return m_result;
}
