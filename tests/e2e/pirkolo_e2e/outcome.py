# SPDX-License-Identifier: GPL-3.0-or-later
"""The verdict of a test script: its checks, each said on a line of its own, and the closing line that CTest and
CI read."""
import os
import sys
import time


def fail(message):
    print("FAIL:", message, flush=True)
    raise SystemExit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok:", message, flush=True)


def wait_for(predicate, timeout=10.0, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return None


class Tally:
    """The cases of a script that runs several of its own, for its closing line."""

    def __init__(self):
        self.passed = self.failed = self.skipped = 0

    def skip(self, case, reason):
        """Counts a case that cannot run here, says so, and tells the whole test run: where PIRKOLO_SKIPS names
        a file, the skip is added to it as "script::case: reason", as the unit tests do
        (tests/support/Skips.h); scripts/test.sh lists them all at its end."""
        print(f"  {case}: skipped, {reason}", flush=True)
        self.skipped += 1
        record_skip(case, reason)

    def line(self):
        skipped = f", {self.skipped} skipped" if self.skipped else ""
        return f"{self.passed} passed, {self.failed} failed{skipped}"


def run_cases(cases, run_case, skip_reason, tally, what):
    """Runs each case of a script that runs several (run_case(case) returns its problems, none where it
    passed), skipping those for which skip_reason(case) gives a reason, and counts them in tally; a case that
    ends the script with fail() is counted as failed before it does."""
    failed = []
    for case in cases:
        reason = skip_reason(case)
        if reason:
            tally.skip(case, reason)
            continue
        try:
            problems = run_case(case)
        except SystemExit:
            tally.failed += 1  # it said why; the cases after it are not run
            raise
        if problems:
            print(f"FAIL: {case}: {'; '.join(problems)}", flush=True)
            failed.append(case)
            tally.failed += 1
        else:
            check(True, case)
            tally.passed += 1
    if failed:
        print(f"FAIL: {len(failed)} of {len(cases)} {what} failed: {failed}", flush=True)


def record_skip(case, reason):
    path = os.environ.get("PIRKOLO_SKIPS")
    if path:
        script = os.path.splitext(os.path.basename(sys.argv[0]))[0]
        with open(path, "a", encoding="utf-8") as skips:
            skips.write(f"{script}::{case}: {reason}\n")


def run(test, tally=None):
    """Runs test() and prints the closing line CTest and CI read, alone on the last line: "N passed, M failed",
    with ", K skipped" where cases were skipped. A script that runs cases of its own counts them in tally (a
    case that ended the script with fail() counted as failed before it did); any other script is one case.
    Exits non-zero where anything failed."""
    single = tally is None
    tally = tally or Tally()
    start = time.monotonic()
    try:
        test()
    except SystemExit as e:
        if e.code:
            if single:
                tally.failed = 1
            print(tally.line(), flush=True)
            raise
    print(f"wall time: {time.monotonic() - start:.1f} s")
    if single:
        tally.passed = 1
    print(tally.line(), flush=True)
    if tally.failed:
        raise SystemExit(1)
