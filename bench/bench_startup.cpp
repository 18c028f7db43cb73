// Start-up to the first painted frame and peak memory: the trainer against a
// bare Qt window, each started as a fresh process the same way, alternately.
// Usage: bench_startup PATH_TO_bench_app [runs]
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

Run Launch(const char* app, bool bare) {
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
        execl(app, app, bare ? "--bare" : "--trainer", static_cast<char*>(nullptr));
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
        std::fprintf(stderr, "usage: %s PATH_TO_bench_app [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
    Launch(argv[1], false);  // warm the file cache for both
    Launch(argv[1], true);
    std::vector<double> trainer_ms, bare_ms, trainer_kb, bare_kb;
    for (int i = 0; i < runs; ++i) {
        const Run t = Launch(argv[1], false);
        const Run b = Launch(argv[1], true);
        trainer_ms.push_back(t.ms);
        bare_ms.push_back(b.ms);
        trainer_kb.push_back(t.rss_kb);
        bare_kb.push_back(b.rss_kb);
    }
    const double tm = Median(trainer_ms), bm = Median(bare_ms);
    const double tk = Median(trainer_kb), bk = Median(bare_kb);
    std::printf(
        "| start-up to first painted frame (median of %d) | %.1f ms | %.1f ms | ratio %.2f (goal <= 1.3) |\n",
        runs, tm, bm, bm > 0 ? tm / bm : 0);
    std::printf("| peak resident memory | %.1f MB | %.1f MB | +%.1f MB (goal <= +15 MB) |\n", tk / 1024,
                bk / 1024, (tk - bk) / 1024);
    return 0;
}
