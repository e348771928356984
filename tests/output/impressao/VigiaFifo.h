#pragma once
#include <QFile>
#include <QString>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

// Opening a FIFO to write waits until someone opens it to read, which would hang a test of code that
// must never do that. While a TVigiaFifo lives, it waits `espera`; then, if a writer is stuck on the FIFO,
// it opens it to read and drains it, so the test goes on and can fail: Bloqueou() tells it happened.
class TVigiaFifo {
public:
    explicit TVigiaFifo(const QString& caminho, std::chrono::milliseconds espera = std::chrono::milliseconds(2000))
        : m_caminho(QFile::encodeName(caminho))
        , m_thread([this, espera] { Vigia(espera); })
    {
    }
    ~TVigiaFifo()
    {
        {
            const std::lock_guard<std::mutex> trava(m_mutex);
            m_parar = true;
        }
        m_acorda.notify_all();
        m_thread.join();
    }
    TVigiaFifo(const TVigiaFifo&) = delete;
    TVigiaFifo& operator=(const TVigiaFifo&) = delete;

    bool Bloqueou() const { return m_bloqueou; }

private:
    void Vigia(std::chrono::milliseconds espera)
    {
        {
            std::unique_lock<std::mutex> trava(m_mutex);
            if (m_acorda.wait_for(trava, espera, [this] { return m_parar; }))
                return;
        }
        const int fd = ::open(m_caminho.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        // A writer present: reading finds no data yet (EAGAIN) or data. None: end of file at once.
        char bloco[65536];
        bool escritor = false;
        for (int i = 0; i < 50 && !escritor; ++i) {
            const ssize_t n = ::read(fd, bloco, sizeof(bloco));
            escritor = n > 0 || (n < 0 && errno == EAGAIN);
            if (!escritor)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (escritor) {
            m_bloqueou = true;
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            while (::read(fd, bloco, sizeof(bloco)) > 0) { }
        }
        ::close(fd);
    }

    QByteArray m_caminho;
    std::mutex m_mutex;
    std::condition_variable m_acorda;
    bool m_parar = false;
    std::atomic<bool> m_bloqueou {false};
    std::thread m_thread;
};
