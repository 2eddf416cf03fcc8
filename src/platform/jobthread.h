#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own that runs the jobs posted to it, one after the other,
// for as long as this object lives. The thread starts with the first job.
class JobThread {
public:
    // atEnd runs on the thread when it ends (after a last job, if any ran).
    explicit JobThread(std::function<void()> atEnd = {});
    // Waits for the job under way; what is still queued is dropped, since
    // nobody waits for it any more.
    ~JobThread();
    JobThread(const JobThread &) = delete;
    JobThread &operator=(const JobThread &) = delete;

    void post(std::function<void()> job);

private:
    void loop();

    std::function<void()> m_atEnd;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};
