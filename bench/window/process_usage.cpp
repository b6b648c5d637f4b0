/*
 * Reads a process's CPU time and resident memory from its /proc text files. cpuShare takes two
 * cpuSeconds readings around a sleep and divides their difference by the wall time measured. A
 * file that cannot be read gives -1, which cpuShare passes on.
 */
#include "window/process_usage.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace qs::bench {

double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text)) {
        return -1;
    }
    // The command name in parentheses may hold spaces: fields count from the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    // The text after the last ')' starts with field 3, so counting from 3 puts utime at 14 and
    // stime at 15.
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) {
            utime = std::stoll(field);
        } else if (index == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    // Both counts are in clock ticks: at 100 ticks a second, 250 ticks give 2.5.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMegabytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;  // the line is in kB
        }
    }
    return -1;
}

double cpuShare(pid_t pid, std::chrono::milliseconds period) {
    using Clock = std::chrono::steady_clock;
    const double cpuBefore = cpuSeconds(pid);
    const auto wallBefore = Clock::now();
    std::this_thread::sleep_for(period);
    const double cpuAfter = cpuSeconds(pid);
    // Measured rather than taken from period, because sleep_for may last longer than asked.
    const std::chrono::duration<double> wall = Clock::now() - wallBefore;
    if (cpuBefore < 0 || cpuAfter < 0) {
        return -1;
    }
    // 0.5 s of CPU time over 2 s gives 25; several busy threads can pass 100.
    return 100.0 * (cpuAfter - cpuBefore) / wall.count();
}

}  // namespace qs::bench
