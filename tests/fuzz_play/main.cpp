// fuzz_play: random play of every page, the money and the saved record
// checked after every step.
//
//   fuzz_play [--sequences N] [--first SEED] [--steps M] [--jobs J]
//
// Runs N sequences (seeds SEED .. SEED+N-1, 10000 from 1 by default) of M
// steps (120) in J processes (1), then prints what they did and every fault
// found, with the seed and the actions that led to it. Exit status 1 when
// anything was found.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_play/play_sequence.h"

namespace {

struct Options {
    long long sequences = 10000;
    std::uint64_t first = 1;
    int steps = 120;
    int jobs = 1;
};

// The whole text must be digits: an empty text, "12x", "+5", "-1" and a value beyond long long are
// all refused.
long long number(const std::string& text, const std::string& flag) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        throw std::invalid_argument(flag + " needs a whole number, not \"" + text + "\"");
    }
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            throw std::invalid_argument("unknown or incomplete argument " + flag);
        }
        // Every flag takes a value, so this steps past it. The value is checked before the flag is
        // recognised: an unknown flag with a text value is reported as needing a number.
        const long long value = number(argv[++i], flag);
        if (flag == "--sequences") {
            options.sequences = value;
        } else if (flag == "--first") {
            options.first = static_cast<std::uint64_t>(value);
        } else if (flag == "--steps") {
            options.steps = static_cast<int>(value);
        } else if (flag == "--jobs") {
            // At least 1, because play() uses it as the step of its loop and a step of 0 would
            // never end.
            options.jobs = std::max(1, static_cast<int>(value));
        } else {
            throw std::invalid_argument("unknown argument " + flag);
        }
    }
    return options;
}

// What a process found, as lines: the counts, then one line per fault.
struct Tally {
    long long sequences = 0;
    long long steps = 0;
    long long saves = 0;
    long long restarts = 0;
    long long newGames = 0;
    std::map<std::string, long long> pages;
    std::map<std::string, long long> moves;
    std::vector<std::string> faults;

    // Counts with the same page or kind are summed, while faults are appended in the order the
    // sequences ran.
    void add(const qs::play::SequenceReport& report) {
        ++sequences;
        steps += report.steps;
        saves += report.saves;
        restarts += report.restarts;
        newGames += report.newGames;
        for (const auto& [page, count] : report.pagesSeen) {
            pages[page] += count;
        }
        for (const auto& [kind, count] : report.movements) {
            moves[kind] += count;
        }
        faults.insert(faults.end(), report.violations.begin(), report.violations.end());
    }
};

Tally play(const Options& options, int job) {
    qs::play::PlayWorld world;
    Tally tally;
    // Jobs take turns through the sequences: with 10 sequences and 3 jobs, job 1 runs n = 1, 4 and
    // 7. A seed is always first + n, so the same seeds are run whatever the number of jobs. One
    // world serves all sequences of a job.
    for (long long n = job; n < options.sequences; n += options.jobs) {
        qs::play::PlaySequence sequence(world, options.first + static_cast<std::uint64_t>(n), options.steps);
        tally.add(sequence.run());
    }
    return tally;
}

// Writes the tally as text for receive(): a line of five counts, then one "page", "move" or
// "fault" line per entry. The order of the five counts must match there.
void send(int fd, const Tally& tally) {
    std::string out = std::to_string(tally.sequences) + " " + std::to_string(tally.steps) + " " +
                      std::to_string(tally.saves) + " " + std::to_string(tally.restarts) + " " +
                      std::to_string(tally.newGames) + "\n";
    for (const auto& [page, count] : tally.pages) {
        out += "page " + page + " " + std::to_string(count) + "\n";
    }
    for (const auto& [kind, count] : tally.moves) {
        out += "move " + kind + " " + std::to_string(count) + "\n";
    }
    for (const std::string& fault : tally.faults) {
        std::string flat = fault;
        for (char& c : flat) {
            // A newline ends a record, so those inside a fault travel as \x1f and are turned back
            // by receive().
            c = c == '\n' ? '\x1f' : c;
        }
        out += "fault " + flat + "\n";
    }
    // write() may take only part of the text, so it goes on from where the last call stopped.
    for (std::size_t sent = 0; sent < out.size();) {
        const ssize_t written = write(fd, out.data() + sent, out.size() - sent);
        if (written <= 0) {
            // Runs in the worker; the parent reports the non-zero status as a fault.
            _exit(3);
        }
        sent += static_cast<std::size_t>(written);
    }
}

// Adds one worker's tally to the total. It reads to the end of the pipe before parsing, so it
// returns only once the write end is closed everywhere.
void receive(int fd, Tally& total) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    // The counts line comes first; without a complete one there is nothing to add, and that itself
    // becomes a fault.
    std::size_t at = text.find('\n');
    if (at == std::string::npos) {
        total.faults.push_back("a worker process sent nothing");
        return;
    }
    long long counts[5] = {};
    std::sscanf(text.substr(0, at).c_str(), "%lld %lld %lld %lld %lld", &counts[0], &counts[1], &counts[2],
                &counts[3], &counts[4]);
    total.sequences += counts[0];
    total.steps += counts[1];
    total.saves += counts[2];
    total.restarts += counts[3];
    total.newGames += counts[4];
    for (std::size_t start = at + 1; start < text.size(); start = at + 1) {
        at = text.find('\n', start);
        const std::string line = text.substr(start, at - start);
        // The count follows the last space, so a name may contain spaces: "page a b 12" adds 12 to
        // "a b". The 5 below is the length of "page " and of "move ".
        const std::size_t space = line.rfind(' ');
        if (line.rfind("page ", 0) == 0) {
            total.pages[line.substr(5, space - 5)] += std::stoll(line.substr(space + 1));
        } else if (line.rfind("move ", 0) == 0) {
            total.moves[line.substr(5, space - 5)] += std::stoll(line.substr(space + 1));
        } else if (line.rfind("fault ", 0) == 0) {
            std::string fault = line.substr(6);
            for (char& c : fault) {
                c = c == '\x1f' ? '\n' : c;
            }
            total.faults.push_back(fault);
        }
    }
}

Tally playInProcesses(const Options& options) {
    std::vector<std::pair<pid_t, int>> workers;
    for (int job = 0; job < options.jobs; ++job) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            send(pipeEnds[1], play(options, job));
            // _exit skips the exit handlers and stream buffers copied from the parent, which would
            // otherwise be run or flushed twice.
            _exit(0);
        }
        // The parent must drop its write end, or receive() would never see the end of the data. It
        // also keeps workers forked later from inheriting it.
        close(pipeEnds[1]);
        workers.emplace_back(child, pipeEnds[0]);
    }
    Tally total;
    for (const auto& [child, fd] : workers) {
        // Read before waitpid(): a worker with more output than the pipe holds blocks in write()
        // until it is read, so waiting first could hang both. Workers whose turn has not come may
        // block meanwhile, but none depends on another.
        receive(fd, total);
        close(fd);
        int status = 0;
        waitpid(child, &status, 0);
        // Covers death by a signal as well as a non-zero exit. What the worker did send is still
        // counted, but the added fault makes the whole run fail.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            total.faults.push_back("worker " + std::to_string(child) + " ended abnormally (status " +
                                   std::to_string(status) + ")");
        }
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "fuzz_play: " << error.what() << "\n";
        // Bad arguments give 2, which keeps them apart from the 1 for faults found.
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    // A single job plays in this process, without a fork or a pipe.
    const Tally tally = options.jobs == 1 ? play(options, 0) : playInProcesses(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "fuzz_play: " << tally.sequences << " sequences, " << tally.steps << " steps, " << tally.saves
              << " saves, " << tally.restarts << " restarts, " << tally.newGames << " new games in " << seconds
              << " s; " << tally.faults.size() << " faults\n";
    for (const auto& [page, count] : tally.pages) {
        std::cout << "  steps ended on " << page << ": " << count << "\n";
    }
    for (const auto& [kind, count] : tally.moves) {
        std::cout << "  movements of money, " << kind << ": " << count << "\n";
    }
    for (const std::string& fault : tally.faults) {
        std::cout << "FAULT " << fault << "\n";
    }
    return tally.faults.empty() ? 0 : 1;
}
