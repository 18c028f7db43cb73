// Start-up to the first painted frame and peak memory: the trainer against a
// bare Qt window, each started as a fresh process the same way, in turn. Two
// more rows show the share of the difference that is Qt's own: the bare
// window with one line of text (the font stack), and the bare window under
// the standard widgets the trainer's window is made of (menu bar and status
// bar with their texts). Given a second bench_app built from an older tree,
// it measures that trainer in the same turns, for a before and after in one
// run. A last row starts lumora-aspect's window the same way.
// Usage: bench_startup PATH_TO_bench_app [runs] [PATH_TO_older_bench_app]
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    long rss_kb = 0;
};

Run Launch(const char* app, const char* mode) {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        execl(app, app, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    Run run;
    char line[128];
    while (std::fgets(line, sizeof line, out)) {
        long kb = 0;
        if (std::sscanf(line, "painted %ld", &kb) == 1) {
            run.ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        } else if (std::sscanf(line, "settled %ld", &kb) == 1) {
            run.rss_kb = kb;
        }
    }
    std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH_TO_bench_app [runs] [PATH_TO_older_bench_app]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    struct Subject {
        const char* app;
        const char* mode;
    };
    std::vector<Subject> subjects = {
        {argv[1], "--trainer"}, {argv[1], "--bare"}, {argv[1], "--bare-text"}, {argv[1], "--bare-widgets"}};
    const bool older = argc > 3;
    if (older) {
        subjects.push_back({argv[3], "--trainer"});
    }
    const size_t aspect = subjects.size();
    subjects.push_back({argv[1], "--aspect"});
    for (const Subject& s : subjects) {
        Launch(s.app, s.mode);  // warm the file cache for each
    }
    std::vector<std::vector<double>> ms(subjects.size()), kb(subjects.size());
    for (int i = 0; i < runs; ++i) {
        for (size_t m = 0; m < subjects.size(); ++m) {
            const Run run = Launch(subjects[m].app, subjects[m].mode);
            ms[m].push_back(run.ms);
            kb[m].push_back(static_cast<double>(run.rss_kb));
        }
    }
    const double tm = Median(ms[0]), bm = Median(ms[1]), xm = Median(ms[2]), wm = Median(ms[3]);
    const double tk = Median(kb[0]) / 1024, bk = Median(kb[1]) / 1024, xk = Median(kb[2]) / 1024,
                 wk = Median(kb[3]) / 1024;
    std::printf(
        "| start-up to first painted frame (median of %d) | %.1f ms | %.1f ms | ratio %.2f (goal <= 1.1) |\n",
        runs, tm, bm, bm > 0 ? tm / bm : 0);
    std::printf("| peak resident memory | %.1f MB | %.1f MB | %+.1f MB (goal <= +5 MB) |\n", tk, bk, tk - bk);
    std::printf(
        "| the same beside a bare window with one line of text | %.1f ms, %.1f MB | %.1f ms, %.1f MB "
        "| ratio %.2f, %+.1f MB |\n",
        tm, tk, xm, xk, xm > 0 ? tm / xm : 0, tk - xk);
    std::printf(
        "| the bare window under a menu bar and a status bar (ratio and memory against the bare window) "
        "| %.1f ms, %.1f MB | %.1f ms, %.1f MB | ratio %.2f, %+.1f MB |\n",
        wm, wk, bm, bk, bm > 0 ? wm / bm : 0, wk - bk);
    if (older) {
        const double om = Median(ms[4]), ok = Median(kb[4]) / 1024;
        std::printf(
            "| the older trainer, same turns | %.1f ms, %.1f MB | %.1f ms, %.1f MB (bare) "
            "| ratio %.2f, %+.1f MB |\n",
            om, ok, bm, bk, bm > 0 ? om / bm : 0, ok - bk);
    }
    const double am = Median(ms[aspect]), ak = Median(kb[aspect]) / 1024;
    std::printf(
        "| lumora-aspect's window to first painted frame | %.1f ms, %.1f MB | %.1f ms, %.1f MB (bare) "
        "| ratio %.2f, %+.1f MB |\n",
        am, ak, bm, bk, bm > 0 ? am / bm : 0, ak - bk);
    return 0;
}
