/// A web server on a free local port, for one test. Give it its routes, then start it.
#pragma once

#include <httplib.h>

#include <thread>

namespace fc {

class TestServer : public httplib::Server {
public:
    ~TestServer() override {
        stop();
        if (thread.joinable()) thread.join();
    }

    /// Gives the base address, with no trailing "/".
    std::string Start() {
        port = bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

    int port = 0;

private:
    std::thread thread;
};

}  // namespace fc
