// A web server on the loopback interface for the web-request tests and the host's messenger
// peers: TLS with the certificate of "peer.test" and "*.peer.test" (Certificates/, signed by
// the authority ca.pem), one scripted answer per request, each on a connection of its own. It
// runs on a thread of its own, since the requests it serves block their caller.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FLocalHttpsPeer {
public:
    FLocalHttpsPeer();
    ~FLocalHttpsPeer();
    FLocalHttpsPeer(const FLocalHttpsPeer&) = delete;
    FLocalHttpsPeer& operator=(const FLocalHttpsPeer&) = delete;

    int Port() const { return m_port; }
    // The answers, in order, as raw bytes (status line, headers, empty line, body).
    void Answer(const std::string& response);
    // Each request's text as it arrived: request line and headers up to the empty line.
    std::vector<std::string> Requests() const;

    // Whether it listens (a port could be had and its thread runs).
    bool IsServing() const;

    // The authority's certificate file, for Win32NetSetCaFile.
    static std::string CaFile();
    // The folder of ca.pem, peer.pem and peer.key for the servers made from now on (empty: the
    // source tree's Certificates/).
    static void SetCertificateFolder(const std::string& folder);

private:
    void Serve();

    int m_listen = -1;
    int m_port = 0;
    bool m_stop = false;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_answers;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
