#pragma once
#include <csignal>
#include <sys/resource.h>

// While it lives, no file this process writes can grow past `bytes`: the write fails (as on a full
// disk) instead of raising the signal. Holds for every user, unlike file permissions.
class TLimiteGravacao {
public:
    explicit TLimiteGravacao(rlim_t bytes)
    {
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_antigo);
        rlimit novo = m_antigo;
        novo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~TLimiteGravacao()
    {
        setrlimit(RLIMIT_FSIZE, &m_antigo);
        std::signal(SIGXFSZ, m_sinal);
    }
    TLimiteGravacao(const TLimiteGravacao&) = delete;
    TLimiteGravacao& operator=(const TLimiteGravacao&) = delete;

private:
    rlimit m_antigo {};
    void (*m_sinal)(int) = nullptr;
};
