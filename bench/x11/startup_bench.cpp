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

#include "XBench.h"

#include <dirent.h>
#include <fstream>
#include <set>

namespace {
using namespace xbench;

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

class Display {
public:
    // Starts the program and follows its first top-level window.
    Run measure(const std::string &program, int settleMs)
    {
        m_x.drain();
        Run run;
        const Clock::time_point start = Clock::now();
        int error = 0;
        const pid_t pid = spawnQuietly({program}, error);
        if (pid == 0)
            fail("bench_startup", "cannot start " + program + ": " + std::strerror(error));
        std::set<xcb_window_t> watched;
        xcb_window_t window = XCB_NONE;
        while (run.paintMs == 0) {
            xcb_generic_event_t *event = m_x.waitForEvent(10000);
            if (!event) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                fail("bench_startup", program + " showed no window within 10 s");
            }
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so no drawing can slip past.
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(m_x.get(), xcb_generate_id(m_x.get()), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(m_x.get());
                watched.insert(created->window);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (window == XCB_NONE && watched.count(mapped->window)) {
                    window = mapped->window;
                    run.mapMs = msSince(start);
                }
            } else if (window != XCB_NONE && m_x.damaged(event) == window) {
                run.paintMs = msSince(start);
                run.cpuMs = cpuMs(pid);
            }
            free(event);
        }
        usleep(useconds_t(settleMs) * 1000);
        run.rssKiB = residentKiB(pid);
        if (!stop(pid))
            std::fprintf(stderr, "bench_startup: %s ignored SIGTERM for 3 s\n", program.c_str());
        return run;
    }

private:
    Connection m_x{"bench_startup"};
};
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
