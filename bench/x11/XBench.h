// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benches that time the game from the X server's own events share:
// a connection that sees every window made on the display and their damage,
// starting and stopping a program quietly, and the sums over the rounds.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace xbench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value below which the given fraction of the values lie, interpolated.
inline double quantile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = fraction * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

inline double median(const std::vector<double> &values)
{
    return quantile(values, 0.5);
}

// Ends the bench with a message: the figures would mean nothing.
[[noreturn]] inline void fail(const char *bench, const std::string &why)
{
    std::fprintf(stderr, "%s: %s\n", bench, why.c_str());
    std::exit(2);
}

// A program in the folder of this one.
inline std::string besideThis(const char *name)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, size_t(n)) : std::string(".");
    dir = dir.substr(0, dir.find_last_of('/'));
    return dir + "/" + name;
}

// Starts a program with its output thrown away: the programs' chatter (Qt's
// notes about the session) would bury the table. Returns 0 and sets `error`
// when it cannot start.
inline pid_t spawnQuietly(const std::vector<std::string> &args, int &error)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    error = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return error == 0 ? pid : 0;
}

// SIGTERM, as a desktop would end it; SIGKILL after three seconds. Returns
// whether it ended on the SIGTERM.
inline bool stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 300 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        usleep(10000);
    if (waitpid(pid, nullptr, WNOHANG) != 0)
        return true;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

// A connection to the display that is told of every window made on it
// (CreateNotify and MapNotify through the root) and can follow their damage.
class Connection {
public:
    explicit Connection(const char *bench)
    {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn))
            fail(bench, "cannot open the X display (run it under xvfb-run -a)");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_conn, &xcb_damage_id);
        if (!damage || !damage->present)
            fail(bench, "the X server has no DAMAGE extension");
        m_damageEvent = uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
        free(xcb_damage_query_version_reply(m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_conn);
    }
    ~Connection() { xcb_disconnect(m_conn); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    xcb_connection_t *get() const { return m_conn; }
    xcb_window_t root() const { return m_root; }

    // The window a DamageNotify is about, or XCB_NONE for other events.
    xcb_drawable_t damaged(const xcb_generic_event_t *event) const
    {
        if ((event->response_type & 0x7f) != m_damageEvent)
            return XCB_NONE;
        return reinterpret_cast<const xcb_damage_notify_event_t *>(event)->drawable;
    }

    // The next event, or nullptr once timeoutMs have passed; free() it.
    xcb_generic_event_t *waitForEvent(int timeoutMs)
    {
        const Clock::time_point start = Clock::now();
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_conn))
                return event;
            const int left = timeoutMs - int(msSince(start));
            if (left <= 0 || xcb_connection_has_error(m_conn))
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
            poll(&fd, 1, left);
        }
    }

    // Forgets the events so far; after a round trip, so that one already on
    // its way is forgotten too.
    void drain()
    {
        free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn))
            free(event);
    }

private:
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
};

} // namespace xbench
