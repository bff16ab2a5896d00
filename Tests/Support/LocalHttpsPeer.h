// A web server on the loopback interface for the web-request tests: TLS with the test
// certificate of "peer.test" and "*.peer.test" (TestCertificates/, signed by the test
// authority ca.pem), one scripted answer per request, each on a connection of its own. It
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

    // The test authority's certificate file, for Win32NetSetCaFile.
    static std::string CaFile();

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
