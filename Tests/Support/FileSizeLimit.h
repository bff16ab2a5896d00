// While it lives, no file of this process grows beyond limit bytes: a write past it fails (the
// signal such a write raises is ignored meanwhile). The limit binds every user, root included.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FFileSizeLimit {
public:
    explicit FFileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FFileSizeLimit(const FFileSizeLimit&) = delete;
    FFileSizeLimit& operator=(const FFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};
