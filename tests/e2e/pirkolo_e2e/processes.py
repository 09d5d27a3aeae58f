# SPDX-License-Identifier: GPL-3.0-or-later
"""The processes of a test desktop, told from the others on the machine by their environment: every program
started on a desktop runs with its XDG_RUNTIME_DIR (or, where that was taken away, with its directory
somewhere else in the environment)."""
import os
import subprocess


def environment(pid):
    """The entries of the process's environment, or none where it cannot be read (it has ended)."""
    try:
        with open(f"/proc/{pid}/environ", "rb") as f:
            return f.read().split(b"\0")
    except OSError:
        return []


def named(name):
    """The processes of that name, as the kernel keeps it (15 characters)."""
    return [int(pid) for pid in subprocess.run(["pgrep", "-x", name], capture_output=True).stdout.split()]


def everyone():
    return [int(pid) for pid in os.listdir("/proc") if pid.isdigit()]


def running_with(runtime, pids):
    """The processes among pids that run with XDG_RUNTIME_DIR=runtime."""
    mine = f"XDG_RUNTIME_DIR={runtime}".encode()
    return [pid for pid in pids if mine in environment(pid)]


def pids_of(name, runtime):
    """The processes of that name that run with XDG_RUNTIME_DIR=runtime."""
    return running_with(runtime, named(name))


def mentioning(name, directory):
    """The processes of that name whose environment names directory anywhere."""
    mark = directory.encode()
    return [pid for pid in named(name) if any(mark in entry for entry in environment(pid))]


def alive(pid):
    """Whether the process runs (a child that has ended stays listed, as a zombie, until it is waited for)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False
