// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the game against a bare Qt 6 window with a menu bar, timed from
// the X server's own events on one display: from the moment the program is
// started to its window being mapped (MapNotify) and first drawn into
// (DamageNotify, XDamage). The two programs run alternately, in turns that
// swap which goes first, and the median of the per-round ratios is printed,
// with each program's resident memory once it has settled.
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/bench_startup [--rounds 201] [--settle 300]
//
// One round's ratio swings by a tenth or more either way on a quiet machine
// (the two programs share two processors with the X server), and a run of 61
// rounds was seen anywhere from 1.02 to 1.08 for one build; the median of 200
// rounds or more settles within a percent or two. The middle half of the
// rounds' ratios is printed beside it to show how wide the swing was. Pointing
// --game at the bare window measures that noise alone (its ratio should be 1).
//
// Options: --rounds N (default 201), --settle MS: how long after the first
// paint the resident memory is read (default 300, time for the game's
// after-paint work, which starts 100 ms after that paint), --game PATH and --bare PATH (default: beside this
// program). The game is ended with SIGTERM, as a desktop would.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Run {
    double mapMs = 0;
    double paintMs = 0;
    double cpuMs = 0; // processor time of all its threads up to the first paint
    long rssKiB = 0;
};

// Time on a processor, all threads together (Linux schedstat, nanoseconds):
// unlike the wall clock, barely moved by other programs on a busy machine.
double cpuMs(pid_t pid)
{
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = opendir(tasks.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            if (stat >> ns)
                total += ns / 1e6;
        }
        closedir(dir);
    }
    return total;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// The value below which the given fraction of the values lie, interpolated.
double quantile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = fraction * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

double median(const std::vector<double> &values)
{
    return quantile(values, 0.5);
}

class Display {
public:
    Display()
    {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn)) {
            std::fprintf(stderr, "bench_startup: cannot open the X display (run it under xvfb-run -a)\n");
            std::exit(2);
        }
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_conn, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "bench_startup: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_conn);
    }
    ~Display() { xcb_disconnect(m_conn); }

    // Starts the program and follows its first top-level window.
    Run measure(const std::string &program, int settleMs)
    {
        drain();
        Run run;
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
        // The programs' chatter (Qt's notes about the session) would bury the table.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
            std::exit(2);
        }
        std::set<xcb_window_t> watched;
        xcb_window_t window = XCB_NONE;
        while (run.paintMs == 0) {
            xcb_generic_event_t *event = waitForEvent(10000);
            if (!event) {
                std::fprintf(stderr, "bench_startup: %s showed no window within 10 s\n", program.c_str());
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                std::exit(2);
            }
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so no drawing can slip past.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(m_conn, xcb_generate_id(m_conn), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_conn);
                watched.insert(created->window);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (window == XCB_NONE && watched.count(mapped->window)) {
                    window = mapped->window;
                    run.mapMs = msSince(start);
                }
            } else if (type == m_damageEvent) {
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (window != XCB_NONE && damaged->drawable == window) {
                    run.paintMs = msSince(start);
                    run.cpuMs = cpuMs(pid);
                }
            }
            free(event);
        }
        usleep(useconds_t(settleMs) * 1000);
        run.rssKiB = residentKiB(pid);
        kill(pid, SIGTERM);
        for (int i = 0; i < 300 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
            usleep(10000);
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            std::fprintf(stderr, "bench_startup: %s ignored SIGTERM for 3 s\n", program.c_str());
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        return run;
    }

private:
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
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn))
            free(event);
    }

    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
};

std::string besideThis(const char *name)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, size_t(n)) : std::string(".");
    dir = dir.substr(0, dir.find_last_of('/'));
    return dir + "/" + name;
}
} // namespace

int main(int argc, char **argv)
{
    int rounds = 201;
    int settleMs = 300;
    std::string game = besideThis("murkhollow");
    std::string bare = besideThis("bench_startup_bare");
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds")
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--settle")
            settleMs = std::max(0, std::atoi(argv[i + 1]));
        else if (option == "--game")
            game = argv[i + 1];
        else if (option == "--bare")
            bare = argv[i + 1];
    }
    // Both programs draw through the X server under test, whatever the caller's setting.
    unsetenv("QT_QPA_PLATFORM");

    Display display;
    // One round of each first, unmeasured: cold disk caches and font caches.
    display.measure(game, 0);
    display.measure(bare, 0);

    std::vector<double> mapRatios, paintRatios, cpuRatios, gameRss, bareRss, gameMap, gamePaint, bareMap, barePaint,
        gameCpu, bareCpu;
    std::printf("round   game map/paint ms   bare map/paint ms   ratio map/paint   cpu ms game/bare\n");
    for (int r = 0; r < rounds; ++r) {
        Run g, b;
        if (r % 2 == 0) {
            g = display.measure(game, settleMs);
            b = display.measure(bare, settleMs);
        } else {
            b = display.measure(bare, settleMs);
            g = display.measure(game, settleMs);
        }
        mapRatios.push_back(g.mapMs / b.mapMs);
        paintRatios.push_back(g.paintMs / b.paintMs);
        cpuRatios.push_back(g.cpuMs / b.cpuMs);
        gameCpu.push_back(g.cpuMs);
        bareCpu.push_back(b.cpuMs);
        gameRss.push_back(double(g.rssKiB));
        bareRss.push_back(double(b.rssKiB));
        gameMap.push_back(g.mapMs);
        gamePaint.push_back(g.paintMs);
        bareMap.push_back(b.mapMs);
        barePaint.push_back(b.paintMs);
        std::printf("%5d   %7.1f / %7.1f     %7.1f / %7.1f     %.3f / %.3f     %6.1f / %6.1f\n", r + 1, g.mapMs,
                    g.paintMs, b.mapMs, b.paintMs, mapRatios.back(), paintRatios.back(), g.cpuMs, b.cpuMs);
        std::fflush(stdout);
    }
    std::printf("\nmedian over %d rounds\n", rounds);
    std::printf("  game: mapped %.1f ms, first paint %.1f ms (%.1f ms on a processor), resident %.1f MiB\n",
                median(gameMap), median(gamePaint), median(gameCpu), median(gameRss) / 1024);
    std::printf("  bare: mapped %.1f ms, first paint %.1f ms (%.1f ms on a processor), resident %.1f MiB\n",
                median(bareMap), median(barePaint), median(bareCpu), median(bareRss) / 1024);
    std::printf("  ratio game/bare: map %.3f, first paint %.3f, resident memory %.2f\n", median(mapRatios),
                median(paintRatios), median(gameRss) / median(bareRss));
    std::printf("  (middle half of the rounds' ratios: map %.3f to %.3f, first paint %.3f to %.3f)\n",
                quantile(mapRatios, 0.25), quantile(mapRatios, 0.75), quantile(paintRatios, 0.25),
                quantile(paintRatios, 0.75));
    std::printf("  (processor time to the first paint, a steadier figure on a busy machine: %.3f)\n",
                median(cpuRatios));
    return 0;
}
