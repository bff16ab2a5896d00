/*
 * Runs a small TLS web server on a loopback port, on one thread that handles a single connection
 * at a time. The thread reads a request up to its empty line, records it and sends the scripted
 * answer with the same index. One mutex guards the answers, the requests and the stop flag, which
 * the thread shares with its callers; another guards the certificate folder, which is common to
 * all servers.
 */
#include "LocalHttpsPeer.h"

#include "LoopbackListener.h"

#include <cstring>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#ifndef KWINDOW_PEER_CERTIFICATES
#error "KWINDOW_PEER_CERTIFICATES names the folder of the peer certificates"
#endif

namespace {

std::mutex GCertificateMutex;
std::string GCertificateFolder = KWINDOW_PEER_CERTIFICATES;

std::string CertificatePath(const char* name)
{
    // The lock is held while the path is built, because server threads read the folder while
    // another thread may set it.
    std::lock_guard<std::mutex> lock(GCertificateMutex);
    return GCertificateFolder + "/" + name;
}

} // namespace

std::string FLocalHttpsPeer::CaFile() { return CertificatePath("ca.pem"); }

void FLocalHttpsPeer::SetCertificateFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(GCertificateMutex);
    GCertificateFolder = folder.empty() ? std::string(KWINDOW_PEER_CERTIFICATES) : folder;
}

bool FLocalHttpsPeer::IsServing() const { return m_listen >= 0 && m_thread.joinable(); }

FLocalHttpsPeer::FLocalHttpsPeer()
{
    // TLS writes to a client that has gone must fail, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    m_listen = FLoopbackListener::ListenOnLoopback(m_port);
    if (m_listen < 0) return;
    m_thread = std::thread([this] { Serve(); });
}

FLocalHttpsPeer::~FLocalHttpsPeer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    // The join comes before the close, since the thread still polls the listening socket until it
    // sees the stop flag.
    if (m_thread.joinable()) m_thread.join();
    if (m_listen >= 0) ::close(m_listen);
}

void FLocalHttpsPeer::Answer(const std::string& response)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.push_back(response);
}

std::vector<std::string> FLocalHttpsPeer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void FLocalHttpsPeer::Serve()
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx || SSL_CTX_use_certificate_chain_file(ctx, CertificatePath("peer.pem").c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, CertificatePath("peer.key").c_str(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(ctx);
        return;
    }
    // Index of the next answer. It advances even when the 500 goes out, so an answer has to be
    // queued before its request arrives: one added after a first unanswered request sits at index
    // 0 and is passed over.
    size_t served = 0;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) break;
        }
        // Waits at most 20 ms, so that the stop flag is looked at again soon when no client comes.
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int conn = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) continue;
        // A client that goes silent fails the read after two seconds instead of holding the
        // thread, and with it the destructor's join.
        timeval tv{2, 0};
        ::setsockopt(conn, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        SSL* ssl = SSL_new(ctx);
        SSL_set_fd(ssl, conn);
        if (SSL_accept(ssl) == 1) {
            std::string request;
            char buf[4096];
            // The headers may arrive in several pieces, so reading goes on until the empty line is
            // in.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = SSL_read(ssl, buf, sizeof(buf));
                if (n <= 0) break;
                request.append(buf, (size_t)n);
            }
            const size_t end = request.find("\r\n\r\n");
            // Only a whole request counts (a client that gave up on the handshake sent none).
            if (end != std::string::npos) {
                std::string answer = "HTTP/1.1 500 No Answer Set\r\nContent-Length: 0\r\n\r\n";
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    // The 4 keeps the empty line itself; bytes after it are not recorded.
                    m_requests.push_back(request.substr(0, end + 4));
                    if (served < m_answers.size()) answer = m_answers[served];
                    ++served;
                }
                SSL_write(ssl, answer.data(), (int)answer.size());
                SSL_shutdown(ssl);
            }
        }
        SSL_free(ssl);
        ::close(conn);
    }
    SSL_CTX_free(ctx);
}
