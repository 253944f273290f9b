"""What the benchmark figure scripts (bench/<area>/figures) share: running a benchmark program
for its JSON results, timing a process, and printing one figure as a JSON line.

A figures script is run as `figures BUILD_DIR OUT_DIR` and prints one JSON object per figure on
stdout: figure, ours, peer (null without one), ratio (null without a peer), goal, pass.
"""

import json
import os
import statistics
import subprocess
import sys
import threading
import time


def arguments():
    """BUILD_DIR and OUT_DIR from the command line; OUT_DIR is made if missing."""
    if len(sys.argv) != 3:
        sys.exit(f"usage: {os.path.basename(sys.argv[0])} BUILD_DIR OUT_DIR")
    build, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    return build, out


def run_benchmarks(program, pattern, repetitions=1, min_time=0.2, timeout=120, env=None):
    """Runs the Google Benchmark program on the benchmarks matching pattern and gives each
    result by name: the median aggregate where the runs were repeated (here or in the program),
    else the run itself."""
    args = [program, f"--benchmark_filter={pattern}", "--benchmark_format=json",
            f"--benchmark_min_time={min_time}"]
    if repetitions > 1:
        args += [f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true"]
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout, check=True,
                          env=env)
    runs, medians = {}, {}
    for b in json.loads(done.stdout)["benchmarks"]:
        name = b.get("run_name", b["name"])
        if b.get("run_type") != "aggregate":
            runs[name] = b
        elif b.get("aggregate_name") == "median":
            medians[name] = b
    return {**runs, **medians}


def seconds(result):
    """A benchmark result's real time per iteration in seconds."""
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[result.get("time_unit", "ns")]
    return result["real_time"] * scale


def timed_runs(args, runs, timeout=60, **kwargs):
    """Runs the command runs times; gives the median wall time in seconds and the largest peak
    resident size in bytes. A run that fails or outlasts the timeout raises."""
    times, peak = [], 0
    for _ in range(runs):
        start = time.perf_counter()
        process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   **kwargs)
        killer = threading.Timer(timeout, process.kill)
        killer.start()
        _, status, usage = os.wait4(process.pid, 0)
        times.append(time.perf_counter() - start)
        killer.cancel()
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode < 0:
            raise RuntimeError(f"{args[0]} ended by signal {-process.returncode}")
        peak = max(peak, usage.ru_maxrss * 1024)
    return statistics.median(times), peak


def emit(figure, ours, goal, passed, peer=None, ratio=None):
    """Prints one figure."""
    print(json.dumps({"figure": figure, "ours": ours, "peer": peer,
                      "ratio": None if ratio is None else round(ratio, 2), "goal": goal,
                      "pass": bool(passed)}), flush=True)
