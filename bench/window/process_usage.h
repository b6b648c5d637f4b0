#pragma once

#include <sys/types.h>

#include <chrono>

namespace qs::bench {

// CPU time the process used so far, all its threads together (those that
// ended included), in seconds; read from /proc. Negative when it is gone.
double cpuSeconds(pid_t pid);
// Resident memory of the process now, in MB; negative when it is gone.
double residentMegabytes(pid_t pid);

// The process's CPU time over wall time while `period` passes, in percent of
// one core: what it costs whatever else loads the machine.
double cpuShare(pid_t pid, std::chrono::milliseconds period);

}  // namespace qs::bench
